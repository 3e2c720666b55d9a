#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs the packages' autopkgtest (debian/tests) on this machine's libvu1 and libvu-dev
# from DEB_DIR, in a throwaway Debian of this machine's release: mmdebstrap makes a
# minimal system holding autopkgtest in a temporary directory, autopkgtest runs in it
# with its null testbed and installs the tests' dependencies from Debian's archive,
# and mmdebstrap removes the directory afterwards. Fails unless every test passes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
me=$(basename "$0")
arch=$(dpkg --print-architecture)
usage="usage: $me DEB_DIR   (as root; DEB_DIR holds this machine's libvu1 and libvu-dev, e.g. build/deb/$arch)"
case ${1-} in
-h | --help) echo "$usage"; exit 0 ;;
-*) echo "$me: unknown option: $1" >&2; echo "$usage" >&2; exit 2 ;;
esac
[ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$me: needs root, to make and enter the testbed's chroot" >&2; exit 1; }
release=$(. /etc/os-release && echo "${VERSION_CODENAME-}")
[ -n "$release" ] || { echo "$me: /etc/os-release names no Debian release" >&2; exit 1; }
need_packages "${AUTOPKGTEST_PACKAGES[@]}"

VU_WORK=$(mktemp -d)
export VU_WORK
trap 'rm -rf "$VU_WORK"' EXIT
# What the testbed gets in /srv: the source tree, as autopkgtest wants it, and the packages.
mkdir "$VU_WORK/in" "$VU_WORK/in/libvu"
tar -C "$top" --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$VU_WORK/in/libvu"
VU_DEBS=
for package in libvu1 libvu-dev; do
	debs=("$1/${package}"_*_"$arch".deb)
	[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "$me: wants one ${package}_*_$arch.deb in $1" >&2; exit 1; }
	cp "${debs[0]}" "$VU_WORK/in/"
	VU_DEBS="$VU_DEBS /srv/$(basename "${debs[0]}")"
done
export VU_DEBS

echo "== autopkgtest of$VU_DEBS on Debian $release"
mmdebstrap --quiet --variant=minbase --include=autopkgtest \
	--customize-hook='cp -a "$VU_WORK/in/." "$1/srv/"' \
	--customize-hook='chroot "$1" autopkgtest --summary=/srv/summary --timeout-test=300 $VU_DEBS /srv/libvu/ -- null
		echo $? >"$VU_WORK/status"
		[ ! -e "$1/srv/summary" ] || cp "$1/srv/summary" "$VU_WORK/"' \
	"$release" /dev/null "deb http://deb.debian.org/debian $release main"

status=$(cat "$VU_WORK/status")
[ -s "$VU_WORK/summary" ] || { echo "$me: autopkgtest exited with status $status and wrote no summary" >&2; exit 1; }
echo "== autopkgtest summary"
cat "$VU_WORK/summary"
# autopkgtest may write a skipped test's line twice.
read -r passed failed skipped < <(awk '
	seen[$1]++ { next } $2 == "PASS" { p++; next } $2 == "SKIP" { s++; next } { f++ }
	END { print p + 0, f + 0, s + 0 }' "$VU_WORK/summary")
echo "autopkgtest: $passed passed, $failed failed, $skipped skipped"
if [ "$status" -ne 0 ] || [ "$failed" -ne 0 ] || [ "$skipped" -ne 0 ] || [ "$passed" -eq 0 ]; then
	echo "$me: autopkgtest exited with status $status (autopkgtest(1), EXIT STATUS); every test must pass" >&2
	exit 1
fi
