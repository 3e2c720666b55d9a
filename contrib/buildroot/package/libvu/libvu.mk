################################################################################
#
# libvu
#
################################################################################

# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT

# The version of project() in CMakeLists.txt. libvu has no download site
# yet: its release tarball, libvu-$(LIBVU_VERSION).tar.gz, is what
# scripts/release makes of the release's commit in build/release of a
# checkout of it, byte for byte the release.
LIBVU_VERSION = 1.0.1
LIBVU_SITE = file://$(BR2_EXTERNAL_LIBVU_PATH)/../../build/release
LIBVU_INSTALL_STAGING = YES
LIBVU_LICENSE = MIT
LIBVU_LICENSE_FILES = LICENSES/MIT.txt

$(eval $(cmake-package))
