#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet.
set -euo pipefail

packages=(
    build-essential cmake ninja-build clang libclang-rt-14-dev
    qt6-base-dev qt6-multimedia-dev libgif-dev libfontconfig-dev fonts-wqy-microhei
    libgtest-dev libgmock-dev libbenchmark-dev libssl-dev
    microsocks xvfb xauth python3-xlib openbox pulseaudio pulseaudio-utils
    libqt6sql6-sqlite libqt6sql6-psql postgresql
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
