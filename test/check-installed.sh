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
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR TESTS_DIR [EMULATOR...]" >&2; exit 2; }
build=$1 tests=$2
shift 2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/vu-check-installed
failed=0
fail() { echo "FAIL: $*"; failed=1; }

DESTDIR=$stage cmake --install "$build" --prefix $prefix >/dev/null || exit 1
[ ! -e "$stage$prefix/$tests" ] || fail "a plain install holds the tests"
DESTDIR=$stage cmake --install "$build" --prefix $prefix --component tests >/dev/null || exit 1
outside=$(find "$stage" ! -type d | grep -v "^$stage$prefix/")
[ -z "$outside" ] && echo "ok: every file lies in $prefix" || fail "installed outside $prefix:" $outside
runner=$stage$prefix/$tests/run-tests
[ -f "$runner" ] || { fail "no $tests/run-tests in the staged tree"; exit 1; }

for program in "$(dirname "$runner")"/vu_*; do
	runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
	case $runpath in
	'$ORIGIN/'*) echo "ok: ${program##*/} finds the library through RUNPATH $runpath" ;;
	*) fail "${program##*/} has RUNPATH \"$runpath\", not one relative to itself" ;;
	esac
done
VU_TEST_EMULATOR="$*" sh "$runner" >"$stage/out" 2>&1
status=$?
cat "$stage/out"
if [ $status -ne 0 ] || grep -q '^FAIL: ' "$stage/out" || ! grep -q '^PASS: ' "$stage/out"; then
	fail "the staged runner exited with status $status"
fi
exit $failed
