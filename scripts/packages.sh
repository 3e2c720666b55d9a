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

. "$(dirname "${BASH_SOURCE[0]}")/sources.sh"

# project_release DIR: "VERSION DATE" of the project tree DIR: the version of
# CMakeLists.txt's project(), which NEWS's newest entry and the upstream part of
# debian/changelog's newest version must name too, and that NEWS entry's date.
project_release() {
	local dir=$1 version news debian
	version=$(sed -n 's/^project(vu VERSION \([^ )]*\).*/\1/p' "$dir/CMakeLists.txt")
	[ -n "$version" ] || { echo "$VU_SCRIPT: $dir/CMakeLists.txt has no project(vu VERSION ...)" >&2; return 1; }
	news=$(sed -n 's/^libvu \([^ ]*\) (\([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\))$/\1 \2/p;T;q' "$dir/NEWS")
	debian=$(dpkg-parsechangelog -l "$dir/debian/changelog" -S Version)
	debian=${debian#*:}
	if [ "${news% *}" != "$version" ] || [ "${debian%-*}" != "$version" ]; then
		echo "$VU_SCRIPT: the versions disagree: CMakeLists.txt $version, NEWS ${news% *}" \
			"(its first \"libvu VERSION (YYYY-MM-DD)\" line), debian/changelog $debian" >&2
		return 1
	fi
	echo "$news"
}

# release_tarball FROM DIR: writes DIR/libvu-VERSION.tar.gz, upstream's tarball
# of the sources of the tree FROM, and prints its path. Its bytes come from the
# files' names, contents and execute bits alone: every member is stamped with
# the release's date from NEWS, owned by 0/0, sorted by name, with no gzip name
# or time; so a clean checkout gives the bytes of its commit's release. GNU tar
# 1.34 and 1.35 (Debian 12 and 13) write its own format alike, not ustar.
release_tarball() {
	local from=$1 dir=$2 version date stage
	read -r version date < <(project_release "$from") || return 1
	# Laid out beside the tarball, so that what a failure leaves is its caller's to remove.
	stage=$(mktemp -d -p "$dir")
	mkdir "$stage/libvu-$version"
	copy_released "$from" "$stage/libvu-$version"
	LC_ALL=C tar -C "$stage" --sort=name --format=gnu --hard-dereference --mtime="@$(date -u -d "$date" +%s)" \
		--owner=0 --group=0 --numeric-owner --mode=u+rw,go-w,a+rX -cf - "libvu-$version" |
		gzip -n -9 >"$dir/libvu-$version.tar.gz"
	rm -rf "$stage"
	echo "$dir/libvu-$version.tar.gz"
}

# scripts/release: the committed tree, and debian/changelog's version.
RELEASE_PACKAGES=(git dpkg-dev)
# scripts/deb: debhelper's packages of the library, for this machine and cross-built for
# powerpc (dpkg-buildpackage wants build-essential, dpkg-shlibdeps needs file).
DEB_PACKAGES=(build-essential cmake ninja-build gcc g++ g++-powerpc-linux-gnu debhelper dpkg-dev file)
# What scripts/build needs, and what the README's steps after it use: a C compiler,
# pkg-config and man.
BUILD_PACKAGES=("${DEB_PACKAGES[@]}" pkgconf man-db)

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
# strace counts the system calls of a start (bench/load.sh); libclang-rt-dev is
# clang's libFuzzer (the clang preset's fuzz target).
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" "${TARGET_PACKAGES[@]}" qemu-user binutils groff-base
	valgrind strace clang libclang-rt-dev clang-tidy cppcheck gcovr lintian reuse "${AUTOPKGTEST_PACKAGES[@]}" "${DEVICE_PACKAGES[@]}")
