# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The table of targets, cmake/targets.txt, and the row of the target that this
# build's C compiler builds for.

# The table and the probe beside this file, named for the functions below,
# which read these names wherever they are called from
# (CMAKE_CURRENT_FUNCTION_LIST_DIR is CMake 3.17's).
set(VU_TARGETS_TABLE "${CMAKE_CURRENT_LIST_DIR}/targets.txt")
set(VU_TARGET_PROBE "${CMAKE_CURRENT_LIST_DIR}/target.c")

# vu_target_row(COLUMN VALUE PREFIX): sets PREFIX_<column> to each field of the
# row whose COLUMN holds VALUE, the columns named by the table's first row;
# PREFIX_arch is empty when no row does.
function(vu_target_row column value prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VU_TARGETS_TABLE}")
  file(STRINGS "${VU_TARGETS_TABLE}" rows REGEX "^[^#]")
  set(names "")
  set(${prefix}_arch "" PARENT_SCOPE)
  foreach(row IN LISTS rows)
    string(REGEX REPLACE " *[|] *" ";" fields "${row}")
    string(STRIP "${fields}" fields)
    if(NOT names)
      set(names "${fields}")
      list(FIND names ${column} key)
      continue()
    endif()
    list(GET fields ${key} field)
    if(field STREQUAL value)
      foreach(name IN LISTS names)
        list(POP_FRONT fields field)
        set(${prefix}_${name} "${field}" PARENT_SCOPE)
      endforeach()
      set(${prefix}_columns "${names}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${prefix}_columns "${names}" PARENT_SCOPE)
endfunction()

# vu_cross_targets(OUT): the arch of each row that runs under an emulator.
function(vu_cross_targets out)
  file(STRINGS "${VU_TARGETS_TABLE}" rows REGEX "^[^#]")
  list(POP_FRONT rows)
  set(arches "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE " *[|] *" ";" fields "${row}")
    list(GET fields 0 arch)
    vu_target_row(arch "${arch}" target)
    if(NOT target_emulator STREQUAL "-")
      list(APPEND arches ${arch})
    endif()
  endforeach()
  set(${out} "${arches}" PARENT_SCOPE)
endfunction()

# vu_detect_target(PREFIX): the row of the target that the C compiler builds
# for, by the triplet that cmake/target.c reads from the compiler's macros;
# PREFIX_triplet is that triplet even when the table has no row for it.
function(vu_detect_target prefix)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/vu-target)
  try_compile(compiled ${probe} SOURCES "${VU_TARGET_PROBE}"
    COPY_FILE ${probe}/target.a)
  set(triplet "")
  if(compiled)
    file(STRINGS ${probe}/target.a found REGEX "vu-target-triplet=")
    string(REGEX REPLACE ".*vu-target-triplet=([a-z0-9_-]+).*" "\\1" triplet "${found}")
  endif()
  vu_target_row(triplet "${triplet}" row)
  foreach(name IN LISTS row_columns)
    set(${prefix}_${name} "${row_${name}}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_triplet "${triplet}" PARENT_SCOPE)
endfunction()

# vu_skipped_test(NAME REASON): a test that CTest reports as skipped, with the reason.
function(vu_skipped_test name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${name}: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()

# Run as a script, for the shell: the columns named on its command line, of
# every row, tab-separated, a line a row:
#   cmake -P cmake/target.cmake arch toolchain
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.16...4.4)
  set(columns "")
  foreach(i RANGE 3 ${CMAKE_ARGC})
    if(i LESS CMAKE_ARGC)
      list(APPEND columns "${CMAKE_ARGV${i}}")
    endif()
  endforeach()
  if(NOT columns)
    message(FATAL_ERROR "usage: cmake -P cmake/target.cmake COLUMN...")
  endif()
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/targets.txt rows REGEX "^[^#]")
  list(POP_FRONT rows)
  set(table "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE " *[|].*" "" arch "${row}")
    vu_target_row(arch "${arch}" target)
    set(line "")
    foreach(column IN LISTS columns)
      if(NOT column IN_LIST target_columns)
        message(FATAL_ERROR "cmake/targets.txt has no column ${column}")
      endif()
      string(APPEND line "\t${target_${column}}")
    endforeach()
    string(SUBSTRING "${line}" 1 -1 line)
    string(APPEND table "${line}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${table}")
endif()
