# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts beside it.
# The sourcing script as its messages name it: its folder and name (scripts/build).
VU_SCRIPT=$(basename "$(dirname "$0")")/$(basename "$0")
# need_packages PKG...: installs the Debian packages that are missing when run as
# root; otherwise names them, with the command that installs them, and stops.
need_packages() {
	local missing=() p
	for p in "$@"; do
		dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	local install="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
	if [ "$(id -u)" -ne 0 ]; then
		echo "$VU_SCRIPT: missing Debian packages: ${missing[*]}" >&2
		echo "$VU_SCRIPT: install them as root, then run it again:" >&2
		echo "$install" >&2
		exit 1
	fi
	echo "$VU_SCRIPT: installing ${missing[*]}" >&2
	apt-get update -qq
	DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# usage_unless_no_arguments USAGE "$@": --help prints USAGE; anything else prints it and exits 2.
usage_unless_no_arguments() {
	local usage=$1
	shift
	[ $# -eq 0 ] && return 0
	case $1 in
	-h | --help) echo "$usage"; exit 0 ;;
	*) echo "$VU_SCRIPT: unknown argument: $1" >&2; echo "$usage" >&2; exit 2 ;;
	esac
}

# scripts/deb: debhelper's packages of the library, for this machine and cross-built for
# powerpc (dpkg-buildpackage wants build-essential, dpkg-shlibdeps needs file).
DEB_PACKAGES=(build-essential cmake ninja-build gcc g++ g++-powerpc-linux-gnu debhelper dpkg-dev file)
# What scripts/build needs, and what the README's steps after it use: a C compiler,
# pkg-config and man.
BUILD_PACKAGES=("${DEB_PACKAGES[@]}" libbenchmark-dev pkgconf man-db)

. "$(dirname "${BASH_SOURCE[0]}")/targets.sh"
# cross_targets: "arch triplet" for each row of cmake/targets.txt that a cross
# compiler builds and qemu runs, the host's own architecture left out.
cross_targets() {
	targets arch triplet emulator | awk -F'\t' -v host="$(dpkg --print-architecture)" '$3 != "-" && $1 != host { print $1, $2 }'
}
CROSS_TARGETS=($(cross_targets | cut -d' ' -f1))
# Their cross compilers, and musl. Debian has none for a musl triplet:
# scripts/musl-<processor> builds it (MUSL_POWERPC_PACKAGES).
TARGET_PACKAGES=($(cross_targets | awk '$2 !~ /-musl$/ { gsub("_", "-", $2); print "g++-" $2 }') musl-tools)
# scripts/musl-powerpc: musl's source, built with Debian's gcc for powerpc.
MUSL_POWERPC_PACKAGES=(gcc-powerpc-linux-gnu make dpkg-dev)
# scripts/device: a kernel from linux-source (its build tools want the host's gcc,
# flex, bison and bc), BusyBox's source, cpio for the initramfs, and qemu.
DEVICE_PACKAGES=("${MUSL_POWERPC_PACKAGES[@]}" g++-powerpc-linux-gnu cmake ninja-build binutils linux-source
	gcc libc6-dev flex bison bc xz-utils cpio qemu-system-ppc)
# scripts/autopkgtest: mmdebstrap makes the testbed, whose own autopkgtest runs the tests.
AUTOPKGTEST_PACKAGES=(mmdebstrap)
# reuse reads .gitignore through git, so that build output is not taken for sources.
# strace counts the system calls of a start (bench/load.sh).
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" "${TARGET_PACKAGES[@]}" qemu-user binutils groff-base
	valgrind strace clang clang-tidy cppcheck gcovr lintian reuse git "${AUTOPKGTEST_PACKAGES[@]}" "${DEVICE_PACKAGES[@]}")
