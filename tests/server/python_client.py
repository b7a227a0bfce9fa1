#!/usr/bin/python3
"""Plays the account road against zorvan-server with a client generated from the schema files by Python's gRPC:
account creation, the master data download that a version mismatch asks for, login, the start-up data; then the
refusals of a wrong session and of another player's id, a path with "..", the state across kill -9, a sortie
in progress among it, and a test's server that stops when the program that started it is killed."""
import argparse
import http.client
import os
import pathlib
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.request
import xml.etree.ElementTree as ElementTree

import grpc
from grpc_tools import protoc

APP_VERSION = "1.0.0"


def write_master(path):
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE Ship (Id INTEGER PRIMARY KEY, Rarity INT, ShipType INT, ActiveSkill INT, PassiveSkill1 INT,
                           PassiveSkill2 INT, DefaultEq1 INT, DefaultEq2 INT, DefaultEq3 INT, DefaultEq4 INT,
                           DefaultEq5 INT);
        INSERT INTO Ship VALUES (1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0), (96, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0),
                                (165, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0), (203, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0);
        CREATE TABLE Item (Id INTEGER PRIMARY KEY, Type INT, "Limit" INT);
        INSERT INTO Item VALUES (1001, 1, 0), (1003, 1, 0), (1201, 1, 0), (1301, 1, 0), (1401, 1, 0), (1801, 1, 0);
        CREATE TABLE Player (Id INTEGER PRIMARY KEY, Level INT, StartExp INT, MaxAp INT, MaxCost INT, MaxSp INT,
                             EndExp INT);
        INSERT INTO Player VALUES (1, 1, 0, 100, 20, 50, 100);
        CREATE TABLE Expedition (Id INTEGER PRIMARY KEY, HarborId INT, DependentBattleId INT, IsAvailable INT);
        INSERT INTO Expedition VALUES (1, 2, 0, 1);
        CREATE TABLE Lane (Id INTEGER PRIMARY KEY, IsAvailable INT, HarborId INT, Dependency INT, Type INT);
        INSERT INTO Lane VALUES (10101, 1, 101, 0, 1);
        CREATE TABLE Point (Id INTEGER PRIMARY KEY, LaneId INT, Path TEXT, PointType INT, Level INT);
        INSERT INTO Point VALUES (1010101, 10101, '1010102', 4, 1), (1010102, 10101, '', 2, 1);
    """)
    db.commit()
    db.close()


def generate_clients(protocol, out):
    out.mkdir(parents=True, exist_ok=True)
    groups = [protocol / group for group in ("common", "battle", "lockstep", "player")]
    files = sorted(str(p) for group in groups for p in group.glob("*.proto"))
    arguments = ["protoc"] + [f"-I{group}" for group in groups]
    arguments += [f"--python_out={out}", f"--grpc_python_out={out}"] + files
    if protoc.main(arguments) != 0:
        raise SystemExit("protoc failed")
    sys.path.insert(0, str(out))


class Server:
    def __init__(self, binary, data, content, settings):
        self.process = subprocess.Popen(
            [binary, "--data", data, "--content", content, "--port", "0", "--content-port", "0", "--room-port", "0",
             "--write-settings", settings, "--test-control", "--new-accounts-finished"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.game = self.content = None
        deadline = time.time() + 60
        while time.time() < deadline:
            line = self.process.stdout.readline()
            if not line:
                raise SystemExit("the server ended before it listened")
            if match := re.search(r"game server (\S+) \(TLS\)", line):
                self.game = match.group(1)
            if match := re.search(r"content node http://([^:]+):(\d+)", line):
                self.content = (match.group(1), int(match.group(2)))
            if "settings written" in line:
                return
        raise SystemExit("the server did not start in time")

    def stop(self, sig):
        self.process.send_signal(sig)
        return self.process.wait(timeout=30)


def check(condition, message):
    if not condition:
        raise SystemExit("FAILED: " + message)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--protocol", required=True, type=pathlib.Path)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="zorvan-python-client-") as work:
        work = pathlib.Path(work)
        (work / "content").mkdir()
        write_master(work / "content" / "ZorvanMasterData.db")
        (work / "secret.txt").write_text("outside")
        generate_clients(args.protocol, work / "generated")
        import battle_pb2
        import battle_pb2_grpc
        import common_pb2
        import profile_pb2
        import profile_pb2_grpc
        import special_auth_pb2
        import special_auth_pb2_grpc

        settings_file = work / "settings.xml"
        server = Server(args.server, str(work / "data"), str(work / "content"), str(settings_file))
        settings = {s.get("name"): s.get("value") for s in ElementTree.parse(settings_file).getroot()}
        check(settings["UseSSL"] == "true" and "BEGIN CERTIFICATE" in settings["RootCertificates"],
              "the settings carry the root certificate")
        credentials = grpc.ssl_channel_credentials(settings["RootCertificates"].encode())

        def connect():
            channel = grpc.secure_channel(server.game, credentials)
            return (special_auth_pb2_grpc.SpecialAuthStub(channel), profile_pb2_grpc.ProfileStub(channel))

        auth, profile = connect()

        def headers(player_id, session_token, data_version):
            return [("playerid", player_id), ("sessiontoken", session_token), ("appver", APP_VERSION),
                    ("dataver", data_version), ("platform", "0")]

        def login(player_id, token, data_version):
            return auth.GameStart(special_auth_pb2.TokenInfo(PlayerId=player_id, Token=token, Platform=0,
                                                             AppVer=APP_VERSION, DataVer=data_version), timeout=10)

        # Account creation and the first login come without headers; the client holds no master data yet.
        account = auth.NewUser(common_pb2.EmptyMessage(), timeout=10)
        check(account.PlayerId and account.Token, "NewUser gives an id and a token")
        auth.CreatePlayer(special_auth_pb2.CreatePlayerReq(Name="提督", Platform=0, PlayerId=account.PlayerId),
                          timeout=10)
        try:
            login(account.PlayerId, account.Token, "")
            raise SystemExit("FAILED: a login without master data is refused")
        except grpc.RpcError as refused:
            versions = dict(refused.initial_metadata())
        data_version = versions.get("dataver", "")
        check(versions.get("appver") == APP_VERSION and data_version, "the refusal names the versions")

        # The download the mismatch asks for, from the content node's address for that version.
        url = f"{settings['CdnNode0']}/Master/Production/{data_version}/ZorvanMasterData.db"
        head = urllib.request.urlopen(urllib.request.Request(url, method="HEAD"), timeout=10)
        check(head.headers["ETag"] and int(head.headers["Content-Length"]) > 0, "HEAD gives a tag and a length")
        body = urllib.request.urlopen(url, timeout=10).read()
        check(body == (work / "content" / "ZorvanMasterData.db").read_bytes(), "the master database arrives whole")

        started = login(account.PlayerId, account.Token, data_version)
        check(started.SessionToken and started.Token == account.Token, "GameStart opens a session")
        data, call = profile.FetchGameStartData.with_call(
            profile_pb2.GameStartReq(Platform=0), metadata=headers(started.PlayerId, started.SessionToken,
                                                                  data_version), timeout=10)
        answered = dict(call.initial_metadata())
        check(answered.get("ap") == "100" and "aptime" in answered and "sp" in answered, "counters in the headers")
        ship_ids = [ship.ShipId for ship in data.Ships]
        check(sorted(ship_ids) == [1, 96, 165, 203] and len(set(ship_ids)) == len(ship_ids), "a starter fleet")
        check(data.HisyokoShipId in ship_ids, "an owned secretary")
        decks = {deck.DeckId: list(deck.shipIds) for deck in data.DeckStatus}
        check(sorted(decks) == [1, 2, 3, 4, 5, 102], "fleets 1 to 5 and the open expedition harbor's")
        check(all(len(decks[d]) == 8 and decks[d].count(-1) == 1 for d in range(1, 6)), "eight slots, one -1")
        check(data.TutorialClear and data.TutorialStep == 16 and data.TutorialScreen == 62, "tutorial finished")
        check(data.PlayerProfile.PlayerInfo.Name == "提督", "the player's name")

        # A wrong session token and another player's id are refused.
        other = auth.NewUser(common_pb2.EmptyMessage(), timeout=10)
        auth.CreatePlayer(special_auth_pb2.CreatePlayerReq(Name="別人", Platform=0, PlayerId=other.PlayerId),
                          timeout=10)
        other_session = login(other.PlayerId, other.Token, data_version)
        for player_id, session_token in ((started.PlayerId, "0" * 64), (other.PlayerId, started.SessionToken),
                                         (started.PlayerId, other_session.SessionToken)):
            try:
                profile.ChangeUserName(profile_pb2.ChangeNameReq(NewName="乗っ取り"),
                                       metadata=headers(player_id, session_token, data_version), timeout=10)
                raise SystemExit("FAILED: a call with another session is refused")
            except grpc.RpcError as refused:
                check(refused.code() == grpc.StatusCode.UNAUTHENTICATED, f"unauthenticated, not {refused.code()}")

        # Nothing outside the content folder, however the path is written.
        host, port = server.content
        for path in ("/cdn0/Sound/../../secret.txt", "/cdn0/Sound/%2e%2e/%2e%2e/secret.txt", "/web/../../secret.txt"):
            connection = http.client.HTTPConnection(host, port, timeout=10)
            connection.request("GET", path)
            status = connection.getresponse().status
            connection.close()
            check(status == 404, f"{path} answers 404, not {status}")

        # Answered calls survive a kill at once: a new name, and a sortie that has moved on.
        profile.ChangeUserName(profile_pb2.ChangeNameReq(NewName="不沈艦"),
                               metadata=headers(started.PlayerId, started.SessionToken, data_version), timeout=10)
        battle = battle_pb2_grpc.BattleStub(grpc.secure_channel(server.game, credentials))
        sortie_headers = headers(started.PlayerId, started.SessionToken, data_version)
        begun = battle.SetStartPointAndTeam(battle_pb2.SetStarPointAndTeamReq(DeckId=1, StageId=1010101, MapId=10101),
                                            metadata=sortie_headers, timeout=10)
        check(begun.currentStage == 1010101 and len(begun.shipDeck) == 8, "the sortie begins at its start point")
        battle.MoveToStage(battle_pb2.MoveToReq(MapId=10101, StageId=1010102), metadata=sortie_headers, timeout=10)
        server.process.kill()
        server.process.wait(timeout=30)
        server = Server(args.server, str(work / "data"), str(work / "content"), str(settings_file))
        settings = {s.get("name"): s.get("value") for s in ElementTree.parse(settings_file).getroot()}
        credentials = grpc.ssl_channel_credentials(settings["RootCertificates"].encode())
        auth, profile = connect()
        again = login(account.PlayerId, account.Token, data_version)
        data = profile.FetchGameStartData(profile_pb2.GameStartReq(Platform=0),
                                          metadata=headers(again.PlayerId, again.SessionToken, data_version),
                                          timeout=10)
        check(data.PlayerProfile.PlayerInfo.Name == "不沈艦", "the name survives kill -9")
        maps = {info.MapId: info for info in data.MapInfo}
        check(10101 in maps and maps[10101].currentStage == 1010102 and maps[10101].startTime == begun.startTime,
              "the sortie survives kill -9 where it stood")
        check(server.stop(signal.SIGTERM) == 0, "the server stops cleanly on SIGTERM")

        # A server that a test started goes when the program that started it is killed at its time limit.
        launcher = subprocess.Popen(
            ["/bin/sh", "-c", '"$0" "$@" & echo "launched $!"; wait', args.server, "--data", str(work / "data"),
             "--content", str(work / "content"), "--port", "0", "--content-port", "0", "--room-port", "0",
             "--test-control"], stdout=subprocess.PIPE, text=True)
        child = listening = None
        for line in launcher.stdout:
            if match := re.match(r"launched (\d+)", line):
                child = int(match.group(1))
            listening = listening or "test control" in line
            if child and listening:
                break
        check(child and listening, "the launched server listens")
        launcher.kill()
        launcher.wait(timeout=30)

        def running(pid):
            try:
                return pathlib.Path(f"/proc/{pid}/stat").read_text().split(") ")[1][0] != "Z"
            except FileNotFoundError:
                return False
        deadline = time.time() + 30
        while running(child) and time.time() < deadline:
            time.sleep(0.1)
        stayed = running(child)
        if stayed:
            os.kill(child, signal.SIGKILL)
        check(not stayed, "the server stops when its launcher is killed")
    print("python client: all checks passed")


if __name__ == "__main__":
    main()
