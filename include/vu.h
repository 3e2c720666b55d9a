/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/* libvu: vu_esetenv, setenv(3) for programs that cannot go on without the variable. */
#ifndef VU_H
#define VU_H

#if defined(__GNUC__)
#define VU_EXPORT __attribute__((visibility("default")))
#else
#define VU_EXPORT
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
#define VU_NOEXCEPT noexcept
#else
#define VU_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Sets the environment variable `var` to `val` as setenv(3) does, replacing an
 * existing value only when `rewrite` is non-zero. Both strings are borrowed for
 * the call alone. If the variable cannot be set, or either pointer is null, the
 * process ends with status 1 after printing
 * "<program>: failed setting environment variable <var>" on standard error.
 * <program> is libc's, from argv[0], unescaped; all after it is one line of
 * text. The name shows as given up to its first byte that is not printable
 * ASCII or well-formed UTF-8 (RFC 3629), or that is a C0 or C1 control or
 * DEL, or up to its first INT_MAX - 4 bytes; from there on each such byte
 * shows as \xHH, each other character as it is, cut between characters,
 * ending in "...", past about a kilobyte. A call that returns has succeeded.
 */
VU_EXPORT void vu_esetenv(const char *var, const char *val, int rewrite) VU_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
