/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/* HARNESS_ASAN is defined when AddressSanitizer instruments the build, with GCC or Clang. */
#ifndef HARNESS_ASAN_H
#define HARNESS_ASAN_H

#if defined(__SANITIZE_ADDRESS__)
#define HARNESS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HARNESS_ASAN 1
#endif
#endif

#endif
