/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * The suite's one harness, in C with libc alone, so that every case runs
 * wherever the library builds. A program hands harness_main its table of cases;
 * each case runs what may end the process in a forked child, whose stdout and
 * stderr are captured byte for byte, and checks how the child ended. Output:
 * one line per case, "PASS: <case>", "FAIL: <case>: <what differed>" or
 * "SKIP: <case>: <reason>", then "N passed, N failed, N skipped".
 */
#ifndef HARNESS_H
#define HARNESS_H

#include <stddef.h>

#if defined(__GNUC__)
#define HARNESS_NORETURN __attribute__((noreturn))
#define HARNESS_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define HARNESS_NORETURN
#define HARNESS_PRINTF(fmt, args)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A child that ends with this status met a fault of the harness, not of the routine. */
#define HARNESS_FAULT 125

struct harness_bytes {
	char *data; /* NUL-terminated */
	size_t len;
};

/* How a child ended, and what it wrote. */
struct harness_outcome {
	int exited;   /* by exit: status holds its status */
	int status;
	int signal;   /* killed by this signal, or 0 */
	int returned; /* the body returned: report holds what it gave back */
	int fault;    /* the harness failed: report says how */
	struct harness_bytes report, out, err;
};

/* A child's body; what it returns (NULL: nothing) is the outcome's report. */
typedef const char *harness_body(const void *arg);

/*
 * Runs body(arg) in a forked child. When the body returns, the child flushes
 * stdio, so that what the body printed is seen, and ends by _exit(0).
 */
void harness_run(harness_body *body, const void *arg, struct harness_outcome *o);
void harness_outcome_free(struct harness_outcome *o);

/* In a child: ends it by _exit(HARNESS_FAULT), with what went wrong as the report. */
HARNESS_NORETURN void harness_fault(const char *what);

/*
 * The checks of the case being run: each notes what differed, and returns 0
 * if anything did. A case with a note fails; one with none passes, or is
 * skipped if it called harness_skip.
 */
/* The body returned, printed nothing, and gave back `report`. */
int harness_expect_returned(const struct harness_outcome *o, const char *report);
/* The process ended by exit(1) with `out` on stdout and the one failure line for `shown` on stderr. */
int harness_expect_ended(const struct harness_outcome *o, const char *out, const char *shown);
int harness_expect_string(const char *what, const char *got, const char *wanted);
/* Notes a difference in words. */
HARNESS_PRINTF(1, 2) void harness_fail(const char *fmt, ...);
/* The case cannot run here, for this reason. */
HARNESS_PRINTF(1, 2) void harness_skip(const char *fmt, ...);
/* How a child ended, in words, e.g. "killed by signal 11 (Segmentation fault)". */
const char *harness_ending(const struct harness_outcome *o);

/* The program's name as this libc's errx prints it, learned from errx at start-up. */
extern const char *harness_program;
/* getenv, or "<unset>". */
const char *harness_getenv(const char *name);
/* Fills the address space with inaccessible mappings, so that every further allocation fails for real. */
void harness_exhaust_address_space(void);
/*
 * Why the out-of-memory case cannot run in this process (under valgrind, or
 * AddressSanitizer), or NULL.
 */
const char *harness_out_of_memory_skipped(void);

struct harness_case {
	const char *name; /* lower case, words joined by '-' */
	void (*run)(const void *arg);
	const void *arg;
};

/*
 * usage: PROGRAM [CASE...]: runs the cases named, or
 * all; exits 0 only if none failed, 2 on a word it does not know.
 */
int harness_main(int argc, char **argv, const struct harness_case *cases, size_t count);

#ifdef __cplusplus
}
#endif

#endif
