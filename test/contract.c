/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * The contract of vu_esetenv, one case per row: each call in a forked child,
 * what it wrote compared byte for byte. It needs libc alone (and pthreads), so
 * every case runs wherever the library builds.
 */
#define _POSIX_C_SOURCE 200809L /* setenv, unsetenv, confstr */
#include "vu.h"

#include "harness.h"

#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* A call that returns: VU_CASE before it (NULL: unset), the call, and VU_CASE after it. */
struct set {
	const char *before, *val;
	int rewrite;
	const char *after;
};

static const char *set_body(const void *arg)
{
	const struct set *s = arg;

	if (s->before != NULL)
		setenv("VU_CASE", s->before, 1);
	else
		unsetenv("VU_CASE");
	vu_esetenv("VU_CASE", s->val, s->rewrite);
	return harness_getenv("VU_CASE");
}

static void sets(const void *arg)
{
	struct harness_outcome o;

	harness_run(set_body, arg, &o);
	harness_expect_returned(&o, ((const struct set *)arg)->after);
	harness_outcome_free(&o);
}

/* A call that ends the process, with VU_EXISTING set before it. */
struct fail {
	const char *var, *val;
	int rewrite;
	const char *shown; /* the name in the failure line */
};

static const char *fail_body(const void *arg)
{
	const struct fail *f = arg;

	setenv("VU_EXISTING", "old", 1);
	vu_esetenv(f->var, f->val, f->rewrite);
	return "returned";
}

static void fails(const void *arg)
{
	struct harness_outcome o;

	harness_run(fail_body, arg, &o);
	harness_expect_ended(&o, "", ((const struct fail *)arg)->shown);
	harness_outcome_free(&o);
}

/* 8 KiB of letters with '=' in the middle: the line holds the whole name as passed. */
static char long_name[8 * 1024 + 1];

static void fails_with_long_name(const void *arg)
{
	size_t i;

	for (i = 0; i < sizeof long_name - 1; i++)
		long_name[i] = (char)('a' + i % 26);
	long_name[sizeof long_name / 2] = '=';
	fails(arg);
}

/* The same name with a newline early on: the line is cut, and still one line. */
static char long_name_with_newline[8 * 1024 + 1];
static char long_name_shown[sizeof long_name_with_newline];

static void fails_with_long_control_name(const void *arg)
{
	size_t i;

	for (i = 0; i < sizeof long_name_with_newline - 1; i++)
		long_name_with_newline[i] = (char)('a' + i % 26);
	long_name_with_newline[10] = '\n';
	long_name_with_newline[20] = '=';
	/* Ten bytes as given, then a buffer of 1024: "\x0a", 1013 bytes and "...". */
	memcpy(long_name_shown, long_name_with_newline, 10);
	memcpy(long_name_shown + 10, "\\x0a", 4);
	memcpy(long_name_shown + 14, long_name_with_newline + 11, 1013);
	memcpy(long_name_shown + 14 + 1013, "...", 4);
	fails(arg);
}

/*
 * That name with U+1F600 where the cut falls: the tail is cut between
 * characters, so the four bytes show whole before "...", or not at all.
 */
struct cut {
	size_t letters; /* of the tail, before U+1F600 */
	int whole;      /* U+1F600 shows before "..." */
};
static char long_name_with_4_byte_character[8 * 1024 + 1];
static char long_name_with_4_byte_character_shown[sizeof long_name_with_4_byte_character];

static void fails_with_cut_at_4_byte_character(const void *arg)
{
	const struct cut *cut = arg;
	char *name = long_name_with_4_byte_character, *shown = long_name_with_4_byte_character_shown;
	const size_t kept = cut->letters + (cut->whole ? 4 : 0);
	size_t i;

	for (i = 0; i < sizeof long_name_with_4_byte_character - 1; i++)
		name[i] = (char)('a' + i % 26);
	name[10] = '\n';
	name[20] = '=';
	memcpy(name + 11 + cut->letters, "\xf0\x9f\x98\x80", 4);
	/* Ten bytes as given, then a buffer of 1024: "\x0a", the letters, U+1F600 if it fits, "...". */
	memcpy(shown, name, 10);
	memcpy(shown + 10, "\\x0a", 4);
	memcpy(shown + 14, name + 11, kept);
	memcpy(shown + 14 + kept, "...", 4);
	fails(&(const struct fail){name, "never-shown", 1, shown});
}

