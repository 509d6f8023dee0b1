#!/usr/bin/env python3
"""Fails when an #include of the project runs up its floors.

FLOORS below lists the folders low to high; a folder may include its own
floor and the floors below it, and folders that share a floor (the three
companion programs) never include one another. Subfolders belong to their
folder's floor. Within a folder its ui/ files sit on top of its core: a ui/
file may include its own folder, lower cores and lower ui/ files; a core file
never includes a ui/ file. A program's main.cpp sits on top of its own
folder, ui/ included. A file in a folder without a floor fails too, so a new
folder is placed here before it is used.

Every `#include "..."` names its file from the project's root, so the target's
folder is read straight from the text. tests/, bench/ and fuzz/ sit on top of
everything and are not read.

    python3 scripts/check_layers.py [root]     check the tree (default: this one)
    python3 scripts/check_layers.py --self-test
"""
import os
import re
import sys
import tempfile

FLOORS = [
    ["platform"],
    ["glimworth/imaging"],
    ["glimworth/services"],
    ["glimworth/document"],
    ["glimworth/canvas"],
    ["glimworth/dialogs"],
    ["glimworth/wizards"],
    ["glimworth/mainwindow"],
    ["glimworth/shell"],
    ["glimworth/main.cpp"],
    ["glimworthicons", "sortlink", "rebindle"],
]
SCANNED = ["platform", "glimworth", "glimworthicons", "sortlink", "rebindle"]
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

FLOOR_OF = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}


def room(path):
    """The folder a project path belongs to, or None when it has no floor."""
    parts = path.split("/")
    for length in (2, 1):
        folder = "/".join(parts[:length])
        if folder in FLOOR_OF:
            return folder
    return None


def is_program_main(path, folder):
    """The editor's main.cpp is a floor of its own; a companion's sits in its folder."""
    return path == folder + "/main.cpp" or path == folder


def is_ui(path):
    return "ui" in path.split("/")[:-1]


def fault(source, target):
    """Why including target from source runs up, or None when it does not."""
    source_room, target_room = room(source), room(target)
    if source_room is None:
        return "%s has no floor" % source
    if target_room is None:
        return "%s has no floor" % target
    if source_room != target_room and FLOOR_OF[target_room] >= FLOOR_OF[source_room]:
        return "%s includes %s, which is not below it" % (source_room, target_room)
    source_on_top = is_ui(source) or is_program_main(source, source_room)
    if is_ui(target) and not source_on_top:
        return "a core file includes a ui/ file"
    return None


def project_includes(root):
    """(path, line number, included path) of every quoted include in the project."""
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if match:
                            yield path, number, match.group(1)


def check(root, report=print):
    """Reports every upward include, every pair of folders that include each
    other and a count of both; returns the number found."""
    upward = 0
    edges = set()
    for path, number, target in project_includes(root):
        reason = fault(path, target)
        if reason:
            upward += 1
            report('%s:%d: #include "%s": %s' % (path, number, target, reason))
        source_room, target_room = room(path), room(target)
        if source_room and target_room and source_room != target_room:
            edges.add((source_room, target_room))
    mutual = sorted((a, b) for a, b in edges if a < b and (b, a) in edges)
    for a, b in mutual:
        report("%s and %s include each other" % (a, b))
    report("%d upward includes, %d folder pairs that include each other" % (upward, len(mutual)))
    return upward + len(mutual)


def self_test():
    """Runs the check on small made-up trees; returns 0 when it judged each right."""
    cases = [
        # (file, its include, should fail)
        ("glimworth/canvas/a.cpp", "glimworth/document/b.h", False),
        ("glimworth/document/commands/a.cpp", "glimworth/canvas/b.h", True),
        ("glimworth/document/a.cpp", "glimworth/document/ui/b.h", True),
        ("glimworth/mainwindow/a.cpp", "glimworth/canvas/ui/b.h", True),
        ("glimworth/mainwindow/ui/a.cpp", "glimworth/canvas/ui/b.h", False),
        ("glimworth/canvas/ui/a.cpp", "glimworth/mainwindow/ui/b.h", True),
        ("glimworth/shell/ui/a.cpp", "glimworth/shell/b.h", False),
        ("glimworth/main.cpp", "glimworth/shell/ui/b.h", False),
        ("glimworth/shell/a.cpp", "glimworthicons/b.h", True),
        ("sortlink/a.cpp", "rebindle/b.h", True),
        ("glimworthicons/main.cpp", "glimworthicons/ui/b.h", False),
        ("glimworthicons/a.cpp", "glimworthicons/ui/b.h", True),
        ("platform/a.cpp", "glimworth/imaging/b.h", True),
        ("glimworth/widgets/a.cpp", "platform/b.h", True),
    ]
    wrong = 0
    for path, target, should_fail in cases:
        with tempfile.TemporaryDirectory() as root:
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as source:
                source.write('#include <vector>\n#include "%s"\n' % target)
            failed = check(root, report=lambda line: None) > 0
        if failed != should_fail:
            wrong += 1
            print("SELF-TEST: %s including %s was %s" % (path, target, "refused" if failed else "let through"))
    print("self-test: %d of %d cases judged wrong" % (wrong, len(cases)))
    return 1 if wrong else 0


def main(arguments):
    if arguments == ["--self-test"]:
        return self_test()
    root = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    return 1 if check(root) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
