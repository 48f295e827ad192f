#!/bin/bash
# Rebuilds the bundled fonts in assets/fonts/ from Debian's font packages,
# cut down to the characters the window can show (Latin, Latin-1, Cyrillic and
# a little punctuation), which keeps the program small and quick to start.
# The same packages give byte-identical files.
set -euo pipefail

fonts=$(cd "$(dirname "$0")/../fonts" && pwd)
"$(dirname "$0")/../../scripts/install-packages.sh" \
  fonttools fonts-liberation fonts-dejavu-core fonts-dejavu-extra fonts-oldstandard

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
