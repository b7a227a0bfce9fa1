/*
 * Turns the master data's rows of ships lent by events into the list entries, ship states and
 * equipment that callers ask for by name. A support is known only by its name, which Id builds and
 * Parse takes apart again, so the two must keep to the same form. Entries and Find look at whether
 * the event is running; Ship and Equipment do not, so a name still yields its ship after the event
 * has ended. Nothing is stored here: each result is worked out afresh from the snapshot.
 */
#include "server/game/EventSupports.h"

#include "server/base/GameCalendar.h"
#include "server/game/SortieRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace zorvan::EventSupports {

namespace {

constexpr std::string_view Prefix = "Event";

/// The ship and level that `id` names, when it has the form "Event{ship}-{level}".
std::optional<std::pair<int32_t, int32_t>> Parse(std::string_view id) {
    // "Event12-5" leaves "12-5" after the prefix, with the dash at 2, and gives ship 12 at level
    // 5.
    if (!id.starts_with(Prefix)) {
        return std::nullopt;
    }
    std::string_view rest = id.substr(Prefix.size());
    size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    int32_t ship = 0;
    int32_t level = 0;
    auto [shipEnd, shipError] = std::from_chars(rest.data(), rest.data() + dash, ship);
    auto [levelEnd, levelError] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), level);
    // Each number must fill its whole side of the dash. "Event12-5x" stops short of the end,
    // "Event-5" has no ship digits, and "Event12--5" reads as level -5, so all three are refused.
    if (shipError != std::errc() || shipEnd != rest.data() + dash || levelError != std::errc() ||
        levelEnd != rest.data() + rest.size() || ship <= 0 || level <= 0) {
        return std::nullopt;
    }
    return std::pair{ship, level};
}

// An event id without a row in the master data counts as not running.
bool Running(const MasterSnapshot& master, int32_t eventId, int64_t now) {
    auto event = master.events.find(eventId);
    return event != master.events.end() && GameCalendar::InPeriod(event->second.startTime, event->second.endTime, now);
}

/// Whether the master data holds a row lending this ship at this level, in or out of its event's period.
const MasterSnapshot::EventSupport* AnyRow(const MasterSnapshot& master, std::string_view id) {
    std::optional<std::pair<int32_t, int32_t>> named = Parse(id);
    if (!named) {
        return nullptr;
    }
    // The first row will do even if several events lend the same ship at the same level, since the
    // callers use only its ship and level, which are equal in all of them. The pointer returned
    // points into the snapshot.
    for (const MasterSnapshot::EventSupport& support : master.eventSupports) {
        if (support.shipId == named->first && support.level == named->second) {
            return &support;
        }
    }
    return nullptr;
}

} // namespace

std::string Id(int32_t shipId, int32_t level) {
    return fmt::format("{}{}-{}", Prefix, shipId, level);
}

// Looks at the prefix alone, so a true answer does not promise that the name can be parsed; Find
// and Ship return none for one that cannot.
bool IsEventId(std::string_view id) {
    return id.starts_with(Prefix);
}

std::vector<proto::FriendShip> Entries(const MasterSnapshot& master, int64_t now) {
    std::vector<proto::FriendShip> entries;
    std::set<std::string> listed;
    for (const MasterSnapshot::EventSupport& support : master.eventSupports) {
        std::string id = Id(support.shipId, support.level);
        // The period is tested before the name is recorded. The other way round, a row of an ended
        // event would use up the name and hide a running event's row for the same ship and level.
        if (!Running(master, support.eventId, now) || !listed.insert(id).second) {
            continue;
        }
        std::optional<proto::ShipStatus> ship = Ship(master, id);
        if (!ship) {
            continue;
        }
        proto::FriendShip& entry = entries.emplace_back();
        entry.set_friendid(id);
        entry.set_playerlevel(support.level);
        entry.set_specialfriend(true);
        *entry.mutable_playerprofile()->mutable_shipinfo() = std::move(*ship);
        for (proto::EquipmentStatus& piece : Equipment(master, id)) {
            *entry.mutable_playerprofile()->add_equipments() = std::move(piece);
        }
    }
    return entries;
}

std::optional<MasterSnapshot::EventSupport> Find(const MasterSnapshot& master, std::string_view id, int32_t harborId,
                                                 int64_t now) {
    std::optional<std::pair<int32_t, int32_t>> named = Parse(id);
    if (!named) {
        return std::nullopt;
    }
    for (const MasterSnapshot::EventSupport& support : master.eventSupports) {
        // Rows of the same ship and level may differ in harbor and event, so the search goes on
        // past those that do not fit. Requiring the ship's own row means that Ship can build
        // whatever is found here from the same snapshot.
        if (support.shipId == named->first && support.level == named->second && support.harborId == harborId &&
            Running(master, support.eventId, now) && master.FindShip(support.shipId) != nullptr) {
            return support;
        }
    }
    return std::nullopt;
}

std::optional<proto::ShipStatus> Ship(const MasterSnapshot& master, std::string_view id) {
    const MasterSnapshot::EventSupport* support = AnyRow(master, id);
    const MasterSnapshot::Ship* row = support ? master.FindShip(support->shipId) : nullptr;
    if (row == nullptr) {
        return std::nullopt;
    }
    proto::ShipStatus ship;
    ship.set_shipid(row->id);
    ship.set_lv(support->level);
    auto level = master.shipLevels.find(support->level);
    // The ship stands at the very start of its level, or at 0 when the level has no row.
    ship.set_exp(level != master.shipLevels.end() ? level->second.startExp : 0);
    ship.set_hp(SortieRules::FullHp);
    // A lent ship of an event comes with its skills learned to the full.
    for (int32_t skill : row->skills) {
        if (skill != 0) {
            auto found = master.skills.find(skill);
            (*ship.mutable_skilllevel())[skill] =
                found != master.skills.end() ? std::max(found->second.maxLevel, 1) : 1;
        }
    }
    return ship;
}

std::vector<proto::EquipmentStatus> Equipment(const MasterSnapshot& master, std::string_view id) {
    std::vector<proto::EquipmentStatus> pieces;
    const MasterSnapshot::EventSupport* support = AnyRow(master, id);
    const MasterSnapshot::Ship* row = support ? master.FindShip(support->shipId) : nullptr;
    if (row == nullptr) {
        return pieces;
    }
    for (size_t pos = 0; pos < row->defaultEquipment.size(); ++pos) {
        int32_t equipmentId = row->defaultEquipment[pos];
        // A slot that is empty or names unknown equipment is left out, but the others keep their
        // own position: with slot 1 empty, the pieces have positions 0 and 2.
        if (equipmentId == 0 || !master.equipment.contains(equipmentId)) {
            continue;
        }
        proto::EquipmentStatus& piece = pieces.emplace_back();
        // Made from the name and the slot, such as "Event12-5-0", so the same piece has the same
        // id on every call.
        piece.set_uuid(fmt::format("{}-{}", id, pos));
        piece.set_eid(equipmentId);
        piece.set_pos(static_cast<int32_t>(pos));
        piece.set_shipid(row->id);
    }
    return pieces;
}

} // namespace zorvan::EventSupports
