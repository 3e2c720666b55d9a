// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
// The failure line under libFuzzer, for any name: src/esetenv.cpp is built into
// this program, whose setenv always fails and whose errx writes the line as
// libc's does (program name, ": ", the message, "\n") into a string, then jumps
// back, so that one process runs every input. Each input, up to its first NUL,
// is a name; each line is held to the contract, and a line that breaks it
// aborts with what it broke.
#include "vu.h"

#include <cerrno>
#include <csetjmp>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <err.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::jmp_buf back;
std::string line;
int status;

const std::string prefix = std::string(program_invocation_short_name) + ": failed setting environment variable ";
// The tail's buffer in the routine, and the room it keeps for the widest a character shows (4 bytes) and "...\0".
constexpr std::size_t kBuffer = 1024;
constexpr std::size_t kCutFrom = kBuffer - 8 + 1;

// The UTF-8 character (RFC 3629) of at most `left` bytes at s: its length, and
// its code in `code`; 0 if no well-formed character starts there.
std::size_t decode(const unsigned char *s, std::size_t left, std::uint32_t &code)
{
	std::size_t len = 0;
	if (s[0] < 0x80) {
		code = s[0];
		return 1;
	}
	if ((s[0] & 0xe0U) == 0xc0U) {
		len = 2;
		code = s[0] & 0x1fU;
	} else if ((s[0] & 0xf0U) == 0xe0U) {
		len = 3;
		code = s[0] & 0x0fU;
	} else if ((s[0] & 0xf8U) == 0xf0U) {
		len = 4;
		code = s[0] & 0x07U;
	} else {
		return 0;
	}
	if (len > left)
		return 0;
	for (std::size_t i = 1; i < len; i++) {
		if ((s[i] & 0xc0U) != 0x80U)
			return 0;
		code = code << 6U | (s[i] & 0x3fU);
	}
	const std::size_t shortest = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
	if (len != shortest || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
		return 0;
	return len;
}

bool is_control(std::uint32_t code)
{
	return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

// The length of the character at s that the line shows as it is, or 0 if its first byte is escaped.
std::size_t text_length(const unsigned char *s, std::size_t left)
{
	std::uint32_t code = 0;
	const std::size_t len = decode(s, left, code);
	return len > 0 && !is_control(code) ? len : 0;
}

std::string hex(const std::string &bytes)
{
	std::string out;
	char two[4];
	for (const char c : bytes) {
		std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
		out += two;
	}
	return out;
}

[[noreturn]] void broken(const char *what, std::size_t at, const std::string &name)
{
	std::fprintf(stderr, "fuzz_failure_line: the line breaks the contract: %s, at byte %zu of the line\n"
		"name (%zu bytes, hex): %s\nline (%zu bytes, hex): %s\n",
		what, at, name.size(), hex(name).c_str(), line.size(), hex(line).c_str());
	std::abort();
}

void check(const std::string &name)
{
	const auto *n = reinterpret_cast<const unsigned char *>(name.data());
	const auto *l = reinterpret_cast<const unsigned char *>(line.data());
	if (status != 1)
		broken("errx was called with a status other than 1", 0, name);
	if (line.find('\n') != line.size() - 1)
		broken("not exactly one newline, at the end", line.find('\n'), name);
	for (std::size_t at = 0, len = 0; at < line.size() - 1; at += len) {
		std::uint32_t code = 0;
		len = decode(l + at, line.size() - 1 - at, code);
		if (len == 0)
			broken("not valid UTF-8", at, name);
		if (is_control(code))
			broken("a C0 or C1 control, or DEL", at, name);
	}
	if (line.compare(0, prefix.size(), prefix) != 0)
		broken("not the program's name and the message", 0, name);

	// The head, up to the first byte to escape, as given; then each character
	// as given or each byte as \xHH, in order, up to the end or to a cut.
	const std::string shown = line.substr(prefix.size(), line.size() - 1 - prefix.size());
	std::size_t head = 0;
	for (std::size_t len = 0; head < name.size(); head += len)
		if ((len = text_length(n + head, name.size() - head)) == 0)
			break;
	if (shown.compare(0, head, name, 0, head) != 0)
		broken("the head differs from the name's", prefix.size(), name);
	std::size_t i = head;
	std::size_t j = head;
	while (i < name.size()) {
		if (j - head >= kCutFrom) {
			if (shown.compare(j, std::string::npos, "...") != 0)
				broken("the tail goes on past the buffer, or is not cut with \"...\"", prefix.size() + j, name);
			break;
		}
		const std::size_t len = text_length(n + i, name.size() - i);
		char escaped[5];
		std::snprintf(escaped, sizeof escaped, "\\x%02x", n[i]);
		const std::string want = len > 0 ? name.substr(i, len) : std::string(escaped);
		if (shown.compare(j, want.size(), want) != 0)
			broken(shown.compare(j, std::string::npos, "...") == 0 ? "the tail is cut early"
				: len > 0 ? "a character of the name not shown as it is" : "a byte not shown as its own \\xHH",
				prefix.size() + j, name);
		i += len > 0 ? len : 1;
		j += want.size();
	}
	if (i == name.size() && j != shown.size())
		broken("more after the whole name", prefix.size() + j, name);
	if (shown.size() > head + kBuffer - 1)
		broken("longer than the head and the tail's buffer", line.size(), name);
}

} // namespace

// Always fails, as setenv does for a name with '=' or without memory.
extern "C" int setenv(const char *var, const char *val, int rewrite) noexcept
{
	(void)var;
	(void)val;
	(void)rewrite;
	errno = EINVAL;
	return -1;
}

// Leaves no object to destroy in the frames that longjmp leaves.
extern "C" void errx(int eval, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	std::va_list again;
	va_copy(again, ap);
	const int len = std::vsnprintf(nullptr, 0, fmt, ap);
	va_end(ap);
	line = program_invocation_short_name;
	line += ": ";
	const std::size_t start = line.size();
	line.resize(start + (len < 0 ? 0 : static_cast<std::size_t>(len)) + 1);
	std::vsnprintf(&line[start], line.size() - start, fmt, again);
	va_end(again);
	line.back() = '\n';
	status = eval;
	std::longjmp(back, 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	const std::string name(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
	line.clear();
	status = -1;
	if (setjmp(back) == 0) {
		vu_esetenv(name.c_str(), "never-shown", 1);
		broken("vu_esetenv returned", 0, name);
	}
	check(name);
	return 0;
}