/* A thousand "\xc3\xa9" before a control byte: the head is never cut, whatever its characters. */
static char long_utf_8_head[2 * 1000 + sizeof "\x01="];
static char long_utf_8_head_shown[2 * 1000 + sizeof "\\x01="];

static void fails_with_long_utf_8_head(const void *arg)
{
	size_t i;

	(void)arg;
	for (i = 0; i < 1000; i++)
		memcpy(long_utf_8_head + 2 * i, "\xc3\xa9", 2);
	memcpy(long_utf_8_head_shown, long_utf_8_head, 2 * 1000);
	memcpy(long_utf_8_head + 2 * 1000, "\x01=", sizeof "\x01=");
	memcpy(long_utf_8_head_shown + 2 * 1000, "\\x01=", sizeof "\\x01=");
	fails(&(const struct fail){long_utf_8_head, "never-shown", 1, long_utf_8_head_shown});
}

static const char *out_of_memory_body(const void *arg)
{
	const size_t len = (size_t)4 << 20;
	char *value = malloc(len);

	(void)arg;
	if (value == NULL)
		harness_fault("no memory for the value, before the address space was filled");
	memset(value, 'v', len - 1);
	value[len - 1] = '\0';
	harness_exhaust_address_space();
	vu_esetenv("VU_OOM", value, 1);
	return "returned";
}

static void out_of_memory(const void *arg)
{
	const char *why = harness_out_of_memory_skipped();
	struct harness_outcome o;

	(void)arg;
	if (why != NULL) {
		harness_skip("%s", why);
		return;
	}
	harness_run(out_of_memory_body, NULL, &o);
	harness_expect_ended(&o, "", "VU_OOM");
	harness_outcome_free(&o);
}

static void at_exit(void)
{
	fputs("; atexit handler ran", stdout);
}

static const char *exit_body(const void *arg)
{
	(void)arg;
	fputs("pending output", stdout);
	atexit(at_exit);
	vu_esetenv("", "x", 1);
	return "returned";
}

static void runs_atexit_and_flushes(const void *arg)
{
	struct harness_outcome o;

	(void)arg;
	harness_run(exit_body, NULL, &o);
	harness_expect_ended(&o, "pending output; atexit handler ran", "");
	harness_outcome_free(&o);
}

static const char *borrow_body(const void *arg)
{
	static char report[64];
	char name[] = "VU_BORROWED", value[] = "borrowed value";

	(void)arg;
	vu_esetenv(name, value, 1);
	memset(name, 'X', sizeof name - 1);
	memset(value, 'X', sizeof value - 1);
	snprintf(report, sizeof report, "%s|%s", harness_getenv("VU_BORROWED"), harness_getenv(name));
	return report;
}

static void keeps_no_reference(const void *arg)
{
	struct harness_outcome o;

	(void)arg;
	harness_run(borrow_body, NULL, &o);
	harness_expect_returned(&o, "borrowed value|<unset>");
	harness_outcome_free(&o);
}

enum { THREADS = 8, CALLS = 400 };

static void *set_many(void *arg)
{
	const int t = *(const int *)arg;
	char name[32], value[16];
	int i;

	for (i = 0; i < CALLS; i++) {
		snprintf(name, sizeof name, "VU_T%d_%d", t, i);
		snprintf(value, sizeof value, "%d", t * CALLS + i);
		vu_esetenv(name, value, 1);
	}
	return NULL;
}

static const char *threads_body(const void *arg)
{
	static char report[128];
	pthread_t threads[THREADS];
	int ids[THREADS], t, i, lost = 0;
	char name[32], value[16];

	(void)arg;
	for (t = 0; t < THREADS; t++) {
		ids[t] = t;
		if (pthread_create(&threads[t], NULL, set_many, &ids[t]) != 0)
			harness_fault("pthread_create");
	}
	for (t = 0; t < THREADS; t++)
		pthread_join(threads[t], NULL);
	for (t = 0; t < THREADS; t++)
		for (i = 0; i < CALLS; i++) {
			snprintf(name, sizeof name, "VU_T%d_%d", t, i);
			snprintf(value, sizeof value, "%d", t * CALLS + i);
			if (strcmp(harness_getenv(name), value) != 0 && lost++ == 0)
				snprintf(report, sizeof report, "%s is %s", name, harness_getenv(name));
		}
	if (lost > 0)
		snprintf(report + strlen(report), sizeof report - strlen(report), ", and %d lost or wrong in all", lost);
	return report;
}

