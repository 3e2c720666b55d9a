#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The ways to build libvu that are not presets, one row each: as another
# distribution's packager, with absolute install directories, with the default
# options alone, and with an SDK's toolchain file for 32-bit PowerPC
# and its sysroot. Each row prints "ok: <row>", or "FAIL: <row>" and its output.
# The work tree is only read.
# usage: test/ways-to-build.sh
set -u
if [ $# -ne 0 ]; then
	echo "usage: $0   (builds, installs and checks libvu in each way of its table)" >&2
	exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
jobs=$(nproc)
consumer=$root/test/consumer

fail() {
	echo "FAIL: $*"
	exit 1
}

# logged COMMAND...: runs it, and shows its output, kept in configure.log.
logged() {
	"$@" >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; return 1; }
	cat "$scratch/configure.log"
}

expect() { # what, wanted, got
	[ "$2" = "$3" ] || fail "$1: wanted \"$2\", got \"$3\""
}

# installed DESTDIR LIBDIR INCLUDEDIR MANDIR CONFIG shared|static BUILD_DIR:
# what the install from BUILD_DIR put where, as its manifest says and the files
# in DESTDIR show.
installed() (
	destdir=$1 libdir=$2 includedir=$3 mandir=$4 config=$5 kind=$6 build=$7
	{
		if [ "$kind" = shared ]; then
			printf '%s\n' "$libdir/libvu.so" "$libdir/libvu.so.1" "$libdir/libvu.so.1.0.0"
		else
			echo "$libdir/libvu.a"
		fi
		printf '%s\n' "$includedir/vu.h" "$libdir/pkgconfig/vu.pc" "$mandir/man3/vu_esetenv.3"
		for file in vuConfig vuConfigVersion vuTargets "vuTargets-$config"; do
			echo "$libdir/cmake/vu/$file.cmake"
		done
	} | sort >"$scratch/wanted"
	sort "$build/install_manifest.txt" >"$scratch/manifest"
	diff -u "$scratch/wanted" "$scratch/manifest" || fail "the install manifest differs from the files wanted"
	while read -r file; do
		[ -f "$destdir$file" ] || fail "not installed: $destdir$file"
	done <"$scratch/wanted"
	[ "$kind" = shared ] || return 0
	libdir=$destdir$libdir
	expect "libvu.so" libvu.so.1 "$(readlink "$libdir/libvu.so")"
	expect "libvu.so.1" libvu.so.1.0.0 "$(readlink "$libdir/libvu.so.1")"
	expect "SONAME" "Library soname: [libvu.so.1]" "$(readelf -d "$libdir/libvu.so.1.0.0" | sed -n 's/.*(SONAME) *//p')"
)

# find_package_consumer DIR CMAKE_OPTION...: the user's project, configured with
# the options, built and run (its tests check what it prints).
find_package_consumer() (
	dir=$1
	shift
	cmake -S "$consumer" -B "$dir" "$@"
	cmake --build "$dir" -j "$jobs"
	ctest --test-dir "$dir" --timeout 300 --output-on-failure --no-tests=error
)

# pkg_config_consumer PROGRAM CC [CC_OPTION...]: consumer.c built with what
# pkg-config gives, into PROGRAM, to be run by run_consumer.
pkg_config_consumer() (
	program=$1
	shift
	"$@" "$consumer/consumer.c" $(pkg-config --cflags --libs vu) -o "$program"
)

run_consumer() { # RUNNER... PROGRAM
	expect "the consumer's output" VU_CONSUMER=installed "$("$@")"
}

# A packager on another distribution: nothing of Debian's on PATH, no tests.
# The build runs CMake, make and the compiler drivers from PATH, and the drivers
# run the assembler and the linker from it; the rest they find beside themselves.
another_distribution() {
	bin=$scratch/distro/bin build=$scratch/distro/build prefix=$scratch/distro/prefix
	mkdir -p "$bin"
	for tool in cmake make cc c++ as ld; do
		ln -s "$(command -v "$tool")" "$bin/$tool"
	done
	PATH=$bin cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF
	PATH=$bin cmake --build "$build" -j "$jobs"
	PATH=$bin cmake --install "$build" --prefix "$prefix"
	installed "" "$prefix/lib" "$prefix/include" "$prefix/share/man" noconfig shared "$build"
}

