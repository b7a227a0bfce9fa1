/*
 * Turns the sortie in progress into a battle setup, and the finished battle into the next screen.
 * Prepare wraps the current map in a MapSortieSource, hands it to BattleInput to build the input,
 * and leaves the upload and onLeave callbacks in the setup. onLeave later runs Leave or
 * LeaveTutorial, which write the player's settings to the preference store before they change the
 * screen, so that the next Prepare finds them there. The settings travel in BattleSetup::Next(),
 * the stage id in the map's temporary data.
 */
#include "battle/flow/scene/SortieBattle.h"

#include "battle/flow/BattleResultUpload.h"
#include "battle/flow/LobbyManager.h"
#include "battle/view/UIManager.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "core/Log.h"
#include "data/model/ShipData.h"
#include "data/model/ShipWorkData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "shell/SceneManager.h"

namespace zorvan {

int MapSortieSource::Member(int slot) const {
    return map ? DeckDefine::MemberAt(map->members, slot) : 0;
}

std::shared_ptr<const ShipWorkData::ShipData> MapSortieSource::BattleShip(int shipId) const {
    if (!map) {
        return nullptr;
    }
    // An unknown ship id gives null and leaves the map's dictionary unchanged, since find inserts
    // nothing.
    auto found = map->battleShipStatusDic.find(shipId);
    return found == map->battleShipStatusDic.end() ? nullptr : found->second;
}

std::shared_ptr<const ShipWorkData::ShipData> MapSortieSource::SupportShip() const {
    return map ? map->supportShipStatus : nullptr;
}

std::optional<SortieSource::StageSettings> MapSortieSource::Stage(int stageId) const {
    if (!map) {
        return std::nullopt;
    }
    auto found = map->stageInfos.find(stageId);
    if (found == map->stageInfos.end()) {
        return std::nullopt;
    }
    const MapInfo::StageInfo& info = found->second;
    // The values are matched to StageSettings by position, so their order must follow the order of
    // its fields.
    return StageSettings{info.radarLv, info.hitIncrease, info.buffBonus, info.buffBonusChance, info.airSupreMacy};
}

namespace {

/// The player's battle settings, as the battle left them, go to the preference store.
void KeepSettings() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (persistent && persistent->playerSettingPersistentData) {
        // Reads the shared setup, so this must run before another Prepare resets it.
        const BattleSetup& kept = BattleSetup::Next();
        persistent->playerSettingPersistentData->BattleLog(kept.battleLog);
        // The mode is stored as a plain number and cast back in TakeSettings, so renumbering
        // AutoPlayType would change the meaning of settings already stored.
        persistent->playerSettingPersistentData->SetBattleMode(static_cast<int32_t>(kept.autoPlay));
    }
}

/// The player's battle settings as the preference store holds them.
void TakeSettings(BattleSetup& setup) {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (persistent && persistent->playerSettingPersistentData) {
        setup.autoPlay = static_cast<AutoPlayType>(persistent->playerSettingPersistentData->battleMode);
        setup.battleLog = persistent->playerSettingPersistentData->BattleLog();
    }
}

/// The player's own ships wear the costume chosen on this device, which the sortie's records do not know; a friend's
/// support ship keeps her own look.
void DressFleet(BattleSetup& setup, const WorkDataManager& work, const MapSortieSource& map) {
    if (!setup.game || !work.shipWorkData) {
        return;
    }
    auto support = map.SupportShip();
    for (const auto& unit : setup.game->PlayerDeck) {
        // The support ship is recognised by ship id alone. Empty deck entries are skipped.
        if (!unit || (support && support->shipId == unit->ShipId)) {
            continue;
        }
        auto ship = work.shipWorkData->GetShipData(unit->ShipId);
        // Only a costume that differs from the ship's own figure gets an entry. For example, ship
        // 12 with skin 340 is stored as 12 to 340, while skin 0 or skin 12 adds nothing.
        if (ship && ship->currentSkinId != 0 && ship->currentSkinId != ship->shipId) {
            setup.bodies[unit->ShipId] = ship->currentSkinId;
        }
    }
}

} // namespace

