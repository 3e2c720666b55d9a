// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
// The public header as a C++ program sees it, built once for each C++ standard.
// The declaration below is the ABI: C linkage, and the C prototype exactly; a
// header that declares anything else fails to compile here.
#include "vu.h"

extern "C" void vu_esetenv(const char *var, const char *val, int rewrite) noexcept;

static_assert(noexcept(vu_esetenv("", "", 0)), "vu_esetenv is noexcept in C++");
