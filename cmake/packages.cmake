# Debian packages (libvu1 at run time, libvu-dev to build against it) and a tarball of the whole tree.
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME vu)
set(CPACK_PACKAGE_VENDOR "libvu developers")
set(CPACK_PACKAGE_CONTACT "libvu developers <libvu@example.org>")
set(CPACK_PACKAGE_FILE_NAME vu-${PROJECT_VERSION}-${VU_ARCH})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VU_ARCH})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvu${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# setenv and errx date from the first glibc of each architecture: GLIBC_2.2.5 on amd64, older on powerpc.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libc6 (>= 2.2.5)")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "vu_esetenv sets an environment variable through setenv
 and, when that fails, ends the process with status 1 and a one-line diagnostic.")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvu-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "libvu${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION "The header, the CMake package, the pkg-config file and the
 manual page for building against libvu.")

include(CPack)
