#!/usr/bin/env python3
"""Players, each on a client and profile of their own, against one local server of their own, turn by turn. A
scenario is a folder of steps files and its `turns` file, one turn a line: the player (a, b, c, ...) and the steps
file played on that player's profile. In a turn's steps `{START}` stands for title-to-port.steps (from the title to the
port, whatever the title asks on the way), `{OTHER}` and `{OTHER_NAME}` for the other player's id and name (of b for a, of a for the others) and
`{FIRST}` and `{FIRST_NAME}` for those of the player who came first, read from the server's data, and `{SHOTS}` for the folder of --shots (without it, shots are left out). After the last
turn no password the scenario typed (its `secrets` file, one a line) may be found in either profile or in any log.

    profiles.py ZORVAN_SERVER ZORVAN_DRIVE CONTENT_FOLDER SCENARIO [--size WxH] [--shots FOLDER]

friends: the second player finds the first by id and asks (asking again before the answer is refused, and a second
refresh within 5 s is refused), the first accepts ("1/60" on both sides), the second ends the friendship and asks
again, the first refuses, and the second may ask once more.
handover: the first player registers a handover name and password on the account page and then loses the stored
account; on a new profile the second takes that account over from the title and plays on with its ships; back on the
first device the title says that the stored account cannot be read and the handover brings it back; a third player
whose stored account is lost and who has no handover hears the same, finds that after five wrong passwords for the
first player's name even the right one is refused for a while, and starts anew.

ZORVAN_KEEP_PROFILES=1 keeps the logs and profiles.
"""
import argparse
import os
import pathlib
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent


class Server:
    """A local server of its own, on a loopback address picked at random."""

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
        raise SystemExit("profiles: the server did not start; see " + str(folder / "server.log"))

    def players(self):
        """The players who came through a client, oldest first, as (id, name)."""
        with sqlite3.connect(self.folder / "server" / "state.db") as db:
            return db.execute("SELECT players.player_id, players.name FROM players JOIN accounts "
                              "ON accounts.player_id = players.player_id WHERE accounts.seeded = 0 "
                              "ORDER BY accounts.created_at, players.player_id").fetchall()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)
        self.log.close()


def leaks(folder, secrets):
    """Files of the run's profiles and logs that hold one of the secrets as it was typed. The journeys themselves,
    and the driver's lines that repeat their steps, hold them by necessity and are left out."""
    found = []
    for path in folder.rglob("*"):
        if not path.is_file() or path.suffix == ".journey" or path.parts[len(folder.parts)] == "server":
            continue
        data = b"\n".join(line for line in path.read_bytes().split(b"\n") if b"[Drive] " not in line)
        found += [f"{path.relative_to(folder)}: {secret}" for secret in secrets if secret.encode() in data]
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("drive")
    parser.add_argument("content")
    parser.add_argument("scenario")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--shots", default="")
    args = parser.parse_args()
    scenario = HERE / args.scenario
    turns = [line.split() for line in (scenario / "turns").read_text().splitlines() if line.strip()]
    secrets_file = scenario / "secrets"
    secrets = secrets_file.read_text().split() if secrets_file.exists() else []
    folder = pathlib.Path(tempfile.mkdtemp(prefix=f"zorvan-{args.scenario}-"))
    server = Server(args.server, args.content, folder)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    start = (HERE / "title-to-port.steps").read_text()
    shots = (str(pathlib.Path(args.shots).resolve()) + "/") if args.shots else ""
    passed = False
    try:
        for player, turn in turns:
            known = server.players()
            other = known[1 if player == "a" else 0] if len(known) > (1 if player == "a" else 0) else ("", "")
            steps = (scenario / f"{turn}.steps").read_text().replace("{START}", start)
            first = known[0] if known else ("", "")
            steps = steps.replace("{OTHER_NAME}", other[1]).replace("{OTHER}", other[0])
            steps = steps.replace("{FIRST_NAME}", first[1]).replace("{FIRST}", first[0])
            steps = steps.replace("{SHOTS}", shots) if shots else re.sub(r"^shot .*$", "", steps, flags=re.M)
            journey = folder / f"{turn}.journey"
            journey.write_text(steps)
            with open(folder / f"{turn}.log", "w") as log:
                status = subprocess.run(
                    [args.drive, "--size", args.size, "--settings", str(folder / "settings.xml"), "--control-port",
                     str(server.control), "--profile", str(folder / f"profile-{player}"), str(journey)],
                    stdout=log, stderr=subprocess.STDOUT, env=env, cwd=folder, timeout=280).returncode
            print(f"{args.scenario}: {turn} {'passed' if status == 0 else 'failed'}", flush=True)
            if status != 0:
                print((folder / f"{turn}.log").read_text(errors="replace")[-4000:])
                return 1
        server.stop()
        found = leaks(folder, secrets)
        if found:
            print(f"{args.scenario}: a password can be read in:\n  " + "\n  ".join(found))
            return 1
        passed = True
        return 0
    finally:
        server.stop()
        if passed and not os.environ.get("ZORVAN_KEEP_PROFILES"):
            shutil.rmtree(folder, ignore_errors=True)
        else:
            print(f"{args.scenario}: logs in {folder}")


if __name__ == "__main__":
    sys.exit(main())
