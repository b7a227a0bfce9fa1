#!/usr/bin/env python3
"""The road from an empty profile to a won battle (faults/road.journey) while the server misbehaves at one request,
a round per request number N: `fail` refuses request N (a call with "unavailable", a download with 503), `cut` does
its work and drops the answer half way, `kill` does its work, holds the answer and kills the client meanwhile, and
then starts the client again on the same profile. Every round must reach the won battle's result with the same
ships and items on the client as on the server. A round also tells whether the player saw an error popup or the
game asked again; a fault that shows neither is printed as "silent".

    faults.py ZORVAN_SERVER ZORVAN_DRIVE CONTENT_FOLDER [--kinds fail,cut,kill] [--requests 1,7,40-60,11-456/25]
                                                      [--calls] [--all] [--jobs J] [--rounds fail:5,kill:c3]
                                                      [--road ROAD]

With --all each kind runs N = 1, 2, 3, ... until a round's road no longer reaches request N; --calls counts the
calls alone, downloads left out. --road plays another road of the same kind, which ends with `server state`: the
gacha's (faults/gacha.journey) draws a ship from an empty profile, the shop's (faults/shop.journey) buys the
monthly pass for real money and then goods for coins, the presents' (faults/presents.journey) receives the present
box all at once, the missions' (faults/missions.journey) the missions all at once, the expedition's
(faults/expedition.journey) starts an expedition, the expedition collection's (faults/expedition-complete.journey)
starts one, lets its time pass and collects it, the equipment's (faults/equipment.journey) upgrades a piece and breaks
another down, the reinforcement's (faults/reinforcement.journey) raises a ship's node, the grants'
(faults/grants.journey) opens one present, receives one mission, raises a skill, reloads a shop, revives a ship on a
sortie and reads a story that pays, and the tutorial's (faults/tutorial.journey) plays the first-play tutorial's
guided draw and missions from its second phase.
ZORVAN_KEEP_FAULTS=1 keeps every round's logs.
"""
import argparse
import concurrent.futures
import os
import pathlib
import random
import re
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = pathlib.Path(__file__).resolve().parent
ROAD = HERE / "faults" / "road.journey"
# The road's rules that answer an error popup.
POPUP_RULE = re.compile(r'^rule \d+: when (label "(Retry|確認|OK)"|text "通信に失敗しました")', re.M)


class Server:
    """A local server of its own for one round, on a loopback address picked at random (the client dials 50051)."""

    def __init__(self, program, content, folder):
        self.folder = folder
        self.log = open(folder / "server.log", "w")
        for _ in range(6):
            host = f"127.{random.randint(1, 254)}.{random.randint(0, 255)}.{random.randint(1, 254)}"
            self.process = subprocess.Popen(
                [program, "--data", str(folder / "server"), "--content", content, "--host", host, "--port", "50051",
                 "--content-port", "0", "--write-settings", str(folder / "settings.xml"), "--test-control",
                 "--new-accounts-finished", "--control-port", "0"], stdout=subprocess.PIPE, stderr=self.log, text=True)
            self.control = None
            for line in self.process.stdout:
                match = re.search(r"test control http://[^:]+:(\d+)", line)
                if match:
                    self.control = int(match.group(1))
                if "settings written to" in line:
                    break
            if self.control and self.process.poll() is None:
                return
            self.process.wait()
        raise SystemExit("faults: the server did not start; see " + str(folder / "server.log"))

    def ask(self, path, **query):
        text = "&".join(f"{key}={value}" for key, value in query.items())
        url = f"http://127.0.0.1:{self.control}/{path}" + (f"?{text}" if text else "")
        with urllib.request.urlopen(urllib.request.Request(url, method="POST"), timeout=30) as answer:
            return answer.read().decode()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)
        self.log.close()


def drive(args, server, folder, name, on_poll=None):
    """Plays the road once; returns the exit status and the output."""
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with open(folder / f"{name}.log", "w") as log:
        process = subprocess.Popen(
            [args.drive, "--settings", str(folder / "settings.xml"), "--control-port", str(server.control),
             "--profile", str(folder / "profile"), "--tolerate-errors", str(args.road)],
            stdout=log, stderr=subprocess.STDOUT, env=env, cwd=folder)
        end = time.monotonic() + 400
        while process.poll() is None:
            if time.monotonic() > end:
                process.kill()
                break
            if on_poll and on_poll(process):
                on_poll = None
            time.sleep(0.01)
        status = process.wait()
    return status, (folder / f"{name}.log").read_text(errors="replace")


