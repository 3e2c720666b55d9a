#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Installs a libvu build into a scratch prefix, then builds and runs a user's own
# project against the installed tree alone: through find_package, and with
# --pkg-config through pkg-config too.
# usage: run.sh --pkg-config|--no-pkg-config BUILD_DIR WORK_DIR C_COMPILER [EMULATOR...] -- [CMAKE_OPTION...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
usage="usage: $VU_SCRIPT --pkg-config|--no-pkg-config BUILD_DIR WORK_DIR C_COMPILER [EMULATOR...] -- [CMAKE_OPTION...]"
[ $# -ge 5 ] || usage_error "wants its five arguments"
case $1 in
--pkg-config) pkg_config=yes ;;
--no-pkg-config) pkg_config=no ;;
*) usage_error "unknown option: $1" ;;
esac
build=$2 work=$3 cc=$4
shift 4
# The emulator's words, up to "--", tab-separated (emulated, test/lib.sh).
tab=$(printf '\t') emulator=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
	emulator="$emulator${emulator:+$tab}$1"
	shift
done
[ "${1-}" = -- ] || usage_error "wants -- after the emulator"
shift
prefix=$work/prefix

rm -rf "$work"
cmake --install "$build" --prefix "$prefix"

echo "== find_package(vu)"
# The package is named by its own directory: an SDK's toolchain file sets
# CMAKE_FIND_ROOT_PATH to its sysroot, which hides any other prefix.
cmake -S "$here" -B "$work/cmake" -Dvu_DIR="$(dirname "$(find "$prefix" -name vuConfig.cmake)")" \
	-DCMAKE_CROSSCOMPILING_EMULATOR="$(printf '%s' "$emulator" | tr '\t' ';')" "$@"
cmake --build "$work/cmake"
run_suite "$work/cmake"

[ $pkg_config = yes ] || exit 0
echo "== pkg-config --cflags --libs vu"
PKG_CONFIG_LIBDIR=$(dirname "$(find "$prefix" -name vu.pc)")
export PKG_CONFIG_LIBDIR
# pkg-config escapes a blank in a path for the shell, which reads it back
# through eval, as a user's build line does.
eval "set -- $(pkg-config --cflags --libs vu) -Wl,-rpath,$(pkg-config --variable=libdir vu)"
"$cc" "$here/consumer.c" "$@" -o "$work/consumer_pc"
IFS=$tab
set -f
# shellcheck disable=SC2086 # the emulator's words
sh "$here/../check-output.sh" 0 VU_CONSUMER=installed "" $emulator "$work/consumer_pc"
