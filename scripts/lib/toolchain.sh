# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# Sourced by the builders of the ppc32 toolchains (scripts/builders/): the
# compiler drivers around Debian's powerpc-linux-gnu-gcc. Sourcing it runs nothing.

# toolchain_drivers BIN TRIPLET SYSROOT SPECS [OPTION...]: BIN holds TRIPLET-gcc
# and TRIPLET-g++, Debian's powerpc-linux-gnu-gcc with the SPECS and OPTIONs,
# which name the sysroot by VU_SYSROOT (SYSROOT unless the caller sets it),
# and the binutils under TRIPLET's name too, as CMake and BusyBox look for them
# (the ELF check disassembles with the target's objdump). Neither libc has a
# C++ runtime: the C++ driver is gcc's, which compiles C++ and links libc
# alone, as musl-gcc does for the musl preset.
toolchain_drivers() {
	drivers_bin=$1 drivers_triplet=$2 drivers_sysroot=$3 drivers_specs=$4
	shift 4
	mkdir -p "$drivers_bin"
	for drivers_name in gcc g++; do
		# shellcheck disable=SC2016 # the driver's own expansions
		printf '#!/bin/sh\nexport VU_SYSROOT="${VU_SYSROOT:-%s}"\nexec powerpc-linux-gnu-gcc -specs "%s" %s"$@"\n' \
			"$drivers_sysroot" "$drivers_specs" "${*:+$* }" >"$drivers_bin/$drivers_triplet-$drivers_name"
		chmod +x "$drivers_bin/$drivers_triplet-$drivers_name"
	done
	for drivers_name in ar as ld nm objcopy objdump ranlib readelf strip; do
		ln -s "$(command -v "powerpc-linux-gnu-$drivers_name")" "$drivers_bin/$drivers_triplet-$drivers_name"
	done
}
