/*
 * Runs the draw presentation as a chain of steps driven by clip ends, clip errors, finished fades
 * and taps. OnFinishLoadProcess resets the state and starts the opening; EndOpening leads to
 * PlayEntry, then ShowEquip, then Next, which returns to PlayEntry until `index` passes the last
 * piece and OnClickSkip changes to the result screen. The tap action of the moment sits in
 * `currentOnClick`, and it is empty while a tap should do nothing. Steps that wait hold a Ref to
 * the screen and check it before they touch anything.
 */
#include "game/gacha/EquipmentGachaPerformanceScreen.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/TempDataManager.h"
#include "data/state/shop/GachaTempData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "framework/loader/AssetLoader.h"
#include "game/gacha/GachaPresentation.h"
#include "game/port/RoomScenes.h"
#include "shell/SceneManager.h"
#include "ui/widgets/RarityController.h"

#include <chrono>

namespace zorvan {

namespace {

constexpr int EquipmentBuildMusic = 5;

} // namespace

void EquipmentGachaPerformanceScreen::Reflect(TypeBuilder<EquipmentGachaPerformanceScreen>& type) {
    type.Base<ScreenBase>()
        .Field("videoPlayer", &EquipmentGachaPerformanceScreen::videoPlayer)
        .Field("BlueInPlayer", &EquipmentGachaPerformanceScreen::BlueInPlayer)
        .Field("PurpleInPlayer", &EquipmentGachaPerformanceScreen::PurpleInPlayer)
        .Field("GoldInPlayer", &EquipmentGachaPerformanceScreen::GoldInPlayer)
        .Field("loopVideo", &EquipmentGachaPerformanceScreen::loopVideo)
        .Field("canvasGroup", &EquipmentGachaPerformanceScreen::canvasGroup)
        .Field("equipIcon", &EquipmentGachaPerformanceScreen::equipIcon)
        .Field("equipName", &EquipmentGachaPerformanceScreen::equipName)
        .Field("rarity", &EquipmentGachaPerformanceScreen::rarity)
        .Method("OnClick", &EquipmentGachaPerformanceScreen::OnClick)
        .Method("OnClickSkip", &EquipmentGachaPerformanceScreen::OnClickSkip);
}

VideoPlayer* EquipmentGachaPerformanceScreen::EntryPlayer(int rarityValue) const {
    return rarityValue <= 3 ? BlueInPlayer.Get() : rarityValue == 4 ? PurpleInPlayer.Get() : GoldInPlayer.Get();
}

void EquipmentGachaPerformanceScreen::AddLoadTask() {
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
    }
    Ref<EquipmentGachaPerformanceScreen> self(this);
    // This lambda is called only within this method, so it may capture by reference. The callbacks
    // inside it run when the clip arrives and therefore hold copies and a Ref to the player.
    auto load = [&](const char* name, VideoPlayer* player, bool prepare) {
        Ref<VideoPlayer> target(player);
        std::string path = GachaPresentation::ClipPath("EquipBuild", name);
        loadList.AddObservable(J::AssetLoader::Load<VideoClip>(path)
                                   .Do([target, prepare](const std::shared_ptr<VideoClip>& clip) {
                                       if (VideoPlayer* video = target.Get()) {
                                           video->SetClip(clip);
                                           if (prepare) {
                                               video->Prepare();
                                           }
                                       }
                                   })
                                   .Catch([path](std::exception_ptr) {
                                       Log::Warning("[EquipGachaPerformance] the clip {} could not be loaded", path);
                                       // A failed clip counts as an empty result, so the other
                                       // loads go on. Its player is then left without a new clip,
                                       // and the later steps check Clip() and pass over a player
                                       // that has none.
                                       return Rx::Empty<std::shared_ptr<VideoClip>>();
                                   }));
    };
    load("A", videoPlayer.Get(), true);
    load("B_1", BlueInPlayer.Get(), true);
    load("B_2", PurpleInPlayer.Get(), true);
    load("B_3", GoldInPlayer.Get(), true);
    load("C", loopVideo.Get(), false);
    if (VideoPlayer* loop = loopVideo.Get()) {
        loop->GetObject().SetActive(false);
    }
    if (VideoPlayer* opening = videoPlayer.Get()) {
        opening->loopPointReached.AddListener([self](VideoPlayer&) {
            if (self) {
                self->EndOpening();
            }
        });
        // An error moves the screen on just as the clip's end does; otherwise the presentation
        // would wait for an end that may not come.
        opening->errorReceived.AddListener([self](const std::string& error) {
            Log::Warning("[EquipGachaPerformance] the opening clip: {}", error);
            if (self) {
                self->EndOpening();
            }
        });
    }
    for (VideoPlayer* entry : {BlueInPlayer.Get(), PurpleInPlayer.Get(), GoldInPlayer.Get()}) {
        if (!entry) {
            continue;
        }
        entry->loopPointReached.AddListener([self](VideoPlayer& player) {
            if (self) {
                self->OnEntryEnd(player);
            }
        });
        // The error callback receives just a text, so the player it belongs to is captured
        // separately for OnEntryEnd.
        Ref<VideoPlayer> target(entry);
        entry->errorReceived.AddListener([self, target](const std::string& error) {
            Log::Warning("[EquipGachaPerformance] an entry clip: {}", error);
            if (self && target) {
                self->OnEntryEnd(*target);
            }
        });
    }
}

