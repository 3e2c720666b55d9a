#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs a libFuzzer program for a number of inputs, from a fresh copy of its seed
# corpus in WORK_DIR, so that the tree is never written, and prints how long
# it took as a figure. It fails on a fault, a crash, or fewer inputs tried;
# only the test's timeout bounds its time.
# usage: fuzz.sh PROGRAM CORPUS WORK_DIR RUNS
set -eu
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT PROGRAM CORPUS WORK_DIR RUNS"
[ $# -eq 4 ] || usage_error "wants four arguments"
program=$1 corpus=$2 work=$3 runs=$4
rm -rf "$work"
mkdir -p "$work/corpus"
cp "$corpus"/* "$work/corpus/"
status=0
"$program" -runs="$runs" -timeout=10 -max_len=4096 -print_final_stats=1 \
	-artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 || status=$?
tried=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\)$/\1/p' "$work/log")
took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/log")
if [ $status -ne 0 ]; then
	tail -n 30 "$work/log"
	fail "$(basename "$program") exited with status $status after ${tried:-?} inputs; the input is in $work/"
fi
if [ "$tried" != "$runs" ]; then
	tail -n 5 "$work/log"
	fail "$(basename "$program") tried ${tried:-no} inputs of $runs"
fi
echo "figure: $(basename "$program"): $tried inputs tried in $took s, none broke the contract" \
	"(the corpus grew from $(find "$corpus" -type f | wc -l) to $(find "$work/corpus" -type f | wc -l) inputs)"
