// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include "vu.h"

#include <err.h>
#include <stdlib.h>

namespace {

[[noreturn, gnu::cold, gnu::noinline]] void fail(const char *var)
{
	errx(1, "failed setting environment variable %s", var != nullptr ? var : "(null)");
}

} // namespace

void vu_esetenv(const char *var, const char *val, int rewrite) VU_NOEXCEPT
{
	if (var == nullptr || val == nullptr || setenv(var, val, rewrite) != 0)
		fail(var);
}
