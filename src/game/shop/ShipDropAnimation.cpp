/*
 * Plays the reveal as a chain of callbacks, each stage starting the next. LoadAndPlay loads the
 * clips, the picture and the lines one after another; the last load fills the screen and prepares
 * both video players, and once both are ready the entry clip runs. Its end brings in the ship, and
 * from there taps drive the rest through a single pending action that a stage sets when it is
 * ready for one. A failure and the final tap both end in Close, which runs the caller's callback
 * and destroys the object. Deferred callbacks therefore hold a Ref and check it before touching
 * the reveal.
 */
#include "game/shop/ShipDropAnimation.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTexture.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/port/SerifAssets.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"
#include "ui/widgets/RarityController.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zorvan {

void ShipDropAnimation::Reflect(TypeBuilder<ShipDropAnimation>& type) {
    type.Field("uiRoot", &ShipDropAnimation::uiRoot)
        .Field("shipImageDocker", &ShipDropAnimation::shipImageDocker)
        .Field("shipImage", &ShipDropAnimation::shipImage)
        .Field("shipName", &ShipDropAnimation::shipName)
        .Field("fleetIcon", &ShipDropAnimation::fleetIcon)
        .Field("fleetSprites", &ShipDropAnimation::fleetSprites)
        .Field("shipTypeIcon", &ShipDropAnimation::shipTypeIcon)
        .Field("rarityController", &ShipDropAnimation::rarityController)
        .Field("namePanel", &ShipDropAnimation::namePanel)
        .Field("shipTypeFrame", &ShipDropAnimation::shipTypeFrame)
        .Field("shipInTweener", &ShipDropAnimation::shipInTweener)
        .Field("shipShowSerifTweener", &ShipDropAnimation::shipShowSerifTweener)
        .Field("messagePanelShipName", &ShipDropAnimation::messagePanelShipName)
        .Field("message", &ShipDropAnimation::message)
        .Field("inPlayer", &ShipDropAnimation::inPlayer)
        .Field("loopPlayer", &ShipDropAnimation::loopPlayer)
        .Method("OnClick", &ShipDropAnimation::OnClick);
}

// Rarity 4 gives "Videos/Gacha/ShipBuildBG/PurpleIn" and "Videos/Gacha/ShipBuildBG/PurpleLoop".
// Values above 5 also count as gold, and those below 1 as blue.
std::pair<std::string, std::string> ShipDropAnimation::ClipNames(int rarity) {
    const char* tier = rarity >= 5 ? "Gold" : rarity == 4 ? "Purple" : "Blue";
    return {fmt::format("Videos/Gacha/ShipBuildBG/{}In", tier), fmt::format("Videos/Gacha/ShipBuildBG/{}Loop", tier)};
}

void ShipDropAnimation::Awake() {
    audioSource = Ref<SoundSource>(&GetObject().AddComponent<SoundSource>());
}

void ShipDropAnimation::LoadAndPlay(std::shared_ptr<ShipWorkData::ShipData> shipData, std::function<void()> callback) {
    // Stored before the checks below, so that a failure still hands control back. With a missing
    // ship the callback runs before this method returns, and the object is already given up for
    // destruction.
    onFinish = std::move(callback);
    ship = std::move(shipData);
    // The ship's panel stays hidden until Entrance, so half-filled labels and icons never show
    // during loading or the entry clip.
    if (Object* root = uiRoot.Get()) {
        root->SetActive(false);
    }
    // The loop's picture starts transparent, not on a frame of an earlier clip.
    if (VideoPlayer* loop = loopPlayer.Get(); loop && loop->targetTexture) {
        loop->targetTexture->Clear();
    }
    if (!ship || !ship->masterData) {
        Fail("the ship or its master row is missing");
        return;
    }
    auto [inName, loopName] = ClipNames(ship->masterData->Rarity);
    // A skin id of 0 means no skin, and the picture is then found under the ship's own id: ship 12
    // without a skin loads "Ship/12/Chara00". The lines and the voice go by the ship id whatever
    // the skin.
    int skinId = ship->currentSkinId != 0 ? ship->currentSkinId : ship->shipId;
    int shipId = ship->shipId;
    Ref<ShipDropAnimation> self(this);
    auto fail = [self](std::exception_ptr error) {
        if (self) {
            self->Fail(ExceptionMessage(error));
        }
    };
    // Each load waits for the one before, as the reveal needs them all.
    loading.Set(J::AssetLoader::Load<VideoClip>(inName)
                    .SelectMany([self, loopName](const std::shared_ptr<VideoClip>& clip) {
                        if (self) {
                            // A null clip does not break the chain here; Present checks both clips
                            // once everything has loaded.
                            self->inVideo = clip;
                        }
                        return J::AssetLoader::Load<VideoClip>(loopName);
                    })
                    .SelectMany([self, skinId](const std::shared_ptr<VideoClip>& clip) {
                        if (self) {
                            self->loopVideo = clip;
                        }
                        return J::AssetLoader::Load<SpriteAsset>(fmt::format("Ship/{}/Chara00", skinId));
                    })
                    .SelectMany([self, skinId, shipId](const std::shared_ptr<SpriteAsset>& picture) {
                        ShipDropAnimation* reveal = self.Get();
                        if (Image* image = reveal ? reveal->shipImage.Get() : nullptr) {
                            image->sprite = picture;
                            // A missing picture makes the image transparent, and the reveal goes
                            // on without it.
                            image->color = {1, 1, 1, picture ? 1.0f : 0.0f};
                            if (picture) {
                                image->SetNativeSize();
                                ZorvanUtility::SetShipImagePos(skinId, image, ZorvanUtility::eShipImagePosType::Gacha);
                            }
                        }
                        return SerifAssets::Load(shipId);
                    })
                    .Subscribe(
                        [self](const std::shared_ptr<ZazudavSerif>& serif) {
                            if (self) {
                                // May be null, which does not stop the reveal: ShowLine puts up a
                                // notice in place of the greeting.
                                self->serifFile = serif;
                                self->serifLoaded = true;
                                self->Present();
                            }
                        },
                        fail));
}

