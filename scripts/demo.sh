#!/usr/bin/env bash
# Installs what is missing, builds, and has the example develop a colour chart.
source "$(dirname "$0")/environment.sh"

require_packages "${library_packages[@]}" fonts-dejavu-core
build_preset release

say "Developing a colour chart"
cd build/release
examples/lumarel_example

say "The picture is $PWD/chart.png"
echo "To develop one of your own, see build/release/examples/lumarel_example --help"
