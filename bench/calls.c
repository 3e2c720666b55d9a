/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * vu_esetenv against a plain setenv, in three cases and environments of any
 * size. Given a routine, a case, a size and a count, it makes that many calls,
 * so that an instruction counter can compare the two; with --libvu-text first
 * it also prints where libvu's code lies in the process. With --time it times
 * both routines in every case at 8, 64, 512 and 4096 variables, interleaved,
 * and prints the median of each and their ratio.
 */
#define _GNU_SOURCE /* dl_iterate_phdr */
#include "vu.h"

#include <link.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "median.h"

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
	fputs("usage: calls [--libvu-text] setenv|vu_esetenv same_value|alternating_values|new_variable SIZE CALLS\n"
	      "       calls --time [REPETITIONS]   (25 by default)\n", stderr);
	return 2;
}

static const char *const kinds[] = {"same_value", "alternating_values", "new_variable"};

/*
 * An environment of exactly `size` variables, built in place, so that an
 * emulator's count is not swamped by setting it up; the one under test comes
 * last, so that libc walks all the others to find it.
 */
static int prepare_environment(enum kind kind, long size)
{
	char **env = calloc((size_t)size + 1, sizeof *env);
	long i;

	for (i = 0; env != NULL && i < size; i++) {
		env[i] = malloc(ENTRY_SIZE);
		if (env[i] == NULL)
			return 0;
		if (kind != NEW_VARIABLE && i == size - 1)
			strcpy(env[i], "VU_BENCH=one");
		else
			snprintf(env[i], ENTRY_SIZE, "VU_FILL_%ld=filler value", i);
	}
	if (env == NULL)
		return 0;
	environ = env;
	return 1;
}

/*
 * Prints "libvu-text START END" (hex, END past the last byte) for each loaded
 * segment of libvu that holds code, as the loader mapped it in this process.
 */
static int print_libvu_text(struct dl_phdr_info *info, size_t size, void *found)
{
	const char *name = strrchr(info->dlpi_name, '/');
	ElfW(Half) i;

	(void)size;
	name = name != NULL ? name + 1 : info->dlpi_name;
	if (strncmp(name, "libvu.so", strlen("libvu.so")) != 0)
		return 0;
	for (i = 0; i < info->dlpi_phnum; i++) {
		const ElfW(Phdr) *segment = &info->dlpi_phdr[i];

		if (segment->p_type == PT_LOAD && (segment->p_flags & PF_X) != 0)
			printf("libvu-text %jx %jx\n", (uintmax_t)(info->dlpi_addr + segment->p_vaddr),
			       (uintmax_t)(info->dlpi_addr + segment->p_vaddr + segment->p_memsz));
	}
	*(int *)found = 1;
	return 1;
}

static double ns_per_call(int ours, enum kind kind, long calls)
{
	struct timespec start, end;

	clock_gettime(CLOCK_MONOTONIC, &start);
	if (ours)
		call_vu_esetenv(kind, calls);
	else
		call_setenv(kind, calls);
	clock_gettime(CLOCK_MONOTONIC, &end);
	return ((double)(end.tv_sec - start.tv_sec) * 1e9 + (double)(end.tv_nsec - start.tv_nsec)) / (double)calls;
}

/* Runs of about the same length at every size: a few thousand calls at 8 variables. */
static int time_all(int repetitions)
{
	static const long sizes[] = {8, 64, 512, 4096};
	double *times[2];
	size_t s;
	int r, ours;
	enum kind kind;

	times[0] = calloc((size_t)repetitions, sizeof(double));
	times[1] = calloc((size_t)repetitions, sizeof(double));
	if (times[0] == NULL || times[1] == NULL)
		return 1;
	printf("%-24s %6s %12s %14s %8s\n", "ratio of medians: case", "size", "setenv ns", "vu_esetenv ns", "ratio");
	for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++) {
		for (kind = SAME_VALUE; kind <= NEW_VARIABLE; kind++) {
			const long calls = 20000 / sizes[s] + 200;

			if (!prepare_environment(kind, sizes[s]))
				return 1;
			ns_per_call(0, kind, calls);
			/* Interleaved, each first in turn, so that drift and warm caches fall on both alike. */
			for (r = 0; r < repetitions; r++)
				for (ours = 0; ours < 2; ours++)
					times[(ours + r) % 2][r] = ns_per_call((ours + r) % 2, kind, calls);
			printf("ratio %-18s %6ld %12.2f %14.2f %8.3f\n", kinds[kind], sizes[s], median(times[0], (size_t)repetitions),
			       median(times[1], (size_t)repetitions), median(times[1], (size_t)repetitions) / median(times[0], (size_t)repetitions));
		}
	}
	free(times[0]);
	free(times[1]);
	return 0;
}

int main(int argc, char **argv)
{
	enum kind kind;
	long size, calls, repetitions = 25;
	int text, found = 0;
	char *end;

	if (argc >= 2 && strcmp(argv[1], "--time") == 0) {
		if (argc > 3)
			return usage();
		if (argc == 3) {
			repetitions = strtol(argv[2], &end, 10);
			if (*end != '\0' || repetitions < 1 || repetitions > 100000)
				return usage();
		}
		return time_all((int)repetitions);
	}
	text = argc >= 2 && strcmp(argv[1], "--libvu-text") == 0;
	argc -= text;
	argv += text;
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
	if (text) {
		dl_iterate_phdr(print_libvu_text, &found);
		if (!found) {
			fputs("calls: libvu is not a shared object of this process\n", stderr);
			return 1;
		}
	}
	if (!prepare_environment(kind, size))
		return 1;
	if (argv[1][0] == 's')
		call_setenv(kind, calls);
	else
		call_vu_esetenv(kind, calls);
	return 0;
}
