# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# The scripts' shell library, sourced by sh or bash: the checks' (test/lib.sh),
# and what the scripts need beyond them. Sourcing it defines functions and runs
# nothing. bash knows the file it sources; sh, the script, which is in
# scripts/legs/.
# shellcheck disable=SC3028 # bash's, and unset in sh
. "$(dirname "${BASH_SOURCE:-$0}")/../../test/lib.sh"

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
# build that stopped half-way is never taken for one. Runs at the same time
# build it once: DIR.lock is held (on file descriptor 9) from the look to
# cache_done, and the others wait, then find it built.
cached() {
	mkdir -p "$(dirname "$1")"
	exec 9>"$1.lock"
	flock -n 9 || { echo "$VU_SCRIPT: waiting for another run to build $1" >&2; flock 9; }
	if [ "$(cat "$1/key" 2>/dev/null)" = "$2" ]; then
		exec 9>&-
		return 0
	fi
	echo "$VU_SCRIPT: building $2" >&2
	rm -rf "$1" "$1.tmp"
	mkdir -p "$1.tmp"
	return 1
}
cache_done() {
	echo "$2" >"$1.tmp/key"
	mv "$1.tmp" "$1"
	exec 9>&-
}

# cache_root: the directory that keeps what the builders make from fixed
# inputs, for every clone of this user, so that a new clone starts warm:
# VU_CACHE_DIR, an absolute path, or else ${XDG_CACHE_HOME:-$HOME/.cache}/libvu.
# Where that cannot be written (no HOME, or a read-only one), build/cache of the
# tree, which each clone fills anew.
cache_root() {
	case ${VU_CACHE_DIR-} in
	/*) printf '%s\n' "$VU_CACHE_DIR"; return 0 ;;
	?*) echo "$VU_SCRIPT: VU_CACHE_DIR=$VU_CACHE_DIR is no absolute path" >&2; return 1 ;;
	esac
	cache_root_dir=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
	if [ -n "$cache_root_dir" ] && mkdir -p "$cache_root_dir/libvu" 2>/dev/null && [ -w "$cache_root_dir/libvu" ]; then
		printf '%s\n' "$cache_root_dir/libvu"
	else
		echo "$PWD/build/cache"
	fi
}

# cache_entry NAME KEY [LINK]: the cache's entry of NAME for KEY, every input
# of the build, is $cache_entry_dir, named by a hash of KEY, which it holds in
# its file key: a changed input makes another entry and leaves the old one. If
# it is there, LINK (in build/, where the readers look) is made a link to it.
# If not, it returns 1, with $cache_entry_tmp a new empty directory beside it
# for the build, which cache_entry_done then renames into place and links, so
# that an entry is whole or missing. Runs at the same time, of any clone,
# build it once: the entry's lock is held (on file descriptor 7) from the look
# to cache_entry_done, and the others wait, then find it.
cache_entry() {
	cache_entry_dir=$(cache_root) || exit 1
	cache_entry_dir=$cache_entry_dir/$1/$(printf '%s\n' "$2" | sha256sum | cut -c1-16)
	cache_entry_tmp=$cache_entry_dir.tmp cache_entry_link=${3-}
	mkdir -p "${cache_entry_dir%/*}" || exit 1
	exec 7>"$cache_entry_dir.lock"
	flock -n 7 || { echo "$VU_SCRIPT: waiting for another run to build $cache_entry_dir" >&2; flock 7; }
	if [ -d "$cache_entry_dir" ]; then
		exec 7>&-
		[ "$(cat "$cache_entry_dir/key")" = "$2" ] || fail "$cache_entry_dir holds another key than $2" >&2
		echo "$VU_SCRIPT: cached, not built: $2, in $cache_entry_dir" >&2
		cache_link
		return 0
	fi
	echo "$VU_SCRIPT: building $2, for $cache_entry_dir" >&2
	rm -rf "$cache_entry_tmp" && mkdir "$cache_entry_tmp" || exit 1
	return 1
}
cache_entry_done() {
	printf '%s\n' "$1" >"$cache_entry_tmp/key"
	mv -T "$cache_entry_tmp" "$cache_entry_dir"
	exec 7>&-
	cache_link
}
# A directory, not a link, where the link goes is what a tree kept in build/
# before the cache.
cache_link() {
	[ -n "$cache_entry_link" ] || return 0
	mkdir -p "$(dirname "$cache_entry_link")"
	[ -L "$cache_entry_link" ] || rm -rf "$cache_entry_link"
	ln -sfnT "$cache_entry_dir" "$cache_entry_link"
}

# tool_versions COMMAND...: the Debian package of each command's file, and its
# version, a line each: a compiler's part of a cache entry's key.
tool_versions() {
	for tool_version_of; do
		tool_version_package=$(dpkg-query -S "$(readlink -f "$(command -v "$tool_version_of")")" 2>/dev/null | sed -n '1s/: .*//p')
		if [ -z "$tool_version_package" ]; then
			echo "$VU_SCRIPT: no Debian package holds $tool_version_of" >&2
			return 1
		fi
		dpkg-query -W -f='${Package} ${Version}\n' "$tool_version_package"
	done
}

