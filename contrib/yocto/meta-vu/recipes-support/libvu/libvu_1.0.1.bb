# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
SUMMARY = "setenv(3) that ends the process when the variable cannot be set"
DESCRIPTION = "libvu's one routine, vu_esetenv, sets an environment variable \
               or ends the process with exit status 1 and one line on \
               standard error that names the variable."
SECTION = "libs"
LICENSE = "MIT"
LIC_FILES_CHKSUM = "file://LICENSES/MIT.txt;md5=91def33877a1b9fe7a5fcc182b2a49b5"

# libvu has no download site yet: the source is the libvu tree in LIBVU_SRC
# (conf/layer.conf), used in place and never written.
inherit externalsrc
EXTERNALSRC = "${LIBVU_SRC}"
EXTERNALSRC_SYMLINKS = ""
SRC_URI = "file://run-ptest"

inherit cmake ptest

# With ptest, the suite's C programs and their runner: the install component
# tests, in ${libexecdir}/vu/tests, which run-ptest runs.
EXTRA_OECMAKE = "${@bb.utils.contains('PTEST_ENABLED', '1', '-DVU_INSTALL_TESTS=ON', '-DBUILD_TESTING=OFF', d)}"

do_install_ptest() {
	DESTDIR=${D} cmake --install ${B} --component tests
	sed -i 's|@libexecdir@|${libexecdir}|' ${D}${PTEST_PATH}/run-ptest
}

FILES:${PN}-ptest += "${libexecdir}/vu/tests"
# The runner's sh needs grep and dirname.
RDEPENDS:${PN}-ptest += "coreutils grep"
