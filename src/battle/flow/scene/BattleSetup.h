#pragma once

#include "battle/flow/PreloadManager.h"
#include "battle/units/AutoPlayer.h"
#include "battle/units/GameData.h"
#include "battle/units/GameManager.h"
#include "core/Observable.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class AssetPackage;
class BattleMaster;

/// What the next battle scene plays and where it finds its assets: the battle input, the simulation's assets, the
/// asset packages of its views, and the master rows. Whoever opens the battle scene fills it first.
struct BattleSetup {
    std::shared_ptr<GameData> game;
    PreloadManager::Source source;
    /// An asset package by name, or null when there is none.
    std::function<std::shared_ptr<AssetPackage>(const std::string& name)> packages;
    /// The packages are the asset loader's, mounted already: the screen neither mounts nor unmounts them.
    bool packagesMounted = false;
    /// The master rows; null reads the master database.
    BattleMaster* master = nullptr;
    /// Ships shown with another ship's figure, by ship id.
    std::map<int, int> bodies;
    /// The auto-battle mode, kept from one battle to the next.
    AutoPlayType autoPlay = AutoPlayType::Manual;
    bool battleLog = false;
    /// The battle's seed; none takes one from the clock.
    std::optional<int32_t> seed;
    /// Sends the finished battle's result to the server while the result is shown, and emits once whether this
    /// battle's reply arrived and was applied; none uploads nothing. Neither the tutorial battle nor a development
    /// battle uploads.
    std::function<Observable<bool>(GameManagerInstance&, GameResult)> upload;
    /// After the result has been shown and uploaded, with whether the server answered this battle; the screen stays
    /// until it is left.
    std::function<void(GameResult, bool replied)> onLeave;

    static BattleSetup& Next();
};

} // namespace zorvan
