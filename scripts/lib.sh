# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The shell library of scripts/ and test/, sourced by sh or bash. Sourcing it
# defines functions and runs nothing.

# The sourcing script, as its messages name it: its folder and name (scripts/build).
VU_SCRIPT=${0%/*}
VU_SCRIPT=${VU_SCRIPT##*/}/${0##*/}
# expect and check report each thing they hold, and set this when it does not
# hold; a script ends with exit $failed.
failed=0

# fail MESSAGE...: says what failed, and ends the script with status 1.
fail() {
	echo "FAIL: $*"
	exit 1
}

# expect WHAT WANTED GOT: "ok: WHAT: GOT", or a FAIL line with both.
expect() {
	if [ "$2" = "$3" ]; then
		echo "ok: $1: $3"
	else
		printf 'FAIL: %s\n  wanted: %s\n  got:    %s\n' "$1" "$2" "$3"
		failed=1
	fi
}

# check WHAT COMMAND...: "ok: WHAT" if COMMAND succeeds, else a FAIL line and its output.
check() {
	check_what=$1
	shift
	if check_output=$("$@" 2>&1); then
		echo "ok: $check_what"
	else
		echo "FAIL: $check_what"
		[ -z "$check_output" ] || printf '%s\n' "$check_output" | sed 's/^/  /'
		failed=1
	fi
}

# logged FILE COMMAND...: runs COMMAND with its output in FILE, which is shown
# on standard error if it fails; its status.
logged() {
	logged_file=$1
	shift
	"$@" >"$logged_file" 2>&1 && return 0
	logged_status=$?
	sed 's/^/  /' "$logged_file" >&2
	echo "$VU_SCRIPT: failed, status $logged_status: $*" >&2
	return $logged_status
}

# usage_error MESSAGE: MESSAGE and $usage on standard error, and status 2.
usage_error() {
	echo "$VU_SCRIPT: $1" >&2
	echo "$usage" >&2
	exit 2
}

# no_arguments "$@": --help prints $usage; any other argument is an error.
no_arguments() {
	case ${1-} in
	"") ;;
	-h | --help) echo "$usage"; exit 0 ;;
	*) usage_error "unknown argument: $1" ;;
	esac
}

# cached DIR KEY: DIR holds what was built for KEY. If not, DIR.tmp is made
# empty for the build, which cache_done DIR KEY then puts in place, so that a
# build that stopped half-way is never taken for one.
cached() {
	[ "$(cat "$1/key" 2>/dev/null)" = "$2" ] && return 0
	echo "$VU_SCRIPT: building $2" >&2
	rm -rf "$1" "$1.tmp"
	mkdir -p "$1.tmp"
	return 1
}
cache_done() {
	echo "$2" >"$1.tmp/key"
	mv "$1.tmp" "$1"
}

# need_packages PACKAGE...: installs the Debian packages that are missing, as
# root; as anyone else, names them with the command that installs them, and
# stops. It writes to standard error alone, so that a script's output stays its own.
need_packages() {
	need_missing=
	for need_package; do
		dpkg-query -W -f='${db:Status-Status}' "$need_package" 2>/dev/null | grep -qx installed ||
			need_missing="$need_missing $need_package"
	done
	[ -n "$need_missing" ] || return 0
	if [ "$(id -u)" -ne 0 ]; then
		echo "$VU_SCRIPT: missing Debian packages:$need_missing; as root, install them with" >&2
		echo "apt-get update && apt-get install -y --no-install-recommends$need_missing" >&2
		exit 1
	fi
	echo "$VU_SCRIPT: installing$need_missing" >&2
	# Another script's install may hold dpkg's lock: wait for it.
	apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
	# shellcheck disable=SC2086 # a list of package names
	DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $need_missing >&2
}

# project_version DIR: the version of project() in DIR/CMakeLists.txt.
project_version() {
	sed -n 's/^project(vu VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$1/CMakeLists.txt"
}

# run_suite BUILD_DIR [CTEST_OPTION...]: the build's tests, all CPUs at once.
# Every test has a TIMEOUT of its own.
run_suite() {
	run_suite_dir=$1
	shift
	ctest --test-dir "$run_suite_dir" -j "$(nproc)" --output-on-failure --no-tests=error "$@"
}
