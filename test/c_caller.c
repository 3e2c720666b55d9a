/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * A caller written in C: the header compiles as C, the routine links from the
 * library, and the contract's main cases hold, each in a forked child. It needs
 * libc alone, so it also runs where no C++ runtime exists (musl).
 * usage: vu_c_caller [--skip-out-of-memory]   (valgrind cannot run that case)
 */
#define _DEFAULT_SOURCE /* MAP_ANONYMOUS, MAP_NORESERVE, setenv */
#include "vu.h"

#include "asan.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

/* What a child's environment must hold when the call has returned. */
static int holds(const char *var, const char *val)
{
	const char *got = getenv(var);
	return got != NULL && strcmp(got, val) == 0;
}

static void sets_new(void)
{
	unsetenv("VU_C");
	vu_esetenv("VU_C", "new", 1);
	_exit(holds("VU_C", "new") ? 0 : 3);
}

static void replaces(void)
{
	setenv("VU_C", "old", 1);
	vu_esetenv("VU_C", "new", 1);
	_exit(holds("VU_C", "new") ? 0 : 3);
}

static void keeps_with_rewrite_zero(void)
{
	setenv("VU_C", "old", 1);
	vu_esetenv("VU_C", "new", 0);
	_exit(holds("VU_C", "old") ? 0 : 3);
}

static void empty_name(void) { vu_esetenv("", "never-shown", 1); }
static void name_with_equals(void) { vu_esetenv("A=B", "never-shown", 1); }
static void null_name(void) { vu_esetenv(NULL, "never-shown", 1); }
static void null_value(void) { vu_esetenv("VU_C", NULL, 1); }

/* Fills the address space with inaccessible mappings, so that setenv's allocation fails for real. */
static void out_of_memory(void)
{
	size_t len, page = (size_t)sysconf(_SC_PAGESIZE);
	char *value = malloc(4u << 20);

	if (value == NULL)
		_exit(4);
	memset(value, 'v', (4u << 20) - 1);
	value[(4u << 20) - 1] = '\0';
	for (len = (size_t)1 << (sizeof(void *) * CHAR_BIT - 2); len >= page;)
		if (mmap(NULL, len, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0) == MAP_FAILED)
			len /= 2;
	vu_esetenv("VU_OOM", value, 1);
}

struct contract_case {
	const char *name;
	void (*body)(void);
	const char *shown; /* NULL: the call returns */
};

static const struct contract_case cases[] = {
	{"sets a new variable", sets_new, NULL},
	{"replaces a value", replaces, NULL},
	{"keeps a value with rewrite 0", keeps_with_rewrite_zero, NULL},
	{"an empty name ends the process", empty_name, ""},
	{"a name with = ends the process", name_with_equals, "A=B"},
	{"a null name ends the process", null_name, "(null)"},
	{"a null value ends the process", null_value, "VU_C"},
	{"out of memory ends the process", out_of_memory, "VU_OOM"},
};

/* Reads what a child wrote to one pipe, up to the end. */
static size_t slurp(int fd, char *buf, size_t size)
{
	size_t len = 0;
	ssize_t n;

	while (len < size - 1 && (n = read(fd, buf + len, size - 1 - len)) > 0)
		len += (size_t)n;
	buf[len] = '\0';
	close(fd);
	return len;
}

static int run(const struct contract_case *c, const char *program)
{
	char out[256], err[256], expected[256];
	int outs[2], errs[2], status;
	pid_t pid;

	fflush(NULL);
	if (pipe(outs) != 0 || pipe(errs) != 0 || (pid = fork()) < 0) {
		perror("vu_c_caller");
		return 0;
	}
	if (pid == 0) {
		dup2(outs[1], STDOUT_FILENO);
		dup2(errs[1], STDERR_FILENO);
		close(outs[0]);
		close(errs[0]);
		c->body();
		_exit(0); /* a failure case came back to its caller */
	}
	close(outs[1]);
	close(errs[1]);
	slurp(outs[0], out, sizeof out);
	slurp(errs[0], err, sizeof err);
	if (waitpid(pid, &status, 0) != pid)
		return 0;

	if (c->shown == NULL)
		expected[0] = '\0';
	else
		snprintf(expected, sizeof expected, "%s: failed setting environment variable %s\n", program, c->shown);
	if (WIFEXITED(status) && WEXITSTATUS(status) == (c->shown == NULL ? 0 : 1) && out[0] == '\0' &&
	    strcmp(err, expected) == 0) {
		printf("ok: %s\n", c->name);
		return 1;
	}
	printf("FAIL: %s: exited %d with status %d, signal %d; stdout \"%s\", stderr \"%s\", wanted stderr \"%s\"\n",
	       c->name, WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
	       WIFSIGNALED(status) ? WTERMSIG(status) : 0, out, err, expected);
	return 0;
}

int main(int argc, char **argv)
{
	const char *program = strrchr(argv[0], '/') != NULL ? strrchr(argv[0], '/') + 1 : argv[0];
	const char *skip_oom = NULL; /* why the out-of-memory case cannot run */
	int failed = 0;
	size_t i;

	if (argc == 2 && strcmp(argv[1], "--skip-out-of-memory") == 0) {
		skip_oom = "--skip-out-of-memory: valgrind's own address-space manager runs out before the program does";
	} else if (argc != 1) {
		fprintf(stderr, "usage: %s [--skip-out-of-memory]\n", program);
		return 2;
	}
#ifdef VU_ASAN
	skip_oom = "AddressSanitizer keeps the address space for its shadow memory";
#endif
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		if (cases[i].body == out_of_memory && skip_oom != NULL) {
			printf("skipped: %s: %s\n", cases[i].name, skip_oom);
			continue;
		}
		if (!run(&cases[i], program))
			failed = 1;
	}
	return failed;
}
