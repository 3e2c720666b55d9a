/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/* A caller written in C: the header compiles as C, and the routine links from the shared object. */
#include "vu.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	char expected[256], got[256];
	size_t len = 0;
	int fds[2], status;
	ssize_t n;
	pid_t pid;

	(void)argc;
	vu_esetenv("VU_FROM_C", "yes", 1);
	if (getenv("VU_FROM_C") == NULL || strcmp(getenv("VU_FROM_C"), "yes") != 0) {
		fprintf(stderr, "VU_FROM_C was not set\n");
		return 1;
	}

	if (pipe(fds) != 0 || (pid = fork()) < 0)
		return 1;
	if (pid == 0) {
		dup2(fds[1], STDERR_FILENO);
		vu_esetenv("A=B", "secret", 1);
		_exit(0);
	}
	close(fds[1]);
	while (len < sizeof got - 1 && (n = read(fds[0], got + len, sizeof got - 1 - len)) > 0)
		len += (size_t)n;
	got[len] = '\0';
	if (waitpid(pid, &status, 0) != pid)
		return 1;
	snprintf(expected, sizeof expected, "%s: failed setting environment variable A=B\n", name);
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 1 || strcmp(got, expected) != 0) {
		fprintf(stderr, "failure path: status %d, stderr \"%s\"\n", status, got);
		return 1;
	}
	puts("ok");
	return 0;
}
