# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # lists for the scripts that source this file
# Sourced by bash from the project's root, with scripts/lib/targets.sh: the Debian
# packages that each script and each leg of the suite needs, for need_packages
# (scripts/lib/lib.sh). Each package is named once, in the list that says why;
# the others take that list. Sourcing it runs nothing.

# CMake with Ninja and make, GCC, binutils, libc's headers, file, with which
# build tools tell files apart, and jq, which reads ctest's list of tests.
BUILD_TOOLS=(cmake ninja-build make gcc g++ binutils libc6-dev file jq)
# Every preset: pkg-config for the consumer; script(1), which runs the
# README's example on a terminal.
PRESET_PACKAGES=("${BUILD_TOOLS[@]}" pkgconf bsdutils)
# The host preset's linters, valgrind, and strace for the loader's figures.
HOST_PACKAGES=("${PRESET_PACKAGES[@]}" valgrind strace clang-tidy cppcheck reuse groff-base shellcheck)
# Clang, and its libFuzzer for the fuzz target.
CLANG_PACKAGES=("${PRESET_PACKAGES[@]}" clang libclang-rt-dev)
COVERAGE_PACKAGES=("${PRESET_PACKAGES[@]}" gcovr)
MUSL_PACKAGES=("${PRESET_PACKAGES[@]}" musl-tools)
# A cross preset: qemu, and the row's compilers (cross_packages).
CROSS_PACKAGES=("${PRESET_PACKAGES[@]}" qemu-user)
# Debian's compilers for 32-bit PowerPC, which the ppc32 toolchains that
# scripts build wrap too.
PPC32_PACKAGES=(gcc-powerpc-linux-gnu g++-powerpc-linux-gnu)
# Archives of Debian's sources (.tar.xz), and the device's initramfs (cpio).
ARCHIVE_PACKAGES=(xz-utils cpio)
# dpkg-source unpacks Debian's sources.
DPKG_DEV_PACKAGES=(dpkg-dev)
# scripts/builders/qemu-plugin-header, which a cross preset runs: the version of
# qemu-user names the source that it unpacks; and glib's headers, which that
# header includes from qemu 9 on, for the plugin that the preset builds.
QEMU_PLUGIN_HEADER_PACKAGES=("${CROSS_PACKAGES[@]}" "${DPKG_DEV_PACKAGES[@]}" "${ARCHIVE_PACKAGES[@]}" libglib2.0-dev)
# Upstream's tarball (scripts/release): git archive of a commit.
RELEASE_PACKAGES=(git)
# scripts/legs/check-release: the release, and the unpacked tarball's default
# build (CMake's default generator, make) and suite.
CHECK_RELEASE_PACKAGES=("${RELEASE_PACKAGES[@]}" "${BUILD_TOOLS[@]}")
# scripts/deb: debhelper's packages of the library, for this machine and
# cross-built for powerpc (dpkg-buildpackage wants build-essential,
# dpkg-shlibdeps needs file); debian/control's Build-Depends beside these
# (need_build_depends).
DEB_PACKAGES=("${RELEASE_PACKAGES[@]}" "${BUILD_TOOLS[@]}" "${PPC32_PACKAGES[@]}" build-essential)
# scripts/legs/check-packages: lintian, and a consumer built through pkg-config.
CHECK_PACKAGES_PACKAGES=("${PRESET_PACKAGES[@]}" "${DPKG_DEV_PACKAGES[@]}" lintian)
# scripts/legs/autopkgtest: mmdebstrap makes its testbed.
AUTOPKGTEST_PACKAGES=(mmdebstrap)
# The packages leg: scripts/deb, then the checks of what it built.
PACKAGES_PACKAGES=("${DEB_PACKAGES[@]}" "${CHECK_PACKAGES_PACKAGES[@]}" "${AUTOPKGTEST_PACKAGES[@]}")
# scripts/build: the host and powerpc presets; and what the README's steps
# after it use: pkg-config, and man.
BUILD_PACKAGES=("${CROSS_PACKAGES[@]}" "${PPC32_PACKAGES[@]}" man-db)
# scripts/builders/musl-powerpc: musl's source, built with Debian's gcc for powerpc;
# --soft-float also builds libgcc from the gcc-N-source of the cross gcc's
# major version N, which the script names from the compiler.
MUSL_POWERPC_PACKAGES=("${PPC32_PACKAGES[@]}" "${BUILD_TOOLS[@]}" "${DPKG_DEV_PACKAGES[@]}" "${ARCHIVE_PACKAGES[@]}")
# scripts/builders/uclibc-powerpc: uClibc-ng's source, built with Debian's gcc for
# powerpc against the kernel's headers for powerpc.
UCLIBC_POWERPC_PACKAGES=("${PPC32_PACKAGES[@]}" "${BUILD_TOOLS[@]}" "${ARCHIVE_PACKAGES[@]}" uclibc-source
	linux-libc-dev-powerpc-cross)
