#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs a command, which passes only if it exits with status 0 and its output
# (stdout and stderr) is exactly one line TEXT, or holds a line matching ERE.
# usage: expect-output.sh --exact TEXT|--line ERE COMMAND [ARG...]
set -u
usage() { echo "usage: $0 --exact TEXT|--line ERE COMMAND [ARG...]" >&2; exit 2; }
[ $# -ge 3 ] || usage
mode=$1 wanted=$2
shift 2
case $mode in --exact | --line) ;; *) usage ;; esac
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
status=$?
if [ $mode = --exact ]; then
	printf '%s\n' "$wanted" | cmp -s - "$out"
else
	grep -Eq -- "$wanted" "$out"
fi
matched=$?
cat "$out"
if [ $status -ne 0 ] || [ $matched -ne 0 ]; then
	[ $status -eq 0 ] || echo "FAIL: $1 exited with status $status"
	[ $matched -eq 0 ] || echo "FAIL: $1 printed other than $(printf '%s' "$mode" | cut -c3-) \"$wanted\""
	exit 1
fi
echo "ok: $1 exited with status 0, output as wanted"