# absolute_dirs DESTDIR PREFIX LIBDIR INCLUDEDIR: an install whose directories
# are absolute, inside the prefix or outside it; pkg-config and find_package
# find it where it lies (find_package in lib64 only where told: Debian's CMake
# does not look there).
absolute_dirs() {
	destdir=$1 prefix=$2 libdir=$3 includedir=$4
	build=$scratch/absolute${destdir:+-staged}
	cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
		-DCMAKE_INSTALL_LIBDIR="$libdir" -DCMAKE_INSTALL_INCLUDEDIR="$includedir"
	cmake --build "$build" -j "$jobs"
	DESTDIR=$destdir cmake --install "$build"
	installed "$destdir" "$libdir" "$includedir" "$prefix/share/man" noconfig shared "$build"

	# In the prefix, the .pc file finds the directories from its own place;
	# outside it, it names them.
	case $libdir in
	"$prefix"/*) resolve="realpath -m" ;;
	*) resolve="echo" ;;
	esac
	PKG_CONFIG_LIBDIR=$destdir$libdir/pkgconfig
	export PKG_CONFIG_LIBDIR
	for sysroot in "" $destdir; do
		expect "libdir, with the sysroot \"$sysroot\"" "$destdir$libdir" \
			"$(PKG_CONFIG_SYSROOT_DIR=$sysroot pkg-config --variable=libdir vu | xargs $resolve)"
		expect "includedir, with the sysroot \"$sysroot\"" "$destdir$includedir" \
			"$(PKG_CONFIG_SYSROOT_DIR=$sysroot pkg-config --variable=includedir vu | xargs $resolve)"
	done
	pkg_config_consumer "$build/consumer_pc" cc -Wl,-rpath,"$destdir$libdir"
	run_consumer "$build/consumer_pc"
	find_package_consumer "$build/consumer" -Dvu_DIR="$destdir$libdir/cmake/vu"
}

# The default options alone: the suite as a build with no preset has it.
default_suite() {
	build=$scratch/default
	logged cmake -S "$root" -B "$build"
	grep -q '^-- Target: [a-z0-9-]* (' "$scratch/configure.log" || fail "this machine has no row in cmake/targets.txt"
	cmake --build "$build" -j "$jobs"
	ctest --test-dir "$build" -j "$jobs" --timeout 300 --output-on-failure --no-tests=error
	passed_face "$build"
}

# passed_face BUILD_DIR: the last run of the suite in BUILD_DIR checked the face
# of the shared object in full, its target's ELF header included, and it passed.
passed_face() {
	sed -n '/^[0-9]*\/[0-9]* Test: shared_object_face$/,/^"shared_object_face" end time/p' \
		"$1/Testing/Temporary/LastTest.log" >"$scratch/face.log"
	grep -qx 'Test Passed.' "$scratch/face.log" || fail "the face check did not run, or did not pass"
	grep -q '^ok: machine: ' "$scratch/face.log" || fail "the face check did not check the target's ELF header"
}

# sdk DIR: a 32-bit PowerPC SDK in DIR: $sysroot (Debian's cross libc laid out
# as a sysroot) and $toolchain, its toolchain file, as Buildroot and Yocto write them.
sdk() {
	sysroot=$1/sysroot toolchain=$1/toolchain.cmake
	mkdir -p "$sysroot/usr"
	cp -a /usr/powerpc-linux-gnu/include /usr/powerpc-linux-gnu/lib "$sysroot/usr"
	ln -s usr/lib "$sysroot/lib"
	# libc's linker scripts name their libraries by Debian's path; the sysroot's own here.
	grep -lIr /usr/powerpc-linux-gnu/lib "$sysroot/usr/lib" | xargs sed -i 's|/usr/powerpc-linux-gnu/lib/|/usr/lib/|g'
	cat >"$toolchain" <<-EOF
		set(CMAKE_SYSTEM_NAME Linux)
		set(CMAKE_SYSTEM_PROCESSOR powerpc)
		set(CMAKE_SYSROOT $sysroot)
		set(CMAKE_FIND_ROOT_PATH $sysroot)
		set(CMAKE_C_COMPILER powerpc-linux-gnu-gcc)
		set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)
		set(CMAKE_C_FLAGS "-O2 -pipe -mcpu=powerpc \${CMAKE_C_FLAGS}" CACHE STRING "SDK CFLAGS")
		set(CMAKE_CXX_FLAGS "-O2 -pipe -mcpu=powerpc \${CMAKE_CXX_FLAGS}" CACHE STRING "SDK CXXFLAGS")
		set(CMAKE_BUILD_TYPE Release CACHE STRING "SDK build type")
		set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
		set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
		set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
		set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
	EOF
}

# sdk_staged shared|static: libvu built with the SDK's toolchain file, staged
# into its sysroot, and found there by the SDK's next package through
# find_package and through pkg-config; the consumers run under qemu.
sdk_staged() {
	kind=$1 dir=$scratch/sdk-$1
	sdk "$dir"
	shared=ON
	[ "$kind" = shared ] || shared=OFF
	cmake -S "$root" -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_TESTING=OFF \
		-DCMAKE_INSTALL_PREFIX=/usr -DBUILD_SHARED_LIBS="$shared"
	cmake --build "$dir/build" -j "$jobs"
	DESTDIR=$sysroot cmake --install "$dir/build"
	installed "$sysroot" /usr/lib /usr/include /usr/share/man release "$kind" "$dir/build"

	find_package_consumer "$dir/consumer" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
		-DCMAKE_CROSSCOMPILING_EMULATOR="qemu-ppc;-L;$sysroot"
	expect "the consumer's libvu" "$sysroot/usr/lib/cmake/vu" \
		"$(sed -n 's/^vu_DIR:PATH=//p' "$dir/consumer/CMakeCache.txt")"

	PKG_CONFIG_SYSROOT_DIR=$sysroot PKG_CONFIG_LIBDIR=$sysroot/usr/lib/pkgconfig
	export PKG_CONFIG_SYSROOT_DIR PKG_CONFIG_LIBDIR
	expect "pkg-config --cflags --libs vu" "-I$sysroot/usr/include -L$sysroot/usr/lib -lvu" \
		"$(pkg-config --cflags --libs vu | sed 's/ *$//')"
	pkg_config_consumer "$dir/consumer_pc" powerpc-linux-gnu-gcc --sysroot="$sysroot" -O2 -pipe -mcpu=powerpc
	run_consumer qemu-ppc -L "$sysroot" "$dir/consumer_pc"
}

# The suite, built with the SDK's toolchain file and run under qemu: the target,
# read from the compiler, is powerpc, and the face is held to its row. The
# downstream consumer uses pkg-config too, through a .pc file that names its prefix.
sdk_suite() {
	dir=$scratch/sdk-suite
	sdk "$dir"
	logged cmake -S "$root" -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
		-DCMAKE_CROSSCOMPILING_EMULATOR="qemu-ppc;-L;$sysroot" -DVU_CHECK_PKG_CONFIG=ON
	grep -qx -- '-- Target: powerpc (powerpc-linux-gnu)' "$scratch/configure.log" || fail "the target is not powerpc"
	cmake --build "$dir/build" -j "$jobs"
	ctest --test-dir "$dir/build" -j "$jobs" --timeout 300 --output-on-failure --no-tests=error
	passed_face "$dir/build"
}

failed=0
# row NAME FUNCTION [ARGUMENT...]: the row's first failing command fails it.
row() {
	name=$1
	shift
	# Not in an if: set -e is off in a subshell that a condition tests.
	(
		set -e
		"$@"
	) >"$scratch/row.log" 2>&1
	if [ $? -eq 0 ]; then
		echo "ok: $name"
	else
		cat "$scratch/row.log"
		echo "FAIL: $name"
		failed=1
	fi
}

row "another distribution: no dpkg on PATH, no tests" another_distribution
row "absolute install directories in the prefix, staged (DESTDIR)" \
	absolute_dirs "$scratch/stage" /usr /usr/lib64 /usr/include
row "absolute install directories outside the prefix (as Nix's outputs)" \
	absolute_dirs "" "$scratch/nix/out" "$scratch/nix/lib" "$scratch/nix/dev/include"
row "the default options alone: the suite, the face held to this machine's row" default_suite
row "32-bit PowerPC SDK: libvu staged in its sysroot, found by the next package" sdk_staged shared
row "32-bit PowerPC SDK: the suite under qemu-ppc" sdk_suite
row "32-bit PowerPC SDK, static: libvu.a staged in its sysroot, found by the next package" sdk_staged static
exit $failed
