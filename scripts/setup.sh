#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (build), for
# building and testing (test) or for the benchmarks (bench).
# Runs apt-get as root, or through sudo when not root.
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libwxgtk3.2-dev libpcre2-dev fonts-sil-doulos)
test_packages=(googletest libgtest-dev xvfb xauth xdotool clang libclang-rt-14-dev)
# GUI tests that choose several files in GTK's file chooser.
test_packages+=(libgtk-3-dev)
# GUI tests under a real window manager, and pictures of the windows.
test_packages+=(openbox imagemagick)
bench_packages=(gawk coreutils)
# The search benchmark: a display for the result page, timing and arithmetic.
bench_packages+=(xvfb xauth time bc)

case "${1:-build}" in
    build) wanted=("${build_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
    bench) wanted=("${build_packages[@]}" "${bench_packages[@]}") ;;
    *) echo "usage: $0 [build|test|bench]" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
