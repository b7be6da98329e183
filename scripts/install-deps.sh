#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing NightHush need.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git clang clang-format
    libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev libstb-dev libx11-dev
    libgl1-mesa-dri libglx-mesa0 fonts-dejavu-core
    nlohmann-json3-dev libsndfile1-dev libebur128-dev libcli11-dev libsystemd-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick sox xdg-utils
    help2man desktop-file-utils appstream dbus playerctl lintian
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
