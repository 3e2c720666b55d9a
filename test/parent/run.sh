#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Builds the user's project of this directory, which holds the libvu tree
# SOURCE_DIR as a subproject, in WORK_DIR, with BUILD_SHARED_LIBS left unset
# (static) or ON (shared), installs it into WORK_DIR/prefix and runs its
# program from there, behind the emulator's words. libvu must change nothing
# of the user's: its own library is built as BUILD_SHARED_LIBS says, as the
# user's is; the user's cache gains no entry of CMake's own from libvu; and the
# user's install holds the program, with libvu's runtime alone when it is shared.
# usage: run.sh WORK_DIR static|shared SOURCE_DIR VERSION [--emulator EMULATOR...] -- [CMAKE_OPTION...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
usage="usage: $VU_SCRIPT WORK_DIR static|shared SOURCE_DIR VERSION [--emulator EMULATOR...] -- [CMAKE_OPTION...]"
[ $# -ge 4 ] || usage_error "wants a WORK_DIR, a kind, the libvu tree and its version"
work=$1 kind=$2 source=$3 version=$4
shift 4
case $kind in
static) shared='' type=STATIC_LIBRARY greeting=libgreeting.a ;;
shared) shared=-DBUILD_SHARED_LIBS=ON type=SHARED_LIBRARY greeting=libgreeting.so ;;
*) usage_error "no kind \"$kind\": static or shared" ;;
esac
emulator=
if [ "${1-}" = --emulator ]; then
	shift
	while [ $# -gt 0 ] && [ "$1" != -- ]; do
		emulator="$emulator${emulator:+$(printf '\t')}$1"
		shift
	done
fi
[ "${1-}" = -- ] || usage_error "wants -- before the CMake options"
shift
rm -rf "$work"
prefix=$work/prefix

cmake -S "$here" -B "$work/build" -DVU_SOURCE_DIR="$source" -DCMAKE_INSTALL_PREFIX="$prefix" ${shared:+"$shared"} "$@"
cmake --build "$work/build"
cmake --install "$work/build"
built=$work/build/built.txt
libdir=$(sed -n 's/^libdir //p' "$built")
expect "libvu, as BUILD_SHARED_LIBS says" "$type" "$(sed -n 's/^vu //p' "$built")"
expect "the user's own library, declared after libvu" "$type" "$(sed -n 's/^greeting //p' "$built")"
# The cache's entries, less those of CMake and its modules, the user's, and
# libvu's own options.
expect "entries of the user's cache that libvu set" "" \
	"$(sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)[:=].*/\1/p' "$work/build/CMakeCache.txt" |
		grep -v -e '^_\{0,1\}CMAKE_' -e '^_GNUInstallDirs_' -e '^VU_' -e '^vu_' -e '^parent_' -e "^${shared:+BUILD_SHARED_LIBS}\$" |
		paste -sd ' ' -)"
{
	printf '%s\n' "$prefix/bin/parent" "$prefix/$libdir/$greeting"
	[ "$kind" = static ] || printf '%s\n' "$prefix/$libdir/libvu.so.${version%%.*}" "$prefix/$libdir/libvu.so.$version"
} | LC_ALL=C sort >"$work/wanted"
expect "what the user's install holds" "$(cat "$work/wanted")" "$(LC_ALL=C sort "$work/build/install_manifest.txt")"
IFS=$(printf '\t')
set -f
# shellcheck disable=SC2086 # the emulator's words
check "the installed program, run from $prefix" sh "$here/../check-output.sh" 0 VU_PARENT=installed "" \
	$emulator "$prefix/bin/parent"
exit $failed
