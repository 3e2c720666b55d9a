#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# reuse lint over the project's sources, as copy_sources copies them, so that
# it lints the same files in a checkout and in a release tarball.
# usage: reuse-lint.sh SOURCE_DIR
set -eu
. "$(dirname "$0")/lib.sh"
usage="usage: $VU_SCRIPT SOURCE_DIR"
[ $# -eq 1 ] || usage_error "wants the source directory"
command -v reuse >/dev/null || fail "reuse_lint: reuse not found (Debian package reuse)"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
copy_sources "$1" "$copy"
reuse --root "$copy" lint
