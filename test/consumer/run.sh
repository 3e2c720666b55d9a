#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Builds and runs a user's own project, this directory, against an installed
# libvu: through find_package, configured with the CMake options given, in
# WORK_DIR/cmake, and its tests run; with --pkg-config, consumer.c built too
# by CC and its options with what pkg-config (or $PKG_CONFIG) gives, read as a
# user's build line reads it, and run. An emulator runs the programs.
# --install first installs the build BUILD_DIR into WORK_DIR/prefix and points
# find_package, pkg-config and the program's run path there; without it the
# caller does (CMAKE_PREFIX_PATH, vu_DIR or a toolchain file; PKG_CONFIG_LIBDIR).
# usage: run.sh WORK_DIR [--install BUILD_DIR] [--pkg-config CC [CC_OPTION...]] [--emulator EMULATOR...] -- [CMAKE_OPTION...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
usage="usage: $VU_SCRIPT WORK_DIR [--install BUILD_DIR] [--pkg-config CC [CC_OPTION...]] [--emulator EMULATOR...] -- [CMAKE_OPTION...]"
case ${1-} in
"" | -*) usage_error "wants a WORK_DIR" ;;
esac
work=$1
shift
# The words of CC and of the emulator, each list tab-separated (emulated, test/lib.sh).
tab=$(printf '\t') build='' cc='' emulator='' list=''
while [ $# -gt 0 ] && [ "$1" != -- ]; do
	case $1 in
	--install) [ $# -ge 2 ] || usage_error "--install wants a BUILD_DIR"; build=$2 list=; shift 2; continue ;;
	--pkg-config) list=cc; shift; continue ;;
	--emulator) list=emulator; shift; continue ;;
	esac
	case $list in
	cc) cc="$cc${cc:+$tab}$1" ;;
	emulator) emulator="$emulator${emulator:+$tab}$1" ;;
	*) usage_error "unknown argument: $1" ;;
	esac
	shift
done
[ "${1-}" = -- ] || usage_error "wants -- before the CMake options"
shift
rm -rf "$work"
mkdir -p "$work"

if [ -n "$build" ]; then
	prefix=$work/prefix
	cmake --install "$build" --prefix "$prefix"
	set -- -Dvu_DIR="$(dirname "$(find "$prefix" -name vuConfig.cmake)")" "$@"
	PKG_CONFIG_LIBDIR=$(dirname "$(find "$prefix" -name vu.pc)")
	export PKG_CONFIG_LIBDIR
fi

echo "== find_package(vu)"
cmake -S "$here" -B "$work/cmake" -DCMAKE_CROSSCOMPILING_EMULATOR="$(printf '%s' "$emulator" | tr '\t' ';')" "$@"
cmake --build "$work/cmake"
run_suite "$work/cmake"

[ -n "$cc" ] || exit 0
pkg_config=${PKG_CONFIG:-pkg-config}
echo "== $pkg_config --cflags --libs vu"
rpath=
[ -z "$build" ] || rpath=-Wl,-rpath,$("$pkg_config" --variable=libdir vu)
# pkg-config escapes a blank in a path for the shell, which reads it back
# through eval, as a user's build line does.
eval "set -- $("$pkg_config" --cflags --libs vu) $rpath"
IFS=$tab
set -f
# shellcheck disable=SC2086 # the words of CC and of the emulator
$cc "$here/consumer.c" "$@" -o "$work/consumer_pc"
# shellcheck disable=SC2086
sh "$here/../check-output.sh" 0 VU_CONSUMER=installed "" $emulator "$work/consumer_pc"
