/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
#include <stdio.h>
#include <stdlib.h>
#include <vu.h>

const char *greeting(void);

int main(void)
{
	/* The nonzero rewrite replaces any inherited VU_PARENT, so the line printed is always
	   VU_PARENT=installed. */
	vu_esetenv("VU_PARENT", greeting(), 1);
	printf("VU_PARENT=%s\n", getenv("VU_PARENT"));
	return 0;
}
