#!/usr/bin/env bash
# The Windows build's tests under Wine (`make test-windows`), in a Wine prefix
# of their own in a scratch folder, on a private virtual X server:
#
# 1. every test executable the Windows build makes (the core's, and those of
#    the controls, the panels, the window, the estimate and the pixel
#    references) on Qt's offscreen platform, one process per executable;
# 2. the real kladomer.exe from the shipped folder on Qt's windows platform:
#    its first frame, then the lumber calculator opened with a click, a worked
#    example typed and pressed, and the estimate copied; the clipboard must
#    hold the same figures as on Linux. Then a second start with a job file,
#    which hands it to the running window and ends. Screenshots land in the
#    build folder;
# 3. the installer run silently (/S): the program installed, its shortcut and
#    its entry among the installed programs and the job files' type there, a
#    job file opened through that type by the installed program, then
#    uninstalled without a trace but the user's own data.
#
#   tests/windows/run.sh <Windows build dir> <Windows libraries' prefix>
#
# Qt's messages do not reach stderr under Wine, so each step is judged by exit
# codes, windows and files; every Wine run has a time limit, since a program
# that cannot find its platform plugin waits for ever instead of failing.
set -euo pipefail

root_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
prefix=$(cd "$2" && pwd -P)
# shellcheck source=SCRIPTDIR/../e2e/e2e_common.sh
. "$root_dir/tests/e2e/e2e_common.sh"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
shipped=$build/ship/kladomer-$version
installer=$build/kladomer-$version-setup.exe
[ -f "$shipped/kladomer.exe" ] && [ -f "$installer" ] || fail "nothing shipped in $build (make windows)"
# Its manifest, embedded as a resource, declares per-monitor DPI awareness.
grep -qa '<dpiAwareness[^>]*>PerMonitorV2' "$shipped/kladomer.exe" ||
    fail "kladomer.exe declares no per-monitor DPI awareness in its manifest"

begin_scratch
export WINEPREFIX=$workdir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The tests find Qt's libraries and the compiler's runtime on the path.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:$prefix/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
start_xvfb 1366x768
start_window_manager
echo "== a Wine prefix of its own"
timeout 300 wineboot -i >"$workdir/wineboot.log" 2>&1 || fail "wineboot failed"
timeout 120 wineserver -w || true

# A Windows path under Wine's Z: drive, which is the Unix root.
winpath() { echo "Z:${1//\//\\}"; }

