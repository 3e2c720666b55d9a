# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The install tree: header, library, CMake package, pkg-config file, man page.
include(CMakePackageConfigHelpers)

set(VU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vu)

install(TARGETS vu EXPORT vuTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(EXPORT vuTargets NAMESPACE vu:: DESTINATION ${VU_CMAKE_DIR} COMPONENT dev)

configure_package_config_file(cmake/vuConfig.cmake.in vuConfig.cmake
  INSTALL_DESTINATION ${VU_CMAKE_DIR})
write_basic_package_version_file(vuConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vuConfig.cmake ${PROJECT_BINARY_DIR}/vuConfigVersion.cmake
  DESTINATION ${VU_CMAKE_DIR} COMPONENT dev)

# By default the .pc file finds the prefix from its own place, so the tree may be
# installed anywhere; a system package names its prefix, so that pkg-config can
# drop the system's own directories from what it prints.
if(VU_RELOCATABLE_PC)
  file(RELATIVE_PATH VU_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" VU_PC_PREFIX "\${pcfiledir}/${VU_PC_PREFIX}")
else()
  set(VU_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
endif()
configure_file(cmake/vu.pc.in vu.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vu.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

install(FILES doc/vu_esetenv.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT dev)
