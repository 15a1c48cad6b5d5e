#!/usr/bin/env python3
"""Single changes that no test sees.

Draws places at random in the portable sources (src/ without src/backends): a comparison operator, a logical
operator or a small integer literal. Each drawn change is made alone in a scratch copy of the tree, the native
tests are built and run, and the change is reported as killed (a test failed, or it did not build) or survived.

    python3 tools/mutants.py --seed 1 --count 100
    python3 tools/mutants.py --list            # every place that can be drawn
    python3 tools/mutants.py --only 'src/ruler/tray_tip.cpp:17:14:>=->>'   # one change, as the report names it

The scratch copy and its build live in build/mutants (or --work): the worktree itself is never changed.
"""

import argparse
import filecmp
import os
import random
import re
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PORTABLE = ["src/core", "src/ruler", "src/dialog", "src/about", "src/app"]
# What the build reads: the sources and everything the top CMakeLists.txt takes in, the packaging with its
# README and licence included.
COPIED = ["CMakeLists.txt", "CMakePresets.json", "LICENSE", "README.md", "cmake", "packaging", "resources", "src",
          "tests", "tools"]
SMALL = 16  # the largest integer literal that is changed

# A change of each operator: its boundary moved, or its sense turned.
OPERATORS = {
    "<": ["<=", ">="],
    "<=": ["<", ">"],
    ">": [">=", "<="],
    ">=": [">", "<"],
    "==": ["!="],
    "!=": ["=="],
    "&&": ["||"],
    "||": ["&&"],
}


@dataclass(frozen=True)
class Place:
    path: str  # relative to the root
    offset: int
    line: int
    column: int
    text: str

    def Changes(self):
        if self.text in OPERATORS:
            return OPERATORS[self.text]
        digits, suffix = re.fullmatch(r"(\d+)([uUlL]*)", self.text).groups()
        value = int(digits)
        return [f"{value + 1}{suffix}"] + ([f"{value - 1}{suffix}"] if value > 0 else ["-1"])

    def Name(self, change):
        return f"{self.path}:{self.line}:{self.column}:{self.text}->{change}"


def Blanked(source):
    """The source with comments, string and character literals and preprocessor lines turned to spaces, so that
    offsets stay those of the file."""
    out = list(source)
    i = 0
    n = len(source)
    line_start = True

    def Blank(start, end):
        for k in range(start, end):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = source[i]
        if line_start and c == "#":
            end = i
            while end < n and (source[end] != "\n" or source[end - 1] == "\\"):
                end += 1
            Blank(i, end)
            i = end
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if c in " \t":
            i += 1
            continue
        line_start = False
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            Blank(i, end)
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            Blank(i, end)
            i = end
        elif c == "R" and source.startswith('R"', i) and (i == 0 or not IsWordChar(source[i - 1])):
            delimiter = source[i + 2 : source.index("(", i)]
            end = source.index(")" + delimiter + '"', i) + len(delimiter) + 2
            Blank(i, end)
            i = end
        elif c in "\"'" and not (c == "'" and i > 0 and source[i - 1].isalnum()):  # 1'000 is a number
            end = i + 1
            while source[end] != c:
                end += 2 if source[end] == "\\" else 1
            Blank(i, end + 1)
            i = end + 1
        else:
            i += 1
    return "".join(out)


def IsWordChar(c):
    return c.isalnum() or c == "_"


# clang-format sets binary operators between spaces and template brackets without them, which tells a
# comparison from a template argument list.
OPERATOR = re.compile(r"(?<=\s)(<=|>=|==|!=|&&|\|\||<|>)(?=\s)")
NUMBER = re.compile(r"(?<![\w.])(\d[\w.']*)")
PURE = re.compile(r"(\)|\bconst|\boverride)\s*=\s*$")  # "= 0" that makes a function pure is no number


def Places(path):
    source = (ROOT / path).read_text(encoding="utf-8")
    code = Blanked(source)
    found = []
    for match in OPERATOR.finditer(code):
        found.append((match.start(), match.group(1)))
    for match in NUMBER.finditer(code):
        token = match.group(1)
        if PURE.search(code[max(0, match.start() - 20) : match.start()]):
            continue
        if re.fullmatch(r"\d+[uUlL]*", token) and (token == "0" or not token.startswith("0")):
            if int(re.match(r"\d+", token).group()) <= SMALL:
                found.append((match.start(), token))
    places = []
    for offset, text in sorted(found):
        line = source.count("\n", 0, offset) + 1
        column = offset - (source.rfind("\n", 0, offset) + 1) + 1
        places.append(Place(path, offset, line, column, text))
    return places


def PortableFiles():
    return sorted(
        str(p.relative_to(ROOT)) for d in PORTABLE for p in (ROOT / d).iterdir() if p.suffix in (".cpp", ".h")
    )


def AllPlaces():
    return [place for path in PortableFiles() for place in Places(path)]


