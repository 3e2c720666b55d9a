/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
#define _POSIX_C_SOURCE 200809L /* strsignal */
#define _DEFAULT_SOURCE         /* MAP_ANONYMOUS, MAP_NORESERVE */
#include "harness.h"

#include "asan.h"

#include <err.h>
#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__has_include)
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif
#endif
#ifndef RUNNING_ON_VALGRIND
/* Without valgrind's header this constant stands in, so the test in harness_out_of_memory_skipped
   still compiles and reads as "not under valgrind". */
#define RUNNING_ON_VALGRIND 0
#endif

const char *harness_program;
/* In a child, where its report goes. */
static int report_fd = -1;
/* A child that runs longer, as one whose libc's data were corrupted by a race
 * may, ends by SIGALRM: no case waits for ever. */
enum { child_seconds = 60 };

/* What differed in the case being run, and why it was skipped. */
static struct harness_bytes notes, skipped;

/* The buffer grows to exactly the new length plus a NUL, so `data` can be passed to strlen or %s
   after any append. An append of zero bytes is useful too: it turns a NULL `data` into an empty
   string. Running out of memory ends the process at once, so callers have no failure to check. */
static void append(struct harness_bytes *b, const char *data, size_t len)
{
	char *grown = realloc(b->data, b->len + len + 1);

	if (grown == NULL) {
		fputs("harness: out of memory\n", stderr);
		_exit(HARNESS_FAULT);
	}
	memcpy(grown + b->len, data, len);
	b->data = grown;
	b->len += len;
	b->data[b->len] = '\0';
}

HARNESS_PRINTF(2, 0) static void vappendf(struct harness_bytes *b, const char *fmt, va_list ap)
{
	char line[2048];
	int n = vsnprintf(line, sizeof line, fmt, ap);

	/* vsnprintf returns the length it wanted, not the length it wrote: a 3000-byte message is cut
	   to the 2047 bytes that `line` holds, and a formatting error adds nothing. */
	append(b, line, n < 0 ? 0 : n >= (int)sizeof line ? sizeof line - 1 : (size_t)n);
}

void harness_fail(const char *fmt, ...)
{
	va_list ap;

	/* Several differences in one case share one line: "a" and then "b" are noted as "a; b". */
	if (notes.len > 0)
		append(&notes, "; ", 2);
	va_start(ap, fmt);
	vappendf(&notes, fmt, ap);
	va_end(ap);
}

void harness_skip(const char *fmt, ...)
{
	va_list ap;

	/* A later reason replaces an earlier one. harness_main tests the length, so an empty reason
	   doesn't count as a skip. */
	skipped.len = 0;
	va_start(ap, fmt);
	vappendf(&skipped, fmt, ap);
	va_end(ap);
}

/* A pipe may take only part of the data, so the loop goes on from where the last write stopped. A
   write that fails or makes no progress ends the child with the fault status alone, which
   harness_run recognises by the missing report. */
static void write_all(int fd, const char *data, size_t len)
{
	while (len > 0) {
		ssize_t n = write(fd, data, len);

		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			_exit(HARNESS_FAULT);
		data += n;
		len -= (size_t)n;
	}
}

/* Ends a child: 'R' and the report when the body returned, 'F' and what went wrong on a fault. */
HARNESS_NORETURN static void end_child(char kind, const char *report, int status)
{
	/* A NULL report still sends the kind byte, so the parent can tell a body that returned nothing
	   from one that never returned. */
	if (report == NULL)
		report = "";
	write_all(report_fd, &kind, 1);
	write_all(report_fd, report, strlen(report));
	/* _exit leaves out the atexit handlers and stdio buffers inherited from the parent. Output of
	   the body is therefore lost unless it was flushed before this call, as harness_run does on a
	   normal return. */
	_exit(status);
}

void harness_fault(const char *what)
{
	/* report_fd is set only in a forked child; elsewhere there is no parent to report to, so the
	   message goes to stderr. */
	if (report_fd < 0) {
		fprintf(stderr, "%s: harness fault: %s\n", harness_program, what);
		_exit(HARNESS_FAULT);
	}
	end_child('F', what, HARNESS_FAULT);
}

