/*
 * Checks a stored battle record against the finished battle still in memory, and the statistics
 * panel against both. It compares the outcome first, then each ship's figures, the enemies sunk by
 * type, the boss, and last the text of the panel's bars. Differences are gathered as fault lines
 * instead of stopping the check, while a table of the compared figures is printed along the way.
 * The set of ship keys built in the per-ship pass is used again to find strangers in the record
 * and bars missing from the panel.
 */
#include "RecordCheck.h"

#include "battle/units/BattleStats.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/UnitStatus.h"
#include "battle/view/effects/DamageStats.h"
#include "battle/view/effects/DamageStatsItem.h"
#include "core/EnumNames.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "protocol/OrderedEntries.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace zorvan {

namespace {

using Table = google::protobuf::RepeatedPtrField<proto::BattleDetail::Entry>;

// `present` tells a key that is missing from one stored with the value 0, since both return 0.
int32_t Entry(const Table& table, int32_t key, bool& present) {
    std::optional<int32_t> value = EntryValue(table, key);
    present = value.has_value();
    return value.value_or(0);
}

// A unit with no entry counts as 0, so a ship that never healed needs no special case.
double Count(const std::map<int, FixedPoint>& counts, int id) {
    auto found = counts.find(id);
    return found == counts.end() ? 0.0 : found->second.ToDouble();
}

// The record's tables are keyed by this, while the battle's counts are keyed by `UnitId`; the two
// must not be mixed. Any ship for which `IsFriend` holds gets -1 in place of its `ShipId`.
int ShipKey(const PlayerLogic& ship) {
    return IsFriend(&ship) ? -1 : ship.Status->ShipId;
}

const char* TypeName(int32_t type) {
    static const char* const names[] = {"None", "DD", "CL", "CA", "BC", "BB", "CV"};
    return type >= 0 && type < 7 ? names[type] : "?";
}

const char* ModeName(DamageStatsMode mode) {
    switch (mode) {
    case DamageStatsMode::DamageDone:
        return "damage dealt";
    case DamageStatsMode::HealDone:
        return "healing";
    case DamageStatsMode::DamageTaken:
        return "damage taken";
    case DamageStatsMode::PotentialDamageTaken:
        return "potential damage taken";
    }
    return "?";
}

/// The figure and the whole percentage that a bar of the panel reads ("2423  67%"); false when it reads otherwise.
bool ReadBarText(const std::string& text, long long& figure, long long& percent) {
    // `%n` is not part of the returned count, hence 3 for the two numbers and the sign. It holds
    // the characters read, so comparing it with the length rejects trailing text: "2423  67%"
    // gives 9 of 9. `%lld` skips leading blanks, so the width of the gap does not matter.
    char sign = 0;
    int used = 0;
    return std::sscanf(text.c_str(), "%lld %lld%c%n", &figure, &percent, &sign, &used) == 3 && sign == '%' &&
           static_cast<size_t>(used) == text.size();
}

} // namespace

