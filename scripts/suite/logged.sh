#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs a check of the suite with its output in LOG, which it also prints for
# CTest; its exit status is the check's. The check inherits no descriptor but
# its standard ones: what a runner holds open (its lock, ctest's pipes) would
# push the descriptors that the check opens past 9, which dash cannot name
# (mmdebstrap's hooks run "cat >&12" by it).
# usage: logged.sh LOG COMMAND...
[ $# -ge 2 ] || { echo "usage: $0 LOG COMMAND..." >&2; exit 2; }
log=$1
shift
mkdir -p "$(dirname "$log")"
for descriptor in "/proc/$$/fd/"*; do
	descriptor=${descriptor##*/}
	[ "$descriptor" -le 2 ] || exec {descriptor}>&-
done
"$@" >"$log" 2>&1 </dev/null
status=$?
cat "$log"
exit $status