// Callers must return straight after this, since Close gives up the object.
void ShipDropAnimation::Fail(const std::string& why) {
    Log::Warning("[ShipDropAnimation] the reveal cannot play: {}", why);
    Close();
}

void ShipDropAnimation::Present() {
    if (!inVideo || !loopVideo) {
        Fail("a clip of the reveal is missing");
        return;
    }
    // LoadAndPlay has already refused a ship without a master row, so this needs no check.
    const Ship& row = *ship->masterData;
    VideoPlayer* in = inPlayer.Get();
    VideoPlayer* loop = loopPlayer.Get();
    if (!in || !loop) {
        Fail("the reveal has no video players");
        return;
    }
    Ref<ShipDropAnimation> self(this);
    // The listeners are added before Prepare is called, so a player that is ready at once is still
    // counted.
    for (VideoPlayer* player : {in, loop}) {
        player->prepareCompleted.AddListener([self](VideoPlayer&) {
            if (self) {
                self->OnPrepared();
            }
        });
    }
    in->SetClip(inVideo);
    loop->SetClip(loopVideo);
    loop->SetLooping(true);
    in->Prepare();
    // The loop is prepared together with the entry clip, so that it can start as soon as that clip
    // ends.
    loop->Prepare();
    for (Label* name : {shipName.Get(), messagePanelShipName.Get()}) {
        if (name) {
            name->SetText(row.ShipName);
        }
    }
    if (Image* fleet = fleetIcon.Get()) {
        // A negative value becomes a huge index in the cast and fails the bounds check like any
        // other fleet without a sprite; the icon is then transparent.
        auto index = static_cast<size_t>(row.Fleet);
        fleet->sprite = index < fleetSprites.size() ? fleetSprites[index] : nullptr;
        fleet->color = {1, 1, 1, fleet->sprite ? 1.0f : 0.0f};
    }
    if (Image* type = shipTypeIcon.Get()) {
        BaseUI* layer = BaseUI::instance();
        type->sprite = layer ? layer->GetShipTypeIconUI(row.ShipType) : nullptr;
        type->color = {1, 1, 1, type->sprite ? 1.0f : 0.0f};
    }
    if (RarityController* stars = rarityController.Get()) {
        stars->SetRarity(row.Rarity);
    }
    PersistentDataManager* persistent = PersistentDataManager::instance();
    auto settings = persistent ? persistent->playerSettingPersistentData : nullptr;
    auto extra = MasterDataManager::instance().masterShipExtraData.Get(ship->shipId);
    if (!extra) {
        Log::Warning("[ShipDropAnimation] ShipExtra[{}] not found; the reveal plays without a voice", ship->shipId);
    }
    SoundSource* voice = audioSource.Get();
    // The voice needs sound settings that are not muted, a ship marked as voiced, both sound files
    // and a successful registration. `cueSheet` is set only when all of these hold, so elsewhere
    // an empty name means a silent greeting.
    if (voice && settings && !settings->voiceMute && extra && extra->HasVoice) {
        auto acb = GameDefine::SoundSavePath(GameDefine::VoiceAcbName(ship->shipId));
        auto awb = GameDefine::SoundSavePath(GameDefine::VoiceAwbName(ship->shipId));
        if (acb && awb && AudioEngine::Instance().RegisterCueSheet(std::to_string(ship->shipId), *acb, *awb)) {
            cueSheet = std::to_string(ship->shipId);
            voice->SetCueSheet(cueSheet);
            // The setting is a percentage: 80 gives a volume of 0.8.
            voice->SetVolume(static_cast<float>(settings->voiceVolume) / 100.0f);
        }
    }
}