// Returns an empty string when everything agrees, otherwise one fault per line. Without a finished
// battle or a panel with counts there is nothing to compare, and that one reason is returned at
// once. `mustSink` additionally demands that a boss exists and has been sunk.
std::string CompareBattleRecord(World& world, const proto::BattleDetail& stored, bool mustSink) {
    GameManagerInstance* manager = GameManager::Instance();
    if (!manager || !manager->IsFinished.Value()) {
        return "no finished battle is on the screen";
    }
    auto* panel = world.FindObjectOfType<DamageStats>(true);
    if (!panel || !panel->Counts()) {
        return "the battle has no statistics panel";
    }
    const BattleStats& counts = *panel->Counts();
    std::vector<std::string> faults;
    auto fault = [&faults](std::string text) { faults.push_back(std::move(text)); };

    // The outcome.
    bool won = manager->GameResult == GameResult::Win;
    bool quit = manager->GameResult == GameResult::Quit;
    // The two flags stand for one result: a win must be stored as clear only, a quit as retreat
    // only, and any other result as neither.
    if (stored.isclear() != won || stored.isretreat() != quit) {
        fault(fmt::format("the battle ended {} but the record says clear={} retreat={}",
                          EnumToString(manager->GameResult), stored.isclear(), stored.isretreat()));
    }
    if (stored.time() != manager->FinishTime.ToInt()) {
        fault(fmt::format("the battle lasted {} s but the record says {}", manager->FinishTime.ToInt(), stored.time()));
    }
    if (stored.homehp() != manager->PlayerBaseHp.Value()) {
        fault(fmt::format("the home base has {} HP but the record says {}", manager->PlayerBaseHp.Value(),
                          stored.homehp()));
    }

    // Each ship: the counts behind the panel against the record.
    fmt::print("record: {} {} s, home base {}\n", EnumToString(manager->GameResult), stored.time(), stored.homehp());
    fmt::print("  {:>4}  {:<14} {:>22} {:>22} {:>22} {:>7} {:>15}\n", "ship", "", "damage dealt", "healing",
               "damage taken", "casts", "hp");
    std::set<int32_t> fleet;
    for (const PlayerLogic* ship : manager->PlayerCache) {
        int32_t key = ShipKey(*ship);
        fleet.insert(key);
        int id = ship->UnitId;
        double dealt = Count(counts.DamageDoneDict, id);
        double heal = Count(counts.HealDoneDict, id);
        double taken = Count(counts.DamageTakenDict, id);
        auto castsFound = counts.SkillUsed.find(id);
        int casts = castsFound == counts.SkillUsed.end() ? 0 : castsFound->second;
        // HP is compared in millionths of the full value, rounded up, so a ratio of 0.0000001
        // gives 1 and not 0. Taking off 1e-6 first keeps floating-point noise from adding a unit:
        // 500000.0000000001 stays 500000. The clamp holds the result between 0 and 1000000.
        int hp =
            std::clamp(static_cast<int>(std::ceil(ship->Status->HpRatio().ToDouble() * 1000000 - 1e-6)), 0, 1000000);
        bool present[5];
        int32_t sentDealt = Entry(stored.shipdamage(), key, present[0]);
        int32_t sentHeal = Entry(stored.shipheal(), key, present[1]);
        int32_t sentTaken = Entry(stored.shipdamagetaken(), key, present[2]);
        int32_t sentCasts = Entry(stored.shipskillmap(), key, present[3]);
        int32_t sentHp = Entry(stored.shiphpmap(), key, present[4]);
        fmt::print("  {:>4}  {:<14} {:>12.2f} -> {:>6} {:>12.2f} -> {:>6} {:>12.2f} -> {:>6} {:>2} -> {:>2} {:>7} -> "
                   "{:>7}\n",
                   key, ship->Status->ShipMaster ? ship->Status->ShipMaster->ShipName : ship->Name, dealt, sentDealt,
                   heal, sentHeal, taken, sentTaken, casts, sentCasts, hp, sentHp);
        // A missing entry has been read as 0, so the ship's value checks are skipped; otherwise
        // one gap would also be reported as wrong figures.
        if (!std::all_of(std::begin(present), std::end(present), [](bool in) { return in; })) {
            fault(fmt::format("ship {} is missing from a table of the record", key));
            continue;
        }
        // Only `expected` and `sent` decide; `counted` is the unrounded figure, given in the
        // message to show where `expected` came from.
        auto check = [&](const char* what, double counted, int32_t expected, int32_t sent) {
            if (expected != sent) {
                fault(fmt::format("ship {} {}: the battle counted {:.3f}, so {}, but the record says {}", key, what,
                                  counted, expected, sent));
            }
        };
        // The rounding differs by table: damage dealt and taken drop the fraction, healing raises
        // it. A count of 2423.6 dealt must be stored as 2423, and 120.2 healed as 121.
        check("damage dealt", dealt, static_cast<int32_t>(std::floor(dealt)), sentDealt);
        check("healing", heal, static_cast<int32_t>(std::ceil(heal)), sentHeal);
        check("damage taken", taken, static_cast<int32_t>(std::floor(taken)), sentTaken);
        check("casts", casts, casts, sentCasts);
        check("hp", ship->Status->HpRatio().ToDouble(), hp, sentHp);
    }
    // The pass above went from the fleet to the record; this one goes the other way, through the
    // HP table, to catch a ship that is stored but not in the fleet.
    for (const proto::BattleDetail::Entry& entry : stored.shiphpmap()) {
        if (!fleet.contains(entry.key())) {
            fault(fmt::format("the record names ship {}, which did not sail", entry.key()));
        }
    }

    // The enemies sunk, by type, as the battle left them.
    std::map<int32_t, int32_t> sunk;
    const UnitLogic* boss = nullptr;
    for (const auto& unit : manager->Units()) {
        if (unit->Side() != UnitSide::Enemy || !unit->Status) {
            continue;
        }
        // The boss is noted before the HP test, so it is found whether sunk or afloat.
        if (unit->UnitId == manager->BossUnitId) {
            boss = unit.get();
        }
        if (unit->Status->Hp.Value() <= FixedPoint::Zero) {
            ++sunk[static_cast<int32_t>(unit->Status->ShipType)];
        }
    }
    // The counted kills and the stored ones are brought to the same map type as `sunk`, so that
    // whole tables can be compared with `!=`.
    std::map<int32_t, int32_t> counted;
    for (const auto& [type, count] : counts.KillDict) {
        counted[static_cast<int32_t>(type)] = count;
    }
    std::map<int32_t, int32_t> sent;
    for (const proto::BattleDetail::Entry& entry : stored.shipkilled()) {
        sent[entry.key()] = entry.value();
    }
    // Writes a table as, for example, "DDx3 CAx1", in the order of the type numbers.
    auto text = [](const std::map<int32_t, int32_t>& table) {
        std::string out;
        for (const auto& [type, count] : table) {
            out += fmt::format("{}{}x{}", out.empty() ? "" : " ", TypeName(type), count);
        }
        return out.empty() ? std::string("none") : out;
    };
    fmt::print("  sunk: {} in the battle, {} counted, {} in the record\n", text(sunk), text(counted), text(sent));
    // An entry with a count of 0 is not equal to an absent one, so a table that lists a type with
    // zero kills differs from one that omits it.
    if (sunk != counted || sunk != sent) {
        fault(fmt::format("enemies sunk: {} in the battle, {} counted, {} in the record", text(sunk), text(counted),
                          text(sent)));
    }
    if (boss) {
        bool bossSunk = boss->Status->Hp.Value() <= FixedPoint::Zero;
        int32_t type = static_cast<int32_t>(boss->Status->ShipType);
        // `sent[type]` adds a zero entry when the record has none of this type, so this must stay
        // after the comparison of the tables.
        fmt::print("  boss: {} ({}), {}; the record counts {} of its type\n", boss->Name, TypeName(type),
                   bossSunk ? "sunk" : "afloat", sent[type]);
        if (mustSink && !bossSunk) {
            fault("the boss is still afloat");
        }
    } else if (mustSink) {
        fault("the battle has no boss");
    }

    // The panel: each ship once, largest first, reading its count and share of the figure it shows.
    if (!panel->GetObject().ActiveInHierarchy()) {
        fault("the statistics panel is not shown");
    } else if (panel->Dirty()) {
        // Bars awaiting a redraw would show older figures and raise a fault for each ship, so this
        // one line stands for them all.
        fault("the statistics panel has not drawn its latest figures");
    } else {
        DamageStatsMode mode = panel->CurrentMode();
        const std::map<int, FixedPoint>& shown = mode == DamageStatsMode::DamageDone ? counts.DamageDoneDict
                                                 : mode == DamageStatsMode::HealDone ? counts.HealDoneDict
                                                 : mode == DamageStatsMode::DamageTaken
                                                     ? counts.DamageTakenDict
                                                     : counts.PotentialDamageTakenDict;
        // Potential damage taken is compared with no table of the record: the pointer stays null,
        // and the bars are held against the battle's counts alone.
        const Table* record = mode == DamageStatsMode::DamageDone    ? &stored.shipdamage()
                              : mode == DamageStatsMode::HealDone    ? &stored.shipheal()
                              : mode == DamageStatsMode::DamageTaken ? &stored.shipdamagetaken()
                                                                     : nullptr;
        // The total is summed over the fleet, not over the whole map, so an entry for any other
        // unit would not lower the ships' shares.
        double total = 0;
        for (const PlayerLogic* ship : manager->PlayerCache) {
            total += Count(shown, ship->UnitId);
        }
        fmt::print("  panel, {}:\n", ModeName(mode));
        std::set<int32_t> listed;
        // -1 means no bar has been read yet, so the first one has nothing to be ordered against.
        long long previous = -1;
        std::vector<DamageStatsItem*> bars;
        // Inactive children are left out, since they are not on display. The bars are collected
        // first because their number is checked again at the end.
        for (Object* child : panel->Root->Children()) {
            if (auto* bar = child->GetComponent<DamageStatsItem>(); bar && child->ActiveInHierarchy()) {
                bars.push_back(bar);
            }
        }
        for (DamageStatsItem* bar : bars) {
            // The cast gives null both for a bar without a unit and for a unit that is not a
            // player's ship.
            auto* ship = dynamic_cast<PlayerLogic*>(bar->Unit);
            if (!ship || !bar->DamageText || !bar->NameText) {
                fault("a bar of the panel shows no ship");
                continue;
            }
            int32_t key = ShipKey(*ship);
            std::string reads = bar->DamageText->DisplayedText();
            long long figure = 0;
            long long percent = 0;
            double value = Count(shown, ship->UnitId);
            bool present = false;
            int32_t sentValue = record ? Entry(*record, key, present) : 0;
            fmt::print("    {:<18} {:>12}  counted {:.2f}{}\n", bar->NameText->DisplayedText(), reads, value,
                       record ? fmt::format(", record {}", sentValue) : std::string());
            // Recorded before the text is parsed, so a bar with unreadable text gives one fault
            // and is not reported as missing too.
            listed.insert(key);
            if (!ReadBarText(reads, figure, percent)) {
                fault(fmt::format("ship {}'s bar reads \"{}\"", key, reads));
                continue;
            }
            // Rounding to the nearest whole moves a figure by at most a half, and 1e-3 absorbs
            // inexact arithmetic. For a count of 2423.6, a bar reading 2424 is 0.4 off and passes,
            // while 2423 is 0.6 off and fails.
            if (std::abs(static_cast<double>(figure) - value) > 0.5 + 1e-3) {
                fault(fmt::format("ship {}'s bar reads {} of {}, whose count is {:.3f}", key, figure, ModeName(mode),
                                  value));
            }
            // With nothing counted for any ship the share is taken as 0, which avoids dividing by
            // zero and expects the bars to read 0%.
            double share = total > 0 ? 100 * value / total : 0;
            if (std::abs(static_cast<double>(percent) - share) > 0.5 + 1e-3) {
                fault(fmt::format("ship {}'s bar reads {}% but its share is {:.2f}%", key, percent, share));
            }
            // The panel rounds and the record drops or raises the fraction: they differ by less than one.
            if (record && std::llabs(figure - sentValue) > 1) {
                fault(fmt::format("ship {}'s bar reads {} of {} but the record says {}", key, figure, ModeName(mode),
                                  sentValue));
            }
            // Equal figures may stand in either order; only a rise from one bar to the next is a
            // fault.
            if (previous >= 0 && figure > previous) {
                fault(fmt::format("ship {}'s bar ({}) is listed below a smaller one ({})", key, figure, previous));
            }
            previous = figure;
        }
        // The sets show which ships are missing or foreign, but they merge repeats. The number of
        // bars catches those: a fleet of six with one ship drawn twice gives equal sets but seven
        // bars.
        if (listed != fleet || bars.size() != fleet.size()) {
            fault(fmt::format("the panel lists {} bars for a fleet of {}", bars.size(), fleet.size()));
        }
    }
    // Pushes the printed table out of the buffer before the result goes back to the caller.
    std::fflush(stdout);

    std::string out;
    for (const std::string& line : faults) {
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

} // namespace zorvan
