// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
// A libvu with a double computed on its failure path, for the ELF check to
// reject on 32-bit PowerPC: floating-point code, or the float ABI's tag that a
// soft-float build gives it. The double is made of no constant in memory,
// which would add a relative relocation and fail the check for that alone.
#include "vu.h"

#include <err.h>
#include <stdlib.h>
#include <string.h>

void vu_esetenv(const char *var, const char *val, int rewrite) VU_NOEXCEPT
{
	if (setenv(var, val, rewrite) != 0) {
		volatile long long bits = 0x4008000000000000; // 3.0
		const long long three_bits = bits;
		double three;
		memcpy(&three, &three_bits, sizeof three);
		const double nine = three * three;
		long long nine_bits;
		memcpy(&nine_bits, &nine, sizeof nine_bits);
		bits = nine_bits;
		errx(1, "failed setting environment variable %s", var);
	}
}
