/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * A program that only starts and exits, for measuring what loading libvu
 * costs a process. It names the routine that it would call, so that it links
 * what a program calling it links: setenv alone with VU_LOAD_NONE, vu_esetenv
 * otherwise.
 */
#define _POSIX_C_SOURCE 200112L /* setenv */
#include <stdlib.h>
#ifndef VU_LOAD_NONE
#include "vu.h"
#endif

int main(int argc, char **argv)
{
	if (argc != 3)
		return 0;
#ifdef VU_LOAD_NONE
	return setenv(argv[1], argv[2], 1) != 0;
#else
	vu_esetenv(argv[1], argv[2], 1);
	return 0;
#endif
}