failed=()
# Run a test executable whole; a list of cases to leave out may follow.
run_test() {   # name [gtest filter]
    local name=$1 filter=${2:-*} began=$SECONDS
    echo "== $name"
    if (cd "$build/tests" && QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$(winpath "$prefix/plugins")" \
        timeout 900 wine "./$name.exe" --gtest_brief=1 --gtest_filter="$filter"); then
        echo "== $name passed in $((SECONDS - began)) s"
    else
        echo "== $name FAILED (exit $?) in $((SECONDS - began)) s"
        failed+=("$name")
    fi
}

for executable in "$build"/tests/*.exe; do
    name=$(basename "$executable" .exe)
    case $name in
        # A Windows program under Wine cannot start the host's programs that
        # read a PDF, a CSV or a workbook back (pdftotext, pdfinfo, pdffonts,
        # python3): those cases run on Linux.
        estimate_test)
            run_test "$name" "-*PdfSavedThroughTheFileDialog*:\
EstimateTest.CsvOpensInASpreadsheetWithTheRightColumns:EstimateTest.ThePreviewBreaksPagesWhereThePdfDoes:\
EstimateTest.TheExcelWorkbookHoldsTheListsNumbersInAnyLocale:\
EstimateTest.AWallsMortarIsMixedFromBagsThroughTheList:\
EstimateTest.AFoundationsRebarAndFormworkFollowItsSchemeOnTheList" ;;
        # The pixel references, on both of their screens: the same pictures
        # as on Linux, every pixel.
        screens_test)
            run_test "$name"
            KLADOMER_TEST_SCREEN=1366x768 run_test "$name" ;;
        *) run_test "$name" ;;
    esac
done
[ ${#failed[@]} -eq 0 ] || fail "tests failed under Wine: ${failed[*]}"

# The lumber calculator's worked example through the window, as a user works
# it: a click on the choice, the fields typed with Tab between them, Enter
# presses "Расчет", Ctrl+Shift+C copies the estimate. The choice lies 213 px
# left of and 98 px below the middle of the window.
press_lumber_example() {   # screenshot prefix
    local width height
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH height=$HEIGHT
    xdotool mousemove --window "$window" $((width / 2 - 213)) $((height / 2 + 98)) click 1
    sleep 3
    xdotool type --delay 80 "25" && xdotool key Tab && xdotool type --delay 80 "150" &&
        xdotool key Tab && xdotool type --delay 80 "6" && xdotool key Tab Tab Tab Tab Tab &&
        xdotool type --delay 80 "10" && xdotool key Return
    sleep 2
    import -window root "$build/$1_lumber.png" || true
    printf '' | xclip -selection clipboard
    xdotool key ctrl+shift+c
    local copied=""
    for _ in $(seq 1 50); do
        copied=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$copied" ] && break
        sleep 0.2
    done
    echo "$copied" >"$workdir/copied.txt"
    for line in "Количество: 10 шт" "Объем: 0.224 куб. м" "Штук в 1 куб. м: 44.444 шт"; do
        grep -qxF "$line" "$workdir/copied.txt" || fail "the copied estimate lacks '$line': $copied"
    done
}

# Waits until the window shows its picture (more than a handful of colours).
wait_for_frame() {   # screenshot file
    local colours=0
    for _ in $(seq 1 60); do
        sleep 0.5
        import -window root "$1" 2>/dev/null || continue
        colours=$(identify -format '%k' "$1")
        [ "$colours" -gt 64 ] && return 0
    done
    fail "the window paints only $colours colours"
}

echo "== kladomer.exe on the windows platform"
start out.log timeout 600 wine "$shipped/kladomer.exe"
program=$!
wait_for_window
wait_for_frame "$build/windows_start.png"
press_lumber_example windows
echo "== the window drew its start screen and the lumber example's figures are Linux's"

# A second start with a job file hands it to the running window over the named
# pipe and ends; the window keeps that job, its price with it.
cp "$root_dir/tests/e2e/handed_over.kladomer" "$workdir/house.kladomer"
began=$SECONDS
timeout 120 wine "$shipped/kladomer.exe" "$(winpath "$workdir/house.kladomer")" \
    >"$workdir/second.log" 2>&1 || fail "the second start failed ($?)"
kill -0 "$program" 2>/dev/null || fail "the first window ended"
expect_handed_over_job "$WINEPREFIX/drive_c/users"
[ "$(xdotool search --onlyvisible --name '^Кладомер$' | wc -l)" -eq 1 ] || fail "a second window opened"
echo "== a second start handed its job to the window and ended in $((SECONDS - began)) s"
kill "$program" 2>/dev/null || true
timeout 60 wineserver -k || true

echo "== the installer, silently"
timeout 300 wine "$installer" /S || fail "the installer failed"
timeout 120 wineserver -w || true
installed="$WINEPREFIX/drive_c/Program Files/Кладомер"
[ -f "$installed/kladomer.exe" ] || fail "nothing installed in $installed"
shortcut=$(find "$WINEPREFIX/drive_c/ProgramData" -name 'Кладомер.lnk' | head -1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kladomer'
timeout 60 wine reg query "$key" /v DisplayName >"$workdir/reg.log" 2>&1 || fail "no entry among the installed programs"
# A job file opened as the Explorer opens it, through its registered type:
# the installed program starts with it and keeps it.
timeout 60 wine reg query 'HKLM\Software\Classes\.kladomer' /ve >"$workdir/type.log" 2>&1 &&
    grep -q 'Kladomer.Job' "$workdir/type.log" || fail "no file type for .kladomer: $(cat "$workdir/type.log")"
timeout 60 wine reg query 'HKLM\Software\Classes\Kladomer.Job\shell\open\command' /ve \
    >"$workdir/command.log" 2>&1 && grep -qF 'kladomer.exe" "%1"' "$workdir/command.log" ||
    fail "no open command for job files: $(cat "$workdir/command.log")"
rm -f "$kept"
sed 's/Баня у пруда/Дача у леса/' "$workdir/house.kladomer" >"$workdir/cottage.kladomer"
timeout 60 wine start /unix "$workdir/cottage.kladomer" || fail "the job file did not open"
wait_for_window
wait_for_frame "$build/installed_start.png"
wait_for_kept_job "$WINEPREFIX/drive_c/users" 'Дача у леса'
timeout 60 wineserver -k || true
# A remembered price where the program keeps them (QSettings' user folder).
user_home=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
prices="$user_home/AppData/Roaming/kladomer/prices.ini"
mkdir -p "$(dirname "$prices")"
printf '[General]\nprice=1\n' >"$prices"
timeout 300 wine "$installed/uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller copies itself away and runs from there: wait for it.
timeout 120 wineserver -w || true
[ ! -e "$installed" ] || fail "left behind: $(find "$installed" | head)"
[ -z "$(find "$WINEPREFIX/drive_c/ProgramData" -name 'Кладомер.lnk')" ] || fail "the shortcut is left"
if timeout 60 wine reg query "$key" >/dev/null 2>&1; then fail "the entry is left among the installed programs"; fi
for type_key in '.kladomer' 'Kladomer.Job'; do
    if timeout 60 wine reg query "HKLM\\Software\\Classes\\$type_key" >/dev/null 2>&1; then
        fail "the file type $type_key is left"
    fi
done
# The user's own data stays: the kept job and the remembered prices.
grep -q 'Дача у леса' "$kept" || fail "the uninstaller took the kept job"
[ -f "$prices" ] || fail "the uninstaller took the remembered prices"
echo "== installed, a job file opened from its type, and uninstalled"
echo "windows tests passed; screenshots: $build/windows_start.png $build/windows_lumber.png" \
    "$build/installed_start.png"
