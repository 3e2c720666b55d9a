# Sourced by the scripts beside it.
# need_packages PKG...: installs the Debian packages that are missing when run as
# root; otherwise names them and stops.
need_packages() {
	local missing=() p
	for p in "$@"; do
		dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	if [ "$(id -u)" -ne 0 ]; then
		echo "$(basename "$0"): missing Debian packages: ${missing[*]}" >&2
		echo "install them as root with: apt-get install ${missing[*]}" >&2
		exit 1
	fi
	echo "$(basename "$0"): installing ${missing[*]}" >&2
	apt-get update -qq
	DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# need_debian_source PACKAGE DIR: unpacks the upstream sources of a Debian source
# package into DIR, for a library that Debian builds for this machine only. apt
# reads this machine's Debian sources as deb-src, with a state of its own, so the
# system's apt setup is left as it is.
need_debian_source() {
	local package=$1 dir=$2 work list
	[ -f "$dir/CMakeLists.txt" ] && return 0
	work=$(mktemp -d)
	chmod 755 "$work" # apt downloads as its own user
	mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial"
	if [ -f /etc/apt/sources.list.d/debian.sources ]; then
		sed 's/^Types: .*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$work/parts/debian.sources"
	elif [ -f /etc/apt/sources.list ]; then
		sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/parts/debian.list"
	else
		echo "$(basename "$0"): no Debian apt sources to fetch the $package sources from" >&2
		exit 1
	fi
	local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/parts"
		-o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache")
	echo "$(basename "$0"): fetching the Debian sources of $package into $dir" >&2
	"${apt[@]}" update
	(cd "$work" && "${apt[@]}" source --download-only "$package")
	list=("$work/${package}"_*.orig.tar.*)
	mkdir -p "$dir"
	tar -xf "${list[0]}" -C "$dir" --strip-components=1
	rm -rf "$work"
}

# usage_unless_no_arguments USAGE "$@": --help prints USAGE; anything else prints it and exits 2.
usage_unless_no_arguments() {
	local usage=$1
	shift
	[ $# -eq 0 ] && return 0
	case $1 in
	-h | --help) echo "$usage"; exit 0 ;;
	*) echo "$(basename "$0"): unknown argument: $1" >&2; echo "$usage" >&2; exit 2 ;;
	esac
}

BUILD_PACKAGES=(cmake ninja-build g++ g++-powerpc-linux-gnu googletest libbenchmark-dev)
# Google Benchmark for the target, built with it (see CMakePresets.json, preset ppc32).
PPC32_BENCHMARK_SOURCE=build/deps/benchmark
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" qemu-user binutils abigail-tools groff-base pkgconf valgrind clang clang-tidy cppcheck)
