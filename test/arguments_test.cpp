// vu_esetenv hands its three arguments to setenv as they are. This program
// defines setenv itself, so the library's call lands here; it records what
// arrived and forwards to libc's setenv.
#include "vu.h"

#include <climits>
#include <cstdlib>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {
struct {
	const char *var;
	const char *val;
	int rewrite;
	int calls;
} seen;
} // namespace

extern "C" int setenv(const char *var, const char *val, int rewrite) noexcept
{
	using setenv_fn = int (*)(const char *, const char *, int);
	static const auto libc_setenv = reinterpret_cast<setenv_fn>(dlsym(RTLD_NEXT, "setenv"));
	seen = {var, val, rewrite, seen.calls + 1};
	return libc_setenv(var, val, rewrite);
}

class Arguments : public testing::TestWithParam<int> {};

TEST_P(Arguments, ReachSetenvUnchanged)
{
	static const char var[] = "VU_ARGUMENTS";
	static const char val[] = "value";
	seen = {};
	vu_esetenv(var, val, GetParam());
	EXPECT_EQ(seen.calls, 1);
	EXPECT_EQ(seen.var, var);
	EXPECT_EQ(seen.val, val);
	EXPECT_EQ(seen.rewrite, GetParam());
	EXPECT_STREQ(std::getenv(var), val);
}

INSTANTIATE_TEST_SUITE_P(Rewrite, Arguments, testing::Values(0, 1, 2, -1, INT_MIN, INT_MAX));
