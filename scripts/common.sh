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