/* Reads all three pipes to their ends at once, so that no child blocks on a full pipe. */
static const char *drain(int fds[3], struct harness_bytes *into[3])
{
	struct pollfd polls[3];
	int i, open = 3;

	for (i = 0; i < 3; i++) {
		polls[i].fd = fds[i];
		polls[i].events = POLLIN;
	}
	while (open > 0) {
		if (poll(polls, 3, -1) < 0) {
			if (errno == EINTR)
				continue;
			return "poll";
		}
		for (i = 0; i < 3; i++) {
			char buf[4096];
			ssize_t n;

			/* poll skips negative descriptors, which is how a finished pipe stays in the array
			   without being read again. */
			if (polls[i].fd < 0 || polls[i].revents == 0)
				continue;
			n = read(polls[i].fd, buf, sizeof buf);
			if (n < 0 && errno == EINTR)
				continue;
			if (n < 0)
				return "read";
			if (n == 0) {
				close(polls[i].fd);
				/* Clearing the caller's copy as well keeps close_all from closing the same number
				   twice if a later poll or read fails. */
				polls[i].fd = fds[i] = -1;
				open--;
			} else {
				append(into[i], buf, (size_t)n);
			}
		}
	}
	return NULL;
}

static void close_all(int *fds, int n)
{
	int i;

	for (i = 0; i < n; i++)
		if (fds[i] >= 0)
			close(fds[i]);
}

static void parent_fault(struct harness_outcome *o, const char *what)
{
	char line[256];

	snprintf(line, sizeof line, "%s: %s", what, strerror(errno));
	o->fault = 1;
	append(&o->report, line, strlen(line));
}

void harness_run(harness_body *body, const void *arg, struct harness_outcome *o)
{
	/* The -1 entries let close_all run after any of the three pipe calls fails, closing only what
	   was opened. */
	int pipes[6] = {-1, -1, -1, -1, -1, -1}, *out = pipes, *err = pipes + 2, *rep = pipes + 4, fds[3], wstatus;
	struct harness_bytes reported = {NULL, 0}, *into[3];
	const char *failed, *report;
	pid_t pid;

	memset(o, 0, sizeof *o);
	o->status = -1;
	/* These empty appends give each buffer a terminated string, so the checks can use `data` even
	   when the child wrote nothing. */
	append(&o->report, "", 0);
	append(&o->out, "", 0);
	append(&o->err, "", 0);
	if (pipe(out) != 0 || pipe(err) != 0 || pipe(rep) != 0) {
		parent_fault(o, "pipe");
		close_all(pipes, 6);
		return;
	}
	/* Anything still buffered here would otherwise be written twice, once by the child. */
	fflush(NULL);
	pid = fork();
	if (pid < 0) {
		parent_fault(o, "fork");
		close_all(pipes, 6);
		return;
	}
	if (pid == 0) {
		/* A forked process doesn't inherit its parent's alarm, so each child has to set its own,
		   including a child started from within another child's body. */
		alarm(child_seconds);
		/* When a body itself calls harness_run, the new child drops the outer child's report pipe
		   and reports only to its own parent. */
		if (report_fd >= 0)
			close(report_fd);
		report_fd = rep[1];
		close(out[0]);
		close(err[0]);
		close(rep[0]);
		if (dup2(out[1], STDOUT_FILENO) < 0 || dup2(err[1], STDERR_FILENO) < 0)
			end_child('F', "dup2", HARNESS_FAULT);
		close(out[1]);
		close(err[1]);
		report = body(arg);
		fflush(NULL);
		end_child('R', report, 0);
	}
	/* End of file comes only once every write end is closed; if the parent kept its own copies,
	   drain would never finish. */
	close(out[1]);
	close(err[1]);
	close(rep[1]);
	fds[0] = out[0];
	fds[1] = err[0];
	fds[2] = rep[0];
	into[0] = &o->out;
	into[1] = &o->err;
	into[2] = &reported;
	/* The pipes are emptied before waitpid, since a child blocked on a full pipe would never exit. */
	failed = drain(fds, into);
	/* With the read ends closed, a child that is still writing gets SIGPIPE or an error instead of
	   blocking, so the waitpid below can finish. */
	if (failed != NULL)
		close_all(fds, 3);
	while (waitpid(pid, &wstatus, 0) < 0) {
		if (errno != EINTR) {
			parent_fault(o, "waitpid");
			free(reported.data);
			return;
		}
	}
	if (failed != NULL)
		parent_fault(o, failed);
	o->exited = WIFEXITED(wstatus);
	o->status = o->exited ? WEXITSTATUS(wstatus) : -1;
	o->signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
	/* The first byte is the kind and the rest is the report: "Rok" sets `returned` and leaves
	   "ok". A body that calls exit sends nothing, so `returned` stays 0. */
	if (reported.len > 0) {
		o->returned = reported.data[0] == 'R';
		o->fault |= reported.data[0] == 'F';
		append(&o->report, reported.data + 1, reported.len - 1);
	} else if (o->exited && o->status == HARNESS_FAULT) {
		o->fault = 1;
		failed = "the child ended with the harness's fault status";
		append(&o->report, failed, strlen(failed));
	}
	free(reported.data);
}