void ShipDropAnimation::OnPrepared() {
    // Called once by each player; only the second call goes on, so the entry clip waits for the
    // loop as well.
    if (++preparedCount != 2) {
        return;
    }
    if (Object* line = shipShowSerifTweener ? &shipShowSerifTweener->GetObject() : nullptr) {
        // The line panel is switched off while the whole UI is still hidden; ShowLine switches it
        // on again.
        line->SetActive(false);
    }
    VideoPlayer* in = inPlayer.Get();
    Ref<ShipDropAnimation> self(this);
    // Both the end and an error of the clip lead to `next`, and the events may come more than
    // once. The flag is shared by the copies of the lambda, so Entrance runs a single time.
    auto ended = std::make_shared<bool>(false);
    auto next = [self, ended] {
        if (*ended || !self) {
            return;
        }
        *ended = true;
        if (VideoPlayer* player = self->inPlayer.Get()) {
            player->GetObject().SetActive(false);
        }
        self->Entrance();
    };
    in->loopPointReached.AddListener([next](VideoPlayer&) { next(); });
    // An error while playing counts as the end of the clip, so the ship still appears.
    in->errorReceived.AddListener([next](const std::string&) { next(); });
    in->Play();
}

void ShipDropAnimation::Entrance() {
    if (VideoPlayer* loop = loopPlayer.Get()) {
        loop->Play();
    }
    if (RectTransform* docker = shipImageDocker.Get()) {
        // Scaled while the UI root is still off, so the picture is not seen at another size first.
        docker->GetObject().transform.SetLocalScale({0.9f, 0.9f, 0.9f});
    }
    if (Object* root = uiRoot.Get()) {
        root->SetActive(true);
    }
    Ref<ShipDropAnimation> self(this);
    // The tap action is set only once the tween has finished; earlier taps find nothing pending
    // and do nothing.
    auto ready = [self] {
        if (self) {
            self->currentOnClick = [self] {
                if (self) {
                    self->ShowLine();
                }
            };
        }
    };
    if (UITweenSequence* tween = shipInTweener.Get()) {
        tween->Play(ready);
    } else {
        ready();
    }
}

void ShipDropAnimation::ShowLine() {
    if (Label* text = message.Get()) {
        if (!serifFile) {
            // The text tells the player that the file of lines was not found.
            text->SetText("セリフファイルが見つかりません");
        } else {
            serifFile->Init();
            std::optional<ZazudavSerif::SerifBase> line = serifFile->TakeOneSpecial(ZazudavSerif::eSpecialType::GetNew);
            if (!line) {
                // Nothing to say: the panel stays empty and silent.
                Log::Warning("[ShipDropAnimation] ship {} has no GetNew line", ship ? ship->shipId : 0);
                text->SetText("");
            } else {
                text->SetText(line->content);
                if (SoundSource* voice = audioSource.Get(); voice && !cueSheet.empty()) {
                    // The cue is chosen by the id of the line being shown, which keeps voice and
                    // text together.
                    voice->SetCue(line->id);
                    voice->Play();
                }
            }
        }
    }
    Ref<ShipDropAnimation> self(this);
    auto shown = [self] {
        ShipDropAnimation* reveal = self.Get();
        if (!reveal) {
            return;
        }
        if (Object* panel = reveal->namePanel.Get()) {
            panel->SetActive(false);
        }
        if (Object* frame = reveal->shipTypeFrame.Get()) {
            frame->SetActive(false);
        }
        // Set only after the panel's tween, so a quick second tap cannot close the reveal before
        // the line is fully shown.
        reveal->currentOnClick = [self] {
            if (self) {
                self->Close();
            }
        };
    };
    if (UITweenSequence* tween = shipShowSerifTweener.Get()) {
        // OnPrepared switched this object off, so it must be active again before its tween plays.
        tween->GetObject().SetActive(true);
        tween->Play(shown);
    } else {
        shown();
    }
}

void ShipDropAnimation::OnClick() {
    // Taken out and cleared before it runs, because the action may set the next one: without a
    // panel tween, ShowLine does so at once, and clearing afterwards would lose the tap that
    // closes the reveal.
    std::function<void()> action = std::move(currentOnClick);
    currentOnClick = nullptr;
    if (action) {
        action();
    }
}

void ShipDropAnimation::Close() {
    // Guards against a second close, for example when the callback below leads back here.
    if (closed) {
        return;
    }
    closed = true;
    // Ends a load chain still under way, so that its results do not reach a closing reveal.
    loading.Dispose();
    if (SoundSource* voice = audioSource.Get();
        voice && (voice->Status() == SoundStatus::Playing || voice->Status() == SoundStatus::Prep)) {
        voice->Stop();
        if (!cueSheet.empty()) {
            AudioEngine::Instance().RemoveCueSheet(cueSheet);
        }
    }
    // The callback runs before the object is destroyed and is emptied first, so it cannot run
    // twice.
    std::function<void()> then = std::move(onFinish);
    onFinish = nullptr;
    if (then) {
        then();
    }
    GetWorld().Destroy(GetObject());
}

} // namespace zorvan
