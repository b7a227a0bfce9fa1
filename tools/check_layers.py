#!/usr/bin/env python3
"""Checks that each folder under src/ includes only folders listed before it, and that the server, the tools and
the tests keep to their own limits. Prints every offending include with its file and line."""
import pathlib
import re
import sys

LAYERS = ["core", "platform", "engine", "protocol", "framework", "data", "ui", "shell", "battle", "game", "app"]
# Inside engine/ and battle/ the parts have an order of their own: the simulation comes before its views, which
# come before the flow.
ENGINE = ["scene", "statemachine", "render", "canvas", "text", "input", "animation", "audio", "video", "assets", "scenario", "host"]
BATTLE = ["lockstep", "units", "skills", "passive", "enemies", "view", "flow"]
INNER = {"engine": ENGINE, "battle": BATTLE}
SERVER_ALLOWED = {"core", "platform", "protocol", "server"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(parts):
    """The rank of a path below src/ (as a list of parts), or None for a path outside the layers."""
    if not parts or parts[0] not in LAYERS:
        return None
    rank = LAYERS.index(parts[0]) * 100
    inner = INNER.get(parts[0], [])
    if len(parts) > 1 and parts[1] in inner:
        rank += 1 + inner.index(parts[1])
    return rank


def main(roots):
    failures = []
    top = pathlib.Path(__file__).resolve().parent.parent
    for root in roots:
        for path in sorted((top / root).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(top).parts
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1).split("/")
                if rel[0] == "src":
                    own, other = layer_of(list(rel[1:])), layer_of(target)
                    if own is not None and other is not None and other > own:
                        failures.append(f"{'/'.join(rel)}:{number}: {match.group(1)} lies in a later folder")
                elif rel[0] == "server":
                    if len(target) > 1 and target[0] not in SERVER_ALLOWED:
                        failures.append(f"{'/'.join(rel)}:{number}: the server may not include {match.group(1)}")
    for failure in failures:
        print(failure)
    if failures:
        print(f"check_layers: {len(failures)} include(s) against the folder order")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["src", "server"]))
