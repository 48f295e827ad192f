#!/bin/bash
# Draws the snow-region map (assets/region_map.jpg, 1210 x 632) with GMT.
#
#   make_map.sh OUT.jpg [SCALE]
#
# SCALE 2 draws the same map at twice the resolution (2420 x 1264), for
# screens of device pixel ratio 2; every length is in points, so only the
# pixel density changes.
# Inputs, all in assets/tools/map/: snow_zones.gmt and snow_zone_labels.txt
# (derived from the settlement table by derive_zones.py, see
# make_pictures.sh) and mountain_areas.gmt (drawn by hand).  Country and
# federal-subject outlines come from Debian's gmt-dcw, coastlines from
# gmt-gshhg-low.  GMT's PostScript fonts carry Cyrillic glyphs; the texts are
# written here in UTF-8 and handed to GMT in ISO-8859-5.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "$1")
scale=${2:-1}
data="$here/map"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export GMT_USERDIR="$work" GMT_TMPDIR="$work" GMT_SESSION_NAME=kladomer_map

cyr() { printf '%s' "$1" | iconv -f UTF-8 -t ISO-8859-5; }
cyrfile() { iconv -f UTF-8 -t ISO-8859-5 "$1"; }

# Region colours I..VIII: pale green through blue to violet, more snow darker.
colors=(
  "#eef5d6" "#cfe8b8" "#a3d6b4" "#74c1c1" "#5aa0d0" "#5b79c4" "#6c55ad" "#7b3a8c"
)
loads=(80 120 180 240 320 400 480 560)
roman=(I II III IV V VI VII VIII)
{
  for k in 1 2 3 4 5 6 7 8; do
    echo "$k ${colors[$((k - 1))]} $((k + 1)) ${colors[$((k - 1))]}"
  done
} > zones.cpt

