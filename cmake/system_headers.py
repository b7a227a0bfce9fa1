#!/usr/bin/env python3
"""Makes a precompiled header follow the system headers it was built from.

Ninja rebuilds a file when one of its inputs is newer than it. A package that installs or upgrades headers sets their
times from its own build, often long before the tree's precompiled header was made, so Ninja keeps the header, and
clang then refuses it because a file in it has changed. Two steps close that gap:

  record RECORD SOURCE_DIR BINARY_DIR -- COMMAND...
      Runs COMMAND (the compiler, as the target's launcher). After a precompiled header is built, writes the size,
      modification time and change time of every header outside the tree that its dependency file names to RECORD.
  check RECORD STAMP
      Runs before the precompiled header, in every build. When a header in RECORD is gone or differs from what was
      recorded, writes a new STAMP; the precompiled header includes STAMP, so Ninja builds it again, and with it every
      file that uses it. Otherwise STAMP is left alone, and Ninja sees nothing new.

Headers inside the tree are left to Ninja: their times move forward when they are edited, and a change to one of them
must rebuild only the header that includes it.
"""

import hashlib
import os
import subprocess
import sys


def depfile_paths(path):
    """The prerequisites of a make-style dependency file, as the compiler writes it."""
    with open(path, encoding="utf-8", errors="surrogateescape") as file:
        text = file.read().replace("\\\r\n", " ").replace("\\\n", " ")
    words, word, escaped = [], [], False
    for char in text:
        if escaped:
            word.append(char)
            escaped = False
        elif char == "\\":
            escaped = True
        elif char.isspace():
            if word:
                words.append("".join(word))
                word = []
        else:
            word.append(char)
    if word:
        words.append("".join(word))
    words = [word.replace("$$", "$") for word in words]
    # Everything before the word that ends in a colon is a target.
    for index, word in enumerate(words):
        if word.endswith(":"):
            return words[index + 1 :]
    return []


def state(path):
    """What the record keeps of a file: its size and times, or nothing when it is gone."""
    try:
        info = os.stat(path)
    except OSError:
        return "missing"
    return f"{info.st_size} {info.st_mtime_ns} {info.st_ctime_ns}"


def option_value(command, option):
    for index, word in enumerate(command[:-1]):
        if word == option:
            return command[index + 1]
    return None


def record(argv):
    record_path, source_dir, binary_dir, separator, *command = argv
    if separator != "--" or not command:
        sys.exit("system_headers.py record: expected RECORD SOURCE_DIR BINARY_DIR -- COMMAND...")
    result = subprocess.run(command).returncode
    depfile = option_value(command, "-MF")
    if result != 0 or "-emit-pch" not in command or depfile is None:
        return result
    tree = tuple(os.path.join(os.path.realpath(folder), "") for folder in (source_dir, binary_dir))
    headers = sorted({os.path.realpath(path) for path in depfile_paths(depfile)})
    lines = "".join(f"{state(path)}\t{path}\n" for path in headers if not path.startswith(tree))
    os.makedirs(os.path.dirname(record_path) or ".", exist_ok=True)
    written = record_path + ".part"
    with open(written, "w", encoding="utf-8", errors="surrogateescape") as file:
        file.write(lines)
    os.replace(written, record_path)
    return 0


def check(argv):
    record_path, stamp_path = argv
    try:
        with open(record_path, encoding="utf-8", errors="surrogateescape") as file:
            entries = [line.rstrip("\n").split("\t", 1) for line in file if "\t" in line]
    except FileNotFoundError:
        # Not built yet: the header is made in this build, and the record with it.
        entries = None
    if entries is not None:
        now = [(state(path), path) for _, path in entries]
        changed = any(was != seen for (was, _), (seen, _) in zip(entries, now))
    else:
        now, changed = [], False
    if os.path.exists(stamp_path) and not changed:
        return 0
    digest = hashlib.sha256("".join(f"{seen}\t{path}\n" for seen, path in now).encode("utf-8", "surrogateescape"))
    text = f"// The system headers of this precompiled header as they stood when last checked: {digest.hexdigest()}\n"
    try:
        with open(stamp_path, encoding="utf-8") as file:
            if file.read() == text:
                return 0
    except FileNotFoundError:
        pass
    if changed:
        print(f"system headers of {os.path.basename(stamp_path)} changed since it was built; building it again")
    os.makedirs(os.path.dirname(stamp_path) or ".", exist_ok=True)
    with open(stamp_path, "w", encoding="utf-8") as file:
        file.write(text)
    return 0


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("record", "check"):
        sys.exit(__doc__)
    step = record if sys.argv[1] == "record" else check
    sys.exit(step(sys.argv[2:]))


if __name__ == "__main__":
    main()
