/*
 * Loads the admiral room and runs its tab strip. AddLoadTask starts the music, hides the picture
 * and the strip, and queues two tasks, one for the player's card and one for the day or night
 * picture. OnFinishLoadProcess then connects the tabs to screen changes and, half a second later,
 * lets PlayButtonAnimation show the strip. The order of Tabs ties everything together, as a tab's
 * index is its place in that table.
 */
#include "game/admiral/AdmiralRoomScene.h"

#include "core/Rx.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/WorkDataManager.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/widgets/KerzoToggle.h"
#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan {

namespace {

/// The music of the admiral room in the sound definitions' scene kinds.
constexpr int32_t AdmiralRoomMusic = 7;

// The order must match that of the toggles in the strip and of their numbered texts. The loops and
// range checks below use the length 4 directly, so a further tab means changing them too.
constexpr ScreenDefine::eScreenId Tabs[] = {ScreenDefine::eScreenId::AdmiralRoom,
                                            ScreenDefine::eScreenId::ItemWareHouse,
                                            ScreenDefine::eScreenId::ShipPicBook, ScreenDefine::eScreenId::StoryBook};

} // namespace

void AdmiralRoomScene::Reflect(TypeBuilder<AdmiralRoomScene>& type) {
    type.Base<SceneBase>()
        .Field("toggleGroup", &AdmiralRoomScene::toggleGroup)
        .Field("background", &AdmiralRoomScene::background);
}

// A screen without a row in the screen table counts as outside.
bool AdmiralRoomScene::IsOutsideRoom(eScreenId screenId) {
    const ScreenDefine::ScreenData* row = ScreenDefine::Find(screenId);
    return !row || row->_sceneId != ScreenDefine::eSceneId::AdmiralRoom;
}

int AdmiralRoomScene::TabOf(eScreenId screenId) {
    for (int i = 0; i < 4; ++i) {
        if (Tabs[i] == screenId) {
            return i;
        }
    }
    return -1;
}

void AdmiralRoomScene::AddLoadTask() {
    // Without a row of its kind the music that plays goes on.
    std::string music = ZorvanUtility::GetFirstBGMFileName(AdmiralRoomMusic);
    if (AudioManager* audio = AudioManager::instance(); audio && !music.empty()) {
        audio->PlayBGM(music);
    }
    // Transparent until the sprite arrives, so no stale or blank picture shows meanwhile.
    if (Image* picture = background.Get()) {
        picture->color = Color{1, 1, 1, 0};
    }
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        // Asleep during loading; PlayButtonAnimation wakes it.
        tabs->GetObject().SetActive(false);
    }
    // The own card as the server has it now; a failed call has shown its error and leaves the card as it was.
    loadList.AddObservable(
        RpcManager::Send(RpcManager::Factory(&proto::Profile::Stub::PrepareAsyncGetProfile, proto::EmptyMessage()),
                         true)
            .Select([](const proto::ProfileData& reply) {
                // Looked up when the reply arrives, not when the call is sent, as the work data
                // may be missing or replaced by then.
                WorkDataManager* data = WorkDataManager::instance();
                if (data && data->playerWorkData) {
                    PlayerWorkData& player = *data->playerWorkData;
                    // The reply may lack the player's part, which is passed on as null. The level
                    // comes from the work data and not from the reply.
                    player.profileCard = ProfileCard(reply.has_playerinfo() ? &reply.playerinfo() : nullptr,
                                                     reply.shipinfo().shipid(), player.level.Value());
                }
                return Signal{};
            })
            .CatchToEmpty()
            .LastOrNone());
    Ref<AdmiralRoomScene> self(this);
    std::string path = Utility::IsDay() ? "Backgrounds/AdmiralRoom/BG_Day" : "Backgrounds/AdmiralRoom/BG_Night";
    loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(path)
                               .Select([self](const std::shared_ptr<SpriteAsset>& sprite) {
                                   // Either the scene or its image may be gone by the time the
                                   // sprite is loaded; the picture then stays as it is.
                                   if (Image* picture = self ? self->background.Get() : nullptr; picture && sprite) {
                                       picture->sprite = sprite;
                                       picture->color = Color{1, 1, 1, 1};
                                   }
                                   // Both tasks give a bare Signal, so the load list can hold them
                                   // alike whatever they fetched.
                                   return Signal{};
                               })
                               .CatchToEmpty()
                               .LastOrNone());
    // The strip is still asleep: its tabs are read from the template.
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        // The argument true takes in inactive children; without it the sleeping strip would yield
        // none.
        std::vector<Kerzo::KerzoToggle*> members = tabs->GetObject().GetComponentsInChildren<Kerzo::KerzoToggle>(true);
        for (size_t i = 0; i < members.size() && i < 4; ++i) {
            if (Label* label = members[i]->label.Get()) {
                // The index is raised by one and padded to four digits: the first tab reads
                // "admiralroom0001", the fourth "admiralroom0004".
                label->SetText(TextLookup::Get(fmt::format("admiralroom{:04}", i + 1)));
            }
        }
    }
}

void AdmiralRoomScene::OnFinishLoadProcess() {
    Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get();
    if (!tabs) {
        return;
    }
    tabs->onValueChanged
        .Subscribe([](int index) {
            // Keeps an index without a tab, such as -1 for no choice, from reading outside Tabs.
            if (index < 0 || index >= 4) {
                return;
            }
            if (AudioManager* audio = AudioManager::instance()) {
                audio->PlaySE(SoundDefine::eSE::UIClose);
            }
            if (SceneManager* manager = SceneManager::instance()) {
                manager->ChangeScreen(Tabs[index]);
            }
        })
        .AddTo(Lifetime());
    Ref<AdmiralRoomScene> self(this);
    // The wait ends with the scene's lifetime, so leaving within the half second does not wake the
    // strip.
    Rx::Timer(std::chrono::milliseconds(500))
        .Subscribe([self](int64_t) {
            if (self) {
                self->PlayButtonAnimation();
            }
        })
        .AddTo(Lifetime());
}

void AdmiralRoomScene::PlayButtonAnimation() {
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        // Woken first, so that the choice and the animation below act on an active strip.
        tabs->GetObject().SetActive(true);
        SceneManager* manager = SceneManager::instance();
        // Marks the tab of the screen now shown. Without a manager, or on a screen that has no
        // tab, the result is -1 and the strip keeps its state.
        if (int tab = manager ? TabOf(manager->currentScreenId) : -1; tab >= 0) {
            tabs->SetOn(tab);
        }
        tabs->PlayAnimation();
    }
}

// Called by AdmiralRoomScreen as it closes towards a screen outside the room; a change between
// tabs leaves the strip in place.
void AdmiralRoomScene::PlayReverseButtonAnimation() {
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        tabs->PlayReverseAnimation();
    }
}

} // namespace zorvan
