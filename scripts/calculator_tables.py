#!/usr/bin/env python3
"""Checks that every calculator has its files and its row in every table that
lists the calculators, as ARCHITECTURE.md's "Adding a calculator" names them.
The calculators are the panels of form/ that derive from CalculatorPanel.
Prints each calculator with what it lacks and fails if anything is missing.

    scripts/calculator_tables.py [ROOT]
"""
import re
import sys
from pathlib import Path


def read(root, path):
    file = root / path
    return file.read_text(encoding="utf-8") if file.exists() else ""


def calculators(root):
    """(name, class) of each panel deriving from CalculatorPanel."""
    found = []
    for header in sorted((root / "form").glob("*_panel.h")):
        derived = re.search(r"class (\w+) : public CalculatorPanel\b", header.read_text("utf-8"))
        if derived:
            found.append((header.stem[: -len("_panel")], derived.group(1)))
    return found


def listed(text, word):
    return re.search(r"(?<![\w-])" + re.escape(word) + r"(?![\w-])", text) is not None


def checks(root, name, cls):
    """Each requirement as (what, met)."""
    driver = read(root, "tests/support/widget_driver.h")
    row = re.search(r"Calculator (k\w+)\{\"" + re.escape(name) + r"\"", driver)
    table = re.search(r"kCalculators\[\] = \{([^}]*)\}", driver)
    estimate = read(root, f"form/{name}_estimate.cpp")
    title = re.search(r'newEstimate\(QStringLiteral\("([^"]+)"\)\)', estimate)
    screens = root / "tests" / "screens"
    yield "calc/%s.h and .cpp in calc/CMakeLists.txt" % name, (
        (root / f"calc/{name}.h").exists() and (root / f"calc/{name}.cpp").exists()
        and listed(read(root, "calc/CMakeLists.txt"), f"{name}.cpp"))
    yield "tests/calc/%s_test.cpp in tests/core_tests.cmake" % name, (
        (root / f"tests/calc/{name}_test.cpp").exists()
        and listed(read(root, "tests/core_tests.cmake"), f"calc/{name}_test"))
    yield "fuzz/%s_fuzz.cpp in KLADOMER_FUZZ_TARGETS (fuzz/CMakeLists.txt)" % name, (
        (root / f"fuzz/{name}_fuzz.cpp").exists()
        and listed(" ".join(re.findall(r"set\(KLADOMER_FUZZ_TARGETS([^)]*)\)",
                                       read(root, "fuzz/CMakeLists.txt"))), name))
    form_list = read(root, "form/CMakeLists.txt")
    yield "form/%s_panel.h/.cpp/.ui and %s_estimate.cpp in form/CMakeLists.txt" % (name, name), all(
        (root / f"form/{file}").exists() and listed(form_list, file)
        for file in (f"{name}_panel.h", f"{name}_panel.cpp", f"{name}_panel.ui",
                     f"{name}_estimate.cpp"))
    yield "a row createPanel<%s> in MainWindow's table (form/main_window.cpp)" % cls, (
        f"createPanel<{cls}>" in read(root, "form/main_window.cpp"))
    yield "a row in kCalculators (tests/support/widget_driver.h)", (
        row is not None and table is not None and listed(table.group(1), row.group(1)))
    yield "tests/form/%s_panel_test.cpp in tests/CMakeLists.txt" % name, (
        (root / f"tests/form/{name}_panel_test.cpp").exists()
        and listed(read(root, "tests/CMakeLists.txt"), f"form/{name}_panel_test.cpp"))
    yield "its pictures, opened and with a result, in tests/screens/", (
        any(screens.glob(f"{name}_opened_*.png")) and any(screens.glob(f"{name}_result_*.png")))
    # The tests with a table of their own beside kCalculators: each names the
    # calculator's row of kCalculators in its rows.
    for test, what in (("controls/accessibility_test.cpp", "the names, descriptions, title, message and "
                        "result it announces"),
                       ("form/keyboard_focus_test.cpp", "its opening by the keyboard"),
                       ("estimate_ui/estimate_test.cpp", "its record's text, its fields' units, its bare "
                        "panel and what it buys"),
                       ("form/screens_test.cpp", "its worked example's picture")):
        yield "rows in tests/%s: %s" % (test, what), (
            row is not None and re.search(r"\b" + row.group(1) + r"\b",
                                          read(root, "tests/" + test)) is not None)
    yield "a row in kOpenings (bench/kladomer_bench.cpp)", (
        re.search(r"\{\"" + re.escape(name) + r"\",", read(root, "bench/kladomer_bench.cpp"))
        is not None)
    yield "its record titled and carrying its quantities (form/%s_estimate.cpp)" % name, (
        title is not None and re.search(r"addQuantity\(|\.quantities\b", estimate) is not None)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = calculators(root)
    if not found:
        print("no calculator panel found under form/", file=sys.stderr)
        return 1
    failed = False
    for name, cls in found:
        missing = [what for what, met in checks(root, name, cls) if not met]
        print(f"{name} ({cls}): " + ("complete" if not missing else "incomplete"))
        for what in missing:
            print(f"missing for {name}: {what}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