bool SortieBattle::Prepare(BattleSetup& setup) {
    // The first-play tutorial's battle is entered with no map: it keeps the input's defaults and an empty fleet,
    // and its own steps bring the ships.
    if (GameManager::UseTutorial) {
        setup = BattleSetup{};
        setup.game = std::make_shared<GameData>();
        // The settings are read after the reset, which would wipe them. No upload is set, so the
        // tutorial's result is not sent.
        TakeSettings(setup);
        setup.onLeave = [](GameResult, bool) { LeaveTutorial(); };
        return true;
    }
    WorkDataManager* work = WorkDataManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    // The order of the tests matters: each pointer is checked before the next one is reached
    // through it.
    if (!work || !temp || !work->mapWorkData || !work->mapWorkData->currentMapInfo || !temp->mapTempData) {
        // No fleet to bring: an empty input, never an earlier battle's.
        setup = BattleSetup{};
        setup.game = std::make_shared<GameData>();
        return false;
    }
    // Read once, so that the stage, the upload and the way out all follow the same answer even if
    // the lobby's flag changes during the battle.
    const bool multiPlayer = LobbyManager::MultiPlayer;
    MapSortieSource map(work->mapWorkData->currentMapInfo);
    // Clears what an earlier battle left, such as its figures, seed and callbacks, before anything
    // is filled in.
    setup = BattleSetup{};
    // No room message names a stage, so both players of a room play the same fixed one.
    const int stageId = multiPlayer ? LobbyManager::TwoPlayerStageId : temp->mapTempData->battleStageId;
    setup.game = BattleInput::ToGameData(map, stageId, nullptr, multiPlayer);
    if (!multiPlayer) {
        DressFleet(setup, *work, map);
    }
    TakeSettings(setup);
    // A two-player battle belongs to no sortie: nothing goes to the game server.
    if (!multiPlayer) {
        setup.upload = [](GameManagerInstance& manager, GameResult result) {
            TempDataManager* temp = TempDataManager::instance();
            // The stage id is looked up when the result is sent, not when the battle is prepared,
            // so battleStageId has to stay unchanged until then. Without map data it falls back to
            // 0.
            int stageId = temp && temp->mapTempData ? temp->mapTempData->battleStageId : 0;
            return BattleResultUpload::SendResult(manager.GenerateDetail(stageId), result);
        };
    }
    setup.onLeave = [multiPlayer](GameResult result, bool replied) { Leave(result, replied, multiPlayer); };
    return true;
}

void SortieBattle::LeaveTutorial() {
    KeepSettings();
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (persistent && persistent->tutorialPersistentData) {
        // The phase is set whatever it was before, and saved before the screen changes.
        persistent->tutorialPersistentData->currentPhase = eTutorialPhase::phase2;
        persistent->tutorialPersistentData->Save();
    }
    if (SceneManager* scenes = SceneManager::instance()) {
        scenes->ChangeScreen(ScreenDefine::eScreenId::Port, false, false);
    }
}

void SortieBattle::Leave(GameResult result, bool replied, bool multiPlayer) {
    using eScreenId = ScreenDefine::eScreenId;
    KeepSettings();
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // A two-player battle had no upload, so there is no answer to pick a line from and no tutorial
    // step to take.
    if (multiPlayer) {
        GoBack(true);
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    WorkDataManager* work = WorkDataManager::instance();
    BattleVoiceManager* voices = BattleVoiceManager::Instance();
    if (temp && temp->battleTempData) {
        // Cleared first, so that a battle which picks no line does not show the previous one's.
        temp->battleTempData->ResetBattleResultSerif();
        // The conditional yields a temporary, which the const reference keeps alive to the end of
        // this block.
        const auto& answer = work && work->battleWorkData ? work->battleWorkData->battleResult : nullptr;
        // Only this battle's answer picks the line; an earlier battle's grade says nothing of this one.
        if (replied && answer && voices) {
            using Grade = BattleWorkData::BattleResult::eEvaluation;
            using Line = ZazudavSerif::eBattleSerifType;
            // Stays empty for a grade other than S, A or B, and then no line is generated.
            std::optional<Line> type;
            switch (answer->battleEvaluation) {
            case Grade::S:
                type = Line::S;
                break;
            case Grade::A:
                type = Line::A;
                break;
            case Grade::B:
                type = Line::B;
                break;
            }
            if (type) {
                auto [speaker, line] = voices->GenerateBattleVoiceSerif(*type);
                temp->battleTempData->battleResultSerif = {speaker, line};
            }
        }
    }
    // Unloading waits until the line above has been generated by the same voice manager.
    if (voices) {
        voices->UnLoadVoice();
    }
    // The result screen needs both a win and a reply. A win without a reply moves no tutorial
    // phase and returns to the map, as any other result does.
    if (result == GameResult::Win && replied) {
        if (persistent && persistent->tutorialPersistentData) {
            TutorialPersistentData& tutorial = *persistent->tutorialPersistentData;
            if (tutorial.currentPhase == eTutorialPhase::phase6) {
                tutorial.currentPhase = eTutorialPhase::phase7;
                tutorial.Save();
            } else if (tutorial.currentPhase == eTutorialPhase::phase7) {
                tutorial.currentPhase = eTutorialPhase::phase8;
                tutorial.Save();
            }
        }
        if (SceneManager* scenes = SceneManager::instance()) {
            scenes->ChangeScreen(eScreenId::BattleResult, false, false);
        }
        return;
    }
    if (result == GameResult::Win) {
        Log::Warning("[SortieBattle] the server did not answer this battle's result: back to the map");
    }
    GoBack(false);
}

void SortieBattle::GoBack(bool multiPlayer) {
    using eScreenId = ScreenDefine::eScreenId;
    // The room is left before the scene manager is looked up, so the disconnect happens even when
    // no screen can be changed.
    if (multiPlayer) {
        LobbyManager::Disconnect();
    }
    SceneManager* scenes = SceneManager::instance();
    if (!scenes) {
        return;
    }
    if (multiPlayer) {
        scenes->ChangeScreen(eScreenId::Port, false, false);
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    // Missing map data counts as no event, which leads to the ordinary map.
    const bool event = temp && temp->mapTempData && temp->mapTempData->IsEvent();
    scenes->ChangeScreen(event ? eScreenId::EventMap : eScreenId::Map, false, false);
}

} // namespace zorvan
