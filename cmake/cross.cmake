# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# A target of cmake/targets.txt, built with Debian's cross toolchain for its
# triplet, whose programs run under the row's emulator. VU_TARGET names the
# row by its arch (e.g. powerpc).
include(${CMAKE_CURRENT_LIST_DIR}/target.cmake)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VU_TARGET)
vu_target_row(arch "${VU_TARGET}" target)
if(NOT target_arch OR target_emulator STREQUAL "-")
  vu_cross_targets(arches)
  list(JOIN arches ", " arches)
  message(FATAL_ERROR "VU_TARGET=\"${VU_TARGET}\" names no cross target of cmake/targets.txt; "
    "set it to one of ${arches}, e.g. VU_TARGET=powerpc cmake --preset cross")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${target_processor})
set(CMAKE_C_COMPILER ${target_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${target_triplet}-g++)
# A toolchain that a script builds into build/ (scripts/builders/musl-powerpc,
# scripts/builders/uclibc-powerpc) has its
# sysroot there: the row names it from the project's root.
get_filename_component(VU_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
separate_arguments(target_emulator UNIX_COMMAND "${target_emulator}")
string(CONFIGURE "${target_emulator}" CMAKE_CROSSCOMPILING_EMULATOR @ONLY)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${target_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT target_flags STREQUAL "-")
  set(CMAKE_C_FLAGS_INIT "${target_flags}")
  set(CMAKE_CXX_FLAGS_INIT "${target_flags}")
endif()
# Debian has no C++ runtime for musl or uClibc-ng: the suite's C++ part
# (VU_CXX_TESTS, CMakeLists.txt) is left out, as in the musl preset.
if(target_triplet MATCHES "-(musl|muslsf|uclibc)$")
  set(VU_CXX_TESTS OFF)
endif()
