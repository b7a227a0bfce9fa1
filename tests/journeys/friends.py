#!/usr/bin/env python3
"""Two players become friends and part again, each on a client of their own against one local server: the first
comes to the port, the second finds the first by id and asks (asking again before the answer is refused, and a
second refresh within 5 s is refused), the first accepts ("1/60" on both sides), the second ends the friendship and
asks again, the first refuses, and the second may ask once more. Each turn is a journey played on that player's own
profile, from the title: friends/start.steps, then the turn's steps, with {OTHER} and {OTHER_NAME} the other
player's id and name.

    friends.py ZORVAN_SERVER ZORVAN_DRIVE CONTENT_FOLDER [--size WxH] [--shots FOLDER]

ZORVAN_KEEP_FRIENDS=1 keeps the logs and profiles.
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

HERE = pathlib.Path(__file__).resolve().parent / "friends"
TURNS = [("a", "first-a"), ("b", "first-b"), ("a", "second-a"), ("b", "second-b"), ("a", "third-a"),
         ("b", "third-b")]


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
                 "--control-port", "0"], stdout=subprocess.PIPE, stderr=self.log, text=True)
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
        raise SystemExit("friends: the server did not start; see " + str(folder / "server.log"))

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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("drive")
    parser.add_argument("content")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--shots", default="")
    args = parser.parse_args()
    folder = pathlib.Path(tempfile.mkdtemp(prefix="zorvan-friends-"))
    server = Server(args.server, args.content, folder)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    start = (HERE / "start.steps").read_text()
    ids = {}
    passed = False
    try:
        for player, turn in TURNS:
            other = "b" if player == "a" else "a"
            if other not in ids and turn != "first-a":
                known = server.players()
                ids = {"a": known[0], "b": known[1]} if len(known) > 1 else {"a": known[0]}
            other_id, other_name = ids.get(other, ("", ""))
            shots = (str(pathlib.Path(args.shots).resolve()) + "/") if args.shots else ""
            steps = (HERE / f"{turn}.steps").read_text()
            steps = steps.replace("{OTHER_NAME}", other_name).replace("{OTHER}", other_id)
            steps = steps.replace("{SHOTS}", shots) if shots else re.sub(r"^shot .*$", "", steps, flags=re.M)
            journey = folder / f"{turn}.journey"
            journey.write_text(start + steps)
            with open(folder / f"{turn}.log", "w") as log:
                status = subprocess.run(
                    [args.drive, "--size", args.size, "--settings", str(folder / "settings.xml"), "--control-port",
                     str(server.control), "--profile", str(folder / f"profile-{player}"), str(journey)],
                    stdout=log, stderr=subprocess.STDOUT, env=env, cwd=folder, timeout=280).returncode
            print(f"friends: {turn} {'passed' if status == 0 else 'failed'}", flush=True)
            if status != 0:
                print((folder / f"{turn}.log").read_text(errors="replace")[-4000:])
                return 1
            if turn == "first-a":
                ids = {"a": server.players()[0]}
        passed = True
        return 0
    finally:
        server.stop()
        if passed and not os.environ.get("ZORVAN_KEEP_FRIENDS"):
            shutil.rmtree(folder, ignore_errors=True)
        else:
            print(f"friends: logs in {folder}")


if __name__ == "__main__":
    sys.exit(main())
