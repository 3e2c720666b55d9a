// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
// This program defines setenv itself, so the library's call lands here. It
// records what arrived and forwards to libc's setenv, or returns the result it
// was told to return: real libc only ever gives 0 or -1, and the routine must
// read every non-zero result as failure.
#include "vu.h"

#include "child.hpp"

#include <climits>
#include <cstdlib>
#include <optional>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {
struct {
	const char *var;
	const char *val;
	int rewrite;
	int calls;
} seen;
std::optional<int> forced_result;
} // namespace

extern "C" int setenv(const char *var, const char *val, int rewrite) noexcept
{
	using setenv_fn = int (*)(const char *, const char *, int);
	static const auto libc_setenv = reinterpret_cast<setenv_fn>(dlsym(RTLD_NEXT, "setenv"));
	seen = {var, val, rewrite, seen.calls + 1};
	if (forced_result)
		return *forced_result;
	return libc_setenv(var, val, rewrite);
}

namespace {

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

struct ResultCase {
	const char *label;
	int result;
};

void PrintTo(const ResultCase &c, std::ostream *os)
{
	*os << c.label;
}

class Result : public testing::TestWithParam<ResultCase> {};

TEST_P(Result, OnlyZeroReturns)
{
	const int result = GetParam().result;
	Outcome o = run_in_child([result] {
		forced_result = result;
		vu_esetenv("VU_RESULT", "never-shown", 1);
		return std::string("returned");
	});
	EXPECT_TRUE(o.exited) << "signal " << o.signal;
	EXPECT_EQ(o.out, "");
	if (result == 0) {
		EXPECT_EQ(o.status, 0);
		EXPECT_TRUE(o.returned);
		EXPECT_EQ(o.err, "");
	} else {
		EXPECT_EQ(o.status, 1);
		EXPECT_FALSE(o.returned) << "control came back to the caller";
		EXPECT_EQ(o.err, failure_line("VU_RESULT"));
	}
}

INSTANTIATE_TEST_SUITE_P(OfSetenv, Result, testing::Values(
	ResultCase{"Zero", 0},
	ResultCase{"One", 1},
	ResultCase{"Two", 2},
	ResultCase{"IntMax", INT_MAX},
	ResultCase{"MinusOne", -1},
	ResultCase{"MinusTwo", -2},
	ResultCase{"IntMin", INT_MIN}),
	[](const testing::TestParamInfo<ResultCase> &p) { return p.param.label; });

} // namespace
