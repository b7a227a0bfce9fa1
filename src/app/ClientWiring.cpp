#include "app/ClientWiring.h"

#include "data/state/PersistentDataManager.h"
#include "data/state/StateCalls.h"
#include "framework/AudioManager.h"
#include "framework/NotificationManager.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/friends.grpc.pb.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

void InstallClientWiring() {
    StateCalls calls;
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
    calls.setScreenTutorial = [](const proto::TutorialStep& request) {
        return RpcManager::Call(&proto::Profile::Stub::PrepareAsyncSetScreenTutorial, request);
    };
    StateCalls::Install(std::move(calls));

    PlayerSettingPersistentData::SetNotificationSink([](const NotificationSwitches& switches) {
        if (NotificationManager* notifications = NotificationManager::Instance()) {
            notifications->isAllowPushAP = switches.isAllowPushAP;
            notifications->isAllowPushSP = switches.isAllowPushSP;
            notifications->isAllowPushExpedition = switches.isAllowPushExpedition;
            notifications->stopPushAtNight = switches.stopPushAtNight;
        }
    });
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
    ScreenAssets::SetTemplateSource([](const std::string& path) { return J::AssetLoader::Load<TemplateAsset>(path); });
    ScreenAssets::SetTutorialSource(
        [](const std::string& path) { return J::AssetLoader::Load<ScreenTutorialImageScript>(path); });
    ScreenAssets::SetReleaseUnused([] { J::AssetLoader::UnloadUnusedBundles(); });

    InputGate::SetSource({
        &SceneManager::IsInteractable,
        &SceneManager::IsInteractableWhenAnimation,
        [] {
            if (SceneManager* manager = SceneManager::instance()) {
                manager->animationStack.push_back(true);
            }
        },
        [] {
            if (SceneManager* manager = SceneManager::instance(); manager && !manager->animationStack.empty()) {
                manager->animationStack.pop_back();
            }
        },
    });

    RpcManager::SetAccountSource([] {
        RpcAccount account;
        PersistentDataManager* persistent = PersistentDataManager::instance();
        if (persistent && persistent->accountPersistentData) {
            account.hostIP = persistent->accountPersistentData->hostIP;
            account.masterDataVersion = persistent->accountPersistentData->masterDataVersion;
        }
        return account;
    });
}

} // namespace zorvan
