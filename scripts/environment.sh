# shellcheck shell=bash
# Sourced by the other scripts: moves to the top of the checkout, and gives them the means to
# install Debian packages and to build a preset.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

library_packages=(g++ cmake ninja-build qt6-base-dev qt6-declarative-dev libopencv-core-dev
    zlib1g-dev python3 rawtherapee-data)
test_packages=("${library_packages[@]}" libgtest-dev libbenchmark-dev libimage-exiftool-perl
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models)
clang_packages=(clang libclang-rt-dev llvm)

say() {
    printf '\n== %s\n' "$*"
}

# Installs those of the given packages that are missing. Another system is only told their names.
require_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        say "This is not Debian. Make sure that you have the equivalents of: $*"
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query --show --showformat '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures and builds a preset of CMakePresets.json; further arguments go to `cmake --build`.
build_preset() {
    say "Building in build/$1"
    cmake --preset "$1" >/dev/null
    cmake --build "build/$1" "${@:2}"
}
