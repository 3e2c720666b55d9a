#!/bin/sh
# Builds the packages of a libvu build and checks what each holds.
# usage: check-packages.sh CPACK_CONFIG WORK_DIR ARCH VERSION
set -eu
if [ $# -ne 4 ]; then
	echo "usage: $0 CPACK_CONFIG WORK_DIR ARCH VERSION" >&2
	exit 2
fi
config=$1 work=$2 arch=$3 version=$4
major=${version%%.*}
rm -rf "$work"
cpack --config "$config" -B "$work" >/dev/null
failed=0

check() { # description, then a command that must succeed
	what=$1
	shift
	if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}
field() { dpkg-deb -f "$1" "$2"; }
has() { grep -qx "$2" "$1"; }
lacks() { ! grep -q "$2" "$1"; }

runtime=$work/libvu${major}_${version}_$arch.deb
dev=$work/libvu-dev_${version}_$arch.deb
tarball=$work/vu-$version-$arch.tar.gz
for f in "$runtime" "$dev" "$tarball"; do
	check "$(basename "$f") was built" test -f "$f"
done
[ $failed -eq 0 ] || exit 1

# One path a line, without the leading "./" or a link's target.
dpkg-deb -c "$runtime" | awk '{ print $6 }' | sed 's|^\./||' >"$work/runtime.list"
dpkg-deb -c "$dev" | awk '{ print $6 }' | sed 's|^\./||' >"$work/dev.list"
tar tzf "$tarball" | sed "s|^vu-$version-$arch/||" >"$work/tarball.list"

for deb in "$runtime" "$dev"; do
	check "$(basename "$deb"): Architecture $arch" [ "$(field "$deb" Architecture)" = "$arch" ]
done
check "libvu$major: Package" [ "$(field "$runtime" Package)" = "libvu$major" ]
check "libvu-dev: Depends on libvu$major (= $version)" [ "$(field "$dev" Depends)" = "libvu$major (= $version)" ]

for f in usr/lib/libvu.so.$version usr/lib/libvu.so.$major; do
	check "libvu$major holds $f" has "$work/runtime.list" "$f"
done
check "libvu$major holds two files" [ "$(grep -c -v '/$' "$work/runtime.list")" -eq 2 ]
check "libvu$major holds no development files" lacks "$work/runtime.list" 'include/\|\.so$\|cmake/\|pkgconfig/\|man/'

for f in usr/include/vu.h usr/lib/libvu.so usr/lib/cmake/vu/vuConfig.cmake usr/lib/cmake/vu/vuConfigVersion.cmake \
	usr/lib/cmake/vu/vuTargets.cmake usr/lib/pkgconfig/vu.pc usr/share/man/man3/vu_esetenv.3; do
	check "libvu-dev holds $f" has "$work/dev.list" "$f"
done
check "libvu-dev holds no runtime library" lacks "$work/dev.list" "libvu.so.$major"

check "the tarball holds what both packages hold" \
	[ "$(grep -v '/$' "$work/runtime.list" "$work/dev.list" -h | sort)" = "$(grep -v '/$' "$work/tarball.list" | sort)" ]
exit $failed
