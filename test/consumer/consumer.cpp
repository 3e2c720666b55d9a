// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstdlib>
#include <vu.h>

int main()
{
	vu_esetenv("VU_CONSUMER", "installed", 1);
	std::printf("VU_CONSUMER=%s\n", std::getenv("VU_CONSUMER"));
}
