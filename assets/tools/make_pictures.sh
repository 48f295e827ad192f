#!/bin/bash
# Regenerates every picture in assets/ from the scripts beside this one.
#
#   assets/tools/make_pictures.sh [map] [background] [about] [glyph] [icon]
#
# With no arguments all five are made.  The background, the about picture and
# the map come in two sizes each: the window's own and a double-size one
# (NAME@2x.jpg) for screens of device pixel ratio above 1, drawn from the same
# source at twice the resolution.  map@2x, background@2x or about@2x makes
# only the double-size one.  Debian packages that are missing are
# installed with apt-get (through sudo when not root).  The same inputs give
# byte-identical files: fixed seeds, fixed thread counts, and no metadata or
# timestamps in the outputs.
#
# The map's zones are derived from the settlement table
# ../shared/data/snow_regions_points.csv beside the repository (or the file
# named by SNOW_POINTS); without it the committed outlines in
# assets/tools/map/ are used as they are.
set -euo pipefail

tools=$(cd "$(dirname "$0")" && pwd)
assets=$(dirname "$tools")
repo=$(dirname "$assets")
points=${SNOW_POINTS:-$repo/../shared/data/snow_regions_points.csv}

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(map background about glyph icon)
want() { local t; for t in "${targets[@]}"; do [ "$t" = "$1" ] && return 0; done; return 1; }
wants() { want "$1" || want "$1@2x"; }   # either size

# ---------------------------------------------------------------- packages
packages=(imagemagick python3 python3-numpy)
wants map && packages+=(gmt gmt-dcw gmt-gshhg-low ghostscript)
{ wants background || wants about; } && packages+=(blender)
want icon && packages+=(librsvg2-bin)
"$repo/scripts/install-packages.sh" "${packages[@]}"

export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1 LC_ALL=C.UTF-8 TZ=UTC SOURCE_DATE_EPOCH=0
py=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

jpeg() {   # src dst WxH: resample, strip all metadata, write a baseline JPEG
  convert "$1" -colorspace sRGB -filter Lanczos -resize "$3!" -strip \
    +set date:create +set date:modify -quality 90 -sampling-factor 2x2 \
    -interlace none "$2"
}

# ---------------------------------------------------------------- map
if want map; then
  if [ -f "$points" ]; then
    echo "make_pictures: deriving snow-region zones from $points" >&2
    (
      cd "$work"
      export GMT_USERDIR="$work" GMT_TMPDIR="$work"
      gmt coast -ERU -M > russia.txt
      gmt grdmask russia.txt -R19/192/40/83 -I0.1 -N0/1/1 -Grussia.nc
      gmt grd2xyz russia.nc -bo3f > russia.bin
      "$py" "$tools/derive_zones.py" "$points" russia.bin "$tools/map"
    )
  else
    echo "make_pictures: $points not found, using the committed zone outlines" >&2
  fi
  echo "make_pictures: drawing the map" >&2
  "$tools/make_map.sh" "$assets/region_map.jpg" 1
fi
if wants map; then
  echo "make_pictures: drawing the double-size map" >&2
  "$tools/make_map.sh" "$assets/region_map@2x.jpg" 2
fi

# ---------------------------------------------------------------- renders
render() {   # mode out.png scale samples
  blender -b --factory-startup -noaudio --python "$tools/scene.py" -- "$@" \
    > "$work/blender.log" 2>&1 || { tail -40 "$work/blender.log" >&2; exit 1; }
}
if want background; then
  echo "make_pictures: rendering the background (Blender, Cycles on the CPU)" >&2
  render background "$work/background.png" 1.5 24
  jpeg "$work/background.png" "$assets/background.jpg" 1072x680
fi
if wants background; then
  # Twice the frame, rendered at its own size with more samples in place of
  # the supersampling, which would cost four times the window's render.
  echo "make_pictures: rendering the double-size background" >&2
  render background "$work/background@2x.png" 2 40
  jpeg "$work/background@2x.png" "$assets/background@2x.jpg" 2144x1360
fi
if want about; then
  echo "make_pictures: rendering the about picture" >&2
  render about "$work/about.png" 3 32
  jpeg "$work/about.png" "$assets/about.jpg" 105x160
fi
if wants about; then
  echo "make_pictures: rendering the double-size about picture" >&2
  render about "$work/about@2x.png" 6 32
  jpeg "$work/about@2x.png" "$assets/about@2x.jpg" 210x320
fi

# ---------------------------------------------------------------- glyph
if want glyph; then
  echo "make_pictures: drawing the glyph" >&2
  "$py" "$tools/make_glyph.py" "$assets/info.png" 20
  "$py" "$tools/make_glyph.py" "$assets/info@2x.png" 40
fi

# ---------------------------------------------------------------- icon
if want icon; then
  echo "make_pictures: drawing the icon" >&2
  mkdir -p "$assets/icons"
  "$py" "$tools/make_icon.py" full "$assets/icons/kladomer.svg"
  # The small sizes have their own drawings on whole pixels; the larger ones
  # are the scalable drawing rasterised.
  for size in 16 22 24; do
    "$py" "$tools/make_icon.py" small "$size" "$work/icon_$size.svg"
    rsvg-convert "$work/icon_$size.svg" -o "$assets/icons/kladomer_$size.png"
  done
  for size in 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$assets/icons/kladomer.svg" \
      -o "$assets/icons/kladomer_$size.png"
  done
fi

echo "make_pictures: done" >&2
