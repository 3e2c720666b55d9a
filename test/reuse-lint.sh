#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# reuse lint over the project's sources, as copy_sources copies them, so that
# it lints the same files in a checkout and in a release tarball.
# usage: reuse-lint.sh SOURCE_DIR
set -eu
. "$(dirname "$0")/lib.sh"
lint_copy reuse reuse "$@"
reuse --root "$copy" lint
