#!/usr/bin/env bash
# Takes pictures of the main window, both pages of the settings dialog and
# the keyboard, for every platform value in every interface language, as
# PNG files in build/test-<platform>/screenshots/, and checks on the linux
# build that every text fits its control. The same pictures are taken by
# the screenshot_tests entry of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
mkdir -p build
for platform in linux windows macos; do
    dir="build/test-$platform"
    cmake --preset "test-$platform" >"$dir.configure.log"
    cmake --build --preset "test-$platform" -j 4 --target screenshot_tests
    ctest --preset "test-$platform" -R '^screenshot_tests$'
    echo "pictures of the $platform behaviour: $dir/screenshots/"
done
