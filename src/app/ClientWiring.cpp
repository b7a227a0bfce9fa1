/*
 * Joins layers by handing callbacks to static setters: the state's calls, the title,
 * notifications, sound, screens, touch effect and account each receive a function that reaches
 * another layer. Little happens at install time; most callbacks look up their manager when they
 * are invoked, so the managers may be created later or replaced. Where a manager or its data is
 * absent, a callback does nothing or returns a default value. The one lasting subscription, to the
 * reply headers, is held in a static and renewed on each install.
 */
#include "app/ClientWiring.h"

#include "app/UIWiring.h"
#include "core/Disposable.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateCalls.h"
#include "data/state/WorkDataManager.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/NotificationManager.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/equipment/EquipmentDetailPopup.h"
#include "game/panel/PanelTypes.h"
#include "game/port/SecretarySetup.h"
#include "game/ships/ShipDetailPopupManager.h"
#include "game/title/TitleScreen.h"
#include "protocol/player/friends.grpc.pb.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/animation/TouchEffect.h"

namespace zorvan {

void InstallClientWiring() {
    StateCalls calls;
    // The pointer to the stub's PrepareAsync method selects both the service and the reply type,
    // so the state layer sees only a request going in and needs no gRPC header of its own.
    calls.friendList = [](const proto::EmptyMessage& request) {
        return RpcManager::Call(&proto::Friends::Stub::PrepareAsyncFriendList, request);
    };
    calls.confirmList = [](const proto::EmptyMessage& request) {
        return RpcManager::Call(&proto::Friends::Stub::PrepareAsyncConfirmList, request);
    };
    calls.searchList = [](const proto::SearchListReq& request) {
        return RpcManager::Call(&proto::Friends::Stub::PrepareAsyncSearchList, request);
    };
    calls.updateFriendList = [](const proto::UpdateFriendReq& request) {
        return RpcManager::Call(&proto::Friends::Stub::PrepareAsyncUpdateFriendList, request);
    };
    calls.acceptAll = [](const proto::EmptyMessage& request) {
        return RpcManager::Call(&proto::Friends::Stub::PrepareAsyncAcceptAll, request);
    };
    calls.refuseAll = [](const proto::EmptyMessage& request) {
        return RpcManager::Call(&proto::Friends::Stub::PrepareAsyncRefuseAll, request);
    };
    calls.setScreenTutorial = [](const proto::TutorialStep& request) {
        return RpcManager::Call(&proto::Profile::Stub::PrepareAsyncSetScreenTutorial, request);
    };
    // The set is handed over whole by move, so every callback has to be assigned before this line;
    // `calls` is not to be used after it.
    StateCalls::Install(std::move(calls));
    // The panel step waits for the awaited setup to finish, and is skipped if that setup ends with
    // an exception.
    TitleScreen::SetSecretarySetup([](int32_t hisyokoShipId) -> Task<void> {
        co_await SetUpSecretary(hisyokoShipId);
        SetUpSecretaryPanel();
    });

    // Copies the switches into the live manager. Without a manager the change is dropped here, not
    // queued for later.
    PlayerSettingPersistentData::SetNotificationSink([](const NotificationSwitches& switches) {
        if (NotificationManager* notifications = NotificationManager::Instance()) {
            notifications->isAllowPushAP = switches.isAllowPushAP;
            notifications->isAllowPushSP = switches.isAllowPushSP;
            notifications->isAllowPushExpedition = switches.isAllowPushExpedition;
            notifications->stopPushAtNight = switches.stopPushAtNight;
        }
    });
    // Builds a fresh snapshot on each request. Before the work data is initialized the snapshot is
    // empty, so callers must cope with default counters and no expeditions.
    NotificationManager::SetStateSource([] {
        NotificationState state;
        WorkDataManager* work = WorkDataManager::instance();
        if (!work || !work->isInitialized()) {
            return state;
        }
        auto itemName = [](int32_t id) {
            // A master row may be missing; the name is then empty and the counter is still
            // reported.
            auto row = MasterDataManager::instance().masterItemData.Get(id);
            return row ? row->Name : std::string();
        };
        if (const auto& player = work->playerWorkData) {
            // The values go in by position: current amount, maximum, time of last update, item
            // name. Reordering the fields of the target struct would mix them up.
            state.ap = {player->ap.Value(), player->MaxAP(), player->lastUpdateDateTimeAP, itemName(1401)};
            state.sp = {player->sp.Value(), player->MaxSP(), player->lastUpdateDateTimeSP, itemName(1301)};
        }
        if (const auto& expeditions = work->expeditionWorkData) {
            for (const auto& expedition : expeditions->expeditionList) {
                NotificationState::Expedition entry;
                entry.completeTime = expedition->completeTime;
                // The lookup uses find, so a missing id adds nothing to the dictionary. An
                // expedition without a row, or with a null one, is still listed with its
                // completion time and an empty name.
                auto row = expedition->masterDataDic.find(expedition->expeditionId);
                if (row != expedition->masterDataDic.end() && row->second) {
                    entry.name = row->second->Name;
                }
                state.expeditions.push_back(std::move(entry));
            }
        }
        return state;
    });
    // Until the stored player settings exist, the sound runs on the defaults of `AudioSettings`.
    AudioManager::SetSettingsSource([] {
        AudioSettings sound;
        PersistentDataManager* persistent = PersistentDataManager::instance();
        if (persistent && persistent->playerSettingPersistentData) {
            const PlayerSettingPersistentData& stored = *persistent->playerSettingPersistentData;
            sound.bgmVolume = stored.bgmVolume;
            sound.seVolume = stored.seVolume;
            sound.voiceVolume = stored.voiceVolume;
            sound.bgmMute = stored.bgmMute;
            sound.seMute = stored.seMute;
            sound.voiceMute = stored.voiceMute;
        }
        return sound;
    });
    ScreenAssets::SetTemplateSource(LoadScreenTemplate);
    ScreenAssets::SetTutorialSource(
        [](const std::string& path) { return J::AssetLoader::Load<ScreenTutorialImageScript>(path); });
    ScreenAssets::SetReleaseUnused([] { J::AssetLoader::UnloadUnusedBundles(); });

    // The layer is looked up on each call because it can come and go with the scenes; the caller
    // has to accept a null camera.
    TouchEffect::SetUICameraSource([]() -> Camera* {
        BaseUI* layer = BaseUI::instance();
        return layer ? layer->UICamera.Get() : nullptr;
    });

    InstallUIWiring();
    // The server tells the stamina counters on every reply; they are the player's own and the items' counts.
    static Disposable staminaHeaders;
    // The old subscription ends before the new one starts. With both alive after a repeated
    // install, each reply would be applied twice.
    staminaHeaders.Dispose();
    staminaHeaders = RpcManager::ResponseHeaders().Subscribe([](const ResponseHeaderUpdate& update) {
        WorkDataManager* work = WorkDataManager::instance();
        if (!work || !work->playerWorkData) {
            return;
        }
        // A reply may carry one counter, both or neither; one that is absent leaves its stored
        // amount as it is.
        if (update.ap) {
            work->SyncStamina(GameDefine::AP_ID, update.ap->amount, update.ap->lastUpdate);
        }
        if (update.sp) {
            work->SyncStamina(GameDefine::SP_ID, update.sp->amount, update.sp->lastUpdate);
        }
    });
    // The account is read anew on each request, so a changed host or master data version is picked
    // up without installing again. With nothing stored, a default account is returned.
    RpcManager::SetAccountSource([] {
        RpcAccount account;
        PersistentDataManager* persistent = PersistentDataManager::instance();
        if (persistent && persistent->accountPersistentData) {
            account.hostIP = persistent->accountPersistentData->hostIP;
            account.masterDataVersion = persistent->accountPersistentData->masterDataVersion;
        }
        return account;
    });
    // The ship detail opens a fitted piece in the equipment screens' detail popup.
    ShipDetailPopupManager::SetEquipmentDetailPopupMaker(&EquipmentDetailPopup::MakeForShipDetail);
}

} // namespace zorvan
