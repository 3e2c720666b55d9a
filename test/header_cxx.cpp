// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
// The public header as a C++ program sees it, built once for each C++ standard.
#include "vu.h"

static_assert(noexcept(vu_esetenv("", "", 0)), "vu_esetenv is noexcept in C++");

inline void call_from_cxx()
{
	vu_esetenv("VU_FROM_CXX", "yes", 1);
}
