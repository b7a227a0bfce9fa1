#!/usr/bin/env python3
"""Fails on calls that are easy to misuse: running a shell, unbounded string copies, unseeded or hidden global
state, and number parsing that cannot report an error. Prints file:line and the safer form for each one."""
import pathlib
import re
import sys

BANNED = {
    "system": "spawn the program with its arguments (posix_spawn), never through a shell",
    "popen": "spawn the program with its arguments (posix_spawn), never through a shell",
    "strcpy": "std::string, or a copy with the destination's size",
    "strcat": "std::string",
    "sprintf": "fmt::format",
    "vsprintf": "fmt::vformat",
    "gets": "std::getline",
    "rand": "a seeded generator (std::mt19937 or the battle's own)",
    "srand": "a seeded generator (std::mt19937 or the battle's own)",
    "atoi": "std::from_chars, which reports failure",
    "atol": "std::from_chars, which reports failure",
    "atoll": "std::from_chars, which reports failure",
    "atof": "std::from_chars, which reports failure",
    "strtok": "std::string_view and find",
    "tmpnam": "mkstemp or mkdtemp",
    "mktemp": "mkstemp or mkdtemp",
    "localtime": "localtime_r",
    "gmtime": "gmtime_r",
}
# A call of a free function: not a member (".name(" or "->name("), not part of a longer name.
CALL = re.compile(r"(?<![\w.>])(?:(?:std)?::)?(" + "|".join(sorted(BANNED)) + r")\s*\(")
STRING = re.compile(r'"(?:\\.|[^"\\])*"' + r"|'(?:\\.|[^'\\])*'")


def code_only(line, in_block):
    """The line without string literals and comments; also whether a block comment is still open."""
    line = STRING.sub('""', line)
    out = []
    i = 0
    while i < len(line):
        if in_block:
            end = line.find("*/", i)
            if end < 0:
                return "".join(out), True
            i, in_block = end + 2, False
        elif line.startswith("//", i):
            break
        elif line.startswith("/*", i):
            in_block = True
            i += 2
        else:
            out.append(line[i])
            i += 1
    return "".join(out), in_block


def main(roots):
    top = pathlib.Path(__file__).resolve().parent.parent
    failures = []
    for root in roots:
        for path in sorted((top / root).rglob("*")):
            if path.suffix not in (".h", ".cpp", ".c", ".hpp") or not path.is_file():
                continue
            in_block = False
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                code, in_block = code_only(line, in_block)
                for match in CALL.finditer(code):
                    name = match.group(1)
                    failures.append(f"{path.relative_to(top)}:{number}: {name}() is banned; instead: {BANNED[name]}")
    for failure in failures:
        print(failure)
    if failures:
        print(f"check_banned: {len(failures)} banned call(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["src", "server"]))
