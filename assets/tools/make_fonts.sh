#!/bin/bash
# Rebuilds the bundled fonts in assets/fonts/ from Debian's font packages,
# cut down to the characters the window can show (Latin, Latin-1, Cyrillic and
# a little punctuation), which keeps the program small and quick to start.
# The same packages give byte-identical files.
set -euo pipefail

fonts=$(cd "$(dirname "$0")/../fonts" && pwd)
packages=(fonttools fonts-liberation fonts-dejavu-core fonts-dejavu-extra fonts-oldstandard)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# Basic Latin, Latin-1 (« » ² ³ ×), Cyrillic, dashes, quotes, ellipsis, №, minus.
unicodes='U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2027,U+2116,U+2212'

subset() {  # source file, bundled name
  pyftsubset "$1" --unicodes="$unicodes" --layout-features='*' --name-IDs='*' \
    --name-languages='*' --notdef-outline --output-file="$fonts/$2"
}

liberation=/usr/share/fonts/truetype/liberation
dejavu=/usr/share/fonts/truetype/dejavu
subset "$liberation/LiberationSans-Regular.ttf" LiberationSans-Regular.ttf
subset "$liberation/LiberationSans-Bold.ttf" LiberationSans-Bold.ttf
subset "$liberation/LiberationSans-BoldItalic.ttf" LiberationSans-BoldItalic.ttf
subset "$dejavu/DejaVuSans.ttf" DejaVuSans.ttf
subset "$dejavu/DejaVuSans-Bold.ttf" DejaVuSans-Bold.ttf
subset "$dejavu/DejaVuSans-BoldOblique.ttf" DejaVuSans-BoldOblique.ttf
subset /usr/share/fonts/truetype/fonts-oldstandard/OldStandard-Italic.ttf OldStandard-Italic.ttf
