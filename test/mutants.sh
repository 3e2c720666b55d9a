#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The suite must notice each small fault in the routine. For each fault below,
# a copy of the project gets the fault in src/esetenv.cpp, the library and the
# tests are rebuilt, and the suite runs; a fault that the suite lets through fails
# this check. The work tree is only read.
# usage: test/mutants.sh
set -eu
if [ $# -ne 0 ]; then
	echo "usage: $0   (copies the project, and runs the suite once for each fault in its table)" >&2
	exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source=src/esetenv.cpp

mkdir "$scratch/tree"
(cd "$root" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$scratch/tree"
cp "$scratch/tree/$source" "$scratch/pristine.cpp"
cmake -S "$scratch/tree" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$scratch/configure.log" ||
	{ cat "$scratch/configure.log"; exit 1; }

# The suite must pass without a fault, or a fault would be "killed" by whatever else fails.
cmake --build "$scratch/build" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
if ! ctest --test-dir "$scratch/build" -j "$(nproc)" --timeout 300 --output-on-failure >"$scratch/test.log" 2>&1; then
	cat "$scratch/test.log"
	echo "FAIL: the suite fails on the routine as it is" >&2
	exit 1
fi

failed=0
results=
survivors=
# try NAME SED_SCRIPT [REASON]: applies the fault, rebuilds and runs the suite. A
# fault given a REASON is equivalent here: it cannot change what the routine does
# on this libc, so the suite has nothing to see.
try() {
	name=$1 script=$2 reason=${3-}
	sed "$script" "$scratch/pristine.cpp" >"$scratch/tree/$source"
	if cmp -s "$scratch/pristine.cpp" "$scratch/tree/$source"; then
		echo "FAIL: the fault \"$name\" no longer applies to $source" >&2
		failed=1
		return
	fi
	if ! cmake --build "$scratch/build" >"$scratch/build.log" 2>&1; then
		cat "$scratch/build.log" >&2
		echo "FAIL: the fault \"$name\" does not build" >&2
		failed=1
		return
	fi
	if ctest --test-dir "$scratch/build" -j "$(nproc)" --timeout 300 --stop-on-failure >"$scratch/test.log" 2>&1; then
		outcome=survived
	else
		outcome=killed
	fi
	if [ -n "$reason" ]; then
		outcome="$outcome (equivalent: $reason)"
	elif [ $outcome = survived ]; then
		survivors="$survivors \"$name\""
		failed=1
	fi
	results="$results$(printf '%-44s %s' "$name" "$outcome")
"
}

try "result test: < 0"                's/) != 0)/) < 0)/'
try "result test: == -1"              's/) != 0)/) == -1)/'
try "result test: > 0"                's/) != 0)/) > 0)/'
try "rewrite forced to 0"             's/setenv(var, val, rewrite)/setenv(var, val, 0)/'
try "rewrite forced to 1"             's/setenv(var, val, rewrite)/setenv(var, val, 1)/'
try "rewrite normalised to != 0"      's/setenv(var, val, rewrite)/setenv(var, val, rewrite != 0)/'
try "name and value swapped"          's/setenv(var, val, rewrite)/setenv(val, var, rewrite)/'
try "failure ignored"                 's/^\t\tfail(var);/\t\t;/'
try "exit status 2"                   's/errx(1,/errx(2,/'
try "err in place of errx"            's/errx(1,/err(1,/'
try "message reworded"                's/failed setting environment/could not set environment/'
try "name quoted"                     "s/variable %s\"/variable '%s'\"/"
try "value printed in place of name"  's/fail(var)/fail(val)/'
try "null value check removed"        's/ || val == nullptr//'
try "null name check removed"         's/var == nullptr || //' \
	"glibc's setenv rejects a null name itself, and its printf shows a null %s as (null)"
try "null name shown by printf"       's/var != nullptr ? var : "(null)"/var/' \
	"glibc's printf shows a null %s as (null), the text the routine passes"

printf '\n%-44s %s\n' fault outcome
printf '%s' "$results"
[ -z "$survivors" ] || echo "FAIL: the suite lets these faults through:$survivors" >&2
[ $failed -eq 0 ] || exit 1
echo "ok: the suite kills every fault that can change what the routine does"