def play_round(args, kind, number, calls_only=False):
    label = f"c{number}" if calls_only else str(number)
    folder = pathlib.Path(tempfile.mkdtemp(prefix=f"zorvan-faults-{kind}-{label}-"))
    server = Server(args.server, args.content, folder)
    result = {"kind": kind, "n": label, "folder": folder}
    try:
        if number > 0:
            extra = {"only": "calls"} if calls_only else {}
            server.ask("fault", nth=number, kind={"fail": "fail", "cut": "cut", "kill": "hold"}[kind], **extra)
        killed = []

        def kill_when_held(process):
            if server.ask("fault/nth").startswith("held "):
                process.kill()
                killed.append(True)
                return True
            return False

        status, output = drive(args, server, folder, "client", kill_when_held if kind == "kill" else None)
        state = server.ask("fault/nth") if number > 0 else "none"
        server.ask("faults/clear")
        if killed:
            status, again = drive(args, server, folder, "client-again")
            output += again
        heard = server.ask("heard/list").splitlines()
        (folder / "heard.txt").write_text("\n".join(heard) + "\n")
        result.update(status=status, state=state, requests=len(heard), killed=bool(killed),
                      popups=len(POPUP_RULE.findall(output)),
                      errors=sorted(set(re.findall(r"^logged: (.*)$", output, re.M))))
        target = state.split(" ", 1)[1] if " " in state else ""
        result["target"] = target
        # The same request asked for again after the failed one: the game retried (or the player did).
        positions = [i for i, name in enumerate(heard) if not calls_only or not name.startswith(("GET ", "HEAD "))]
        later = heard[positions[number - 1] + 1:] if 0 < number <= len(positions) else []
        result["retried"] = bool(target) and any(name.endswith(" " + target) or name == target for name in later)
        result["passed"] = status == 0 and "state:" in output
        if not result["passed"]:
            result["tail"] = "\n".join(output.splitlines()[-25:])
    finally:
        server.stop()
        if result.get("passed") and not os.environ.get("ZORVAN_KEEP_FAULTS"):
            subprocess.run(["rm", "-rf", str(folder)], check=False)
    return result


def request_numbers(text):
    """"1,7,40", with ranges "457-508" and every kth of a range "11-456/25"."""
    numbers = []
    for part in filter(None, text.split(",")):
        span, _, step = part.partition("/")
        first, _, last = span.partition("-")
        numbers += range(int(first), int(last or first) + 1, int(step or 1))
    return sorted(set(numbers))


def describe(result):
    if result["state"] == "waiting":
        return f"{result['kind']} {result['n']}: not reached ({result['requests']} requests)"
    how = "error shown" if result["popups"] else "retried" if result["retried"] else "silent"
    if result["kind"] == "kill":
        how = "killed and started again"
    verdict = "ok" if result["passed"] else "FAILED (logs in " + str(result["folder"]) + ")"
    return f"{result['kind']} {result['n']} {result['target']}: {how}, {verdict}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("server")
    parser.add_argument("drive")
    parser.add_argument("content")
    parser.add_argument("--kinds", default="fail,cut,kill")
    parser.add_argument("--requests", default="")
    parser.add_argument("--calls", action="store_true", help="the request numbers count calls alone")
    parser.add_argument("--rounds", default="", help="KIND:N pairs, cN for the nth call, in place of the others")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--road", default=str(ROAD), help="another road of rules, relative to this folder")
    args = parser.parse_args()
    args.road = str(HERE / args.road) if not os.path.isabs(args.road) else args.road
    args.server, args.drive, args.content = (os.path.abspath(p) for p in (args.server, args.drive, args.content))
    kinds = args.kinds.split(",")
    started = time.monotonic()

    total = 0
    if not args.rounds:
        clean = play_round(args, "clean", 0)
        if not clean["passed"]:
            print(clean.get("tail", ""))
            raise SystemExit("faults: the road fails with no fault at all")
        total = clean["requests"]
        print(f"faults: the road asks {total} requests with no fault", flush=True)

    results = []
    failed = []

    def record(result):
        results.append(result)
        print(describe(result), flush=True)
        if result["state"] != "waiting" and not result["passed"]:
            failed.append(result)
            print(result.get("tail", ""), flush=True)

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        if args.rounds:
            pairs = [part.split(":") for part in args.rounds.split(",")]
            kinds = sorted({kind for kind, _ in pairs})
            jobs = [pool.submit(play_round, args, kind, int(n.lstrip("c")), n.startswith("c")) for kind, n in pairs]
            for job in jobs:
                record(job.result())
        elif args.all:
            # A round may ask more requests than the clean road (retries, a second start): go on past the clean
            # count until a whole batch of rounds no longer reaches its request.
            for kind in kinds:
                number = 1
                while True:
                    batch = list(range(number, number + max(1, args.jobs)))
                    done = list(pool.map(lambda n: play_round(args, kind, n, args.calls), batch))
                    for result in done:
                        record(result)
                    number += len(batch)
                    if all(result["state"] == "waiting" for result in done):
                        break
        else:
            numbers = request_numbers(args.requests) or [1, total // 2, total]
            jobs = [pool.submit(play_round, args, kind, n, args.calls) for n in numbers for kind in kinds]
            for job in jobs:
                record(job.result())

    reached = [r for r in results if r["state"] != "waiting"]
    for kind in kinds:
        mine = [r for r in reached if r["kind"] == kind]
        shown = sum(1 for r in mine if r["popups"])
        retried = sum(1 for r in mine if not r["popups"] and r["retried"])
        silent = [r for r in mine if not r["popups"] and not r["retried"]]
        print(f"faults: {kind}: {len(mine)} rounds, {shown} showed an error, {retried} retried, "
              f"{len(silent)} silent, {sum(1 for r in mine if not r['passed'])} failed", flush=True)
        if kind != "kill" and silent:
            print("  silent: " + ", ".join(sorted({r["target"] for r in silent})))
    errors = sorted({error for r in reached for error in r["errors"]})
    if errors:
        print(f"faults: the game logged {len(errors)} distinct errors:")
        for error in errors:
            print("  " + error)
    print(f"faults: {len(reached)} rounds in {time.monotonic() - started:.0f} s")
    if failed:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
