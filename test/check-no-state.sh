#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The routine keeps no state: its compiled objects hold no writable or thread-local data.
# usage: check-no-state.sh OBJECT...
[ $# -gt 0 ] || { echo "usage: $0 OBJECT..." >&2; exit 2; }
failed=0
for object; do
	state=$(LC_ALL=C readelf -S -W "$object" | sed 's/^ *\[ *[0-9]*\] //' |
		awk '$1 ~ /^\.(data|bss|tdata|tbss|sdata|sbss)/ && $5 !~ /^0+$/ { print $1 " (" $5 " bytes)" }')
	if [ -n "$state" ]; then
		echo "FAIL: $object keeps state in: $(printf '%s' "$state" | tr '\n' ' ')"
		failed=1
	else
		echo "ok: $object has no writable or thread-local data"
	fi
done
exit $failed
