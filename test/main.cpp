// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include "child.hpp"

#include <cstring>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
	const char *slash = std::strrchr(argv[0], '/');
	program_short_name = slash != nullptr ? slash + 1 : argv[0];
	testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
