# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The install tree: header, library, CMake package, pkg-config file, man page,
# license. As a subproject whose parent does not ask for it (VU_INSTALL), a
# shared libvu installs its runtime alone, which the parent's programs need.
get_target_property(VU_KIND vu TYPE)
string(REGEX REPLACE "_LIBRARY$" "" VU_KIND "${VU_KIND}")
string(TOLOWER "${VU_KIND}" VU_KIND)
if(NOT VU_INSTALL)
  if(VU_KIND STREQUAL "shared" AND NOT VU_IS_TOP_LEVEL)
    install(TARGETS vu LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_SKIP)
  endif()
  return()
endif()
include(CMakePackageConfigHelpers)

# GNUInstallDirs takes directories relative to the prefix and absolute ones (Nix,
# some distributions). One that lies in the prefix is installed relative to it,
# so that the tree stays relocatable; one outside it is named as it is.
foreach(dir LIBDIR INCLUDEDIR LIBEXECDIR MANDIR DOCDIR)
  file(RELATIVE_PATH relative "${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_FULL_${dir}}")
  if(relative MATCHES "^[.][.](/|$)")
    set(VU_INSTALL_${dir} "${CMAKE_INSTALL_FULL_${dir}}")
  else()
    set(VU_INSTALL_${dir} "${relative}")
  endif()
endforeach()
set(VU_CMAKE_DIR ${VU_INSTALL_LIBDIR}/cmake/vu)

install(TARGETS vu EXPORT vuTargets
  LIBRARY DESTINATION ${VU_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${VU_INSTALL_LIBDIR} COMPONENT dev
  PUBLIC_HEADER DESTINATION ${VU_INSTALL_INCLUDEDIR} COMPONENT dev
  INCLUDES DESTINATION ${VU_INSTALL_INCLUDEDIR})
# Each kind has a targets file of its own, so that a shared and a static
# install share a prefix, as distributions ship libvu.so beside libvu.a;
# vuConfig.cmake chooses between them.
install(EXPORT vuTargets FILE vu-${VU_KIND}-targets.cmake NAMESPACE vu:: DESTINATION ${VU_CMAKE_DIR} COMPONENT dev)

configure_package_config_file(cmake/vuConfig.cmake.in vuConfig.cmake
  INSTALL_DESTINATION ${VU_CMAKE_DIR})
write_basic_package_version_file(vuConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vuConfig.cmake ${PROJECT_BINARY_DIR}/vuConfigVersion.cmake
  DESTINATION ${VU_CMAKE_DIR} COMPONENT dev)

# The .pc file names its prefix, as distributions expect; pkg-config puts
# PKG_CONFIG_SYSROOT_DIR before the paths it prints for a sysroot. A blank in
# a path is escaped, as pkg-config reads it, and its output keeps the escape
# for the shell.
set(VU_PC_PREFIX @vu_pc_prefix@)
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${VU_INSTALL_${dir}}")
    string(REPLACE " " "\\ " VU_PC_${dir} "${VU_INSTALL_${dir}}")
  else()
    set(VU_PC_${dir} "\${prefix}/${VU_INSTALL_${dir}}")
  endif()
endforeach()
# Finished at install time, so that the prefix it names is the one installed
# to, whatever cmake --install --prefix says; in a directory of each install's
# own, since two installs of one build may run at once.
if(IS_ABSOLUTE "${VU_INSTALL_LIBDIR}")
  set(pc_destination "${VU_INSTALL_LIBDIR}/pkgconfig")
else()
  set(pc_destination "\${CMAKE_INSTALL_PREFIX}/${VU_INSTALL_LIBDIR}/pkgconfig")
endif()
configure_file(cmake/vu.pc.in vu.pc.in @ONLY)
install(CODE "
  string(REPLACE \" \" \"\\\\ \" vu_pc_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  string(RANDOM LENGTH 16 vu_pc_dir)
  set(vu_pc_dir \"${PROJECT_BINARY_DIR}/vu.pc.\${vu_pc_dir}\")
  configure_file(\"${PROJECT_BINARY_DIR}/vu.pc.in\" \"\${vu_pc_dir}/vu.pc\" @ONLY)
  file(INSTALL \"\${vu_pc_dir}/vu.pc\" DESTINATION \"${pc_destination}\")
  file(REMOVE_RECURSE \"\${vu_pc_dir}\")" COMPONENT dev)

configure_file(doc/vu_esetenv.3.in vu_esetenv.3 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vu_esetenv.3 DESTINATION ${VU_INSTALL_MANDIR}/man3 COMPONENT dev)
install(FILES LICENSES/MIT.txt DESTINATION ${VU_INSTALL_DOCDIR} RENAME LICENSE COMPONENT runtime)