void harness_outcome_free(struct harness_outcome *o)
{
	free(o->report.data);
	free(o->out.data);
	free(o->err.data);
	memset(o, 0, sizeof *o);
}

/* Up to `most` bytes of data from `from` on, as a C string literal would show them. */
static void show(struct harness_bytes *into, const char *data, size_t len, size_t from, size_t most)
{
	/* `from` must not exceed `len`, or the unsigned subtraction wraps. With len 250, from 60 and
	   most 100, bytes 60 to 159 are shown with dots at both ends. */
	size_t i, end = len - from > most ? from + most : len;

	append(into, from > 0 ? "\"..." : "\"", from > 0 ? 4 : 1);
	for (i = from; i < end; i++) {
		/* As a plain char, a byte such as 0xff could be negative and print as eight hex digits;
		   unsigned, it gives "\xff". */
		unsigned char c = (unsigned char)data[i];
		char esc[8];

		if (c == '\n')
			snprintf(esc, sizeof esc, "\\n");
		else if (c == '"' || c == '\\')
			snprintf(esc, sizeof esc, "\\%c", c);
		else if (c >= 0x20 && c < 0x7f)
			snprintf(esc, sizeof esc, "%c", c);
		else
			snprintf(esc, sizeof esc, "\\x%02x", c);
		append(into, esc, strlen(esc));
	}
	append(into, end < len ? "...\"" : "\"", end < len ? 4 : 1);
}

/* Notes how `got` differs from `wanted`, around the first byte that differs. */
static int expect_bytes(const char *what, const char *got, size_t got_len, const char *wanted, size_t wanted_len)
{
	struct harness_bytes line = {NULL, 0};
	size_t at = 0, from;

	if (got_len == wanted_len && memcmp(got, wanted, got_len) == 0)
		return 1;
	while (at < got_len && at < wanted_len && got[at] == wanted[at])
		at++;
	/* Up to 40 matching bytes are kept as context: a first difference at byte 90 starts both
	   excerpts at byte 50. `at` stops at the shorter length, so `from` lies within both strings. */
	from = at > 40 ? at - 40 : 0;
	append(&line, what, strlen(what));
	append(&line, " ", 1);
	show(&line, got, got_len, from, 100);
	append(&line, ", wanted ", 9);
	show(&line, wanted, wanted_len, from, 100);
	if (got_len > 100 || wanted_len > 100)
		harness_fail("%s (%zu and %zu bytes, first difference at byte %zu)", line.data, got_len, wanted_len, at);
	else
		harness_fail("%s", line.data);
	free(line.data);
	return 0;
}

int harness_expect_string(const char *what, const char *got, const char *wanted)
{
	return expect_bytes(what, got, strlen(got), wanted, strlen(wanted));
}

/* The text sits in one static buffer that the next call overwrites, so use or copy it before
   calling again. SIGALRM is tested before other signals because it is taken to mean that the time
   limit ran out. */