/* glibc serialises concurrent setenv calls; musl does not, and there threads that set variables at once crash. */
static void threads_lose_none(const void *arg)
{
	char version[64];
	struct harness_outcome o;

	(void)arg;
	harness_run(threads_body, NULL, &o);
	if (confstr(_CS_GNU_LIBC_VERSION, version, sizeof version) == 0)
		harness_skip("this libc is not glibc, and may not serialise concurrent setenv calls (musl's does not); "
			"here %d threads of %d calls each: %s", THREADS, CALLS,
			!o.returned ? harness_ending(&o) : o.report.len > 0 ? o.report.data : "lost none this time");
	else
		harness_expect_returned(&o, "");
	harness_outcome_free(&o);
}

static const struct harness_case cases[] = {
	{"new-variable", sets, &(const struct set){NULL, "fresh", 1, "fresh"}},
	{"flag-0-keeps", sets, &(const struct set){"old", "new", 0, "old"}},
	{"flag-0-creates", sets, &(const struct set){NULL, "new", 0, "new"}},
	{"flag-1-replaces", sets, &(const struct set){"old", "new", 1, "new"}},
	{"flag-2-replaces", sets, &(const struct set){"old", "new", 2, "new"}},
	{"flag-minus-1-replaces", sets, &(const struct set){"old", "new", -1, "new"}},
	/* Every low-order bit of INT_MIN is clear: a flag narrowed on the way would read as zero. */
	{"flag-int-min-replaces", sets, &(const struct set){"old", "new", INT_MIN, "new"}},
	{"flag-int-max-replaces", sets, &(const struct set){"old", "new", INT_MAX, "new"}},
	{"empty-value", sets, &(const struct set){NULL, "", 1, ""}},
	{"empty-value-replaces", sets, &(const struct set){"old", "", 1, ""}},
	{"empty-name", fails, &(const struct fail){"", "never-shown", 1, ""}},
	{"empty-name-flag-0", fails, &(const struct fail){"", "never-shown", 0, ""}},
	{"name-with-equals", fails, &(const struct fail){"A=B", "never-shown", 1, "A=B"}},
	{"name-with-equals-flag-0", fails, &(const struct fail){"A=B", "never-shown", 0, "A=B"}},
	/* The name is printed as data, never read as a format. */
	{"name-with-format-directives", fails, &(const struct fail){"=%s%n%s", "never-shown", 1, "=%s%n%s"}},
	/*
	 * A control byte never reaches standard error: the name shows as given up
	 * to it, and from there each one shows as \xHH, so the line stays one line.
	 */
	{"name-with-newline", fails, &(const struct fail){"A\nB=", "never-shown", 1, "A\\x0aB="}},
	{"name-with-escape-sequence", fails, &(const struct fail){"\033[2J\033[31mRED=", "never-shown", 1,
		"\\x1b[2J\\x1b[31mRED="}},
	{"name-with-tab-and-del", fails, &(const struct fail){"A\tB\177C=\r", "never-shown", 1, "A\\x09B\\x7fC=\\x0d"}},
	{"name-with-space-stays", fails, &(const struct fail){"x y=z", "never-shown", 1, "x y=z"}},
	{"name-in-utf-8-stays", fails, &(const struct fail){"GR\xc3\x9c\xc3\x9f" "E=\xe2\x82\xac", "never-shown", 1,
		"GR\xc3\x9c\xc3\x9f" "E=\xe2\x82\xac"}},
	/*
	 * Text shows as it is: printable ASCII and well-formed UTF-8 (RFC 3629).
	 * Each other byte shows as \xHH on its own, and the reading goes on at
	 * the next byte: C1 controls in either form, bytes that are never UTF-8,
	 * overlong forms, surrogates, codes past U+10FFFF, cut sequences.
	 */
	{"name-with-c1-byte", fails, &(const struct fail){"A\x9b" "[2J=", "never-shown", 1, "A\\x9b[2J="}},
	{"name-with-c1-in-utf-8", fails, &(const struct fail){"A\xc2\x9b" "[2J=", "never-shown", 1, "A\\xc2\\x9b[2J="}},
	{"name-with-byte-ff", fails, &(const struct fail){"A\xff=", "never-shown", 1, "A\\xff="}},
	{"name-with-lead-past-f4", fails, &(const struct fail){"A\xfc\x80\x80\x80=", "never-shown", 1,
		"A\\xfc\\x80\\x80\\x80="}},
	{"name-with-lone-continuation", fails, &(const struct fail){"\xc3\xa9\xa9=", "never-shown", 1, "\xc3\xa9\\xa9="}},
	{"name-with-overlong-nul", fails, &(const struct fail){"A\xc0\x80=", "never-shown", 1, "A\\xc0\\x80="}},
	{"name-with-overlong-3-bytes", fails, &(const struct fail){"A\xe0\x9f\xbf=", "never-shown", 1, "A\\xe0\\x9f\\xbf="}},
	{"name-with-overlong-4-bytes", fails, &(const struct fail){"A\xf0\x8f\xbf\xbf=", "never-shown", 1,
		"A\\xf0\\x8f\\xbf\\xbf="}},
	{"name-with-surrogates", fails, &(const struct fail){"A\xed\xa0\x80\xed\xbf\xbf=", "never-shown", 1,
		"A\\xed\\xa0\\x80\\xed\\xbf\\xbf="}},
	{"name-past-u-10ffff", fails, &(const struct fail){"A\xf4\x90\x80\x80=", "never-shown", 1,
		"A\\xf4\\x90\\x80\\x80="}},
	{"name-ending-in-a-cut-sequence", fails, &(const struct fail){"A=\xe2\x82", "never-shown", 1, "A=\\xe2\\x82"}},
	{"name-with-cut-sequence-then-ascii", fails, &(const struct fail){"A=\xe2\x82" "A", "never-shown", 1,
		"A=\\xe2\\x82" "A"}},
	{"name-with-cut-sequence-then-utf-8", fails, &(const struct fail){"A=\xe2\x82\xc3\xa9", "never-shown", 1,
		"A=\\xe2\\x82\xc3\xa9"}},
	{"name-with-e-acute-stays", fails, &(const struct fail){"caf\xc3\xa9=", "never-shown", 1, "caf\xc3\xa9="}},
	{"name-in-japanese-stays", fails, &(const struct fail){"\xe5\x90\x8d\xe5\x89\x8d=", "never-shown", 1,
		"\xe5\x90\x8d\xe5\x89\x8d="}},
	{"name-with-u-1f600-stays", fails, &(const struct fail){"\xf0\x9f\x98\x80=", "never-shown", 1, "\xf0\x9f\x98\x80="}},
	/* U+00A0, U+07FF, U+0800, U+D7FF, U+E000, U+FFFF, U+10000, U+10FFFF: the edges of what shows. */
	{"name-with-edges-of-utf-8-stays", fails, &(const struct fail){
		"\xc2\xa0\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf=",
		"never-shown", 1,
		"\xc2\xa0\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf="}},
	{"utf-8-after-an-escape-stays", fails, &(const struct fail){"\x01\xc3\xa9\xe5\x90\x8d\xf0\x9f\x98\x80=", "never-shown", 1,
		"\\x01\xc3\xa9\xe5\x90\x8d\xf0\x9f\x98\x80="}},
	{"long-name-with-newline", fails_with_long_control_name,
		&(const struct fail){long_name_with_newline, "never-shown", 1, long_name_shown}},
	{"long-name-cut-after-a-4-byte-character", fails_with_cut_at_4_byte_character, &(const struct cut){1012, 1}},
	{"long-name-cut-before-a-4-byte-character", fails_with_cut_at_4_byte_character, &(const struct cut){1013, 0}},
	{"long-utf-8-head-not-cut", fails_with_long_utf_8_head, NULL},
	{"long-name-with-equals", fails_with_long_name, &(const struct fail){long_name, "never-shown", 1, long_name}},
	{"null-name", fails, &(const struct fail){NULL, "never-shown", 1, "(null)"}},
	{"null-value", fails, &(const struct fail){"VU_NULL_VALUE", NULL, 1, "VU_NULL_VALUE"}},
	/* setenv would keep the old value and succeed here; a null value still fails. */
	{"null-value-over-existing-flag-0", fails, &(const struct fail){"VU_EXISTING", NULL, 0, "VU_EXISTING"}},
	{"null-name-and-value", fails, &(const struct fail){NULL, NULL, 1, "(null)"}},
	{"out-of-memory", out_of_memory, NULL},
	{"failure-runs-atexit-and-flushes-stdout", runs_atexit_and_flushes, NULL},
	{"keeps-no-reference-to-the-strings", keeps_no_reference, NULL},
	{"threads-lose-none", threads_lose_none, NULL},
};

int main(int argc, char **argv)
{
	return harness_main(argc, argv, cases, sizeof cases / sizeof cases[0]);
}
