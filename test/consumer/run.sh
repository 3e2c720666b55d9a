#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Installs a libvu build into a scratch prefix, then builds and runs a user's own
# project against the installed tree alone: through find_package and through pkg-config.
# usage: run.sh BUILD_DIR WORK_DIR C_COMPILER [TOOLCHAIN_FILE TRIPLET PROCESSOR EMULATOR...]
set -eu
if [ $# -ne 3 ] && [ $# -lt 7 ]; then
	echo "usage: $0 BUILD_DIR WORK_DIR C_COMPILER [TOOLCHAIN_FILE TRIPLET PROCESSOR EMULATOR...]" >&2
	exit 2
fi
build=$1 work=$2 cc=$3
shift 3
toolchain=
if [ $# -gt 0 ]; then
	toolchain=$1 triplet=$2 processor=$3
	shift 3
	emulator=$(echo "$@" | tr ' ' ';')
fi
here=$(cd "$(dirname "$0")" && pwd)
prefix=$work/prefix

rm -rf "$work"
cmake --install "$build" --prefix "$prefix"

echo "== find_package(vu) from C and C++"
if [ -n "$toolchain" ]; then
	cmake -S "$here" -B "$work/cmake" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix" \
		-DVU_TRIPLET="$triplet" -DVU_PROCESSOR="$processor" -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator"
else
	cmake -S "$here" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
fi
cmake --build "$work/cmake"
ctest --test-dir "$work/cmake" --output-on-failure --no-tests=error

echo "== pkg-config --cflags --libs vu"
PKG_CONFIG_LIBDIR=$(dirname "$(find "$prefix" -name vu.pc)")
export PKG_CONFIG_LIBDIR
"$cc" "$here/consumer.c" $(pkg-config --cflags --libs vu) -Wl,-rpath,"$(pkg-config --variable=libdir vu)" -o "$work/consumer_pc"
out=$("$@" "$work/consumer_pc")
if [ "$out" != "VU_CONSUMER=installed" ]; then
	echo "pkg-config consumer printed: $out" >&2
	exit 1
fi
echo "$out"