# hold_lock DIR: one run at a time builds in DIR. DIR.lock is held on file
# descriptor 8 until the script ends, and names the run that holds it; a second
# run says which one it waits for, and waits.
hold_lock() {
	mkdir -p "$(dirname "$1")"
	exec 8>>"$1.lock"
	if ! flock -n 8; then
		echo "$VU_SCRIPT: waiting for the other run that builds in $1: $(cat "$1.lock")" >&2
		flock 8
	fi
	echo "$VU_SCRIPT, pid $$" >"$1.lock"
}

# need_packages PACKAGE...: installs the Debian packages that are missing.
need_packages() {
	need_missing=
	for need_package; do
		dpkg-query -W -f='${db:Status-Status}' "$need_package" 2>/dev/null | grep -qx installed ||
			need_missing="$need_missing $need_package"
	done
	[ -n "$need_missing" ] || return 0
	# shellcheck disable=SC2086 # a list of package names
	installed_or_said "Debian packages:$need_missing" install -y --no-install-recommends $need_missing
}

# need_build_depends: debian/control's Build-Depends, as dpkg-checkbuilddeps
# (of dpkg-dev) reads them, from the project's root, installed by apt-get
# build-dep. dpkg-checkbuilddeps fails when any is unmet, and says which.
need_build_depends() {
	need_unmet=$(LC_ALL=C dpkg-checkbuilddeps 2>&1) && return 0
	installed_or_said "Debian's build dependencies, in $PWD: $need_unmet" build-dep -y --no-install-recommends ./
	LC_ALL=C dpkg-checkbuilddeps >&2 || fail "apt-get build-dep left build dependencies unmet"
}

# installed_or_said WHAT APT_GET_ARGUMENT...: as root, apt-get with those
# arguments installs WHAT; as anyone else, the missing WHAT is named with the
# command that installs it, and the script stops. It writes to standard error
# alone, so that a script's output stays its own.
installed_or_said() {
	said_what=$1
	shift
	if [ "$(id -u)" -ne 0 ]; then
		echo "$VU_SCRIPT: missing $said_what; as root, install them with" >&2
		echo "apt-get update && apt-get $*" >&2
		exit 1
	fi
	echo "$VU_SCRIPT: installing $said_what" >&2
	apt_get update -qq >&2
	apt_get -qq "$@" >&2
}

# apt_get ARGUMENT...: apt-get, as root, one at a time among the scripts that
# run at once (flock on dpkg's directory, which apt itself never locks; apt
# would fail at once on the lists' lock), and waiting for anyone else's dpkg.
apt_get() {
	DEBIAN_FRONTEND=noninteractive flock /var/lib/dpkg apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# project_version DIR: the version of project() in DIR/CMakeLists.txt.
project_version() {
	sed -n 's/^project(vu VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$1/CMakeLists.txt"
}

# test_timeout DIR: the seconds after which a test that has not ended fails,
# as DIR/cmake/test-timeout.cmake sets them.
test_timeout() {
	sed -n 's/^set(VU_TEST_TIMEOUT \([0-9][0-9]*\))$/\1/p' "$1/cmake/test-timeout.cmake"
}

# run_suite_recorded BUILD_DIR [CTEST_OPTION...]: run_suite, with each test's
# verdict and output kept in ctest's own dashboard file, for test_results.
run_suite_recorded() {
	run_suite "$@" -T Test --no-compress-output
}

# test_results BUILD_DIR: each test of the build's last run_suite_recorded, a
# line "NAME<tab>VERDICT<tab>SECONDS", from ctest's Testing/<tag>/Test.xml
# (CMake 3.16 and later): passed, failed, timeout, skipped (its
# SKIP_RETURN_CODE) or not-run (a fixture it needs failed), and how long it
# ran. A test that never ended has no line.
test_results() {
	test_results_xml=$1/Testing/$(head -n 1 "$1/Testing/TAG" 2>/dev/null)/Test.xml
	[ -f "$test_results_xml" ] || return 0
	awk '
		function value(line) { sub(/^[ \t]*<Value>/, "", line); sub(/<\/Value>$/, "", line); return line }
		/^[ \t]*<Test Status="/ { split($0, field, "\""); status = field[2]; name = code = completion = ""; seconds = 0 }
		/^[ \t]*<Name>/ && status != "" && name == "" { name = $0; sub(/^[ \t]*<Name>/, "", name); sub(/<\/Name>$/, "", name) }
		/name="Exit Code">$/ { getline; code = value($0) }
		/name="Completion Status">$/ { getline; completion = value($0) }
		/name="Execution Time">$/ { getline; seconds = value($0) }
		/^[ \t]*<\/Test>$/ && status != "" {
			verdict = status
			if (status == "failed" && code == "Timeout") verdict = "timeout"
			if (status == "notrun") verdict = completion ~ /^SKIP_(RETURN_CODE|REGULAR_EXPRESSION)/ ? "skipped" : "not-run"
			print name "\t" verdict "\t" seconds
			status = ""
		}' "$test_results_xml"
}

# passed_elf_check BUILD_DIR: the last run_suite_recorded in BUILD_DIR ran the
# ELF check of the shared object in full, its target's ELF header included,
# and it passed.
passed_elf_check() {
	test_results "$1" | cut -f 1,2 | grep -qx "shared_object_elf$(printf '\t')passed" || fail "the ELF check did not run, or did not pass"
	sed -n '/<Name>shared_object_elf<\/Name>/,/<\/Test>/p' "$1/Testing/$(head -n 1 "$1/Testing/TAG")/Test.xml" |
		grep -q 'ok: machine: ' || fail "the ELF check did not check the target's ELF header"
}
