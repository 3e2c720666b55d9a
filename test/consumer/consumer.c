/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
#include <stdio.h>
#include <stdlib.h>
#include <vu.h>

int main(void)
{
	vu_esetenv("VU_CONSUMER", "installed", 1);
	printf("VU_CONSUMER=%s\n", getenv("VU_CONSUMER"));
	return 0;
}