const char *harness_ending(const struct harness_outcome *o)
{
	static char words[256];

	if (o->fault)
		snprintf(words, sizeof words, "ended by a harness fault (%s)", o->report.data);
	else if (o->exited)
		snprintf(words, sizeof words, "exited with status %d", o->status);
	else if (o->signal == SIGALRM)
		snprintf(words, sizeof words, "ran past %d s, and was ended by SIGALRM", child_seconds);
	else if (o->signal != 0)
		snprintf(words, sizeof words, "killed by signal %d (%s)", o->signal, strsignal(o->signal));
	else
		snprintf(words, sizeof words, "ended, neither by exit nor by a signal");
	return words;
}

int harness_expect_returned(const struct harness_outcome *o, const char *report)
{
	int ok;

	if (o->fault) {
		harness_fail("harness fault in the child: %s", o->report.data);
		return 0;
	}
	if (!o->exited || o->status != 0 || !o->returned) {
		harness_fail("the child %s%s, wanted the call to return", harness_ending(o),
			o->exited && o->status == 0 && !o->returned ? " without returning from the body" : "");
		return 0;
	}
	ok = expect_bytes("stdout", o->out.data, o->out.len, "", 0);
	ok &= expect_bytes("stderr", o->err.data, o->err.len, "", 0);
	/* The comparison stands before `&& ok` so that it runs even when stdout or stderr already
	   differed, and every difference gets noted. */
	return expect_bytes("report", o->report.data, o->report.len, report, strlen(report)) && ok;
}

int harness_expect_ended(const struct harness_outcome *o, const char *out, const char *shown)
{
	struct harness_bytes line = {NULL, 0};
	int ok = 1;

	if (o->fault) {
		harness_fail("harness fault in the child: %s", o->report.data);
		return 0;
	}
	/* A wrong ending doesn't stop the check: the output is still compared, since it often shows
	   why the child ended that way. */
	if (o->returned || !o->exited || o->status != 1) {
		harness_fail("the child %s%s, wanted exit status 1", o->returned ? "returned from the call and " : "",
			harness_ending(o));
		ok = 0;
	}
	/* For a program "t" and `shown` "a=b", the expected stderr is "t: failed setting environment
	   variable a=b" and a newline, with nothing before or after it. */
	append(&line, harness_program, strlen(harness_program));
	append(&line, ": failed setting environment variable ", 38);
	append(&line, shown, strlen(shown));
	append(&line, "\n", 1);
	ok &= expect_bytes("stdout", o->out.data, o->out.len, out, strlen(out));
	ok &= expect_bytes("stderr", o->err.data, o->err.len, line.data, line.len);
	free(line.data);
	return ok;
}

const char *harness_getenv(const char *name)
{
	const char *value = getenv(name);

	return value != NULL ? value : "<unset>";
}

/* Call this only in a child, because the mappings are never released. */
void harness_exhaust_address_space(void)
{
	size_t page = (size_t)sysconf(_SC_PAGESIZE);
	/* The first size is a quarter of the address space, 2^62 bytes with 64-bit pointers. Each size
	   is repeated until it fails and then halved, down to one page, so that small gaps are filled
	   too. */
	size_t len = (size_t)1 << (sizeof(void *) * CHAR_BIT - 2);

	while (len >= page)
		if (mmap(NULL, len, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0) == MAP_FAILED)
			len /= 2;
}

const char *harness_out_of_memory_skipped(void)
{
#ifdef HARNESS_ASAN
	return "AddressSanitizer keeps the address space for its shadow memory, so it cannot be exhausted";
#else
	if (RUNNING_ON_VALGRIND)
		return "under valgrind, whose own address-space manager runs out before the program does";
	return NULL;
#endif
}

#define ERRX_MESSAGE "the harness learns the program's name"

static const char *call_errx(const void *arg)
{
	(void)arg;
	errx(1, "%s", ERRX_MESSAGE);
}

/*
 * The program's name as this libc's errx prints it, from errx itself in a
 * child: glibc and musl print argv[0]'s last component, uClibc-ng argv[0] as given.
 */
