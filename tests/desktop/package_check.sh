#!/usr/bin/env bash
# Checks the Debian package as it would land on a system: unpacks it into a
# scratch root (dpkg -x) and checks that the executable answers --version
# without a display, that the print module lies where the executable looks for
# it, that the menu entry and the metainfo validate and point at each other,
# the executable and the icon, and that the icons are where the icon theme
# looks.
#
#   package_check.sh <kladomer_*.deb>
#   package_check.sh --build <build folder>   makes the package there with cpack first
#   package_check.sh --root <library root> <kladomer_*.deb>
#                      a package for an ARM CPU: its executable runs under
#                      qemu-user, its libraries from the root (scripts/arm-sysroot.sh)
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# How the package's executables run: on this CPU, or under the emulator of the
# package's CPU with the library root given.
emulator=()
if [ "$1" = "--root" ]; then
    library_root=$2
    shift 2
    [ -d "$library_root/usr/lib" ] || fail "no library root: $library_root"
fi

if [ "$1" = "--build" ]; then
    (cd "$2" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) \
        || { cat "$work/cpack.log"; fail "cpack"; }
    deb=$(echo "$work"/out/*.deb)
else
    deb=$1
fi
[ -f "$deb" ] || fail "no package: $deb"
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kladomer ] || fail "package name: $(field Package)"
version=$(field Version)
# dpkg-shlibdeps found the Qt libraries, Print Support through the print
# module alone; the platform plugins and the translations are named by hand.
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends: $(field Recommends)"

root=$work/root
dpkg -x "$deb" "$root"

# The executable, run from the scratch root without any display.
program=$root/usr/bin/kladomer
[ -x "$program" ] || fail "no executable usr/bin/kladomer"
if [ -n "${library_root:-}" ]; then
    machine=$(readelf -h "$program" | sed -n 's/^ *Machine: *//p')
    case "$(field Architecture)/$machine" in
        arm64/AArch64) emulator=(qemu-aarch64-static -L "$library_root") ;;
        armhf/ARM) emulator=(qemu-arm-static -L "$library_root") ;;
        *) fail "package for $(field Architecture), executable for $machine" ;;
    esac
fi
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${emulator[@]}" "$program" --version) \
    || fail "--version exits with $?"
[ "$out" = "Кладомер $version" ] || fail "--version says: $out"
env -u DISPLAY -u WAYLAND_DISPLAY "${emulator[@]}" "$program" --help \
    | grep -q '^Использование: kladomer' || fail "--help"

# The print module, loaded on the first print from a folder relative to the
# executable's: the executable names that path and file, and every library the
# module needs is on this system.
modules=$(cd "$root" && find . -name libkladomer_print.so -printf '%P\n')
[ "$(wc -w <<<"$modules")" -eq 1 ] || fail "not one print module: $modules"
module_dir=$(dirname "$root/$modules")
[[ "$modules" == usr/lib*/kladomer/libkladomer_print.so ]] || fail "print module at $modules"
from_program=$(realpath --relative-to="$root/usr/bin" "$module_dir")
for name in "$from_program" libkladomer_print.so; do
    grep -qaF "$name" "$program" || fail "the executable does not name $name"
done
readelf --dynamic "$root/$modules" | grep -q 'NEEDED.*libQt6PrintSupport' \
    || fail "the print module does not link Print Support"
# The dynamic loader lists what the module loads, as ldd does; for another
# CPU, its own loader from the library root under the emulator.
loader=()
if [ ${#emulator[@]} -gt 0 ]; then
    interpreter=$(readelf --program-headers "$program" | sed -n 's/.*interpreter: \(.*\)]$/\1/p')
    loader=("${emulator[@]}" "$library_root$interpreter")
fi
libraries=$("${loader[@]:-ldd}" ${loader[@]:+--list} "$root/$modules") \
    || fail "the print module's libraries cannot be listed"
grep -q 'libQt6PrintSupport.so.6 => /' <<<"$libraries" || fail "no Print Support in $libraries"
missing=$(grep 'not found' <<<"$libraries" || true)
[ -z "$missing" ] || fail "the print module lacks $missing"

# The Excel module beside it, loaded the same way on the first export: it links
# libxlsxwriter, the executable does not, and the package depends on it.
xlsx=$module_dir/libkladomer_xlsx.so
[ -f "$xlsx" ] || fail "no Excel module beside the print module"
grep -qaF libkladomer_xlsx.so "$program" || fail "the executable does not name libkladomer_xlsx.so"
readelf --dynamic "$xlsx" | grep -q 'NEEDED.*libxlsxwriter' \
    || fail "the Excel module does not link libxlsxwriter"
! readelf --dynamic "$program" | grep -q 'NEEDED.*libxlsxwriter' \
    || fail "the executable links libxlsxwriter, which every start would load"
[[ "$depends" == *libxlsxwriter* ]] || fail "Depends lacks libxlsxwriter: $depends"
missing=$("${loader[@]:-ldd}" ${loader[@]:+--list} "$xlsx" | grep 'not found' || true)
[ -z "$missing" ] || fail "the Excel module lacks $missing"

# The menu entry.
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one menu entry: ${entries[*]}"
entry=${entries[0]}
desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Name)" = "Кладомер" ] || fail "Name=$(value Name)"
exec_line=$(value Exec)
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not in usr/bin"
[ "${exec_line#* }" = "%f" ] || fail "Exec=$exec_line does not take the file opened"
icon=$(value Icon)
app_id=$(basename "$entry" .desktop)

# The metainfo: it validates and launches this menu entry.
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo for $app_id"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"

# The job files' type: declared, and the menu entry opens it.
mime=$root/usr/share/mime/packages/$app_id.xml
[ -f "$mime" ] || fail "no MIME type file for $app_id"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[ "$type" = application/x-kladomer-job ] || fail "MIME type $type"
grep -q '<glob pattern="\*.kladomer"/>' "$mime" || fail "no *.kladomer glob"
[[ ";$(value MimeType)" == *";$type;"* ]] || fail "MimeType=$(value MimeType) lacks $type"

# The icons, one per size in the hicolor theme, and the scalable one.
hicolor=$root/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    png=$hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no icon ${size}x${size}/apps/$icon.png"
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] \
        || fail "$png is $(identify -format '%m %wx%h' "$png")"
done
svg=$hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no icon scalable/apps/$icon.svg"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "$svg is not an SVG picture"
echo "package $(basename "$deb") checked: version $version, $app_id, icon $icon"
