/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * The public header as a C program sees it. The declaration below is the ABI:
 * a header that declares anything else fails to compile here.
 */
#include "vu.h"

void vu_esetenv(const char *var, const char *val, int rewrite);