// Puts every step flag back before anything plays, since the same screen object may have run an
// earlier draw. A leftover `openingEnded` would make EndOpening return at once, and a leftover
// `leaving` would block the change to the result.
void EquipmentGachaPerformanceScreen::OnFinishLoadProcess() {
    GachaPresentation::PlayMusic(EquipmentBuildMusic);
    index = 0;
    isShowingEquip = false;
    openingEnded = false;
    leaving = false;
    currentOnClick = nullptr;
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
    }
    for (VideoPlayer* player : {loopVideo.Get(), BlueInPlayer.Get(), PurpleInPlayer.Get(), GoldInPlayer.Get()}) {
        if (player) {
            player->GetObject().SetActive(false);
        }
    }
    TempDataManager* temp = TempDataManager::instance();
    equipData = temp && temp->gachaTempData ? temp->gachaTempData->equipmentGachaList
                                            : std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>>{};
    SceneManager* manager = SceneManager::instance();
    if (auto* scene = manager ? dynamic_cast<ResearchCenterScene*>(manager->currentScene->Value().Get()) : nullptr) {
        // The scene's icons are keyed by ImageId, and EquipmentGachaScreen puts them there before
        // it changes to this screen. ShowEquip looks them up by the same key.
        equipSprites = scene->equipSprites;
    }
    VideoPlayer* opening = videoPlayer.Get();
    if (opening) {
        opening->GetObject().SetActive(true);
        GachaPresentation::ClearPicture(opening);
    }
    // Without an opening clip there is no end to wait for, so the chain starts directly with
    // EndOpening.
    if (!opening || !opening->Clip()) {
        EndOpening();
        return;
    }
    opening->SetTime(0);
    opening->Play();
    Ref<EquipmentGachaPerformanceScreen> self(this);
    // Until this fires, `currentOnClick` is empty and taps on the opening have no effect. The flag
    // is checked again because the opening may have ended in the meantime.
    openingTimer.Set(Rx::Timer(std::chrono::milliseconds(500)).Subscribe([self](int64_t) {
        if (self && !self->openingEnded) {
            self->currentOnClick = [self] {
                if (self) {
                    self->EndOpening();
                }
            };
        }
    }));
}

// Clip end, clip error, tap and a missing clip all arrive here, and the flag lets just the first
// one through. Reusing `openingTimer` for the next frame also drops the half-second wait if it is
// still pending.
void EquipmentGachaPerformanceScreen::EndOpening() {
    if (openingEnded) {
        return;
    }
    openingEnded = true;
    currentOnClick = nullptr;
    // The opening gives way in the next drawn frame.
    Ref<EquipmentGachaPerformanceScreen> self(this);
    openingTimer.Set(Rx::NextFrame().Subscribe([self](int64_t) {
        // The skip button may be pressed during the frame in between, in which case no entry clip
        // should start.
        if (EquipmentGachaPerformanceScreen* screen = self.Get(); screen && !screen->leaving) {
            GachaPresentation::Rest(screen->videoPlayer.Get());
            screen->PlayEntry();
        }
    }));
}

void EquipmentGachaPerformanceScreen::PlayEntry() {
    // This also covers an empty draw: with no pieces, index 0 already equals the size and the
    // screen goes straight to the result.
    if (index >= equipData.size()) {
        OnClickSkip();
        return;
    }
    const auto& piece = equipData[index];
    VideoPlayer* entry = piece && piece->masterdata ? EntryPlayer(piece->masterdata->Rarity) : nullptr;
    // A piece without master data, or a tier whose clip is missing, is shown without an entry
    // clip.
    if (!entry || !entry->Clip()) {
        ShowEquip();
        return;
    }
    entry->GetObject().SetActive(true);
    entry->SetTime(0);
    entry->Play();
    currentPlayer = Ref<VideoPlayer>(entry);
    Ref<EquipmentGachaPerformanceScreen> self(this);
    currentOnClick = [self] {
        if (self) {
            GachaPresentation::Rest(self->currentPlayer.Get());
            self->ShowEquip();
        }
    };
}

