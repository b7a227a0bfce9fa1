#!/usr/bin/env python3
"""Plays the same battles with this machine's zorvan-battle and with another CPU's build, and compares them frame by
frame: the recorded battles of tests/battle/replays with their orders, every stage on auto with the development
fleet, and some of the lanes' stages with a new player's ships, each with a fixed seed. Both devices of a two-player
battle must simulate the same frames, so any difference fails; the report names the first frame whose state hash
differs and the first line of the two state dumps at that frame that differs.

  compare_cpus.py                 # build/release here against build/aarch64 under qemu-aarch64
  compare_cpus.py --stages 20 --fleet-stages 4 --jobs 4
  compare_cpus.py --other OTHER/zorvan-battle --runner ""
"""
import argparse
import concurrent.futures
import csv
import os
import platform
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTENT = os.path.join(ROOT, "content", "battle")
REPLAYS = os.path.join(ROOT, "tests", "battle", "replays")


class Case:
    def __init__(self, label, stage, seed, inputs=None, fleet=None):
        self.label, self.stage, self.seed, self.inputs, self.fleet = label, stage, seed, inputs, fleet


def read_replay(path):
    """The stage, seed and orders of a recorded battle (the frames' hashes are the replay test's business)."""
    stage, seed, inputs, part = None, 0, [], "head"
    with open(path, encoding="utf-8") as file:
        for line in file.read().splitlines():
            if not line or line.startswith("#"):
                continue
            if line in ("inputs", "frames"):
                part = line
            elif part == "inputs":
                inputs.append(line)
            elif part == "head":
                key, _, value = line.partition(" ")
                if key == "stage":
                    stage = value.strip()
                elif key == "seed":
                    seed = int(value)
    if stage is None:
        raise ValueError(f"{path}: no stage")
    return Case(f"{os.path.basename(path)} (stage {stage}, seed {seed})", stage, seed,
                "".join(line + "\n" for line in inputs))


