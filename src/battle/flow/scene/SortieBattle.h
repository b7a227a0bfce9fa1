#pragma once

#include "battle/flow/scene/BattleSetup.h"
#include "battle/units/BattleInput.h"

#include <memory>

namespace zorvan {

class MapInfo;
class FriendWorkData;

/// The sortie in progress as the battle reads it: the map's fleet slots, its ships with their hit points on the
/// map, the borrowed support ship and the server's values of each stage.
class MapSortieSource final : public SortieSource {
public:
    explicit MapSortieSource(std::shared_ptr<const MapInfo> map) : map(std::move(map)) {}

    int Member(int slot) const override;
    std::shared_ptr<const ShipWorkData::ShipData> BattleShip(int shipId) const override;
    std::shared_ptr<const ShipWorkData::ShipData> SupportShip() const override;
    std::optional<StageSettings> Stage(int stageId) const override;

private:
    std::shared_ptr<const MapInfo> map;
};

/// A battle opened from the map (or by the room client, which fills the map's fleet): its input from the sortie in
/// progress and the stage being entered, and what follows the result.
class SortieBattle {
public:
    /// Fills `setup` for the battle of the current map's stage `MapTempData.battleStageId`, or for the tutorial's
    /// battle when the next battle is to be the tutorial; false, with an empty input, when no map is in progress.
    /// Asset sources are left for the download.
    static bool Prepare(BattleSetup& setup);
    /// After the tutorial's battle, however it ended: the settings are kept, the first-play tutorial moves to its
    /// second phase and the home port follows.
    static void LeaveTutorial();
    /// After the result has been shown and uploaded: the battle settings are kept, the result screen's line is
    /// chosen, the tutorial moves on, and the screen changes to the result after a win, else back to the map.
    /// A two-player battle leaves the room and goes to the home port.
    static void Leave(GameResult result, bool replied, bool multiPlayer);
    /// Back where the battle came from, without a result: a two-player battle leaves its room for the home port, a
    /// sortie returns to its map (the event map in an event harbor).
    static void GoBack(bool multiPlayer);
};

} // namespace zorvan