void EquipmentGachaPerformanceScreen::OnEntryEnd(VideoPlayer& player) {
    // Events from a player other than the one started last are ignored, so a late end of an
    // earlier tier's clip can't reveal the next piece too soon.
    if (currentPlayer.Get() != &player) {
        return;
    }
    GachaPresentation::Rest(&player);
    if (!isShowingEquip) {
        // The tap action for cutting the entry short is dropped first, so taps do nothing until
        // the piece has faded in.
        currentOnClick = nullptr;
        ShowEquip();
    }
}

// Fills in the current piece and fades it up, once per piece: a tap and the clip's end may both
// ask for it, and the flag stops the second. `index` must be within `equipData`, which PlayEntry
// checks beforehand.
void EquipmentGachaPerformanceScreen::ShowEquip() {
    if (isShowingEquip) {
        return;
    }
    isShowingEquip = true;
    const auto& piece = equipData[index];
    const Equipment* row = piece ? piece->masterdata.get() : nullptr;
    if (Image* icon = equipIcon.Get()) {
        auto sprite = row ? equipSprites.find(row->ImageId) : equipSprites.end();
        // A piece without a cached icon shows none, rather than the one before it.
        icon->sprite = sprite != equipSprites.end() ? sprite->second : nullptr;
        icon->color = {1, 1, 1, icon->sprite ? 1.0f : 0.0f};
    }
    if (Label* name = equipName.Get()) {
        name->SetText(row ? row->Name : "");
    }
    if (RarityController* stars = rarity.Get()) {
        stars->SetRarity(row ? row->Rarity : 0);
    }
    if (VideoPlayer* opening = videoPlayer.Get()) {
        opening->GetObject().SetActive(false);
    }
    if (VideoPlayer* loop = loopVideo.Get(); loop && loop->Clip()) {
        loop->GetObject().SetActive(true);
        loop->SetLooping(true);
        loop->SetTime(0);
        loop->Play();
    }
    Ref<EquipmentGachaPerformanceScreen> self(this);
    // Tapping on to the next piece becomes possible when the fade of 0.2 seconds completes, or
    // immediately if there is no group to fade.
    auto ready = [self] {
        if (self) {
            self->currentOnClick = [self] {
                if (self) {
                    self->Next();
                }
            };
        }
    };
    if (CanvasGroup* group = canvasGroup.Get()) {
        fade.Kill();
        fade = Tweens::Fade(*group, 1, 0.2f).OnComplete(ready).SetOwner(*this);
    } else {
        ready();
    }
}

void EquipmentGachaPerformanceScreen::Next() {
    Ref<EquipmentGachaPerformanceScreen> self(this);
    // The step to the next piece waits for the fade-out, so the old piece stays in place while it
    // is still visible. With 2 pieces, index 0 becomes 1 and plays an entry; then 1 becomes 2,
    // which equals the size, and the screen leaves. `isShowingEquip` is cleared before PlayEntry
    // because ShowEquip would otherwise return at once.
    auto after = [self] {
        EquipmentGachaPerformanceScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        screen->index += 1;
        GachaPresentation::Rest(screen->loopVideo.Get());
        screen->isShowingEquip = false;
        if (screen->index < screen->equipData.size()) {
            screen->PlayEntry();
        } else {
            screen->OnClickSkip();
        }
    };
    if (CanvasGroup* group = canvasGroup.Get()) {
        fade.Kill();
        fade = Tweens::Fade(*group, 0, 0.2f).OnComplete(after).SetOwner(*this);
    } else {
        after();
    }
}

void EquipmentGachaPerformanceScreen::OnClick() {
    // The action is taken out and the member cleared before the call, so an action runs once per
    // assignment. Clearing it afterwards would wipe a new action set during the call, as ShowEquip
    // does when there is no canvas group.
    std::function<void()> action = std::move(currentOnClick);
    currentOnClick = nullptr;
    if (action) {
        action();
    }
}

// Serves both the skip button and the natural end of the list; `leaving` keeps the screen change
// from being requested twice.
void EquipmentGachaPerformanceScreen::OnClickSkip() {
    if (leaving) {
        return;
    }
    leaving = true;
    currentOnClick = nullptr;
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::GachaResult);
    }
}

void EquipmentGachaPerformanceScreen::EndScreenProccess() {
    // Pending steps are stopped before the piece is blanked, so neither the timer nor a fade
    // carries the chain on after the screen has ended.
    openingTimer.Set({});
    fade.Kill();
    currentOnClick = nullptr;
    if (Image* icon = equipIcon.Get()) {
        icon->sprite = nullptr;
        icon->color = {1, 1, 1, 0};
    }
    if (RarityController* stars = rarity.Get()) {
        stars->SetRarity(0);
    }
    if (Label* name = equipName.Get()) {
        name->SetText("");
    }
}

} // namespace zorvan
