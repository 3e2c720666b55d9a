#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The debug information of LIBRARY names its compilation unit's source and
# directory by relative paths, as two clones at other paths build the same
# bytes, and from LIBRARY's directory they lead to SOURCE, as gdb follows them.
# binutils' readelf reads the DWARF of every target.
# usage: check-debug-source.sh LIBRARY SOURCE
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT LIBRARY SOURCE"
[ $# -eq 2 ] || usage_error "wants the library and its source"
library=$1 source=$2
cd "$(dirname "$library")" || exit 1
# attribute NAME: the value of the first compilation unit's attribute NAME,
# "<offset> NAME : VALUE", or ": (FORM, offset: N): VALUE" where the value
# stands in a table of strings.
attribute() {
	LC_ALL=C readelf --debug-dump=info "$library" | sed -n '/DW_TAG_compile_unit/,/DW_TAG_/p' |
		sed -n "s/^ *<[0-9a-f]*> *$1 *: //p" | sed 's/^([^)]*): //' | head -n 1
}
name=$(attribute DW_AT_name)
directory=$(attribute DW_AT_comp_dir)
if [ -z "$name" ] || [ -z "$directory" ]; then
	fail "no compilation unit with a name and a directory in $library"
fi
for path in "$name" "$directory"; do
	case $path in
	/*) echo "FAIL: an absolute path in the debug information: $path"; failed=1 ;;
	*) echo "ok: a relative path in the debug information: $path" ;;
	esac
done
check "from $(pwd), $directory/$name is $source" cmp "$directory/$name" "$source"
exit $failed