# A kernel's build tools, which Buildroot checks for too.
KERNEL_TOOLS=(flex bison bc)
# What Buildroot and bitbake check for, though nothing is fetched.
FETCH_TOOLS=(wget)
# scripts/builders/kernel: linux-source, built with Debian's gcc for powerpc.
KERNEL_PACKAGES=("${PPC32_PACKAGES[@]}" "${BUILD_TOOLS[@]}" "${ARCHIVE_PACKAGES[@]}" "${KERNEL_TOOLS[@]}" linux-source)
# scripts/builders/busybox: BusyBox's source, built with soft-float musl.
BUSYBOX_PACKAGES=("${MUSL_POWERPC_PACKAGES[@]}")
# scripts/device: the kernel, BusyBox, each target's toolchain, lddtree
# (pax-utils) to gather the libc's loader and libraries, and qemu.
DEVICE_PACKAGES=("${KERNEL_PACKAGES[@]}" "${BUSYBOX_PACKAGES[@]}" "${UCLIBC_POWERPC_PACKAGES[@]}" pax-utils
	qemu-system-ppc)
# scripts/legs/ways-to-build: the default build, a packager's, and a 32-bit PowerPC SDK's.
WAYS_PACKAGES=("${CROSS_PACKAGES[@]}" "${PPC32_PACKAGES[@]}")
# scripts/legs/mutants: the suite on glibc and musl.
MUTANTS_PACKAGES=("${MUSL_PACKAGES[@]}")
# scripts/figures: both presets it measures, the cross one with its plugin's
# header, and gnuplot for the plot.
FIGURES_PACKAGES=("${HOST_PACKAGES[@]}" "${QEMU_PLUGIN_HEADER_PACKAGES[@]}" "${PPC32_PACKAGES[@]}" util-linux gnuplot-nox)
# scripts/legs/check-reproducible: the source package and its build, reprotest with
# the tools of its variations (faketime, disorderfs), the locales' sources for
# the locale it varies to, and diffoscope, which needs xz for the .debs' members.
REPRODUCIBLE_PACKAGES=("${DEB_PACKAGES[@]}" "${ARCHIVE_PACKAGES[@]}" reprotest faketime disorderfs locales
	diffoscope-minimal)
# scripts/legs/yocto: what bitbake wants of its host before it parses: the tools
# of HOSTTOOLS, git among them (poky's meta/conf/bitbake.conf;
# dpkg-dev brings make, patch, bzip2, xz and perl with the modules of poky's sanity
# checks), the compilers, and the en_US.UTF-8 locale.
YOCTO_PACKAGES=("${RELEASE_PACKAGES[@]}" "${PRESET_PACKAGES[@]}" "${DPKG_DEV_PACKAGES[@]}" "${ARCHIVE_PACKAGES[@]}"
	"${FETCH_TOOLS[@]}" python3 gawk chrpath diffstat lz4 zstd rpcsvc-proto locales-all)
