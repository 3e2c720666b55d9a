/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * The GNU triplet of the target that the C compiler builds for, vendor left
 * out, from the compiler's own macros: whatever flags, sysroot or toolchain
 * file a build passes, this is what the code is compiled for.
 * cmake/target.cmake finds the string in the compiled object.
 */
#include <limits.h> /* with glibc and uClibc, their <features.h> */

#if defined(__x86_64__) && !defined(__ILP32__)
#define CPU "x86_64"
#elif defined(__i386__)
#define CPU "i686"
#elif defined(__powerpc64__) && defined(__BIG_ENDIAN__)
#define CPU "powerpc64"
#elif defined(__powerpc64__)
#define CPU "powerpc64le"
#elif defined(__powerpc__) && defined(__BIG_ENDIAN__)
#define CPU "powerpc"
#elif defined(__s390x__)
#define CPU "s390x"
#elif defined(__aarch64__) && !defined(__AARCH64EB__) && !defined(__ILP32__)
#define CPU "aarch64"
#elif defined(__arm__) && !defined(__ARMEB__)
#define CPU "arm"
#elif defined(__riscv) && __riscv_xlen == 64
#define CPU "riscv64"
#else
#define CPU "unknown"
#endif

/* uClibc-ng defines __GLIBC__ too; musl alone defines no macro that names it. */
#if !defined(__linux__) || defined(__BIONIC__)
#define LIBC "unknown"
#elif defined(__UCLIBC__)
#define LIBC "uclibc"
#elif defined(__GLIBC__)
#define LIBC "gnu"
#else
#define LIBC "musl"
#endif

#if defined(__arm__) && defined(__ARM_PCS_VFP)
#define ABI "eabihf"
#elif defined(__arm__)
#define ABI "eabi"
#elif defined(__powerpc__) && !defined(__powerpc64__) && (defined(_SOFT_FLOAT) || defined(__NO_FPRS__))
#define ABI "sf" /* no floating-point registers */
#else
#define ABI ""
#endif

const char vu_target_triplet[] = "vu-target-triplet=" CPU "-linux-" LIBC ABI;
