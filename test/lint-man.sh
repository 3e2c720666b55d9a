#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Renders manual pages, tables included, with every groff warning on; any warning fails.
# usage: lint-man.sh PAGE...
[ $# -gt 0 ] || { echo "usage: $0 PAGE..." >&2; exit 2; }
warnings=$(groff -t -man -ww -z "$@" 2>&1) || { echo "$warnings"; exit 1; }
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
echo "ok: $* render without a warning"