# scripts/legs/buildroot: Buildroot's own host tools (it checks for each, though
# nothing is fetched), autoconf and automake for patchelf's bootstrap, and what
# its check-package imports; Debian's powerpc toolchain and libc, which it lays
# out as a toolchain of its own; qemu-user for the consumers.
BUILDROOT_PACKAGES=("${CROSS_PACKAGES[@]}" "${MUSL_POWERPC_PACKAGES[@]}" "${FETCH_TOOLS[@]}" "${KERNEL_TOOLS[@]}"
	libc6-dev-powerpc-cross rsync patch perl unzip autoconf automake python3-magic python3-flake8)
# scripts/legs/cmake-versions: the default build (make), on this machine and for
# powerpc under qemu, with each CMake of ../shared/tools and with Debian's, whose
# tests and shared object each one's are held to.
CMAKE_VERSIONS_PACKAGES=("${CROSS_PACKAGES[@]}" "${PPC32_PACKAGES[@]}")
# scripts/legs/compilers: the compilers that libvu is built with as C++11 on
# each Debian release, by its codename, all of which its archive has; and
# Debian's for powerpc (cross_packages), and the tools to build with.
BOOKWORM_COMPILER_PACKAGES=(g++-11 g++-12 clang-13 clang-16 clang-19)
TRIXIE_COMPILER_PACKAGES=(g++-12 g++-14 clang-19)
COMPILERS_PACKAGES=("${BUILD_TOOLS[@]}")
# scripts/legs/docs: CMake reads the tables, jq CMakePresets.json.
DOCS_PACKAGES=("${BUILD_TOOLS[@]}")

# toolchain_packages SCRIPT: what the script of scripts/builders/ that builds a row's
# compilers needs (its name, and any options after it).
toolchain_packages() {
	case $1 in
	musl-powerpc*) echo "${MUSL_POWERPC_PACKAGES[@]}" ;;
	uclibc-powerpc*) echo "${UCLIBC_POWERPC_PACKAGES[@]}" ;;
	*) echo "$VU_SCRIPT: no packages known for the toolchain $1" >&2; return 1 ;;
	esac
}

# cross_packages ARCH: what the row's compilers need: Debian's for its
# triplet, or what the script that builds them needs.
cross_packages() {
	local toolchain triplet
	toolchain=$(target "$1" toolchain) || return 1
	case $toolchain in
	-) triplet=$(target "$1" triplet) && echo "g++-${triplet//_/-}" ;;
	*) toolchain_packages "${toolchain#scripts/builders/}" ;;
	esac
}

# install_for WORD...: installs what the words of the packages column of
# scripts/suite/checks.txt name (need_packages, need_build_depends): NAME, the
# list NAME_PACKAGES; cross:ARCH, the row's compilers; toolchain:NAME, what
# the script that builds them needs; debian/control, its Build-Depends.
install_for() {
	local word list install=() build_depends=no more
	for word; do
		case $word in
		cross:*) more=$(cross_packages "${word#cross:}") || return 1 ;;
		toolchain:*) more=$(toolchain_packages "${word#toolchain:}") || return 1 ;;
		debian/control) build_depends=yes; continue ;;
		*[!A-Z_]*) echo "$VU_SCRIPT: no packages known for \"$word\"" >&2; return 1 ;;
		*)
			declare -p "${word}_PACKAGES" >/dev/null 2>&1 ||
				{ echo "$VU_SCRIPT: no list ${word}_PACKAGES in scripts/lib/packages.sh" >&2; return 1; }
			list="${word}_PACKAGES[@]"
			more=${!list}
			;;
		esac
		read -ra more <<<"$more"
		install+=("${more[@]}")
	done
	need_packages "${install[@]}"
	[ $build_depends = no ] || need_build_depends
}