def Sync(tree):
    """Copies the worktree's files that differ into the scratch tree, leaving the others' times alone so that
    the build stays incremental."""
    for top in COPIED:
        source = ROOT / top
        if source.is_file():
            pairs = [(source, tree / top)]
        else:
            pairs = [(f, tree / f.relative_to(ROOT)) for f in source.rglob("*") if f.is_file()]
        for original, copy in pairs:
            if not copy.exists() or not filecmp.cmp(original, copy, shallow=False):
                copy.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(original, copy)
                os.utime(copy)


def Run(command, cwd, timeout, log):
    try:
        result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    except subprocess.TimeoutExpired as expired:
        log.write((expired.output or b"").decode(errors="replace"))
        return None
    log.write(result.stdout.decode(errors="replace"))
    return result.returncode


def Targets(qt):
    native = ["ortelo_unit_tests", "ortelo_soak_tests"] + (["ortelo_edid_decode_tests"] if shutil.which("edid-decode") else [])
    return native + (["ortelo_qt_tests"] if qt else [])


def Configure(tree, build, qt, log):
    # The linux preset's settings; the Qt program only when its widget tier is asked for. The sanitizer tier
    # runs the same tests with the library's bounds checks on, which catch a change that reads past an array;
    # here they do so without the sanitizers' cost.
    command = ["cmake", "-S", str(tree), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release", "-DORTELO_BENCH=OFF",
               "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS", f"-DORTELO_QT={'ON' if qt else 'OFF'}"]
    if Run(command, tree, 600, log) != 0:
        sys.exit(f"configuring {build} failed: see {log.name}")


def Build(build, args, log):
    command = ["cmake", "--build", str(build), f"-j{args.jobs}", "--target"] + Targets(args.qt)
    return Run(command, build, 900, log) == 0


def Tests(build, args, log):
    # The tests of the program's code, without the real program's end-to-end tier.
    command = ["ctest", "--test-dir", str(build / "tests"), "-LE", "e2e-qt", f"-j{args.jobs}", "--timeout",
               str(args.timeout), "--stop-on-failure", "--output-on-failure"]
    return Run(command, build, args.timeout * 10, log)


def Main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--only", action="append", default=[], help="a change as the report names it")
    parser.add_argument("--list", action="store_true", help="list the places and stop")
    parser.add_argument("--qt", action="store_true", help="build and run the Qt widget tier too")
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--timeout", type=int, default=60, help="seconds for one test")
    parser.add_argument("--work", type=Path, default=ROOT / "build" / "mutants")
    args = parser.parse_args()

    places = AllPlaces()
    if args.list:
        for place in places:
            print(place.Name("|".join(place.Changes())))
        print(f"{len(places)} places in {len(PortableFiles())} files")
        return 0

    if args.only:
        by_name = {(p.path, p.line, p.column, p.text): p for p in places}
        drawn = []
        for name in args.only:
            path, line, column, change = name.split(":", 3)
            original, replacement = change.split("->")
            place = by_name.get((path, int(line), int(column), original))
            if place is None or replacement not in place.Changes():
                sys.exit(f"no such change: {name} (see --list)")
            drawn.append((place, replacement))
    else:
        generator = random.Random(args.seed)
        drawn = [(p, generator.choice(p.Changes())) for p in generator.sample(places, min(args.count, len(places)))]
        # One file's changes in a row: the file is built once more only when the next change is in another.
        drawn.sort(key=lambda change: (change[0].path, change[0].offset))

    args.work = args.work.resolve()
    tree = args.work / "tree"
    build = args.work / ("build-qt" if args.qt else "build")
    args.work.mkdir(parents=True, exist_ok=True)
    log_path = args.work / "last.log"
    with open(log_path, "w") as log:
        Sync(tree)
        Configure(tree, build, args.qt, log)
        if not Build(build, args, log) or Tests(build, args, log) != 0:
            sys.exit(f"the unchanged tree does not pass its tests: see {log_path}")

    results = {"killed": [], "did not build": [], "survived": []}
    started = time.time()
    for index, (place, change) in enumerate(drawn, 1):
        target = tree / place.path
        original = target.read_text(encoding="utf-8")
        mutated = original[: place.offset] + change + original[place.offset + len(place.text) :]
        name = place.Name(change)
        with open(args.work / "mutant.log", "w") as log:
            try:
                target.write_text(mutated, encoding="utf-8")
                if not Build(build, args, log):
                    verdict = "did not build"
                else:
                    verdict = "survived" if Tests(build, args, log) == 0 else "killed"
            finally:
                target.write_text(original, encoding="utf-8")
        results[verdict].append(name)
        print(f"[{index}/{len(drawn)}] {verdict:13} {name}", flush=True)

    total = len(drawn)
    survived = len(results["survived"])
    print(f"\n{total} changes in {time.time() - started:.0f} s: {len(results['killed'])} killed by a test, "
          f"{len(results['did not build'])} did not build, {survived} survived")
    for name in results["survived"]:
        print(f"  survived: {name}")
    print(f"survival: {survived}/{total} = {100.0 * survived / total:.1f}%" if total else "nothing drawn")
    return 0


if __name__ == "__main__":
    sys.exit(Main())
