#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs a check of the suite with its output in LOG, which it also prints for
# CTest; its exit status is the check's.
# usage: logged.sh LOG COMMAND...
[ $# -ge 2 ] || { echo "usage: $0 LOG COMMAND..." >&2; exit 2; }
log=$1
shift
mkdir -p "$(dirname "$log")"
"$@" >"$log" 2>&1 </dev/null
status=$?
cat "$log"
exit $status
