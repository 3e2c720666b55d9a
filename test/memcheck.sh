#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs a test program under valgrind memcheck, forked children included.
# valgrind writes to log files, so that the program's own stderr stays exact.
# usage: memcheck.sh LOG_DIR PROGRAM [ARGS...]
[ $# -ge 2 ] || { echo "usage: $0 LOG_DIR PROGRAM [ARGS...]" >&2; exit 2; }
logs=$1
shift
rm -rf "$logs" && mkdir -p "$logs" || exit 1
echo "memcheck: $*"
valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
	--child-silent-after-fork=no --log-file="$logs/%p.log" "$@"
rc=$?
errors=$(grep -h 'ERROR SUMMARY' "$logs"/*.log | grep -v -c ' 0 errors')
echo "valgrind: $(ls "$logs" | wc -l) processes, $errors with errors (logs in $logs)"
if [ $rc -ne 0 ] || [ "$errors" -ne 0 ]; then
	for log in "$logs"/*.log; do grep -q 'ERROR SUMMARY: 0 errors' "$log" || cat "$log"; done
	exit 1
fi
