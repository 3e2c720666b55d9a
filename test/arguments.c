/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * This program defines setenv itself, so the routine's call lands here. It
 * records what arrived, and forwards to libc's setenv or returns the result
 * it was told to: real libc only ever gives 0 or -1, and the routine must
 * read every non-zero result as a failure.
 */
#define _GNU_SOURCE /* RTLD_NEXT */
#include "vu.h"

#include "harness.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

static struct {
	const char *var, *val;
	int rewrite, calls;
} seen;
static int forcing, forced;

int setenv(const char *var, const char *val, int rewrite)
{
	static int (*libc_setenv)(const char *, const char *, int);

	if (libc_setenv == NULL) {
		void *found = dlsym(RTLD_NEXT, "setenv");

		if (found == NULL)
			harness_fault("dlsym finds no setenv after this program's");
		memcpy(&libc_setenv, &found, sizeof found);
	}
	seen.var = var;
	seen.val = val;
	seen.rewrite = rewrite;
	seen.calls++;
	return forcing ? forced : libc_setenv(var, val, rewrite);
}

/*
 * These calls return, so they run in the program itself: it ends by exit, and
 * so a coverage build counts the path that returns (a child ends by _exit).
 */
static void reach_setenv(const void *arg)
{
	static const char var[] = "VU_ARGUMENTS", val[] = "value";
	const int rewrite = *(const int *)arg;

	unsetenv(var);
	seen.calls = 0;
	vu_esetenv(var, val, rewrite);
	if (seen.calls != 1)
		harness_fail("setenv called %d times, wanted once", seen.calls);
	if (seen.var != var || seen.val != val)
		harness_fail("setenv got other strings than the caller's");
	if (seen.rewrite != rewrite)
		harness_fail("setenv got rewrite %d, wanted %d", seen.rewrite, rewrite);
	harness_expect_string("VU_ARGUMENTS", harness_getenv(var), val);
}

static const char *forced_body(const void *arg)
{
	forcing = 1;
	forced = *(const int *)arg;
	vu_esetenv("VU_RESULT", "never-shown", 1);
	return "returned";
}

static void only_zero_returns(const void *arg)
{
	struct harness_outcome o;

	harness_run(forced_body, arg, &o);
	if (*(const int *)arg == 0)
		harness_expect_returned(&o, "returned");
	else
		harness_expect_ended(&o, "", "VU_RESULT");
	harness_outcome_free(&o);
}

static const struct harness_case cases[] = {
	{"arguments-flag-0", reach_setenv, &(const int){0}},
	{"arguments-flag-1", reach_setenv, &(const int){1}},
	{"arguments-flag-2", reach_setenv, &(const int){2}},
	{"arguments-flag-minus-1", reach_setenv, &(const int){-1}},
	{"arguments-flag-int-min", reach_setenv, &(const int){INT_MIN}},
	{"arguments-flag-int-max", reach_setenv, &(const int){INT_MAX}},
	{"result-0", only_zero_returns, &(const int){0}},
	{"result-1", only_zero_returns, &(const int){1}},
	{"result-2", only_zero_returns, &(const int){2}},
	{"result-int-max", only_zero_returns, &(const int){INT_MAX}},
	{"result-minus-1", only_zero_returns, &(const int){-1}},
	{"result-minus-2", only_zero_returns, &(const int){-2}},
	{"result-int-min", only_zero_returns, &(const int){INT_MIN}},
};

int main(int argc, char **argv)
{
	return harness_main(argc, argv, cases, sizeof cases / sizeof cases[0]);
}
