#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs COMMAND, and passes only if it exits with STATUS and writes exactly the
# line STDOUT on standard output and the line STDERR on standard error ("":
# nothing at all).
# usage: check-output.sh STATUS STDOUT STDERR COMMAND [ARG...]
set -u
[ $# -ge 4 ] || { echo "usage: $0 STATUS STDOUT STDERR COMMAND [ARG...]" >&2; exit 2; }
case $1 in '' | *[!0-9]*) echo "usage: $0 STATUS STDOUT STDERR COMMAND [ARG...]" >&2; exit 2 ;; esac
want_status=$1 want_stdout=$2 want_stderr=$3
shift 3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
lines() { [ -z "$1" ] || printf '%s\n' "$1"; }
show() { if [ -s "$1" ]; then sed 's/^/  /' "$1"; else echo "  (nothing)"; fi; }

lines "$want_stdout" >"$work/want-stdout"
lines "$want_stderr" >"$work/want-stderr"
"$@" >"$work/stdout" 2>"$work/stderr"
status=$?
failed=0
name=${1##*/}
[ $status -eq "$want_status" ] || { echo "FAIL: $name: exit status $status, wanted $want_status"; failed=1; }
for stream in stdout stderr; do
	cmp -s "$work/want-$stream" "$work/$stream" && continue
	echo "FAIL: $name: $stream holds:"
	show "$work/$stream"
	echo "wanted:"
	show "$work/want-$stream"
	failed=1
done
[ $failed -eq 0 ] || exit 1
echo "ok: $name: exit status $status, $(wc -c <"$work/stdout") bytes on stdout, $(wc -c <"$work/stderr") on stderr, as wanted"
