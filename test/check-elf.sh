#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Checks what a shared libvu shows a program that loads it, all decided by its
# own build: its exports and imports, SONAME and hardening, what the loader has
# to do for it (no code run at load or exit, its relocations, its segments), the
# GNU property notes of its objects kept, on 32-bit PowerPC no floating-point
# or vector code (OBJDUMP, the target's, disassembles it), and with the
# target's row of cmake/targets.txt, its ELF header, libc and relative relocations.
# usage: check-elf.sh LIBRARY SONAME OBJDUMP [CLASS DATA MACHINE LIBC RELATIVE] -- OBJECT...
#   (the row's fields; none: a target not in the table)
set -u
# Every line read here is readelf's or objdump's, whose words binutils translates:
# in the C locale, which LANGUAGE does not override, they are English.
LC_ALL=C
export LC_ALL
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT LIBRARY SONAME OBJDUMP [CLASS DATA MACHINE LIBC RELATIVE] -- OBJECT..."
[ $# -ge 5 ] || usage_error "wants a library, its SONAME, an objdump and its objects"
lib=$1 want_soname=$2 objdump=$3
shift 3
row=
case $1 in
--) ;;
*) if [ $# -lt 6 ] || [ "$6" != -- ]; then usage_error "wants the row's five fields, then --"; fi
	class=$1 data=$2 machine=$3 libc=$4 relative=$5 row=yes
	shift 5 ;;
esac
shift
[ -f "$lib" ] || usage_error "no such file: $lib"

dynamic=$(readelf -d -W "$lib") || exit 1
exported=$(readelf --dyn-syms -W "$lib" |
	awk '$1 ~ /^[0-9]+:$/ && $5 != "LOCAL" && $7 != "UND" && $7 != "ABS" { print $4, $5, $6, $8 }' | sort | tr '\n' ' ')
# The version that the export is defined at, as the dynamic linker sees it.
versions=$(readelf -V -W "$lib" | awk '/Version definition/ { on = 1 } /Version needs/ { on = 0 }
	on && /Name:/ && !/BASE/ { print $NF }' | tr '\n' ' ')
# What it takes from libc, weak symbols included: none of the C runtime's start-up files.
imported=$(readelf --dyn-syms -W "$lib" |
	awk '$1 ~ /^[0-9]+:$/ && $7 == "UND" && $5 != "LOCAL" { sub(/@.*/, "", $8); print $8 }' | sort | tr '\n' ' ')
needed=$(printf '%s\n' "$dynamic" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
soname=$(printf '%s\n' "$dynamic" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
textrel=$(printf "%s\n" "$dynamic" | grep -c TEXTREL)
type=$(readelf -h "$lib" | sed -n 's/^ *Type: *\([A-Z]*\).*/\1/p')
relro=$(readelf -l -W "$lib" | grep -c GNU_RELRO)
bind_now=$(printf '%s\n' "$dynamic" | grep -c '(FLAGS) .*BIND_NOW')
# Code that the loader would run at load or exit: the C runtime's start-up files bring it.
startup=$(printf '%s\n' "$dynamic" | grep -oE '\((PRE)?INIT[A-Z_]*\)|\(FINI[A-Z_]*\)' | tr '\n' ' ')
# Each relocation, by the symbol it names, or by its type when it names none.
relocations=$(readelf -r -W "$lib" | awk '$1 ~ /^[0-9a-f]+$/ && NF >= 3 {
	if (NF >= 5) { sub(/@.*/, "", $5); print $5 } else print $3 }' | sort)
named=$(printf '%s\n' "$relocations" | grep -v '^R_' | tr '\n' ' ')
relative_count=$(printf '%s\n' "$relocations" | grep -c '^R_.*_RELATIVE$')
unnamed=$(printf '%s\n' "$relocations" | grep '^R_' | grep -v '_RELATIVE$' | tr '\n' ' ')
segments=$(readelf -l -W "$lib" | awk '$1 == "LOAD" { flags = ""; for (i = 7; i < NF; i++) flags = flags $i; print flags }' |
	tr '\n' ' ')

expect "exported symbols" "FUNC GLOBAL DEFAULT vu_esetenv@@VU_1.0 " "$exported"
expect "version definitions" "VU_1.0 " "$versions"
expect "imported symbols (no allocator, no C++ runtime)" "errx setenv " "$imported"
if [ -n "$row" ]; then
	expect "DT_NEEDED" "$libc " "$needed"
else
	expect "DT_NEEDED: one libc" "libc.so" "$(printf '%s' "$needed" | sed 's/ $//; s/\.so\.[0-9]*$/.so/')"
fi
expect "SONAME, of the major version" "$want_soname" "$soname"
expect "text relocations" "0" "$textrel"
expect "ELF type" "DYN" "$type"
expect "a GNU_RELRO segment" "1" "$relro"
expect "BIND_NOW (full RELRO)" "1" "$bind_now"
expect "code run at load or exit (DT_INIT, DT_FINI and their arrays)" "" "$startup"
expect "relocations naming a symbol: the imports alone" "errx setenv " "$named"
expect "relocations naming no symbol, but relative ones" "" "$unnamed"
expect "loaded segments: code with read-only data, then the GOT" "RE RW " "$segments"

# properties FILE: the GNU property note's features, a line each (x86's IBT and SHSTK, AArch64's BTI and PAC)
properties() {
	readelf -n -W "$1" | sed -n 's/.*Properties: *\(x86\|AArch64\) feature: *//p' | tr -d ' ' | tr ',' '\n' |
		grep -v '^$' | sort -u
}
# The linker keeps a feature only where every object it links has it: a
# start-up file without the note would drop it from the shared object.
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
first=yes
for object; do
	properties "$object" >"$work/object"
	if [ -n "$first" ]; then mv "$work/object" "$work/kept"; first=; else
		comm -12 "$work/kept" "$work/object" >"$work/both" && mv "$work/both" "$work/kept"; fi
done
[ -z "$first" ] || usage_error "wants the objects of the library after --"
expect "GNU property features of the objects, kept in the shared object" "$(tr '\n' ' ' <"$work/kept")" \
	"$(properties "$lib" | tr '\n' ' ')"

header=$(readelf -h "$lib")
field() { printf '%s\n' "$header" | sed -n "s/^ *$1: *//p"; }
# One libvu.so serves every 32-bit PowerPC core and both float ABIs
# (doc/DESIGN.md), so it carries no float or vector ABI tag, and no
# floating-point, AltiVec or SPE instruction: an opcode of AltiVec and SPE
# shows as one of either.
if [ "$(field Class)" = ELF32 ] && [ "$(field Machine)" = PowerPC ]; then
	expect "GNU attributes of the float and vector ABI (Tag_GNU_Power_ABI_FP, Tag_GNU_Power_ABI_Vector)" "" \
		"$(readelf -A "$lib" | sed -n 's/^ *\(Tag_GNU_Power_ABI_\(FP\|Vector\)\): .*/\1/p' | tr '\n' ' ')"
	mnemonics=$("$objdump" -d --no-show-raw-insn "$lib" | awk -F'\t' '/^ *[0-9a-f]+:\t/ { split($2, w, " "); print w[1] }')
	check "instructions disassembled by $objdump" test -n "$mnemonics"
	instructions() { printf '%s\n' "$mnemonics" | grep -E "^($1)" | sort -u | tr '\n' ' '; }
	expect "floating-point instructions" "" "$(instructions 'f|lf|stf|mffs|mtfs|mcrfs')"
	expect "AltiVec instructions" "" "$(instructions 'v|lv|stv|mfvscr|mtvscr|dss|dst')"
	expect "SPE instructions" "" "$(instructions 'ev|efs|efd|brinc')"
fi

if [ -z "$row" ]; then
	echo "skipped: the ELF header, libc and relative relocations of $lib: its target has no row in cmake/targets.txt"
	exit $failed
fi
expect "class" "$class" "$(field Class)"
expect "data" "$data" "$(field Data | grep -o "$data")"
expect "machine" "$machine" "$(field Machine)"
expect "relative relocations" "$relative" "$relative_count"
exit $failed
