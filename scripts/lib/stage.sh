# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by bash from the project's root, after lib.sh and targets.sh: what a
# booted guest holds, staged for scripts/device. Sourcing it defines functions
# and runs nothing.

# stage PREFIX MACHINE TARGET: the initramfs of a boot of the row TARGET on the
# machine MACHINE of cmake/machines.txt, made in PREFIX* (PREFIX itself is the
# cross build): the library and its installed tests, as a package would
# install them, the libc that they load, BusyBox, and an /init that runs the
# suite and ends the guest. Sets stage_initramfs to its path, stage_runs to the
# runs of run-tests in the guest and stage_programs to the test programs that
# each run counts. Ends the script if what lddtree gathered is not the libc's.
stage() {
	local prefix=$1 machine=$2 target=$3 fields fpu ends sysroot bin busybox root runner hard guest_runs run
	fields=$(machine "$machine" fpu ends) || exit 1
	IFS=$'\t' read -r fpu ends <<<"$fields"
	case $ends in
	poweroff | reboot) ;;
	*) fail "cmake/machines.txt ends the $machine by \"$ends\", neither poweroff nor reboot" ;;
	esac
	stage_libc_of "$target" || fail "no libc known for the target $target"
	sysroot=$stage_sysroot
	busybox=$(scripts/builders/busybox)
	bin=$(toolchain "$target")
	[ -z "$bin" ] || PATH=$bin:$PATH sysroot=$(dirname "$bin")/sysroot

	stage_build "$target" "$prefix"
	root=$prefix-root
	rm -rf "$root"
	DESTDIR=$root logged "$prefix-install.log" cmake --install "$prefix" --prefix /usr
	DESTDIR=$root logged "$prefix-install.log" cmake --install "$prefix" --prefix /usr --component tests
	runner=$(cd "$root" && find . -path '*/vu/tests/run-tests')
	[ -n "$runner" ] || { echo "$VU_SCRIPT: the staged install has no vu/tests/run-tests" >&2; exit 1; }
	runner=${runner#.}
	# shellcheck disable=SC2034 # for the caller
	stage_programs=$(find "$root${runner%/*}" -name 'vu_*' | wc -l)
	# One libvu.so serves hard-float and soft-float programs on every core: on a
	# core without an FPU the suite runs again, against the library of the
	# hard-float musl row, in which a floating-point instruction would be SIGILL.
	# A hard-float program shows first that it is SIGILL there, not emulated.
	stage_runs=("$runner") guest_runs=
	if [ "$fpu" = no ]; then
		hard=$(toolchain musl-linux-powerpc)
		PATH=$hard:$PATH stage_build musl-linux-powerpc "$prefix-musl"
		mkdir -p "$root/usr/lib/vu-hard-float" "$root/bin"
		cp -L "$prefix-musl/libvu.so.1" "$root/usr/lib/vu-hard-float/"
		stage_runs+=("LD_LIBRARY_PATH=/usr/lib/vu-hard-float $runner")
		printf 'int main(void)\n{\n\tvolatile double x = 3;\n\tx = x * x;\n\treturn 0;\n}\n' >"$prefix-hard-float.c"
		logged "$prefix-hard-float.log" "$hard/powerpc-linux-musl-gcc" -static -O2 "$prefix-hard-float.c" -o "$root/bin/hard-float"
		guest_runs='/bin/hard-float; echo "a hard-float program: exit status $?"'$'\n'
	fi
	for run in "${stage_runs[@]}"; do
		guest_runs+="echo \"run: $run\""$'\n'"$run"$'\n''echo "run-tests: exit status $?"'$'\n'
	done

	stage_libc "$root" "${runner%/*}" "$sysroot" "$prefix-lddtree.log" "$machine, $target" "${stage_libraries[@]}"
	cp -a "$busybox/bin/." "$root/bin/"
	# The guest's init: the kernel's file systems, then the suite, its status,
	# and the machine's way to end.
	cat >"$root/init" <<EOF
#!/bin/sh
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
mkdir /dev/pts
mount -t devpts devpts /dev/pts
echo "uname -srm: \$(uname -srm)"
echo "processors: \$(grep -c ^processor /proc/cpuinfo)"
grep ^cpu /proc/cpuinfo
${guest_runs}# The console's last lines are sent before the guest ends: stty sets the
# console's settings as they are, which waits until its output has drained.
stty -F /dev/console "\$(stty -F /dev/console -g)"
$ends -f
EOF
	chmod +x "$root/init"
	stage_initramfs=$prefix.cpio.gz
	(cd "$root" && find . | cpio -o -H newc -R 0:0 --quiet) | gzip -1 >"$stage_initramfs"
}

