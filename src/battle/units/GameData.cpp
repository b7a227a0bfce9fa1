/*
 * Fills a battle's stage settings from the point row named by its configuration, and lists the
 * fields for reflection. A name that is no whole number, or has no row, leaves the settings
 * untouched.
 */
#include "battle/units/GameData.h"

#include "battle/units/BattleMaster.h"
#include "battle/units/FixedPointField.h"

#include <cctype>
#include <charconv>

namespace zorvan {

namespace {

bool IsBlank(const std::string& text) {
    for (char c : text) {
        // The cast matters: `isspace` is undefined for negative values, which a plain `char` may
        // hold.
        if (!std::isspace(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace

void GameData::Load(bool overwrite) {
    int id = 0;
    const char* end = ConfigName.data() + ConfigName.size();
    auto [stop, error] = std::from_chars(ConfigName.data(), end, id);
    // The whole name must be the number: "12" passes, but "12a" stops early and is rejected.
    if (ConfigName.empty() || error != std::errc() || stop != end) {
        return;
    }
    auto point = BattleMaster::Current().GetPoint(id);
    if (!point) {
        return;
    }
    if (overwrite) {
        SuppressLevel = point->Level;
        Background = point->Background;
        BGM = point->BGM;
        return;
    }
    // Gaps are judged per field: a level below 1, a background of nothing but whitespace, or a BGM
    // of length zero.
    if (SuppressLevel < 1) {
        SuppressLevel = point->Level;
    }
    if (IsBlank(Background)) {
        Background = point->Background;
    }
    if (BGM.empty()) {
        BGM = point->BGM;
    }
}

void GameData::Reflect(TypeBuilder<GameData>& type) {
    type.Field("ConfigName", &GameData::ConfigName)
        .Field("SuppressLevel", &GameData::SuppressLevel)
        .Field("Background", &GameData::Background)
        .Field("BGM", &GameData::BGM)
        .Field("SurpriseAttack", &GameData::SurpriseAttack)
        .Field("PlayerHitRateUp", &GameData::PlayerHitRateUp)
        .Field("AirSupremacyRate", &GameData::AirSupremacyRate)
        .Field("FriendIndex", &GameData::FriendIndex)
        .Field("LeaderIndex", &GameData::LeaderIndex)
        .Field("PlayerDeck", &GameData::PlayerDeck)
        .Field("IsDummy", &GameData::IsDummy);
}

} // namespace zorvan
