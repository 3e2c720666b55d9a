# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced by bash: the Debian packages that each script and each leg of
# scripts/test needs, for need_packages (scripts/lib.sh). Sourcing it runs nothing.

# Every preset: CMake, Ninja, GCC and binutils; pkg-config for the consumer;
# script(1) to run the README's example on a terminal.
PRESET_PACKAGES=(cmake ninja-build gcc g++ binutils pkgconf bsdutils)
# The host preset's linters, valgrind, and strace for the loader's figures.
HOST_PACKAGES=("${PRESET_PACKAGES[@]}" valgrind strace clang-tidy cppcheck reuse groff-base)
# Clang, and its libFuzzer for the fuzz target.
CLANG_PACKAGES=("${PRESET_PACKAGES[@]}" clang libclang-rt-dev)
COVERAGE_PACKAGES=("${PRESET_PACKAGES[@]}" gcovr)
MUSL_PACKAGES=("${PRESET_PACKAGES[@]}" musl-tools)
# A cross preset: the row's compilers (cross_packages in scripts/targets.sh) and qemu.
CROSS_PACKAGES=("${PRESET_PACKAGES[@]}" qemu-user)
# Upstream's tarball (scripts/release, scripts/deb): git archive of a commit, and
# debian/changelog's version.
RELEASE_PACKAGES=(git dpkg-dev)
# scripts/check-release: the release, and the unpacked tarball's default build
# (CMake's default generator, make) and suite.
CHECK_RELEASE_PACKAGES=("${RELEASE_PACKAGES[@]}" cmake make gcc g++ binutils)
# scripts/deb: debhelper's packages of the library, for this machine and cross-built for
# powerpc (dpkg-buildpackage wants build-essential, dpkg-shlibdeps needs file).
DEB_PACKAGES=(build-essential cmake ninja-build gcc g++ g++-powerpc-linux-gnu debhelper dpkg-dev file)
# What scripts/build needs, and what the README's steps after it use: pkg-config and man.
BUILD_PACKAGES=("${DEB_PACKAGES[@]}" pkgconf man-db)
# scripts/check-packages and scripts/autopkgtest: lintian, pkg-config, and
# mmdebstrap, which makes the autopkgtest's testbed.
CHECK_PACKAGES_PACKAGES=(lintian pkgconf cmake ninja-build gcc dpkg-dev mmdebstrap)
# scripts/musl-powerpc: musl's source, built with Debian's gcc for powerpc; its
# C++ driver compiles with Debian's cc1plus for powerpc.
MUSL_POWERPC_PACKAGES=(gcc-powerpc-linux-gnu g++-powerpc-linux-gnu make dpkg-dev)
# scripts/musl-powerpc --soft-float: also libgcc from the gcc-N-source of the
# cross gcc's major version N (gcc-12-source on Debian 12, gcc-14-source on 13),
# which the script names from the compiler, and xz for its tarball.
MUSL_POWERPC_SF_PACKAGES=("${MUSL_POWERPC_PACKAGES[@]}" xz-utils)
# scripts/uclibc-powerpc: uClibc-ng's source, built with Debian's gcc for powerpc
# against the kernel's headers for powerpc; its configuration tool wants the host's
# gcc. Its drivers compile libvu's C++ with Debian's g++ for powerpc.
UCLIBC_POWERPC_PACKAGES=(uclibc-source gcc-powerpc-linux-gnu g++-powerpc-linux-gnu linux-libc-dev-powerpc-cross make gcc libc6-dev xz-utils)
# scripts/device: a kernel from linux-source (its build tools want the host's gcc,
# flex, bison and bc), BusyBox's source, lddtree (pax-utils) to gather the libc's
# loader and libraries, cpio for the initramfs, and qemu.
DEVICE_PACKAGES=("${MUSL_POWERPC_PACKAGES[@]}" cmake ninja-build binutils linux-source
	gcc libc6-dev flex bison bc xz-utils pax-utils cpio qemu-system-ppc)
# scripts/ways-to-build: the default build, a packager's, and a 32-bit PowerPC SDK's.
WAYS_PACKAGES=("${PRESET_PACKAGES[@]}" make g++-powerpc-linux-gnu qemu-user)
# scripts/figures: both presets it measures, and gnuplot for the plot.
FIGURES_PACKAGES=("${HOST_PACKAGES[@]}" "${CROSS_PACKAGES[@]}" g++-powerpc-linux-gnu util-linux gnuplot-nox)
