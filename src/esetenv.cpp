// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include "vu.h"

#include <err.h>
#include <limits.h>
#include <stddef.h>
#include <stdlib.h>

namespace {

// NOLINTBEGIN(*-pro-bounds-*, *-avoid-c-arrays, *-magic-numbers): the bytes of a C string, UTF-8's constants

unsigned byte(const char *c)
{
	return static_cast<unsigned char>(*c);
}

// The length of the character at s if it shows as it is: printable ASCII, or
// UTF-8 as RFC 3629 has it (shortest form, no surrogate, nothing past
// U+10FFFF) but for the C1 controls U+0080 to U+009F. 0 if the byte at s is
// to be escaped. It reads no further than the first byte that is no
// continuation byte, so never past the name's end.
size_t shown_length(const char *s)
{
	const unsigned lead = byte(s);
	if (lead >= 0x20 && lead < 0x7f)
		return 1;
	if (lead < 0xc0 || lead > 0xf4)
		return 0;
	size_t len = 2;
	if (lead >= 0xf0)
		len = 4;
	else if (lead >= 0xe0)
		len = 3;
	unsigned long code = lead & (0x7fU >> len);
	for (size_t i = 1; i < len; i++) {
		if ((byte(s + i) & 0xc0U) != 0x80)
			return 0;
		code = code << 6U | (byte(s + i) & 0x3fU);
	}
	// The least code of each length: a code below it has a shorter form, or for two bytes is a C1 control.
	static const unsigned long least[] = {0, 0, 0xa0, 0x800, 0x10000};
	if (code < least[len] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
		return 0;
	return len;
}

// The name is shown as given up to its first byte to escape, or for INT_MAX - 4
// bytes at most, the precision of errx's int. From there on each such byte
// shows as \xHH, so that the diagnostic stays one line of text and sends no
// control to a terminal. That tail is cut between characters, ending in "...",
// where it would outgrow a buffer on the stack: the process may be out of memory.
[[noreturn, gnu::cold, gnu::noinline]] void fail(const char *var)
{
	if (var == nullptr)
		errx(1, "failed setting environment variable %s", "(null)");
	int head = 0;
	// No test passes a name of 2 GiB, which head < INT_MAX - 4 would need to be false.
	for (size_t len = shown_length(var); len != 0 && head < INT_MAX - 4; len = shown_length(var + head)) // GCOVR_EXCL_BR_LINE
		head += static_cast<int>(len);
	if (var[head] == '\0')
		errx(1, "failed setting environment variable %s", var);

	static const char hex[] = "0123456789abcdef";
	const unsigned base = sizeof hex - 1;
	char shown[1024];
	size_t n = 0;
	for (const char *c = var + head; *c != '\0';) {
		// Room for the widest a character shows, four bytes, and "...".
		if (sizeof shown - n < sizeof "\\xHH...") {
			shown[n++] = '.';
			shown[n++] = '.';
			shown[n++] = '.';
			break;
		}
		size_t len = shown_length(c);
		if (len == 0) {
			shown[n++] = '\\';
			shown[n++] = 'x';
			shown[n++] = hex[byte(c) / base];
			shown[n++] = hex[byte(c) % base];
			c++;
		}
		for (; len > 0; len--)
			shown[n++] = *c++;
	}
	shown[n] = '\0';
	errx(1, "failed setting environment variable %.*s%s", head, var,
	     static_cast<const char *>(shown));
}

// NOLINTEND(*-pro-bounds-*, *-avoid-c-arrays, *-magic-numbers)

} // namespace

void vu_esetenv(const char *var, const char *val, int rewrite) VU_NOEXCEPT
{
	if (var == nullptr || val == nullptr || setenv(var, val, rewrite) != 0)
		fail(var);
}
