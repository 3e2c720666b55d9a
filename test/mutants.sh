#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The suite must notice each small fault in the routine, on glibc and on musl.
# For each fault below, a copy of the project gets the fault in src/esetenv.cpp,
# the library and the tests are rebuilt against each libc, and the suite runs;
# a fault that the suite lets through on either fails this check. The work tree
# is only read.
# usage: test/mutants.sh
set -eu
if [ $# -ne 0 ]; then
	echo "usage: $0   (copies the project, and runs the suite on glibc and musl once for each fault in its table)" >&2
	exit 2
fi
command -v musl-gcc >/dev/null || { echo "FAIL: musl-gcc not found (Debian package musl-tools)" >&2; exit 1; }
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source=src/esetenv.cpp
libcs="glibc musl"

mkdir "$scratch/tree"
(cd "$root" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$scratch/tree"
cp "$scratch/tree/$source" "$scratch/pristine.cpp"
for libc in $libcs; do
	case $libc in
	glibc) compilers= ;;
	musl) compilers="-DCMAKE_C_COMPILER=musl-gcc -DCMAKE_CXX_COMPILER=musl-gcc -DVU_CXX_TESTS=OFF" ;;
	esac
	cmake -S "$scratch/tree" -B "$scratch/$libc" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $compilers \
		>"$scratch/configure.log" || { cat "$scratch/configure.log"; exit 1; }
done

# suite LIBC: builds and runs the suite against one libc; 125 if it does not build
suite() {
	cmake --build "$scratch/$1" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log" >&2; return 125; }
	ctest --test-dir "$scratch/$1" -j "$(nproc)" --timeout 300 --stop-on-failure --output-on-failure \
		>"$scratch/test.log" 2>&1
}

# The suite must pass without a fault, or a fault would be "killed" by whatever else fails.
for libc in $libcs; do
	if ! suite $libc; then
		cat "$scratch/test.log"
		echo "FAIL: the suite fails on $libc with the routine as it is" >&2
		exit 1
	fi
done

failed=0
results=
survivors=
# try NAME SED_SCRIPT [REASON]: applies the fault, rebuilds and runs the suite on
# each libc. A fault given a REASON is equivalent: it cannot change what the
# routine does on either libc, so the suite has nothing to see.
try() {
	name=$1 script=$2 reason=${3-}
	sed "$script" "$scratch/pristine.cpp" >"$scratch/tree/$source"
	if cmp -s "$scratch/pristine.cpp" "$scratch/tree/$source"; then
		echo "FAIL: the fault \"$name\" no longer applies to $source" >&2
		failed=1
		return
	fi
	outcomes=
	for libc in $libcs; do
		status=0
		suite $libc || status=$?
		case $status in
		0) outcome=survived ;;
		125) echo "FAIL: the fault \"$name\" does not build against $libc" >&2; failed=1; outcome="does not build" ;;
		*) outcome=killed ;;
		esac
		if [ -z "$reason" ] && [ "$outcome" = survived ]; then
			survivors="$survivors \"$name\" ($libc)"
			failed=1
		fi
		outcomes="$outcomes$(printf '%-16s' "$outcome")"
	done
	results="$results$(printf '%-40s %s%s' "$name" "$outcomes" "${reason:+(equivalent: $reason)}")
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
	"glibc's and musl's setenv reject a null name themselves, and their printf shows a null %s as (null)"
try "null name shown by printf"       's/var != nullptr ? var : "(null)"/var/' \
	"glibc's and musl's printf show a null %s as (null), the text the routine passes"

printf '\n%-40s %-16s%-16s\n' fault glibc musl
printf '%s' "$results"
[ -z "$survivors" ] || echo "FAIL: the suite lets these faults through:$survivors" >&2
[ $failed -eq 0 ] || exit 1
echo "ok: the suite kills every fault that can change what the routine does, on glibc and on musl"
