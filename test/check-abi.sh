#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Holds a shared libvu to the ABI recorded for its architecture.
# usage: check-abi.sh [--update] BASELINE LIBRARY HEADERS_DIR
# With --update, records LIBRARY's ABI as the new BASELINE instead.
set -u
usage() { echo "usage: $0 [--update] BASELINE LIBRARY HEADERS_DIR" >&2; exit 2; }
update=no
if [ "${1-}" = --update ]; then update=yes; shift; fi
[ $# -eq 3 ] || usage
case $1 in -*) usage ;; esac
baseline=$1 lib=$2 headers=$3
need() { command -v "$1" >/dev/null || { echo "FAIL: $1 not found: install abigail-tools"; exit 1; }; }

if [ $update = yes ]; then
	need abidw
	abidw --no-corpus-path --no-comp-dir-path --no-show-locs --drop-undefined-syms \
		--drop-private-types --headers-dir "$headers" "$lib" >"$baseline" || exit 1
	echo "recorded the ABI of $lib in $baseline"
	exit 0
fi

[ -f "$baseline" ] || { echo "$0: no baseline $baseline" >&2; exit 1; }
need abidiff
# abidiff exits non-zero for any difference, compatible or not: every change is a release decision.
# The architecture is left out: it is libabigail's name for the ELF machine, and libabigail 2.5
# renamed RISC-V's from elf-unknown-arch-value-243 to elf-riscv, so that one baseline would hold
# on one Debian release only. check-face.sh holds the ELF machine to the target's instead.
abidiff --no-architecture --drop-private-types --headers-dir2 "$headers" "$baseline" "$lib"
rc=$?
if [ $rc -ne 0 ]; then
	echo "FAIL: the ABI of $lib differs from $baseline (abidiff exit $rc)."
	echo "If the change is deliberate, bump the version as SONAME rules ask and run scripts/update-abi."
	exit 1
fi
echo "ok: the ABI of $lib matches $baseline"
