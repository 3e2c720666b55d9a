#!/bin/sh
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Runs shellcheck over every shell file of the project's sources (as copy_sources
# copies them): those named *.sh and those whose first line runs sh or bash.
# Each sourced file follows what it sources from the folder it lies in.
# usage: lint-shell.sh SOURCE_DIR
set -eu
. "$(dirname "$0")/lib.sh"
lint_copy shellcheck shellcheck "$@"
cd "$copy"
find . -type f ! -path './test/fuzz-corpus/*' | sort | while IFS= read -r file; do
	case $file in
	*.sh) echo "$file" ;;
	*) head -n 1 "$file" | grep -Eq '^#!(/usr/bin/env |/bin/)(ba)?sh( |$)' && echo "$file" ;;
	esac
done >"$copy/.files"
[ -s "$copy/.files" ] || fail "no shell file found in $1"
echo "shellcheck over $(wc -l <"$copy/.files") files"
xargs -d '\n' shellcheck --external-sources --source-path=SCRIPTDIR <"$copy/.files"
