# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# Sourced by the tests beside it.
# expect STATUS STDOUT STDERR PROGRAM...: runs PROGRAM and fails the test unless it
# exits with STATUS and writes exactly the line STDOUT on standard output and the
# line STDERR on standard error ("": nothing at all).
expect() {
	want_status=$1
	lines "$2" >"$AUTOPKGTEST_TMP/want-stdout"
	lines "$3" >"$AUTOPKGTEST_TMP/want-stderr"
	shift 3
	name=${1##*/} status=0
	"$@" >"$AUTOPKGTEST_TMP/stdout" 2>"$AUTOPKGTEST_TMP/stderr" || status=$?
	ok=yes
	[ "$status" -eq "$want_status" ] || { echo "$name: exit status $status, wanted $want_status" >&2; ok=no; }
	for stream in stdout stderr; do
		cmp -s "$AUTOPKGTEST_TMP/want-$stream" "$AUTOPKGTEST_TMP/$stream" && continue
		echo "$name: $stream holds:" >&2
		show "$AUTOPKGTEST_TMP/$stream"
		echo "wanted:" >&2
		show "$AUTOPKGTEST_TMP/want-$stream"
		ok=no
	done
	[ $ok = yes ] || exit 1
	echo "ok: $name: exit status $status, $(wc -c <"$AUTOPKGTEST_TMP/stdout") bytes on stdout, $(wc -c <"$AUTOPKGTEST_TMP/stderr") on stderr, as wanted"
}

lines() { [ -z "$1" ] || printf '%s\n' "$1"; }
show() { if [ -s "$1" ]; then sed 's/^/  /' "$1"; else echo "  (nothing)"; fi >&2; }