# stage_libc_of TARGET: the libc of the row TARGET: stage_sysroot, where
# Debian's loader and libraries lie (empty for a toolchain's own sysroot), and
# stage_libraries, those that the programs need, by their place in the guest;
# fails for a row it does not know.
stage_libc_of() {
	stage_sysroot=
	case $1 in
	powerpc) stage_sysroot=/usr/powerpc-linux-gnu stage_libraries=(/lib/ld.so.1 /lib/libc.so.6) ;;
	musl-linux-powerpc) stage_libraries=(/lib/ld-musl-powerpc.so.1 /usr/lib/libc.so) ;;
	musl-linux-powerpc-sf) stage_libraries=(/lib/ld-musl-powerpc-sf.so.1 /usr/lib/libc.so) ;;
	uclibc-linux-powerpc) stage_libraries=(/lib/ld-uClibc.so.0 /lib/ld-uClibc.so.1 /lib/libc.so.0) ;;
	*) return 1 ;;
	esac
}

# stage_build TARGET DIR: the library and its installed tests, built in DIR for the device.
stage_build() {
	logged "$2-configure.log" cmake -S . -B "$2" -G Ninja \
		-DCMAKE_TOOLCHAIN_FILE=cmake/cross.cmake -DVU_TARGET="$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_INSTALL_PREFIX=/usr -DVU_INSTALL_TESTS=ON -DVU_CXX_TESTS=OFF
	logged "$2-build.log" cmake --build "$2"
}

# stage_libc ROOT TESTS SYSROOT LOG WHAT LIBRARY...: the libc, gathered into
# ROOT for the programs in its directory TESTS, and held to LIBRARY..., the
# paths in the guest of what they need.
#
# lddtree (pax-utils), which reads ELF alone, finds the loader that the test
# programs name and the libraries that they and those need in the sysroot,
# where the guest's loader looks for them, and copies each to its place in the
# guest; with the programs' own directory as its --bindir, it finds each
# program in place and leaves it. libvu.so.1, which they find beside them by
# $ORIGIN, is no file of the sysroot: its log names it not found.
stage_libc() {
	local root=$1 tests=$2 sysroot=$3 gathered=$4 what=$5
	shift 5
	mkdir -p "$root/bin" "$root/proc" "$root/sys" "$root/dev"
	logged "$gathered" stage_lddtree --verbose --root "$sysroot" --no-auto-root --copy-to-tree "$root" --bindir "$tests" "$root$tests"/vu_*
	expect "$what: the loader and libraries that lddtree copied from $sysroot" \
		"$(printf '%s\n' "$@" | stage_in_guest "$root")" "$(sed -n 's/.* -> //p' "$gathered" | stage_in_guest "$root")"
	# What the programs load, as lddtree finds it with the guest as its root.
	expect "$what: what the programs load, found in the guest" \
		"$(printf '%s\n' "$@" /usr/lib/libvu.so.1 | stage_in_guest "$root")" \
		"$(stage_lddtree --list --root "$root" "$tests/vu_*" | awk -v tests="$root$tests/" 'index($0, tests) != 1' | stage_in_guest "$root")"
	# shellcheck disable=SC2154 # test/lib.sh's, which expect sets
	[ "$failed" -eq 0 ] || exit 1
}

# Debian's lddtree is Python that imports Debian's pyelftools: Debian's python3
# runs it, whatever python3 comes first on PATH.
stage_lddtree() {
	/usr/bin/python3 /usr/bin/lddtree "$@"
}

# stage_in_guest ROOT: the paths of standard input as the guest whose root is
# ROOT sees them, sorted, on one line; a bare name (of a library that lddtree
# did not find) stays as it is.
stage_in_guest() {
	local path
	while IFS= read -r path; do
		printf '%s\n' "${path#"$1"}"
	done | LC_ALL=C sort -u | paste -sd ' ' -
}
