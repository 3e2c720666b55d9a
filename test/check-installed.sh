#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Installs a build into a scratch DESTDIR under a prefix it was not configured
# for: every file must land inside that prefix, a plain install must leave the
# tests out, and the install component tests must add a runner that passes
# there, under the build's emulator if it has one, finding the installed
# library and nothing of the build tree.
# usage: check-installed.sh BUILD_DIR TESTS_DIR [EMULATOR...]   (TESTS_DIR: relative to the prefix)
set -u
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT BUILD_DIR TESTS_DIR [EMULATOR...]"
[ $# -ge 2 ] || usage_error "wants a build directory and the tests' directory"
build=$1 tests=$2
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
stage=$work/stage prefix=/opt/vu-check-installed

logged "$work/log" env DESTDIR="$stage" cmake --install "$build" --prefix $prefix || exit 1
expect "the tests in a plain install" "" "$(ls -d "$stage$prefix/$tests" 2>/dev/null)"
logged "$work/log" env DESTDIR="$stage" cmake --install "$build" --prefix $prefix --component tests || exit 1
expect "files installed outside $prefix" "" "$(find "$stage" ! -type d | grep -v "^$stage$prefix/")"
runner=$stage$prefix/$tests/run-tests
[ -f "$runner" ] || fail "no $tests/run-tests in the staged tree"

for program in "$(dirname "$runner")"/vu_*; do
	# DT_RPATH, not DT_RUNPATH, whose $ORIGIN uClibc-ng's loader does not expand.
	rpath=$(LC_ALL=C readelf -d "$program" | sed -n 's/.*(RPATH).*\[\(.*\)\]/\1/p')
	expect "${program##*/}'s RPATH, relative to itself" "\$ORIGIN/" "$(printf '%.8s' "$rpath")"
	expect "${program##*/}'s RUNPATH" "" "$(LC_ALL=C readelf -d "$program" | grep '(RUNPATH)')"
done
sh "$runner" "$@" >"$work/out" 2>&1
status=$?
cat "$work/out"
echo "installed suite${*:+ under $*}: $(awk '/^[0-9]+ passed, [0-9]+ failed, [0-9]+ skipped$/ { p += $1; f += $3; s += $5 }
	END { print p + 0 " passed, " f + 0 " failed, " s + 0 " skipped" }' "$work/out")"
expect "the staged runner's exit status" 0 "$status"
# shellcheck disable=SC2016 # expanded by the inner sh
check "the staged runner passed a case and failed none" \
	sh -c '! grep "^FAIL: " "$1" && grep -q "^PASS: " "$1"' check "$work/out"
exit $failed
