#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Checks the Debian packages that scripts/deb leaves, one directory per architecture:
# lintian, the multiarch layout, the symbols file, the ldconfig trigger, the
# debug symbols, the packaged .pc, and every architecture's libvu1 and libvu-dev
# installed side by side into a scratch dpkg root, with a program built against them.
# usage: check-packages.sh VERSION DEB_DIR...   (each DEB_DIR ends in its architecture)
set -eu
if [ $# -lt 2 ]; then
	echo "usage: $0 VERSION DEB_DIR...   (e.g. $0 1.0.0 build/deb/amd64 build/deb/powerpc)" >&2
	exit 2
fi
version=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

check() { # description, then a command that must succeed
	what=$1
	shift
	if "$@" >"$work/out" 2>&1; then
		echo "ok: $what"
	else
		echo "FAIL: $what"
		sed 's/^/  /' "$work/out"
		failed=1
	fi
}
holds() { dpkg-deb -c "$1" | awk '{ print $6 }' | sed 's|^\./||' | grep -qx "$2"; }
same() { [ "$1" = "$2" ] || { echo "wanted: $1"; echo "got:    $2"; return 1; }; }
no_maintainer_script() { ! ls "$1" | grep -Eq '(inst|rm)$'; }
# debug_info FILE: a file that holds DWARF debug information
debug_info() { [ -f "$1" ] && readelf -S -W "$1" | grep -q ' \.debug_info '; }
builds_against_root() {
	cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" &&
		cmake --build "$work/consumer" &&
		ctest --test-dir "$work/consumer" --timeout 300 --output-on-failure --no-tests=error
}

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --log="$work/dpkg.log" --force-not-root "$@"; }

for dir; do
	arch=$(basename "$dir")
	if ! triplet=$(dpkg-architecture -a "$arch" -qDEB_HOST_MULTIARCH 2>"$work/out"); then
		echo "FAIL: $dir is not named after a Debian architecture:"
		sed 's/^/  /' "$work/out"
		exit 1
	fi
	lib=$dir/libvu1_${version}_$arch.deb dev=$dir/libvu-dev_${version}_$arch.deb
	dbg=$dir/libvu1-dbgsym_${version}_$arch.deb
	for deb in "$lib" "$dev" "$dbg"; do
		[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
	done

	check "$arch: lintian --pedantic finds nothing" lintian --pedantic --fail-on error,warning,info,pedantic \
		"$lib" "$dev" "$dbg"
	for f in libvu.so.$version libvu.so.1; do
		check "$arch: libvu1 holds usr/lib/$triplet/$f" holds "$lib" "usr/lib/$triplet/$f"
	done
	for f in libvu.so pkgconfig/vu.pc cmake/vu/vuConfig.cmake cmake/vu/vuConfigVersion.cmake cmake/vu/vuTargets.cmake; do
		check "$arch: libvu-dev holds usr/lib/$triplet/$f" holds "$dev" "usr/lib/$triplet/$f"
	done
	for f in include/vu.h share/man/man3/vu_esetenv.3.gz; do
		check "$arch: libvu-dev holds usr/$f" holds "$dev" "usr/$f"
	done
	for deb in "$lib" "$dev"; do
		package=$(dpkg-deb -f "$deb" Package)
		check "$arch: $package is Multi-Arch: same" same same "$(dpkg-deb -f "$deb" Multi-Arch)"
		for f in copyright changelog.gz; do
			check "$arch: $package holds usr/share/doc/$package/$f" holds "$deb" "usr/share/doc/$package/$f"
		done
	done

	dpkg-deb -e "$lib" "$work/control-$arch"
	check "$arch: the symbols file names vu_esetenv@VU_1.0" grep -qx " vu_esetenv@VU_1.0 1.0.0" "$work/control-$arch/symbols"
	check "$arch: ldconfig runs from a trigger" grep -qx "activate-noawait ldconfig" "$work/control-$arch/triggers"
	check "$arch: no maintainer script" no_maintainer_script "$work/control-$arch"

	dpkg-deb -x "$lib" "$work/lib-$arch"
	dpkg-deb -x "$dbg" "$work/dbg-$arch"
	id=$(readelf -n "$work/lib-$arch/usr/lib/$triplet/libvu.so.$version" | sed -n 's/.*Build ID: //p')
	debug=$work/dbg-$arch/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug
	check "$arch: libvu1-dbgsym holds the debug information for build-id $id" debug_info "$debug"

	[ "$arch" = "$(dpkg --print-architecture)" ] || dpkg_root --add-architecture "$arch"
	check "$arch: libvu1 and libvu-dev install into the scratch root" \
		dpkg_root --force-depends --install "$lib" "$dev"
	check "$arch: the packaged vu.pc gives exactly -lvu" same "-lvu" "$(
		PKG_CONFIG_LIBDIR=$root/usr/lib/$triplet/pkgconfig PKG_CONFIG_SYSTEM_LIBRARY_PATH=/usr/lib/$triplet \
			PKG_CONFIG_SYSTEM_INCLUDE_PATH=/usr/include pkg-config --cflags --libs vu | sed 's/ *$//')"
done

check "every architecture's libvu1 is installed side by side" same "$(
	for dir; do echo "ii libvu1:$(basename "$dir")"; done | sort)" "$(
	dpkg_root -l 'libvu1:*' | awk '/^ii/ { print $1, $2 }' | sort)"

native=$(dpkg --print-architecture)
check "a program built against the installed $native packages runs" builds_against_root
exit $failed
