#!/usr/bin/env bash
# Uses Lumarel in each of the ways that a host can: installed, through pkg-config, and as a
# subfolder with a database of its own.
source "$(dirname "$0")/../../scripts/environment.sh"
project=$PWD
export LC_ALL=C.UTF-8

require_packages "${library_packages[@]}" pkgconf
build_preset release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_refusal <part of the message> <command>...
expect_refusal() {
    local output
    output=$("${@:2}" 2>&1) && fail "${*:2} succeeded"
    [[ $(tr -s ' \n' ' ' <<<"$output") == *"$1"* ]] || fail "${*:2} said: $output"
}

say "The example, against an installed copy that has been moved"
cmake --install "$project/build/release" --prefix installed >/dev/null
mv installed moved
cp -r "$project/examples" .
cmake -G Ninja -S examples -B example -DCMAKE_PREFIX_PATH="$work/moved" >/dev/null
cmake --build example
example/lumarel_example
example/lumarel_example --help >/dev/null
example/lumarel_example chart.png "Canon EOS R5" Monochrome
(($(od -An -tu1 -j24 -N1 developed.png) == 16)) || fail "developed.png does not have 16 bits"
expect_refusal 'no camera "Canon 0"' example/lumarel_example chart.png "Canon 0" Vivid refused.png
expect_refusal 'Cannot read' example/lumarel_example missing.png "Nikon Z 6" Vivid refused.png
[[ ! -e refused.png ]] || fail "a refusal has left a file"

say "The code in the README, with pkg-config and C++17"
sed -n '/^```cpp$/,/^```$/{/^```/!p}' "$project/README.md" >readme.cpp
echo 'int main() { return &develop == nullptr; }' >>readme.cpp
read -ra flags < <(PKG_CONFIG_PATH=$(echo moved/lib*/pkgconfig) pkg-config --cflags --libs lumarel)
g++ -std=c++17 -w readme.cpp "${flags[@]}" -o readme
LD_LIBRARY_PATH=$(echo moved/lib*) ./readme

say "Configurations without a database"
configure_host() {
    cmake -G Ninja -S "$project/tests/package/host" -B host -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@"
}
database="$work/my profiles"
mkdir "$database"
expect_refusal "holds no DCP file" configure_host -DLUMAREL_DCP_DIR="$database"
expect_refusal "is not a folder" configure_host -DLUMAREL_PROFILE_DIR="$work/missing"
expect_refusal "holds no profile" configure_host -DLUMAREL_PROFILE_DIR="$database"

say "As a subfolder, with Lumarel's DNG types posing as a host's SDK"
odd='Maker/A & B (é, +1)/100% <#1>.gz'
mkdir -p "$(dirname "$database/$odd")"
printf one >"$database/$odd"
printf two >"$database/old.gz"
configure_host -DLUMAREL_DNG_SDK_INCLUDE_DIR="$project/src/lumarel/platform/dng" >/dev/null
host_command=$(grep '"command".*host/main.cpp' host/compile_commands.json)
[[ $host_command == *-DLUMAREL_HOST_DNG_SDK* && ! $host_command =~ -W|-ffp|-fvisibility|\+\+20 ]] ||
    fail "the host is compiled with $host_command"

expect_database() {
    cmake --build host >build.log || fail "$(cat build.log)"
    host/host | sort | diff <(printf ':/profiles/%s\n' "$@") -
}
expect_database "$odd one" "old.gz two"
printf new >"$database/$odd"
touch -d 2001-01-01 "$database/$odd"
expect_database "$odd new" "old.gz two"
mv "$database/old.gz" "$database/renamed.gz"
expect_database "$odd new" "renamed.gz two"
