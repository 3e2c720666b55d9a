################################################################################
#
# libvu
#
################################################################################

# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT

# The version of project() in CMakeLists.txt. libvu has no download site
# yet: the source is the libvu tree that holds this BR2_EXTERNAL, a checkout
# or an unpacked release, less its build output.
LIBVU_VERSION = 1.0.1
LIBVU_SITE = $(BR2_EXTERNAL_LIBVU_PATH)/../..
LIBVU_SITE_METHOD = local
LIBVU_OVERRIDE_SRCDIR_RSYNC_EXCLUSIONS = --exclude=/build
LIBVU_INSTALL_STAGING = YES
LIBVU_LICENSE = MIT
LIBVU_LICENSE_FILES = LICENSES/MIT.txt

$(eval $(cmake-package))

# legal-info archives a local package's whole site, with no exclusions of
# the package's own: nor does it take the build output.
libvu-legal-info: RSYNC_VCS_EXCLUSIONS += $(LIBVU_OVERRIDE_SRCDIR_RSYNC_EXCLUSIONS)
