// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include "vu.h"

#include <err.h>
#include <limits.h>
#include <stddef.h>
#include <stdlib.h>

namespace {

bool is_control(char c)
{
	return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

// The name is shown as given up to its first control byte. From there on each
// control byte shows as \xHH, so that the diagnostic stays one line and sends
// no escape sequence to a terminal. That tail is cut, ending in "...", where it
// would outgrow a buffer on the stack: the process may be out of memory.
[[noreturn, gnu::cold, gnu::noinline]] void fail(const char *var)
{
	if (var == nullptr)
		errx(1, "failed setting environment variable %s", "(null)");
	// NOLINTBEGIN(*-pro-bounds-*, *-avoid-c-arrays): the bytes of a C string, into a buffer on the stack
	int head = 0;
	// No test passes a name of 2 GiB, which head < INT_MAX would need to be false.
	while (var[head] != '\0' && !is_control(var[head]) && head < INT_MAX) // GCOVR_EXCL_BR_LINE
		head++;
	if (var[head] == '\0')
		errx(1, "failed setting environment variable %s", var);

	static const char hex[] = "0123456789abcdef";
	const unsigned base = sizeof hex - 1;
	char shown[1024]; // NOLINT(*-magic-numbers)
	size_t n = 0;
	for (const char *c = var + head; *c != '\0'; c++) {
		if (sizeof shown - n < sizeof "\\xHH...") {
			shown[n++] = '.';
			shown[n++] = '.';
			shown[n++] = '.';
			break;
		}
		if (is_control(*c)) {
			shown[n++] = '\\';
			shown[n++] = 'x';
			shown[n++] = hex[static_cast<unsigned char>(*c) / base];
			shown[n++] = hex[static_cast<unsigned char>(*c) % base];
		} else {
			shown[n++] = *c;
		}
	}
	shown[n] = '\0';
	errx(1, "failed setting environment variable %.*s%s", head, var,
	     static_cast<const char *>(shown));
	// NOLINTEND(*-pro-bounds-*, *-avoid-c-arrays)
}

} // namespace

void vu_esetenv(const char *var, const char *val, int rewrite) VU_NOEXCEPT
{
	if (var == nullptr || val == nullptr || setenv(var, val, rewrite) != 0)
		fail(var);
}
