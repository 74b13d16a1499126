#!/usr/bin/env bash
# Installs the Debian packages the viewer and its tests need, skipping what is already there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libpng-dev zlib1g-dev
  qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  # Qt's own dialogs in the window's language
  qt6-translations-l10n
  xvfb xauth x11-utils xdotool imagemagick
  clang libclang-rt-14-dev
  locales
  # the icon files, the checks of the installed files and of the manual page, the .deb
  qt6-svg-dev desktop-file-utils appstream dpkg-dev file groff-base
  # true positions: ERFA for the planets, libnova for Pluto
  liberfa-dev libnova-dev
  # orbit files: SBDB query answers are JSON
  nlohmann-json3-dev
  # the minor-planet population: SIMD with run-time dispatch
  libhwy-dev
  # the small bodies' paths under the planets' pull: GSL's ODE drivers
  libgsl-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale whose decimal separator is "," lets the tests prove that number
# conversion ignores the user's regional settings.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf8$'; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "note: could not generate ru_RU.UTF-8"
fi
