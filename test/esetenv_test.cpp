// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include "vu.h"

#include "asan.h"
#include "child.hpp"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Checks vu_esetenv from outside: each call runs in a forked child through run_in_child, and the
// parent judges the resulting Outcome. Calls that should succeed must end silently and report the
// value the environment then holds; calls that should fail must end the process with status 1 and
// the exact line on stderr. Two tables drive the simple cases, and separate tests cover exhausted
// memory, exit handlers, borrowed strings and threads. The child's environment changes end with
// it, so no case affects the next.
const char *const kUnset = "<unset>";

std::string env_or_unset(const char *name)
{
	const char *v = std::getenv(name);
	return v != nullptr ? v : kUnset;
}

void expect_returned_silently(const Outcome &o)
{
	EXPECT_TRUE(o.exited) << "signal " << o.signal;
	EXPECT_EQ(o.status, 0);
	EXPECT_TRUE(o.returned);
	EXPECT_EQ(o.out, "");
	EXPECT_EQ(o.err, "");
}

// Status 1 alone would not do: `returned` shows whether control came back after the call, and the
// whole of stderr must equal the one expected line.
void expect_failure(const Outcome &o, const std::string &shown_name, const char *val)
{
	EXPECT_TRUE(o.exited) << "signal " << o.signal;
	EXPECT_EQ(o.signal, 0);
	EXPECT_EQ(o.status, 1);
	EXPECT_FALSE(o.returned) << "control came back to the caller";
	EXPECT_EQ(o.out, "");
	EXPECT_EQ(o.err, failure_line(shown_name));
	// Searching for an empty string finds it at position 0, which would fail the check below for
	// any output, and a null pointer cannot be searched for at all.
	if (val != nullptr && *val != '\0') {
		EXPECT_EQ(o.err.find(val), std::string::npos) << "the value leaked into the diagnostic";
	}
}

