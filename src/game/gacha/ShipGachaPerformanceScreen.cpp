/*
 * Plays the pulls of a ship draw one after another: an opening clip, then per pull an entry clip
 * chosen by rarity, the ship herself and, if she is new, a greeting. Loading hands the players
 * their clips; OnFinishLoadProcess resets the state, takes the pulls and starts the opening. From
 * there clip ends, tween callbacks and taps lead from step to step, with currentIndex as the
 * shared position in the list. A tap runs the step held in currentOnClick, and does nothing while
 * that is empty. The last ship or a skip changes to the result screen.
 */
#include "game/gacha/ShipGachaPerformanceScreen.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ShipExtra.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/gacha/GachaPresentation.h"
#include "game/port/RoomScenes.h"
#include "shell/SceneManager.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"
#include "ui/widgets/RarityController.h"

#include <chrono>

namespace zorvan {

namespace {

constexpr int ShipBuildMusic = 4;

struct TierClips {
    const char* in;
    const char* loop;
};
// Indexed by eTier cast to int, so the rows must keep the order Blue, Purple, Gold, as must the
// arrays in EntryPlayer and LoopPlayer. A ship of rarity 4, for example, is Purple and takes the
// middle row: "B-2" as her entry clip and "PurpleLoop" behind her.
constexpr TierClips Clips[] = {{"A-2", "BlueLoop"}, {"B-2", "PurpleLoop"}, {"C-2", "GoldLoop"}};

} // namespace

// Nothing else in this source assigns the fields listed here, so they are filled through these
// names and may be empty, which is why the code below tests them before use. A renamed member
// needs its string kept in step with whatever refers to it.
void ShipGachaPerformanceScreen::Reflect(TypeBuilder<ShipGachaPerformanceScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_videoPlayer", &ShipGachaPerformanceScreen::_videoPlayer)
        .Field("backgroundVideoPlayerBlueIn", &ShipGachaPerformanceScreen::backgroundVideoPlayerBlueIn)
        .Field("backgroundVideoPlayerBlueLoop", &ShipGachaPerformanceScreen::backgroundVideoPlayerBlueLoop)
        .Field("backgroundVideoPlayerPurpleIn", &ShipGachaPerformanceScreen::backgroundVideoPlayerPurpleIn)
        .Field("backgroundVideoPlayerPurpleLoop", &ShipGachaPerformanceScreen::backgroundVideoPlayerPurpleLoop)
        .Field("backgroundVideoPlayerGoldIn", &ShipGachaPerformanceScreen::backgroundVideoPlayerGoldIn)
        .Field("backgroundVideoPlayerGoldLoop", &ShipGachaPerformanceScreen::backgroundVideoPlayerGoldLoop)
        .Field("UI", &ShipGachaPerformanceScreen::UI)
        .Field("shipDocker", &ShipGachaPerformanceScreen::shipDocker)
        .Field("_shipImage", &ShipGachaPerformanceScreen::_shipImage)
        .Field("_shipName", &ShipGachaPerformanceScreen::_shipName)
        .Field("_rarityController", &ShipGachaPerformanceScreen::_rarityController)
        .Field("fleetIcon", &ShipGachaPerformanceScreen::fleetIcon)
        .Field("fleetIconSprites", &ShipGachaPerformanceScreen::fleetIconSprites)
        .Field("shipTypeIcon", &ShipGachaPerformanceScreen::shipTypeIcon)
        .Field("namePanel", &ShipGachaPerformanceScreen::namePanel)
        .Field("shipTypeFrame", &ShipGachaPerformanceScreen::shipTypeFrame)
        .Field("shipTweener", &ShipGachaPerformanceScreen::shipTweener)
        .Field("messagePanel", &ShipGachaPerformanceScreen::messagePanel)
        .Field("messagePanelShipName", &ShipGachaPerformanceScreen::messagePanelShipName)
        .Field("message", &ShipGachaPerformanceScreen::message)
        .Field("newShipTweener", &ShipGachaPerformanceScreen::newShipTweener)
        .Field("newShipUIAnimation", &ShipGachaPerformanceScreen::newShipUIAnimation)
        .Method("OnClick", &ShipGachaPerformanceScreen::OnClick)
        .Method("OnClickSkip", &ShipGachaPerformanceScreen::OnClickSkip);
}

// Groups rarities into background tiers: 1 to 3 give Blue, 4 gives Purple and 5 gives Gold. Other
// values, such as 0 or 6, give no tier, and the callers then go on without a background: PlayEntry
// moves straight to ShowChara, which starts no loop.
std::optional<ShipGachaPerformanceScreen::eTier> ShipGachaPerformanceScreen::TierOf(int rarity) {
    if (rarity >= 1 && rarity <= 3) {
        return eTier::Blue;
    }
    if (rarity == 4) {
        return eTier::Purple;
    }
    if (rarity == 5) {
        return eTier::Gold;
    }
    return std::nullopt;
}

void ShipGachaPerformanceScreen::Awake() {
    ScreenBase::Awake();
    // Made in code, so Reflect does not list it. ShowGreeting plays the voices through it, and
    // LeaveShip and EndScreenProccess stop it.
    audioSource = Ref<SoundSource>(&GetObject().AddComponent<SoundSource>());
}

// Returns null when the player is not bound. The tier indexes the array unchecked, so callers
// unwrap the result of TierOf first and handle its empty case themselves.
VideoPlayer* ShipGachaPerformanceScreen::EntryPlayer(eTier tier) const {
    const Ref<VideoPlayer>* players[] = {&backgroundVideoPlayerBlueIn, &backgroundVideoPlayerPurpleIn,
                                         &backgroundVideoPlayerGoldIn};
    return players[static_cast<int>(tier)]->Get();
}

VideoPlayer* ShipGachaPerformanceScreen::LoopPlayer(eTier tier) const {
    const Ref<VideoPlayer>* players[] = {&backgroundVideoPlayerBlueLoop, &backgroundVideoPlayerPurpleLoop,
                                         &backgroundVideoPlayerGoldLoop};
    return players[static_cast<int>(tier)]->Get();
}

// Queues the opening clip and an entry and a loop clip for each of the three tiers, whatever the
// draw holds, and connects the end and error events that drive the sequence. The pulls themselves
// are not read until OnFinishLoadProcess.
void ShipGachaPerformanceScreen::AddLoadTask() {
    for (Object* part : {UI.Get(), messagePanel.Get()}) {
        if (part) {
            part->SetActive(false);
        }
    }
    Ref<ShipGachaPerformanceScreen> self(this);
    auto load = [&](std::string path, VideoPlayer* player) {
        Ref<VideoPlayer> target(player);
        loadList.AddObservable(J::AssetLoader::Load<VideoClip>(path)
                                   .Do([target](const std::shared_ptr<VideoClip>& clip) {
                                       // Prepared as soon as it arrives, so that it starts without a wait.
                                       if (VideoPlayer* video = target.Get()) {
                                           video->SetClip(clip);
                                           video->Prepare();
                                       }
                                   })
                                   .Catch([path](std::exception_ptr) {
                                       // A clip that fails is logged and replaced by an empty
                                       // stream, so the error does not travel on into the load
                                       // list. Its player gets no new clip, and the Clip() checks
                                       // further down then skip a player that has none.
                                       Log::Warning("[ShipGachaPerformance] the clip {} could not be loaded", path);
                                       return Rx::Empty<std::shared_ptr<VideoClip>>();
                                   }));
    };
    if (VideoPlayer* opening = _videoPlayer.Get()) {
        opening->loopPointReached.AddListener([self](VideoPlayer&) {
            if (self) {
                self->EndOpening();
            }
        });
        // A playback error counts as the end of the clip, so a broken opening cannot hold up the
        // draw. EndOpening lets only its first call through, so an error, a natural end and a tap
        // may all arrive.
        opening->errorReceived.AddListener([self](const std::string& error) {
            Log::Warning("[ShipGachaPerformance] the opening clip: {}", error);
            if (self) {
                self->EndOpening();
            }
        });
    }
    load(GachaPresentation::ClipPath("ShipBuild", "Long"), _videoPlayer.Get());
    for (eTier tier : {eTier::Blue, eTier::Purple, eTier::Gold}) {
        VideoPlayer* in = EntryPlayer(tier);
        VideoPlayer* loop = LoopPlayer(tier);
        for (VideoPlayer* player : {in, loop}) {
            // Backgrounds stay off until their turn: PlayEntry switches on the entry player and
            // ShowChara the loop player, each before playing it.
            if (player) {
                player->GetObject().SetActive(false);
            }
        }
        if (loop) {
            loop->SetLooping(true);
        }
        if (in) {
            in->loopPointReached.AddListener([self](VideoPlayer& player) {
                if (self) {
                    self->OnEntryEnd(player);
                }
            });
            // The name is copied into the listener, so the warning can be written without touching
            // the player, which is tested separately before OnEntryEnd is called.
            std::string name = in->GetObject().name;
            Ref<VideoPlayer> target(in);
            in->errorReceived.AddListener([self, target, name](const std::string& error) {
                Log::Warning("[ShipGachaPerformance] {}: {}", name, error);
                if (self && target) {
                    self->OnEntryEnd(*target);
                }
            });
        }
        load(GachaPresentation::ClipPath("ShipBuildBG", Clips[static_cast<int>(tier)].in), in);
        load(GachaPresentation::ClipPath("ShipBuildBG", Clips[static_cast<int>(tier)].loop), loop);
    }
}

// Sets the run state back to its start before anything plays, since the same object may serve a
// second visit: without this the index would still stand where the last draw left it, and leaving
// would still be true, making OnClickSkip return at once.
void ShipGachaPerformanceScreen::OnFinishLoadProcess() {
    GachaPresentation::PlayMusic(ShipBuildMusic);
    for (Object* part : {UI.Get(), messagePanel.Get()}) {
        if (part) {
            part->SetActive(false);
        }
    }
    currentIndex = 0;
    isShowingChara = false;
    openingEnded = false;
    leaving = false;
    currentOnClick = nullptr;
    TempDataManager* temp = TempDataManager::instance();
    // The list is copied, so the sequence does not depend on later changes to the temporary data.
    // Without that data the list is empty, and PlayEntry goes on to the result screen right after
    // the opening.
    _gachaList =
        temp && temp->gachaTempData ? temp->gachaTempData->shipGachaList : std::vector<GachaTempData::ShipGachaData>{};
    SceneManager* manager = SceneManager::instance();
    if (auto* scene = manager ? dynamic_cast<ResearchCenterScene*>(manager->currentScene->Value().Get()) : nullptr) {
        shipSpriteDict = scene->shipSprites;
        shipSerifDict = scene->serifs;
    }
    VideoPlayer* opening = _videoPlayer.Get();
    if (opening) {
        opening->GetObject().SetActive(true);
        GachaPresentation::ClearPicture(opening);
    }
    // With no opening to play, no end event would ever come, so the opening is ended by hand. The
    // first entry still waits for the next frame, as it does after a real opening.
    if (!opening || !opening->Clip()) {
        EndOpening();
        return;
    }
    opening->SetTime(0);
    opening->Play();
    Ref<ShipGachaPerformanceScreen> self(this);
    // A tap ends the opening, but only from half a second on.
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

// Reached from the clip's end, its error, a tap or a missing clip; the flag makes sure the first
// entry is started once, whichever comes first.
void ShipGachaPerformanceScreen::EndOpening() {
    if (openingEnded) {
        return;
    }
    openingEnded = true;
    currentOnClick = nullptr;
    // The opening gives way in the next drawn frame.
    Ref<ShipGachaPerformanceScreen> self(this);
    // Uses the same holder as the half-second timer, so a timer still waiting is replaced. A skip
    // may come in before the next frame, hence the test of leaving: without it an entry clip would
    // start while the screen is changing.
    openingTimer.Set(Rx::NextFrame().Subscribe([self](int64_t) {
        if (ShipGachaPerformanceScreen* screen = self.Get(); screen && !screen->leaving) {
            GachaPresentation::Rest(screen->_videoPlayer.Get());
            screen->PlayEntry();
        }
    }));
}

// Starts the pull at currentIndex. An index past the end means there is nothing left, which also
// covers an empty list. With no ship data, no tier or no entry clip it goes directly to ShowChara.
void ShipGachaPerformanceScreen::PlayEntry() {
    if (currentIndex >= _gachaList.size()) {
        OnClickSkip();
        return;
    }
    const GachaTempData::ShipGachaData& pull = _gachaList[currentIndex];
    std::optional<eTier> tier = pull.shipData ? TierOf(pull.shipData->Rarity) : std::nullopt;
    VideoPlayer* entry = tier ? EntryPlayer(*tier) : nullptr;
    if (!entry || !entry->Clip()) {
        ShowChara();
        return;
    }
    entry->GetObject().SetActive(true);
    entry->SetTime(0);
    entry->Play();
    currentVideoPlayer = Ref<VideoPlayer>(entry);
    Ref<ShipGachaPerformanceScreen> self(this);
    // A tap cuts the entry short: the clip is put to rest first, then the ship appears. The
    // isShowingChara test keeps her from being shown a second time if the clip's own end got there
    // before.
    currentOnClick = [self] {
        ShipGachaPerformanceScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        GachaPresentation::Rest(screen->currentVideoPlayer.Get());
        if (!screen->isShowingChara) {
            screen->ShowChara();
        }
    };
}

void ShipGachaPerformanceScreen::OnEntryEnd(VideoPlayer& player) {
    // End and error events of players other than the one started last are ignored. An error raised
    // while a clip is still loading, for instance, must not bring up a ship before her turn.
    if (currentVideoPlayer.Get() != &player) {
        return;
    }
    GachaPresentation::Rest(&player);
    if (!isShowingChara) {
        // Drops the tap that would cut the entry short, so taps do nothing while the ship comes
        // in. ShowChara puts the next step in place once her tween is done.
        currentOnClick = nullptr;
        ShowChara();
    }
}

// Fills in the ship at currentIndex and starts her background loop and in-tween. It does not wait
// for a tap itself: the step to Advance is set only when the tween reports its end, so she cannot
// be dismissed halfway in.
void ShipGachaPerformanceScreen::ShowChara() {
    isShowingChara = true;
    if (currentIndex >= _gachaList.size()) {
        return;
    }
    const GachaTempData::ShipGachaData& pull = _gachaList[currentIndex];
    if (!pull.shipData) {
        LeaveShip();
        return;
    }
    const Ship& ship = *pull.shipData;
    if (std::optional<eTier> tier = TierOf(ship.Rarity)) {
        if (VideoPlayer* loop = LoopPlayer(*tier); loop && loop->Clip()) {
            loop->GetObject().SetActive(true);
            loop->SetLooping(true);
            loop->SetTime(0);
            loop->Play();
        }
    }
    if (Image* picture = _shipImage.Get()) {
        auto sprite = shipSpriteDict.find(ship.Id);
        // A ship without a picture shows none, rather than the one before her.
        picture->sprite = sprite != shipSpriteDict.end() ? sprite->second : nullptr;
        picture->color = {1, 1, 1, picture->sprite ? 1.0f : 0.0f};
        if (picture->sprite) {
            picture->SetNativeSize();
            ZorvanUtility::SetShipImagePos(ship.Id, picture, ZorvanUtility::eShipImagePosType::Gacha);
            if (RectTransform* docker = shipDocker.Get()) {
                docker->GetObject().transform.SetLocalScale({0.9f, 0.9f, 0.9f});
            }
        }
    }
    if (Label* name = _shipName.Get()) {
        name->SetText(ship.ShipName);
    }
    if (RarityController* stars = _rarityController.Get()) {
        stars->SetRarity(ship.Rarity);
    }
    if (Image* fleet = fleetIcon.Get()) {
        // The cast to size_t lets one comparison guard both ends: a negative value turns into a
        // huge index and fails it like one too large. With no matching sprite the icon goes fully
        // transparent.
        auto index = static_cast<size_t>(ship.Fleet);
        fleet->sprite = index < fleetIconSprites.size() ? fleetIconSprites[index] : nullptr;
        fleet->color = {1, 1, 1, fleet->sprite ? 1.0f : 0.0f};
    }
    ZorvanUtility::SetShipTypeIconUI(shipTypeIcon.Get(), ship.ShipType);
    // The greeting of a new ship ends with the name panel and the type frame switched off, so they
    // must be switched on again here for the ship after her.
    for (Object* part : {namePanel.Get(), shipTypeFrame.Get(), UI.Get()}) {
        if (part) {
            part->SetActive(true);
        }
    }
    Ref<ShipGachaPerformanceScreen> self(this);
    auto ready = [self] {
        if (self) {
            self->currentOnClick = [self] {
                if (self) {
                    self->Advance();
                }
            };
        }
    };
    if (UITweenSequence* tween = shipTweener.Get()) {
        tween->Play(ready);
    } else {
        ready();
    }
}

// Runs only as the tap step set by ShowChara, which has by then checked the index and the ship
// data; this is why neither is tested again here or in ShowGreeting. A ship already owned leaves
// at once, a new one greets first.
void ShipGachaPerformanceScreen::Advance() {
    const GachaTempData::ShipGachaData& pull = _gachaList[currentIndex];
    if (!pull.isNewShip) {
        isShowingChara = false;
        LeaveShip();
        return;
    }
    ShowGreeting(pull);
}

// Sets the greeting text and, where possible, its voice, then opens the message panel. A missing
// serif entry shows a fixed text and a missing line an empty one, both without a voice; either way
// the panel opens and the sequence can go on.
void ShipGachaPerformanceScreen::ShowGreeting(const GachaTempData::ShipGachaData& pull) {
    const Ship& ship = *pull.shipData;
    if (Label* name = messagePanelShipName.Get()) {
        name->SetText(ship.ShipName);
    }
    auto serif = shipSerifDict.find(ship.Id);
    Label* text = message.Get();
    if (serif == shipSerifDict.end() || !serif->second) {
        if (text) {
            text->SetText("セリフファイルが見つかりません");
        }
    } else {
        serif->second->Init();
        std::optional<ZazudavSerif::SerifBase> line = serif->second->TakeOneSpecial(ZazudavSerif::eSpecialType::GetNew);
        if (!line) {
            Log::Warning("[ShipGachaPerformance] ship {} has no GetNew line", ship.Id);
        }
        if (text) {
            text->SetText(line ? line->content : "");
        }
        PersistentDataManager* persistent = PersistentDataManager::instance();
        auto settings = persistent ? persistent->playerSettingPersistentData : nullptr;
        auto extra = MasterDataManager::instance().masterShipExtraData.Get(ship.Id);
        if (!extra) {
            Log::Warning("[ShipGachaPerformance] ShipExtra[{}] not found; her greeting plays without a voice", ship.Id);
        }
        SoundSource* voice = audioSource.Get();
        // The voice needs a line to take the cue from, a source, settings with voice not muted,
        // and a ShipExtra record that says she has one. If any is missing the greeting is text
        // only.
        if (line && voice && settings && !settings->voiceMute && extra && extra->HasVoice) {
            // cueSheet is set only after a successful registration, so a name in it means a sheet
            // is still registered. That one is released before the next ship's, which keeps at
            // most one registered by this screen.
            if (!cueSheet.empty()) {
                AudioEngine::Instance().RemoveCueSheet(cueSheet);
                cueSheet.clear();
            }
            auto acb = GameDefine::SoundSavePath(GameDefine::VoiceAcbName(ship.Id));
            auto awb = GameDefine::SoundSavePath(GameDefine::VoiceAwbName(ship.Id));
            if (acb && awb && AudioEngine::Instance().RegisterCueSheet(std::to_string(ship.Id), *acb, *awb)) {
                cueSheet = std::to_string(ship.Id);
                voice->SetCueSheet(cueSheet);
                // The setting is a percentage and the source takes a fraction: 80 becomes 0.8. The
                // cast comes before the division, so the fraction is kept.
                voice->SetVolume(static_cast<float>(settings->voiceVolume) / 100.0f);
                voice->SetCue(line->id);
                voice->Play();
            }
        }
    }
    if (Object* panel = messagePanel.Get()) {
        panel->SetActive(true);
    }
    Ref<ShipGachaPerformanceScreen> self(this);
    if (UITweenSequence* tween = newShipTweener.Get()) {
        tween->Play([self] {
            ShipGachaPerformanceScreen* screen = self.Get();
            if (!screen) {
                return;
            }
            for (Object* part : {screen->namePanel.Get(), screen->shipTypeFrame.Get()}) {
                if (part) {
                    part->SetActive(false);
                }
            }
        });
    }
    // As in ShowChara, the next tap counts only after the animation has finished, or at once when
    // there is none. isShowingChara is cleared here so that the next pull's entry can show its
    // ship.
    auto shown = [self] {
        if (self) {
            self->currentOnClick = [self] {
                if (self) {
                    self->isShowingChara = false;
                    self->LeaveShip();
                }
            };
        }
    };
    if (UIAnimationProcessController* animation = newShipUIAnimation.Get()) {
        animation->PlayAnimation(shown);
    } else {
        shown();
    }
}

// Silences the voice, plays the matching out-animation backwards and moves on in its callback. A
// new ship leaves by the greeting's animation, the others by the ship tween; with neither bound
// the move happens immediately.
void ShipGachaPerformanceScreen::LeaveShip() {
    if (SoundSource* voice = audioSource.Get();
        voice && (voice->Status() == SoundStatus::Playing || voice->Status() == SoundStatus::Prep)) {
        voice->Stop();
    }
    const GachaTempData::ShipGachaData& pull = _gachaList[currentIndex];
    Ref<ShipGachaPerformanceScreen> self(this);
    auto next = [self] {
        ShipGachaPerformanceScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        const GachaTempData::ShipGachaData& left = screen->_gachaList[screen->currentIndex];
        // The loop player is found through currentIndex, so it must be put to rest before the
        // index moves on. Otherwise the next ship's tier would be used and this one's loop could
        // play on.
        if (std::optional<eTier> tier = left.shipData ? TierOf(left.shipData->Rarity) : std::nullopt) {
            GachaPresentation::Rest(screen->LoopPlayer(*tier));
        }
        if (Object* ui = screen->UI.Get()) {
            ui->SetActive(false);
        }
        screen->currentIndex += 1;
        // With three pulls, leaving the last one takes the index from 2 to 3, which is no longer
        // below the size, so the result screen follows.
        if (screen->currentIndex < screen->_gachaList.size()) {
            screen->PlayEntry();
        } else {
            screen->OnClickSkip();
        }
    };
    if (pull.isNewShip && pull.shipData) {
        auto hide = [self, next] {
            if (self) {
                if (Object* panel = self->messagePanel.Get()) {
                    panel->SetActive(false);
                }
            }
            next();
        };
        if (UIAnimationProcessController* animation = newShipUIAnimation.Get()) {
            animation->PlayReverseAnimation(hide);
        } else {
            hide();
        }
        return;
    }
    if (UITweenSequence* tween = shipTweener.Get()) {
        tween->PlayReverse(next);
    } else {
        next();
    }
}

void ShipGachaPerformanceScreen::OnClick() {
    // The step is moved out and the member emptied before the call, for two reasons: a step may
    // set or clear currentOnClick while it runs without destroying itself, and a step it sets is
    // not wiped afterwards. A second tap finds nothing until a new step is in place.
    std::function<void()> action = std::move(currentOnClick);
    currentOnClick = nullptr;
    if (action) {
        action();
    }
}

// Serves both the skip button and the normal end of the list. The flag lets the screen change be
// asked for once per visit; OnFinishLoadProcess clears it.
void ShipGachaPerformanceScreen::OnClickSkip() {
    if (leaving) {
        return;
    }
    leaving = true;
    currentOnClick = nullptr;
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::GachaResult);
    }
}

// Can be reached in the middle of a ship after a skip, so it clears up regardless of the stage:
// the pending timer, the tap step, the loops, the picture, the UI and the voice.
void ShipGachaPerformanceScreen::EndScreenProccess() {
    openingTimer.Set({});
    currentOnClick = nullptr;
    // The next visit starts on clear backgrounds, not on the last frame of this one.
    for (eTier tier : {eTier::Blue, eTier::Purple, eTier::Gold}) {
        GachaPresentation::Rest(LoopPlayer(tier));
        GachaPresentation::ClearPicture(LoopPlayer(tier));
    }
    if (Image* picture = _shipImage.Get()) {
        picture->sprite = nullptr;
        picture->color = {1, 1, 1, 0};
    }
    if (Object* ui = UI.Get()) {
        ui->SetActive(false);
    }
    if (SoundSource* voice = audioSource.Get()) {
        voice->Stop();
    }
    // Done after the voice is stopped, so the sheet is not removed while its cue is still playing.
    // The name is cleared so that the next greeting does not remove it again.
    if (!cueSheet.empty()) {
        AudioEngine::Instance().RemoveCueSheet(cueSheet);
        cueSheet.clear();
    }
}

} // namespace zorvan
