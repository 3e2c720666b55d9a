/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * Starts each program in turn, RUNS rounds over, and prints for each the
 * median time from posix_spawn to its exit and the median of the minor page
 * faults that it took (the child's rusage).
 */
#define _DEFAULT_SOURCE /* wait4 */
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include "median.h"

extern char **environ;

/* The usage text in main spells this limit out as 8, so change both together. */
#define MAX_PROGRAMS 8

int main(int argc, char **argv)
{
	static double *us[MAX_PROGRAMS], *faults[MAX_PROGRAMS];
	long runs, r;
	int programs = argc - 2, p, status;
	char *end;

	runs = argc > 2 ? strtol(argv[1], &end, 10) : 0;
	if (argc < 3 || programs > MAX_PROGRAMS || *end != '\0' || runs < 1 || runs > 1000000) {
		fputs("usage: spawn RUNS PROGRAM...   (at most 8 programs)\n", stderr);
		return 2;
	}
	for (p = 0; p < programs; p++) {
		us[p] = calloc((size_t)runs, sizeof *us[p]);
		faults[p] = calloc((size_t)runs, sizeof *faults[p]);
		if (us[p] == NULL || faults[p] == NULL)
			return 1;
	}
	for (r = 0; r < runs; r++) {
		for (p = 0; p < programs; p++) {
			char *child_argv[] = {argv[p + 2], NULL};
			struct timespec start, stop;
			struct rusage usage;
			pid_t pid;
			int error;

			clock_gettime(CLOCK_MONOTONIC, &start);
			error = posix_spawn(&pid, argv[p + 2], NULL, NULL, child_argv, environ);
			if (error != 0) {
				fprintf(stderr, "spawn: %s: %s\n", argv[p + 2], strerror(error));
				return 1;
			}
			if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
				fprintf(stderr, "spawn: %s did not exit with status 0\n", argv[p + 2]);
				return 1;
			}
			clock_gettime(CLOCK_MONOTONIC, &stop);
			us[p][r] = (double)(stop.tv_sec - start.tv_sec) * 1e6 + (double)(stop.tv_nsec - start.tv_nsec) / 1e3;
			faults[p][r] = (double)usage.ru_minflt;
		}
	}
	for (p = 0; p < programs; p++)
		printf("spawn %s %.1f %.0f\n", argv[p + 2], median(us[p], (size_t)runs), median(faults[p], (size_t)runs));
	return 0;
}