struct SetCase {
	const char *label;
	const char *before; // nullptr: the variable is unset first
	const char *val;
	int rewrite;
	const char *after;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label instead of the
// struct's raw bytes.
void PrintTo(const SetCase &c, std::ostream *os)
{
	*os << c.label;
}

class Sets : public testing::TestWithParam<SetCase> {};

TEST_P(Sets, ReturnsSilentlyWithTheEnvironmentAsSetenvLeavesIt)
{
	const SetCase &c = GetParam();
	Outcome o = run_in_child([&] {
		// The child inherits the runner's environment, so the starting state is set explicitly
		// both ways.
		if (c.before != nullptr)
			setenv("VU_CASE", c.before, 1);
		else
			unsetenv("VU_CASE");
		vu_esetenv("VU_CASE", c.val, c.rewrite);
		return env_or_unset("VU_CASE");
	});
	expect_returned_silently(o);
	EXPECT_EQ(o.report, c.after);
}

INSTANTIATE_TEST_SUITE_P(Esetenv, Sets, testing::Values(
	SetCase{"NewVariable", nullptr, "fresh", 1, "fresh"},
	SetCase{"ExistingReplaced", "old", "new", 1, "new"},
	SetCase{"ExistingKeptWithRewriteZero", "old", "new", 0, "old"},
	SetCase{"MissingCreatedWithRewriteZero", nullptr, "new", 0, "new"},
	SetCase{"RewriteTwoReplaces", "old", "new", 2, "new"},
	SetCase{"RewriteMinusOneReplaces", "old", "new", -1, "new"},
	// Every low-order bit of INT_MIN is clear: a flag narrowed on the way would read as zero.
	SetCase{"RewriteIntMinReplaces", "old", "new", INT_MIN, "new"},
	SetCase{"EmptyValueIsAValue", nullptr, "", 1, ""},
	SetCase{"EmptyValueReplaces", "old", "", 1, ""}),
	[](const testing::TestParamInfo<SetCase> &p) { return p.param.label; });

struct FailCase {
	const char *label;
	const char *var;
	const char *val;
	int rewrite;
	const char *shown;
};

void PrintTo(const FailCase &c, std::ostream *os)
{
	*os << c.label;
}

class Fails : public testing::TestWithParam<FailCase> {};

TEST_P(Fails, EndsTheProcessWithOneLineAndStatusOne)
{
	const FailCase &c = GetParam();
	Outcome o = run_in_child([&] {
		// Gives NullValueOverExistingRewriteZero a variable that setenv would leave alone with
		// rewrite 0. The other rows do not name it.
		setenv("VU_EXISTING", "old", 1);
		vu_esetenv(c.var, c.val, c.rewrite);
		return std::string("returned");
	});
	expect_failure(o, c.shown, c.val);
}

INSTANTIATE_TEST_SUITE_P(Esetenv, Fails, testing::Values(
	FailCase{"EmptyName", "", "never-shown", 1, ""},
	FailCase{"EmptyNameRewriteZero", "", "never-shown", 0, ""},
	FailCase{"NameWithEquals", "A=B", "never-shown", 1, "A=B"},
	FailCase{"NameWithEqualsRewriteZero", "A=B", "never-shown", 0, "A=B"},
	// The name is printed as data, never read as a format.
	FailCase{"NameWithFormatDirectives", "=%s%n%s", "never-shown", 1, "=%s%n%s"},
	FailCase{"NullName", nullptr, "never-shown", 1, "(null)"},
	FailCase{"NullValue", "VU_NULL_VALUE", nullptr, 1, "VU_NULL_VALUE"},
	// setenv would keep the old value and report success here; a null value still fails.
	FailCase{"NullValueOverExistingRewriteZero", "VU_EXISTING", nullptr, 0, "VU_EXISTING"},
	FailCase{"NullNameAndValue", nullptr, nullptr, 1, "(null)"}),
	[](const testing::TestParamInfo<FailCase> &p) { return p.param.label; });

// Fills the address space with inaccessible mappings, so that every further
// allocation fails for real.
void exhaust_address_space()
{
	const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
	// Starts at a quarter of the pointer range, 2^62 bytes with 64-bit pointers, and keeps mapping
	// that size until it fails, then halves it. Ending below one page means that even a single
	// page no longer fits. PROT_NONE and MAP_NORESERVE let the mappings take up addresses without
	// needing memory behind them.
	for (size_t len = size_t{1} << (sizeof(void *) * CHAR_BIT - 2); len >= page;) {
		void *p = mmap(nullptr, len, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
		if (p == MAP_FAILED)
			len /= 2;
	}
}

TEST(Esetenv, OutOfMemoryEndsTheProcess)
{
#ifdef VU_ASAN
	GTEST_SKIP() << "AddressSanitizer keeps the address space for its shadow memory, so it cannot be exhausted";
#endif
	if (skip_out_of_memory)
		GTEST_SKIP() << "--skip-out-of-memory: valgrind's own address-space manager runs out before the program does";
	Outcome o = run_in_child([] {
		// Built before the address space is filled, since it could not be allocated afterwards. At
		// 4 MiB, a copy of it is unlikely to fit in whatever free space the heap still holds.
		std::string value(4 << 20, 'v');
		exhaust_address_space();
		vu_esetenv("VU_OOM", value.c_str(), 1);
		return std::string("returned");
	});
	// Eight of the value's letters stand in for all 4 MiB, so even a short piece of it on stderr
	// is noticed.
	expect_failure(o, "VU_OOM", "vvvvvvvv");
}

TEST(Esetenv, FailureRunsAtexitHandlersAndFlushesStdout)
{
	Outcome o = run_in_child([] {
		std::fputs("pending output", stdout);
		// The handler's text must follow the pending text in the captured output, which shows that
		// the process ended through exit: _exit would run no handler and drop what stdout still
		// buffers.
		std::atexit([] { std::fputs("; atexit handler ran", stdout); });
		vu_esetenv("", "x", 1);
		return std::string("returned");
	});
	EXPECT_TRUE(o.exited);
	EXPECT_EQ(o.status, 1);
	EXPECT_FALSE(o.returned);
	EXPECT_EQ(o.out, "pending output; atexit handler ran");
	EXPECT_EQ(o.err, failure_line(""));
}

TEST(Esetenv, KeepsNoReferenceToTheCallersStrings)
{
	Outcome o = run_in_child([] {
		char name[] = "VU_BORROWED";
		char value[] = "borrowed value";
		vu_esetenv(name, value, 1);
		// Overwrites the letters but keeps the terminators, so both arrays remain valid strings.
		// Had the environment kept pointers to them, VU_BORROWED would be gone and the name made
		// of X would be found instead.
		std::memset(name, 'X', sizeof name - 1);
		std::memset(value, 'X', sizeof value - 1);
		return env_or_unset("VU_BORROWED") + "|" + env_or_unset(name);
	});
	expect_returned_silently(o);
	EXPECT_EQ(o.report, std::string("borrowed value|") + kUnset);
}

TEST(Esetenv, ThreadsSettingDistinctVariablesLoseNone)
{
	constexpr int kThreads = 8;
	constexpr int kPerThread = 200;
	Outcome o = run_in_child([] {
		std::vector<std::thread> threads;
		for (int t = 0; t < kThreads; t++)
			threads.emplace_back([t] {
				for (int i = 0; i < kPerThread; i++) {
					std::string name = "VU_T" + std::to_string(t) + "_" + std::to_string(i);
					// Each value is unique across threads: thread 3 at i = 5 stores 3 * 200 + 5 =
					// 605 in VU_T3_5. A value that landed under another name therefore shows up as
					// wrong.
					vu_esetenv(name.c_str(), std::to_string(t * kPerThread + i).c_str(), 1);
				}
			});
		for (std::thread &th : threads)
			th.join();
		std::string lost;
		for (int t = 0; t < kThreads; t++)
			for (int i = 0; i < kPerThread; i++) {
				std::string name = "VU_T" + std::to_string(t) + "_" + std::to_string(i);
				// A missing variable reads as "<unset>", which equals no number, so one comparison
				// catches both lost and wrong entries.
				if (env_or_unset(name.c_str()) != std::to_string(t * kPerThread + i))
					lost += name + " ";
			}
		return lost;
	});
	expect_returned_silently(o);
	EXPECT_EQ(o.report, "") << "lost or wrong";
}

} // namespace
