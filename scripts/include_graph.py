#!/usr/bin/env python3
"""Prints which folders of the program include which, from the #include lines,
and fails when a folder includes one that ARCHITECTURE.md's map of the rooms
does not allow it, or when the folders or the files (a header and its source
counted as one) include each other in a loop.

    scripts/include_graph.py [ROOT]
"""
import re
import sys
from pathlib import Path

FOLDERS = ["app", "startup", "form", "estimate_ui", "controls", "estimate", "print", "calc", "numbers"]
INCLUDE = re.compile(r'^#include "([a-z_]+)/([a-z_0-9]+)\.h"', re.M)


ARROW = re.compile(r"^\s*(.+?)\s+→\s+(.+?)\s*$")


def allowed_edges(root):
    """The map's arrows, "a/, b/  →  c/, d/" (or "nothing of ours"), from the
    first block of ARCHITECTURE.md's "The rooms": folder -> the folders it may
    include."""
    text = (root / "ARCHITECTURE.md").read_text(encoding="utf-8")
    section = text.split("## The rooms", 1)[1]
    block = section.split("```", 2)[1]
    allowed = {}
    for line in block.splitlines():
        arrow = ARROW.match(line)
        if not arrow:
            continue
        sources = [name.strip().rstrip("/") for name in arrow.group(1).split(",")]
        targets = [] if arrow.group(2).strip() == "nothing of ours" else [
            name.strip().rstrip("/") for name in arrow.group(2).split(",")]
        for source in sources:
            allowed.setdefault(source, set()).update(targets)
    return allowed


def loops(edges):
    """Every loop a depth-first walk meets, each as the list of its nodes."""
    state, found = {}, []

    def walk(node, path):
        state[node] = "open"
        path.append(node)
        for target in sorted(edges.get(node, ())):
            if state.get(target) == "open":
                found.append(path[path.index(target):] + [target])
            elif target not in state:
                walk(target, path)
        path.pop()
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            walk(node, [])
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    folder_edges, file_edges = {}, {}
    for folder in FOLDERS:
        for source in sorted((root / folder).glob("*.[ch]*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            unit = f"{folder}/{source.stem}"
            for target_folder, target_name in INCLUDE.findall(source.read_text(encoding="utf-8")):
                target = f"{target_folder}/{target_name}"
                if target != unit:
                    file_edges.setdefault(unit, set()).add(target)
                if target_folder != folder and target_folder in FOLDERS:
                    folder_edges.setdefault(folder, set()).add(target_folder)
    for folder in FOLDERS:
        for target in sorted(folder_edges.get(folder, ()), key=FOLDERS.index):
            print(f"{folder} -> {target}")
    failed = False
    allowed = allowed_edges(root)
    for folder in FOLDERS:
        if folder not in allowed:
            print(f"not on the map: {folder}/ (ARCHITECTURE.md, The rooms)", file=sys.stderr)
            failed = True
            continue
        for target in sorted(folder_edges.get(folder, set()) - allowed[folder], key=FOLDERS.index):
            print(f"not allowed by the map: {folder} -> {target}", file=sys.stderr)
            failed = True
    for loop in loops(folder_edges) + loops(file_edges):
        print("loop: " + " -> ".join(loop), file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
