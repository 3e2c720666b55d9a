// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include "child.hpp"

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

// GoogleTest takes its own options first; --skip-out-of-memory may follow.
int main(int argc, char **argv)
{
	const char *slash = std::strrchr(argv[0], '/');
	program_short_name = slash != nullptr ? slash + 1 : argv[0];
	testing::InitGoogleTest(&argc, argv);
	for (int i = 1; i < argc; i++) {
		if (std::strcmp(argv[i], "--skip-out-of-memory") != 0) {
			std::fprintf(stderr, "usage: %s [GoogleTest options] [--skip-out-of-memory]\n", argv[0]);
			return 2;
		}
		skip_out_of_memory = true;
	}
	return RUN_ALL_TESTS();
}
