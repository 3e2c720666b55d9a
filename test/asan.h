/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/* VU_ASAN is defined when AddressSanitizer instruments the build, with GCC or Clang. */
#ifndef VU_TEST_ASAN_H
#define VU_TEST_ASAN_H

#if defined(__SANITIZE_ADDRESS__)
#define VU_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VU_ASAN 1
#endif
#endif

#endif
