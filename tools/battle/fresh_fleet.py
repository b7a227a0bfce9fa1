#!/usr/bin/env python3
"""Writes a new player's fleet as a battle fleet file, for zorvan-battle --fleet FILE --tables.

The ships are those an account starts with (and the early sortie rewards), at the level the sortie road gives,
with their default equipment; the stats follow the ships' growth lines as the client computes them.

  fresh_fleet.py --level 11 --ships 1,96,165,203,31 > fleet.xml
  fresh_fleet.py --road     # the ship level at the start and end of each normal lane, one win at every battle
"""
import argparse
import csv
import os
import sys

TABLES = os.path.join(os.path.dirname(__file__), "..", "..", "content", "tables")
ROAD = ["10101", "10102", "10201", "10202", "10301", "10302", "10401", "10402"]
# Equipment attribute ids (growth types and added statuses) that a fleet file carries.
MAX_HP, MOVE_SPEED, GUN, TORPEDO, ANTI_AIR, HIT, DODGE, CRIT, CRIT_RESIST = 1, 11, 21, 22, 31, 51, 61, 71, 91


def table(name):
    with open(os.path.join(TABLES, name), encoding="utf-8") as file:
        return list(csv.DictReader(file))


def number(text):
    return int(text) if text else 0


def ship_level(exp, levels):
    return max([level for level, start in levels if exp >= start] or [1])


def grown(ship, low, high, level, growth):
    level = max(1, min(number(ship["MaxLevel"]), level))
    value = growth.get(number(ship["GrowthLine"]) * 10000 + level, 0)
    return int(number(ship[low]) + (number(ship[high]) - number(ship[low])) * value / 1000000)


def unit(ship, level, equipment, growth):
    added = {}
    weapons = [number(ship[f"DefaultEq{i}"]) for i in range(1, 6)]
    weapons = [w for w in weapons if w in equipment]
    for w in weapons:
        row = equipment[w]
        for attr, amount in ((row["GrowthType1"], row["Type1Min"]), (row["GrowthType2"], row["Type2Min"]),
                             (row["AddStatus1"], row["AddStatusValue1"]), (row["AddStatus2"], row["AddStatusValue2"])):
            if number(attr):
                added[number(attr)] = added.get(number(attr), 0) + number(amount)
    hp = grown(ship, "InitialHp", "MaxHp", level, growth) + added.get(MAX_HP, 0)
    rate = lambda attr, base=0: f"{(base + added.get(attr, 0)) / 1000:g}"
    fitted = "".join('<WeaponData EquipId="%d"/>' % w for w in weapons)
    return (f'    <UnitData ShipId="{ship["Id"]}" Level="{level}" Hp="{hp}" MaxHp="{hp}" '
            f'MoveSpeed="{rate(MOVE_SPEED, number(ship["MoveSpeed"]))}" '
            f'GunPower="{grown(ship, "InitialGunPower", "MaxGunPower", level, growth) + added.get(GUN, 0)}" '
            f'TorpedoPower="{grown(ship, "InitialTorpedoPower", "MaxTorpedoPower", level, growth) + added.get(TORPEDO, 0)}" '
            f'AntiAir="{grown(ship, "InitialAAPower", "MaxAAPower", level, growth) + added.get(ANTI_AIR, 0)}"\n'
            f'        HitRate="{rate(HIT)}" DodgeRate="{rate(DODGE, number(ship["DodgeRate"]))}" CritRate="{rate(CRIT)}" '
            f'CritResistRate="{rate(CRIT_RESIST, number(ship["CriticalResistance"]))}">\n'
            f'      <Weapons>{fitted}</Weapons>\n'
            f'    </UnitData>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--level", type=int, default=1)
    parser.add_argument("--ships", default="1,96,165", help="ship ids in fleet order; the first leads")
    parser.add_argument("--road", action="store_true")
    args = parser.parse_args()
    levels = [(number(r["Level"]), number(r["StartExp"])) for r in table("ShipExp.csv") if r["Rarity"] == "0"]
    if args.road:
        points = table("Point.csv")
        exp = 0
        for lane in ROAD:
            gained = sum(number(p["ShipExp"]) for p in points if p["LaneId"] == lane and p["PointType"] in ("3", "5"))
            print(f"{lane}: level {ship_level(exp, levels)} to {ship_level(exp + gained, levels)}")
            exp += gained
        return
    ships = {number(r["Id"]): r for r in table("Ship.csv")}
    equipment = {number(r["Id"]): r for r in table("Equipment.csv")}
    growth = {number(r["Id"]): number(r["Value"]) for r in table("Growth.csv")}
    ids = [int(i) for i in args.ships.split(",")]
    missing = [i for i in ids if i not in ships]
    if missing:
        sys.exit(f"no ship {missing[0]} in Ship.csv")
    out = [f"<!-- A new player's fleet at ship level {args.level}, with its default equipment. -->\n",
           '<GameData ConfigName="1" LeaderIndex="0">\n  <PlayerDeck>\n']
    out += [unit(ships[i], args.level, equipment, growth) for i in ids]
    out.append("  </PlayerDeck>\n</GameData>\n")
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