land="#e9e5dc"
sea="#d3e3ef"
# federal subjects in groups of eight (a long -E list overflows a GMT buffer)
mapfile -t subject_groups < <(awk '$1 == "RU" { g = g sep "RU." $2; sep = ","; if (++n % 8 == 0) { print g; g = ""; sep = "" } }
  END { if (g != "") print g }' /usr/share/gmt/dcw/dcw-states.txt)

# Albers conic, standard parallels 52 and 68, centre 100 E; the rectangle
# spans Kaliningrad to Chukotka with room for the legend and the inset.
J="-JB100/60/52/68/12.1i"
R="-R55.572/26.561/196.095/46.188+r"

ru_layers() {   # zone fills, hatching and outlines for the current frame
  gmt coast -ERU+g"${colors[0]}"
  gmt coast -ERU+c
  gmt plot "$data/snow_zones.gmt" -Czones.cpt -G+z
  gmt plot "$data/mountain_areas.gmt" -Gp9+b-+f#3c3c3c+r220 -W0.35p,#555555,4_2:0
  gmt clip -C
  for g in "${subject_groups[@]}"; do gmt coast -E"$g"+p0.25p,#6b6b6b; done
  gmt coast -ERU+p0.9p,#3a3a3a
}

gmt begin map png E$((200 * scale))
  gmt set PS_CHAR_ENCODING ISO-8859-5 FONT_ANNOT_PRIMARY 7p,Helvetica,#555555 \
    MAP_FRAME_PEN 0.6p,#707070 MAP_GRID_PEN_PRIMARY 0.25p,#b9c8d6 \
    MAP_FRAME_TYPE plain PS_MEDIA 12.1ix6.32i MAP_SCALE_HEIGHT 5p \
    FONT_LABEL 7p,Helvetica,#333333 MAP_LABEL_OFFSET 3p MAP_ANNOT_OFFSET 2p

  gmt coast $R $J -S"$sea" -G"$land" -Dl -A3000 -Bxg20 -Byg10 -B+n -X0 -Y0
  gmt coast -N1/0.5p,#9b968c -Dl -A3000
  ru_layers
  gmt coast -W0.3p,#6f8ea8 -Dl -A3000

  # neighbours and seas, in small grey and blue capitals
  {
    echo "32.0 48.6 УКРАИНА"
    echo "68.0 48.5 КАЗАХСТАН"
    echo "103.0 46.3 МОНГОЛИЯ"
    echo "121.0 45.5 КИТАЙ"
    echo "25.8 65.0 ФИНЛЯНДИЯ"
    echo "28.0 53.3 БЕЛАРУСЬ"
  } > countries.txt
  cyrfile countries.txt | gmt text -F+f7p,Helvetica,#8a857c+jCM
  {
    echo "78.0 77.5 Карское море"
    echo "41.0 72.5 Баренцево море"
    echo "120.0 76.5 море Лаптевых"
    echo "165.0 72.5 Восточно-Сибирское море"
    echo "150.5 56.5 Охотское море"
    echo "178.0 58.5 Берингово море"
    echo "134.5 40.0 Японское море"
  } > seas.txt
  cyrfile seas.txt | gmt text -F+f7p,Helvetica-Oblique,#5d82a3+jCM
  echo "100 83.2 $(cyr 'Северный Ледовитый океан')" | gmt text -F+f8p,Helvetica-Oblique,#5d82a3+jCM

  # a few cities for orientation
  {
    echo "37.62 55.75 Москва"
    echo "30.31 59.94 Санкт-Петербург"
    echo "60.60 56.84 Екатеринбург"
    echo "82.92 55.03 Новосибирск"
    echo "104.28 52.29 Иркутск"
    echo "129.73 62.03 Якутск"
    echo "135.07 48.48 Хабаровск"
    echo "131.89 43.12 Владивосток"
  } > cities.txt
  gmt plot cities.txt -Sc3.2p -Gwhite -W0.7p,#222222
  cyrfile cities.txt | gmt text -F+f6.5p,Helvetica,#222222=~1.2p,white+jLM -D4p/0

  # region numbers on the zones
  gmt text "$data/snow_zone_labels.txt" -F+f10p,Helvetica-Bold,#1f1f1f=~1.6p,white+jCM

  # scale bar (true at 60 N), below Mongolia
  gmt basemap -Lx8.55i/0.26i+c60+w1000k+l"$(cyr 'км')"+f \
    --FONT_ANNOT_PRIMARY=7p,Helvetica,#333333 --FONT_LABEL=7p,Helvetica,#333333 \
    --MAP_SCALE_HEIGHT=4p
  gmt basemap -B0

  # title, legend and note, in paper coordinates (inches; 1 inch = 100 pixels)
  P="-R0/12.1/0/6.32 -Jx1i"
  box() {   # x0 y0 x1 y1
    printf '%s %s\n%s %s\n%s %s\n%s %s\n' "$1" "$2" "$3" "$2" "$3" "$4" "$1" "$4" |
      gmt plot $P -Gwhite@8 -W0.5p,#8c8c8c
  }
  box 0.10 5.66 3.30 6.22
  echo "0.22 6.02 $(cyr 'Районы по весу снегового покрова')" |
    gmt text $P -F+f12p,Helvetica-Bold,#1e2a36+jLM
  echo "0.22 5.78 $(cyr 'Российская Федерация, упрощённая схема')" |
    gmt text $P -F+f8p,Helvetica,#44525e+jLM

  box 0.10 0.08 3.42 1.60
  echo "0.22 1.46 $(cyr 'Снеговой район и расчётная нагрузка, кг/м@+2@+')" |
    gmt text $P -F+f8p,Helvetica-Bold,#1e2a36+jLM
  for i in 0 1 2 3 4 5 6 7; do
    awk -v i=$i 'BEGIN { printf "%.3f %.3f\n", 0.22 + int(i / 4) * 1.55, 1.22 - (i % 4) * 0.21 }' > at.txt
    awk '{ printf "%s %s\n%s %s\n%s %s\n%s %s\n", $1, $2-0.085, $1+0.36, $2-0.085, $1+0.36, $2+0.085, $1, $2+0.085 }' at.txt |
      gmt plot $P -G"${colors[$i]}" -W0.4p,#555555
    awk -v t="${roman[$i]}" '{ print $1 + 0.18, $2, t }' at.txt |
      gmt text $P -F+f7p,Helvetica-Bold,#1f1f1f=~1.2p,white+jCM
    awk -v t="$(cyr "${loads[$i]} кг/м@+2@+")" '{ print $1 + 0.46, $2, t }' at.txt |
      gmt text $P -F+f8p,Helvetica,#1f1f1f+jLM
  done
  printf '0.22 0.29\n0.58 0.29\n0.58 0.46\n0.22 0.46\n' |
    gmt plot $P -Gp9+b-+f#3c3c3c+r220 -W0.4p,#555555,4_2:0
  echo "0.68 0.425 $(cyr 'горные и малоизученные районы:')" | gmt text $P -F+f7p,Helvetica,#1f1f1f+jLM
  echo "0.68 0.315 $(cyr 'нагрузку устанавливают по данным наблюдений')" |
    gmt text $P -F+f7p,Helvetica,#1f1f1f+jLM
  echo "0.22 0.165 $(cyr 'Упрощённая схема: район строительства проверяйте по карте свода правил.')" |
    gmt text $P -F+f6.3p,Helvetica-Oblique,#7a2a2a+jLM

  # Sakhalin inset, lower right
  gmt inset begin -DjBR+w1.37i/2.67i+o0.10i/0.10i -F+gwhite+p0.6p,#707070
    gmt coast -R140.4/147.0/45.7/54.5 -JM1.25i -S"$sea" -G"$land" -Dl -A50 -X0.05i -Y0.05i --MAP_FRAME_TYPE=plain
    ru_layers
    gmt text "$data/snow_zone_labels_sakhalin.txt" -F+f8p,Helvetica-Bold,#1f1f1f=~1.4p,white+jCM
    echo "146.8 54.2 $(cyr 'о. Сахалин')" | gmt text -F+f8p,Helvetica-Bold,#1e2a36+jRM
    echo "145.6 50.4 $(cyr 'Охотское')" | gmt text -F+f6.5p,Helvetica-Oblique,#5d82a3+jCM
    echo "145.6 50.0 $(cyr 'море')" | gmt text -F+f6.5p,Helvetica-Oblique,#5d82a3+jCM
  gmt inset end
gmt end

convert map.png -resize "$((1210 * scale))x$((632 * scale))!" -strip +set date:create +set date:modify \
  -quality 90 -sampling-factor 4:4:4 -interlace none "$out"
