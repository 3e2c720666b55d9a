#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Stages a build with its tests (VU_INSTALL_TESTS) into a scratch DESTDIR, and
# runs the staged runner there, under the build's emulator if it has one: the
# tests must find the staged library, and nothing of the build tree.
# usage: check-installed.sh BUILD_DIR TESTS_DIR [EMULATOR...]   (TESTS_DIR: where the tests install)
set -u
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR TESTS_DIR [EMULATOR...]" >&2; exit 2; }
build=$1 tests=$2
shift 2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" >/dev/null || exit 1
runner=$stage$tests/run-tests
[ -f "$runner" ] || { echo "FAIL: no $tests/run-tests in the staged tree"; exit 1; }

failed=0
for program in "$(dirname "$runner")"/vu_*; do
	runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
	case $runpath in
	'$ORIGIN/'*) echo "ok: ${program##*/} finds the library through RUNPATH $runpath" ;;
	*) echo "FAIL: ${program##*/} has RUNPATH \"$runpath\", not one relative to itself"; failed=1 ;;
	esac
done
VU_TEST_EMULATOR="$*" sh "$runner" >"$stage/out" 2>&1
status=$?
cat "$stage/out"
if [ $status -ne 0 ] || grep -q '^FAIL: ' "$stage/out" || ! grep -q '^PASS: ' "$stage/out"; then
	echo "FAIL: the staged runner exited with status $status"
	failed=1
fi
exit $failed
