# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The tables of targets, cmake/targets.txt, and of the machines that boot
# them, cmake/machines.txt; and the row of the target that this build's C
# compiler builds for.

# The tables and the probe beside this file, named for the functions below,
# which read these names wherever they are called from
# (CMAKE_CURRENT_FUNCTION_LIST_DIR is CMake 3.17's).
set(VU_TARGETS_TABLE "${CMAKE_CURRENT_LIST_DIR}/targets.txt")
set(VU_MACHINES_TABLE "${CMAKE_CURRENT_LIST_DIR}/machines.txt")
set(VU_TARGET_PROBE "${CMAKE_CURRENT_LIST_DIR}/target.c")

# vu_read_table(FILE PREFIX): the table FILE, read: PREFIX_columns, the
# columns that its first row names; PREFIX_rows, the first field of each row;
# and PREFIX_<first field>_<column>, each field.
function(vu_read_table file prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(STRINGS "${file}" rows REGEX "^[^#]")
  set(names "")
  set(keys "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE " *[|] *" ";" fields "${row}")
    string(STRIP "${fields}" fields)
    if(NOT names)
      set(names "${fields}")
      continue()
    endif()
    list(GET fields 0 key)
    list(APPEND keys ${key})
    foreach(name IN LISTS names)
      list(POP_FRONT fields field)
      set(${prefix}_${key}_${name} "${field}" PARENT_SCOPE)
    endforeach()
  endforeach()
  set(${prefix}_columns "${names}" PARENT_SCOPE)
  set(${prefix}_rows "${keys}" PARENT_SCOPE)
endfunction()

# vu_target_row(COLUMN VALUE PREFIX): sets PREFIX_<column> to each field of the
# row whose COLUMN holds VALUE, and PREFIX_columns to the columns' names;
# PREFIX_arch is empty when no row does.
function(vu_target_row column value prefix)
  vu_read_table("${VU_TARGETS_TABLE}" vu_target)
  set(${prefix}_arch "" PARENT_SCOPE)
  set(${prefix}_columns "${vu_target_columns}" PARENT_SCOPE)
  foreach(arch IN LISTS vu_target_rows)
    if(vu_target_${arch}_${column} STREQUAL value)
      foreach(name IN LISTS vu_target_columns)
        set(${prefix}_${name} "${vu_target_${arch}_${name}}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
endfunction()

# vu_cross_targets(OUT): the arch of each row that runs under an emulator.
function(vu_cross_targets out)
  vu_read_table("${VU_TARGETS_TABLE}" vu_target)
  set(arches "")
  foreach(arch IN LISTS vu_target_rows)
    if(NOT vu_target_${arch}_emulator STREQUAL "-")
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

# vu_skipped_test(NAME REASON): a test that CTest reports as skipped, with the
# reason: as every test that cannot run here, it exits 77 after a line
# "skipped: NAME: REASON".
function(vu_skipped_test name reason)
  add_test(NAME ${name} COMMAND sh -c "echo \"skipped: $1: $2\"; exit 77" sh ${name} ${reason})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# Run as a script, for the shell: the columns named on its command line, of
# every row of the table cmake/TABLE.txt, tab-separated, a line a row:
#   cmake -P cmake/target.cmake targets arch toolchain
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.16...4.4)
  set(columns "")
  foreach(i RANGE 4 ${CMAKE_ARGC})
    if(i LESS CMAKE_ARGC)
      list(APPEND columns "${CMAKE_ARGV${i}}")
    endif()
  endforeach()
  if(NOT columns)
    message(FATAL_ERROR "usage: cmake -P cmake/target.cmake TABLE COLUMN...   (of the table cmake/TABLE.txt)")
  endif()
  set(table "${CMAKE_ARGV3}")
  if(NOT EXISTS "${CMAKE_CURRENT_LIST_DIR}/${table}.txt")
    message(FATAL_ERROR "no table cmake/${table}.txt")
  endif()
  vu_read_table("${CMAKE_CURRENT_LIST_DIR}/${table}.txt" vu_table)
  foreach(column IN LISTS columns)
    if(NOT column IN_LIST vu_table_columns)
      message(FATAL_ERROR "cmake/${table}.txt has no column ${column}")
    endif()
  endforeach()
  set(lines "")
  foreach(key IN LISTS vu_table_rows)
    set(line "")
    foreach(column IN LISTS columns)
      string(APPEND line "\t${vu_table_${key}_${column}}")
    endforeach()
    string(SUBSTRING "${line}" 1 -1 line)
    string(APPEND lines "${line}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}")
endif()