def spread(ids, count):
    return [ids[i * len(ids) // count] for i in range(count)] if 0 < count < len(ids) else ids


def sample_stages(count, fleet, fleet_count):
    """Every stage's scenario in id order, or `count` of them spread evenly over that order, each with a seed of its
    own, with the development fleet; then `fleet_count` of the lanes' stages with a fleet of real ships on the
    content's tables (the sample stages' enemies are not in those tables)."""
    folder = os.path.join(CONTENT, "Battle", "Config")
    ids = sorted((name[:-4] for name in os.listdir(folder) if name.endswith(".xml")), key=lambda id: (len(id), id))
    with open(os.path.join(ROOT, "content", "tables", "Point.csv"), encoding="utf-8") as file:
        points = {row["Id"] for row in csv.DictReader(file)}
    lanes = [id for id in ids if id in points]
    cases = [Case(f"stage {id} on auto, seed {1 + i}", id, 1 + i) for i, id in enumerate(spread(ids, count))]
    return cases + [Case(f"stage {id} on auto, seed {1 + i}, real ships", id, 1 + i, fleet=fleet)
                    for i, id in enumerate(spread(lanes, fleet_count))]


class Side:
    def __init__(self, name, program, runner):
        self.name, self.program, self.runner = name, program, runner

    def run(self, case, work, *options):
        command = self.runner + [self.program, "--content", CONTENT, "--stage", case.stage, "--seed", str(case.seed)]
        if case.inputs is not None:
            inputs = os.path.join(work, "inputs")
            if not os.path.exists(inputs):
                with open(inputs, "w", encoding="utf-8") as file:
                    file.write(case.inputs)
            command += ["--replay", inputs]
        if case.fleet is not None:
            command += ["--fleet", case.fleet, "--tables"]
        return subprocess.run(command + list(options), capture_output=True, text=True, check=False)

    def frames(self, case, work):
        """Each frame's number and state hash, in order, and how the run ended."""
        run = self.run(case, work, "--frame-hashes")
        frames, end = [], ""
        for line in run.stdout.splitlines():
            if line.startswith("frame="):
                number, _, hash = line[len("frame="):].partition(" hash=")
                frames.append((int(number), hash))
            else:
                end = line.split(" x_realtime=")[0]
        if run.returncode != 0:
            end = f"exit {run.returncode}: {run.stderr.strip()[-300:]}"
        return frames, end

    def dump(self, case, work, frame):
        """The readable state after `frame` (the battle stops there, which the program reports as an error)."""
        path = os.path.join(work, f"{self.name}.dump")
        self.run(case, work, "--max-frames", str(frame), "--dump", path)
        try:
            with open(path, encoding="utf-8") as file:
                return file.read().splitlines()
        except OSError:
            return []


def group_of(lines, at):
    """The groups that hold line `at` of a dump, outermost first, each with its place among its like-named
    siblings ("units[0]/unit[3]/status[0]")."""
    path = []  # (indent, name, the counts of the groups directly inside)
    counts = {}
    for line in lines[:at + 1]:
        indent = len(line) - len(line.lstrip(" "))
        while path and path[-1][0] >= indent:
            path.pop()
        if line.endswith(":") and "=" not in line:
            siblings = path[-1][2] if path else counts
            name = line.strip()[:-1]
            path.append((indent, f"{name}[{siblings.get(name, 0)}]", {}))
            siblings[name] = siblings.get(name, 0) + 1
    # The whole dump is one group, "battle".
    return "/".join(name for _, name, _ in path[1:]) or "the battle's own values"


def first_difference(ours, theirs):
    for at in range(max(len(ours), len(theirs))):
        a = ours[at] if at < len(ours) else "(no line)"
        b = theirs[at] if at < len(theirs) else "(no line)"
        if a != b:
            return at, a, b
    return None


def compare(case, native, other):
    with tempfile.TemporaryDirectory(prefix="zorvan-cpus-") as work:
        (ours, our_end), (theirs, their_end) = native.frames(case, work), other.frames(case, work)
        if not ours:
            return False, f"{native.name} played no frame: {our_end}"
        at = next((i for i in range(min(len(ours), len(theirs))) if ours[i] != theirs[i]), None)
        if at is None and len(ours) == len(theirs):
            if our_end == their_end:
                return True, our_end
            return False, f"{native.name} ended with {our_end}, {other.name} with {their_end}"
        if at is None:
            at = min(len(ours), len(theirs))
            frame = (ours if at < len(ours) else theirs)[at][0]
            report = [f"{native.name} played {len(ours)} frames, {other.name} {len(theirs)}; frame {frame} is the "
                      "first that one of them did not play"]
        else:
            frame = ours[at][0]
            report = [f"frame {frame} differs first: {native.name} hash {ours[at][1]}, {other.name} hash "
                      f"{theirs[at][1]}"]
        our_dump, their_dump = native.dump(case, work, frame), other.dump(case, work, frame)
        difference = first_difference(our_dump, their_dump)
        if difference:
            line, a, b = difference
            where = group_of(our_dump, line) if line < len(our_dump) else "the end"
            report.append(f"first differing state line {line + 1} of the dump at frame {frame} (in {where}):")
            report.append(f"  {native.name}: {a.strip()}")
            report.append(f"  {other.name}: {b.strip()}")
        else:
            report.append(f"the state dumps at frame {frame} are the same")
        return False, "\n    ".join(report)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--native", default=os.path.join(ROOT, "build", "release", "bin", "zorvan-battle"),
                        help="this machine's zorvan-battle")
    parser.add_argument("--other", default=os.path.join(ROOT, "build", "aarch64", "bin", "zorvan-battle"),
                        help="the other CPU's zorvan-battle")
    parser.add_argument("--native-name", default=platform.machine())
    parser.add_argument("--other-name", default="aarch64")
    parser.add_argument("--runner", default="qemu-aarch64 -L /usr/aarch64-linux-gnu",
                        help="what runs the other build's program (empty: run it directly)")
    parser.add_argument("--stages", type=int, default=0, help="play this many stages on auto (0: every stage)")
    parser.add_argument("--fleet-stages", type=int, default=12,
                        help="play this many of the lanes' stages with a new player's ships (0: all of them)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    for program in (args.native, args.other):
        if not os.access(program, os.X_OK):
            sys.exit(f"compare_cpus: {program} is missing")
    runner = shlex.split(args.runner)
    if runner and not shutil.which(runner[0]):
        sys.exit(f"compare_cpus: {runner[0]} is missing")

    native = Side(args.native_name, args.native, [])
    other = Side(args.other_name, args.other, runner)
    cases = [read_replay(os.path.join(REPLAYS, name)) for name in sorted(os.listdir(REPLAYS))
             if name.endswith(".replay")]
    if not cases:
        sys.exit(f"compare_cpus: no recorded battle in {REPLAYS}")
    started = time.monotonic()
    passed = failed = 0
    with tempfile.TemporaryDirectory(prefix="zorvan-cpus-") as work:
        # The ships an account starts with, at the level of the first lanes, with their default equipment.
        fleet = os.path.join(work, "fleet.xml")
        with open(fleet, "w", encoding="utf-8") as file:
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "battle", "fresh_fleet.py"), "--level", "11",
                            "--ships", "1,96,165,203,31"], stdout=file, check=True)
        cases += sample_stages(args.stages, fleet, args.fleet_stages)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            runs = [(case, pool.submit(compare, case, native, other)) for case in cases]
            for case, run in runs:
                same, text = run.result()
                print(f"{'same' if same else 'DIFFERS'}  {case.label}: {text}", flush=True)
                passed, failed = passed + same, failed + (not same)
    print(f"compare_cpus: {len(cases)} battles in {time.monotonic() - started:.0f} s")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
