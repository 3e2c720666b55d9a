#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Holds the README's example to doc/example.c: its copy of the source, and the
# output that it shows, which the example must print both through a pipe and
# on a terminal (where stdout is buffered by the line, not by the block), where
# this machine has one. It runs the example as the README does, as ./example
# from its directory. --name-as-given: this libc's errx names the program by
# argv[0] as given, not its last component (uClibc-ng), so the failure line
# begins with ./example.
# usage: check-example.sh [--name-as-given] README EXAMPLE_C COMMAND...   (COMMAND: the built example, behind its emulator)
set -u
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT [--name-as-given] README EXAMPLE_C COMMAND..."
as_given=no
case ${1-} in
--name-as-given) as_given=yes; shift ;;
-*) usage_error "unknown option: $1" ;;
esac
[ $# -ge 3 ] || usage_error "wants the README, the example's source and the example"
readme=$1 source=$2
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# block ERE: the first fenced block after the first line of the README that matches ERE
block() {
	awk -v after="$1" '
		!found && $0 ~ after { found = 1; next }
		found && /^ *```/ { if (inside) exit; inside = 1; next }
		inside { print }' "$readme"
}

# shellcheck disable=SC2016 # the README's backquotes
block '^`doc/example[.]c`:$' >"$work/readme.c"
check "the README's copy of doc/example.c is doc/example.c" diff -u "$work/readme.c" "$source"
block 'prints:$' >"$work/readme.out"
[ -s "$work/readme.out" ] || fail "$readme shows no output after a line ending in \"prints:\""

# As the README runs it: ./example in its directory, then the shell's "status $?".
for program; do :; done
name=${program##*/}
shows="what the README shows"
if [ $as_given = yes ]; then
	sed -i "s|^$name: |./$name: |" "$work/readme.out"
	shows="$shows, the program named ./$name in the failure line as errx names it here"
fi
quoted='' words=0
for word; do
	words=$((words + 1))
	[ $words -lt $# ] || word=./$name
	quoted="$quoted '$(printf '%s' "$word" | sed "s/'/'\\\\''/g")'"
done
cd "$(dirname "$program")" || fail "no directory of $program"
(
	eval "$quoted"
	echo "status $?"
) 2>&1 | cat >"$work/pipe.out"
check "through a pipe, the example prints $shows" diff -u "$work/readme.out" "$work/pipe.out"
command -v script >/dev/null || fail "script not found (util-linux's; Debian package bsdutils)"
# A build machine may have no pseudo-terminals (no devpts mounted): then only the pipe is checked.
if ! SHELL=/bin/sh script -q -c true /dev/null </dev/null >"$work/terminal.raw" 2>&1; then
	echo "skipped: on a terminal: script(1) opens no pseudo-terminal here: $(tr -d '\r' <"$work/terminal.raw" | head -n 1)"
	exit $failed
fi
SHELL=/bin/sh script -q -c "$quoted; echo \"status \$?\"" /dev/null </dev/null >"$work/terminal.raw" 2>&1
tr -d '\r' <"$work/terminal.raw" >"$work/terminal.out"
check "on a terminal, the example prints $shows" diff -u "$work/readme.out" "$work/terminal.out"
exit $failed