static void learn_program_name(const char *argv0)
{
	static const char tail[] = ": " ERRX_MESSAGE "\n";
	struct harness_bytes shown = {NULL, 0};
	struct harness_outcome o;
	size_t name_len;

	harness_run(call_errx, NULL, &o);
	/* What precedes the fixed tail is the name. The tail is 40 bytes long, so 43 bytes on stderr
	   leave a name of 3; output no longer than the tail gives 0 and is refused below. */
	name_len = o.err.len >= sizeof tail - 1 ? o.err.len - (sizeof tail - 1) : 0;
	if (!o.fault && o.exited && o.status == 1 && o.out.len == 0 && name_len > 0 &&
	    memcmp(o.err.data + name_len, tail, sizeof tail - 1) == 0 && memchr(o.err.data, '\n', name_len) == NULL) {
		/* The captured stderr, cut off after the name, becomes harness_program and is kept for the
		   life of the process. That is why only the other two buffers are freed, not the whole
		   outcome. */
		o.err.data[name_len] = '\0';
		harness_program = o.err.data;
		free(o.report.data);
		free(o.out.data);
		return;
	}
	show(&shown, o.err.data, o.err.len, 0, 200);
	fprintf(stderr, "%s: harness fault: errx(1, \"%%s\", \"%s\") %s, with %s on stderr, wanted one line ending in \": %s\\n\"\n",
		argv0, ERRX_MESSAGE, harness_ending(&o), shown.data, ERRX_MESSAGE);
	_exit(HARNESS_FAULT);
}

static int usage(const struct harness_case *cases, size_t count, int status)
{
	FILE *to = status == 0 ? stdout : stderr;
	size_t i;

	fprintf(to, "usage: %s [CASE...]   (no CASE: every case)\ncases:", harness_program);
	for (i = 0; i < count; i++)
		fprintf(to, " %s", cases[i].name);
	fputc('\n', to);
	return status;
}

int harness_main(int argc, char **argv, const struct harness_case *cases, size_t count)
{
	/* One flag per case; the extra byte keeps the request above zero, for which calloc may return
	   NULL. */
	char *chosen = calloc(count + 1, 1);
	int passed = 0, failed = 0, skips = 0, all = 1, i;
	size_t c;

	/* This comes first because usage, the error messages and harness_expect_ended all print or
	   compare harness_program. */
	learn_program_name(argv[0]);
	if (chosen == NULL)
		return 1;
	for (i = 1; i < argc; i++) {
		if (strcmp(argv[i], "-h") == 0 || strcmp(argv[i], "--help") == 0) {
			free(chosen);
			return usage(cases, count, 0);
		}
		for (c = 0; c < count && strcmp(argv[i], cases[c].name) != 0; c++)
			;
		/* An unknown word stops the program before any case has run. */
		if (c == count) {
			fprintf(stderr, "%s: %s: %s\n", harness_program, argv[i][0] == '-' ? "unknown option" : "no such case", argv[i]);
			free(chosen);
			return usage(cases, count, 2);
		}
		/* Flags make the cases run in table order, and only once even if a name is given twice. */
		chosen[c] = 1;
		all = 0;
	}
	for (c = 0; c < count; c++) {
		if (!all && !chosen[c])
			continue;
		/* Only the lengths are reset; the buffers are reused by the next case and freed at the
		   end. */
		notes.len = skipped.len = 0;
		cases[c].run(cases[c].arg);
		/* A failure outranks a skip: a case that noted a difference fails even if it also called
		   harness_skip. */
		if (notes.len > 0) {
			printf("FAIL: %s: %s\n", cases[c].name, notes.data);
			failed++;
		} else if (skipped.len > 0) {
			printf("SKIP: %s: %s\n", cases[c].name, skipped.data);
			skips++;
		} else {
			printf("PASS: %s\n", cases[c].name);
			passed++;
		}
		/* Flushing after each case keeps the finished results visible if a later case ends the
		   whole process. */
		fflush(stdout);
	}
	printf("%d passed, %d failed, %d skipped\n", passed, failed, skips);
	free(chosen);
	free(notes.data);
	free(skipped.data);
	return failed > 0;
}
