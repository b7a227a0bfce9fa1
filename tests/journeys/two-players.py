#!/usr/bin/env python3
"""Two clients in one two-player battle: a relay of its own, then two zorvan-drive processes, the host on auto at
the default frame rate and the guest by hand at 30 frames a second (two-players/*.journey). Once the battle runs the
relay is held for a second, so that both clients run out of frames and catch up. Passes when both journeys pass,
both clients stopped and started again, both played the same state on every frame that both played, and each
client's battle, played again from its recorded frames without views, came to the same state on every frame.

    two-players.py ZORVAN_SERVER ZORVAN_DRIVE CONTENT_FOLDER
"""
import os
import pathlib
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
# The battle data that the windowless replay of each client's battle reads.
BATTLE_CONTENT = HERE.parent.parent / "content" / "battle"
STALL_AFTER_FRAMES = 80
FRAMES_AT_LEAST = 150


def wait_for(done, seconds, what):
    end = time.monotonic() + seconds
    while not done():
        if time.monotonic() > end:
            raise SystemExit(f"two-players: waited {seconds} s for {what} in vain")
        time.sleep(0.1)


def lines(path):
    return path.read_text().splitlines() if path.exists() else []


def main(server_program, drive_program, content):
    server_program, drive_program, content = (os.path.abspath(path) for path in (server_program, drive_program, content))
    folder = pathlib.Path(tempfile.mkdtemp(prefix="zorvan-two-players-"))
    host = f"127.{random.randint(1, 254)}.{random.randint(0, 255)}.{random.randint(1, 254)}"
    server_log = open(folder / "server.log", "w")
    server = subprocess.Popen([server_program, "--data", str(folder / "server"), "--content", content, "--host", host,
                               "--port", "0", "--content-port", "0", "--room-port", "0", "--new-accounts-finished",
                               "--test-control"],
                              stdout=subprocess.PIPE, stderr=server_log, text=True)
    drives = []
    passed = False
    try:
        relay = None
        for line in server.stdout:
            match = re.search(r"room relay (\S+) \(plaintext\)", line)
            if match:
                relay = match.group(1)
                break
        if not relay:
            raise SystemExit("two-players: the relay did not start; see " + str(folder / "server.log"))

        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")

        def start(role):
            log = open(folder / f"{role}.log", "w")
            drive = subprocess.Popen([drive_program, "--show", "--lobby", "--room-server", relay, "--frame-hashes",
                                      str(folder / f"{role}.hashes"), "--replay-check", str(BATTLE_CONTENT),
                                      str(HERE / "two-players" / f"{role}.journey")],
                                     stdout=log, stderr=subprocess.STDOUT, env=env, cwd=folder)
            drives.append((role, drive))

        start("host")
        # The guest joins whatever room is open: it comes once the host's room is there.
        wait_for(lambda: "created room" in (folder / "server.log").read_text(), 180, "the host's room")
        start("guest")
        wait_for(lambda: len(lines(folder / "host.hashes")) >= STALL_AFTER_FRAMES, 180, "the battle's frames")
        server.send_signal(signal.SIGSTOP)
        time.sleep(1)
        server.send_signal(signal.SIGCONT)

        failed = []
        for role, drive in drives:
            # The battle takes minutes under the sanitizers on a busy machine; the test's own limit stays the last.
            if drive.wait(timeout=480) != 0:
                failed.append(role)
        if failed:
            for role in failed:
                print(f"--- {role}'s journey failed; the end of its log:")
                print("\n".join(lines(folder / f"{role}.log")[-30:]))
            raise SystemExit(1)

        host_frames, guest_frames = lines(folder / "host.hashes"), lines(folder / "guest.hashes")
        both = min(len(host_frames), len(guest_frames))
        print(f"two-players: host {len(host_frames)} frames, guest {len(guest_frames)}")
        if both < FRAMES_AT_LEAST:
            raise SystemExit(f"two-players: only {both} frames were played by both")
        for host_line, guest_line in zip(host_frames[:both], guest_frames[:both]):
            if host_line != guest_line:
                raise SystemExit(f"two-players: the states differ first at frame {host_line.split()[0]}: "
                                 f"host {host_line.split()[1]}, guest {guest_line.split()[1]}")
        for role in ("host", "guest"):
            log = (folder / f"{role}.log").read_text()
            stop = log.find("[LsManager] Stop")
            if stop < 0 or "[LsManager] Start" not in log[stop:]:
                raise SystemExit(f"two-players: the {role} did not stop and start again when the relay was held")
        for role in ("host", "guest"):
            replayed = re.search(r"replay: the same state on all (\d+) frames", (folder / f"{role}.log").read_text())
            if not replayed or int(replayed.group(1)) < FRAMES_AT_LEAST:
                raise SystemExit(f"two-players: the {role}'s battle was not replayed without views")
            print(f"two-players: the {role}'s windowless replay agrees on all {replayed.group(1)} frames")
        print(f"two-players: the same state on all {both} frames that both played")
        passed = True
    finally:
        for _, drive in drives:
            if drive.poll() is None:
                drive.kill()
                drive.wait()
        if server.poll() is None:
            server.send_signal(signal.SIGCONT)
            server.terminate()
            server.wait(timeout=30)
        if passed and not os.environ.get("ZORVAN_KEEP_TWO_PLAYERS"):
            subprocess.run(["rm", "-rf", str(folder)], check=False)
        else:
            print("two-players: the logs, hashes and shots are in " + str(folder))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
