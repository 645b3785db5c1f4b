# What the scripts share. Sourcing it moves to the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export LC_ALL=C.UTF-8

fail() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

# What the fuzzers need beyond scripts/packages.txt: clang and its sanitizer and fuzzer runtimes.
fuzz_packages=(clang libclang-rt-14-dev)

# The options of every run under the sanitizers, with the caller's own after them so that theirs win.
# - The address sanitizer's runtime in this toolchain watches __tls_get_addr to learn each thread's dynamic TLS
#   blocks, and takes a block that lies 16 bytes past a page boundary for one with a header that this glibc no
#   longer writes; the leak checker then faults at exit on the garbage range it read. Left alone, it scans no
#   dynamic TLS blocks, while every thread's static TLS, stack and registers are still scanned.
# - Leaks of Qt itself, which a long session meets, are not ours to report.
# The test presets in CMakePresets.json carry the same options.
sanitizer_options() {
    export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# install_packages [PACKAGE...]: installs what is missing of scripts/packages.txt and of the packages named.
install_packages() {
    local system package missing=() sudo=()
    system=$(. /etc/os-release 2>/dev/null && echo "${ID:-} ${VERSION_ID:-}") || system=$(uname -s)
    [[ $system == "debian 12" ]] || fail "this script sets up Debian 12, and this system is \"$system\".
Install what matches scripts/packages.txt yourself, then run: cmake --preset release && cmake --build --preset release"

    for package in $(grep -v '^#' scripts/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "run this as root, or install sudo or these packages: ${missing[*]}"
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

cpp_sources() {
    find src tools tests bench -name '*.cpp' -o -name '*.h'
}
