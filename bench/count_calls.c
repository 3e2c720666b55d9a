/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * Makes CALLS calls of one routine in one case, so that an instruction counter
 * can compare vu_esetenv with a plain setenv. The cases and environments are
 * those of the benchmark.
 */
#define _POSIX_C_SOURCE 200112L /* setenv, unsetenv */
#include "vu.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern char **environ;

/* Room for "VU_FILL_<any long>=filler value". */
#define ENTRY_SIZE 48

enum kind { SAME_VALUE, ALTERNATING_VALUES, NEW_VARIABLE };

/* Both loops call their routine directly, as a program would, and compile alike. */
#define DEFINE_CALLS(name, set)                                         \
	__attribute__((noinline)) static void name(enum kind kind, long calls) \
	{                                                               \
		long i;                                                 \
		for (i = 0; i < calls; i++) {                           \
			if (kind == NEW_VARIABLE) {                     \
				set("VU_BENCH", "one", 1);              \
				unsetenv("VU_BENCH");                   \
			} else if (kind == SAME_VALUE || i % 2 == 0) {  \
				set("VU_BENCH", "one", 1);              \
			} else {                                        \
				set("VU_BENCH", "two", 1);              \
			}                                               \
		}                                                       \
	}
DEFINE_CALLS(call_setenv, setenv)
DEFINE_CALLS(call_vu_esetenv, vu_esetenv)

static int usage(void)
{
	fputs("usage: count_calls setenv|vu_esetenv same_value|alternating_values|new_variable SIZE CALLS\n", stderr);
	return 2;
}

int main(int argc, char **argv)
{
	static const char *const kinds[] = {"same_value", "alternating_values", "new_variable"};
	enum kind kind;
	long size, calls, i;
	char **env, *end;

	if (argc != 5 || (strcmp(argv[1], "setenv") != 0 && strcmp(argv[1], "vu_esetenv") != 0))
		return usage();
	for (kind = SAME_VALUE; kind <= NEW_VARIABLE && strcmp(argv[2], kinds[kind]) != 0; kind++)
		;
	if (kind > NEW_VARIABLE)
		return usage();
	size = strtol(argv[3], &end, 10);
	if (*end != '\0' || size < 1 || size > 100000)
		return usage();
	calls = strtol(argv[4], &end, 10);
	if (*end != '\0' || calls < 0)
		return usage();

	/* Built in place, so that an emulator's count is not swamped by setting up a large environment. */
	env = calloc((size_t)size + 1, sizeof *env);
	for (i = 0; env != NULL && i < size; i++) {
		env[i] = malloc(ENTRY_SIZE);
		if (env[i] == NULL)
			return 1;
		if (kind != NEW_VARIABLE && i == size - 1)
			strcpy(env[i], "VU_BENCH=one");
		else
			snprintf(env[i], ENTRY_SIZE, "VU_FILL_%ld=filler value", i);
	}
	if (env == NULL)
		return 1;
	environ = env;

	if (argv[1][0] == 's')
		call_setenv(kind, calls);
	else
		call_vu_esetenv(kind, calls);
	return 0;
}
