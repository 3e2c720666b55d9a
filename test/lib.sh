# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh disable=SC2034,SC2154 # failed is the sourcing script's, usage and emulator its own
# The checks' shell library, sourced by sh or bash from test/, bench/ and
# scripts/. Sourcing it defines functions and runs nothing.

# The sourcing script, as its messages name it: its folder and name (test/check-elf.sh).
VU_SCRIPT=${0%/*}
VU_SCRIPT=${VU_SCRIPT##*/}/${0##*/}
# expect and check report each thing they hold, and set this when it does not
# hold; a script ends with exit $failed.
failed=0

# fail MESSAGE...: says what failed, and ends the script with status 1.
fail() {
	echo "FAIL: $*"
	exit 1
}

# expect WHAT WANTED GOT: "ok: WHAT: GOT", or a FAIL line with both.
expect() {
	if [ "$2" = "$3" ]; then
		echo "ok: $1: $3"
	else
		printf 'FAIL: %s\n  wanted: %s\n  got:    %s\n' "$1" "$2" "$3"
		failed=1
	fi
}

# check WHAT COMMAND...: "ok: WHAT" if COMMAND succeeds, else a FAIL line and its output.
check() {
	check_what=$1
	shift
	if check_output=$("$@" 2>&1); then
		echo "ok: $check_what"
	else
		echo "FAIL: $check_what"
		[ -z "$check_output" ] || printf '%s\n' "$check_output" | sed 's/^/  /'
		failed=1
	fi
}

# logged FILE COMMAND...: runs COMMAND with its output in FILE, which is shown
# on standard error if it fails; its status.
logged() {
	logged_file=$1
	shift
	"$@" >"$logged_file" 2>&1 && return 0
	logged_status=$?
	sed 's/^/  /' "$logged_file" >&2
	echo "$VU_SCRIPT: failed, status $logged_status: $*" >&2
	return $logged_status
}

# usage_error MESSAGE: MESSAGE and $usage on standard error, and status 2.
usage_error() {
	echo "$VU_SCRIPT: $1" >&2
	echo "$usage" >&2
	exit 2
}

# changelog_version FILE: the newest version in the Debian changelog FILE,
# without its epoch.
changelog_version() {
	sed -n '1s/^libvu (\([0-9]*:\)\{0,1\}\([^)]*\)).*/\2/p' "$1"
}

# checks_at_once: how many tests, or checks of the suite, run at once: one
# more than the CPUs, since at any time one waits on a child, a lock, the
# network or one CPU (an emulator) as often as it computes.
checks_at_once() {
	echo $(($(nproc) + 1))
}

# build_jobs: how many jobs a check's own build (make, ninja) runs at once:
# every CPU. Of the checks_at_once checks that run at a time, most use one CPU
# at a time (an emulator, a configure script, the network); a build that may
# take them all fills what the others leave, and has them all where it runs
# last or alone. The kernels, which could fill them for minutes, run niced.
build_jobs() {
	nproc
}

# run_suite BUILD_DIR [CTEST_OPTION...]: the build's tests, checks_at_once at a time.
# Every test has a timeout (DART_TESTING_TIMEOUT in CMakeLists.txt). ctest 3.16
# ignores --test-dir and --no-tests without a word, so it runs in the build's
# directory; where 3.16 runs the suite, its tests are held to a newer ctest's.
run_suite() (
	run_suite_dir=$1
	shift
	cd "$run_suite_dir" || exit 1
	ctest -j "$(checks_at_once)" --output-on-failure --no-tests=error "$@"
)

# copy_sources FROM TO: the sources of the project tree FROM, which may be no
# git checkout (an unpacked release), copied into the directory TO: all but
# git's data and what FROM/.gitignore keeps out of git (the build output).
copy_sources() (
	set -f
	# shellcheck disable=SC2046 # a word per pattern, unexpanded
	tar -C "$1" --exclude=./.git $(sed -n 's|/$||; s|^\([^#]\)|--exclude=./\1|p' "$1/.gitignore") -cf - . |
		tar -xf - -C "$2"
)

# lint_copy TOOL PACKAGE "$@": the preamble of a linter of the project's
# sources, whose one argument is the source directory: TOOL must be there (from
# the Debian package PACKAGE), and $copy is a scratch copy of the sources, as
# copy_sources copies them, removed when the script ends.
lint_copy() {
	usage="usage: $VU_SCRIPT SOURCE_DIR"
	[ $# -eq 3 ] || usage_error "wants the source directory"
	command -v "$1" >/dev/null || fail "$1 not found (Debian package $2)"
	copy=$(mktemp -d) || exit 1
	trap 'rm -rf "$copy"' EXIT
	copy_sources "$3" "$copy"
}

# A script keeps the emulator's words (qemu and its options) in $emulator,
# tab-separated, so that a word may hold a blank: a sysroot in a path with
# spaces. emulated COMMAND...: COMMAND behind those words (none: as it is).
emulated() (
	IFS=$(printf '\t')
	set -f
	# shellcheck disable=SC2086 # the emulator's words
	exec $emulator "$@"
)
