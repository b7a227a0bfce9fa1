/*
 * Fills a ship's profile page and says her lines. `SetData` lets `Fill` in until it has run
 * through; `Fill` writes the record at once, starts loading the lines and leaves the costume
 * plates to the next frame. When the lines arrive, `SetUpSerifData` sets them up for the player's
 * progress and `RegisterVoices` registers the voice banks, and `OnTapVoice` then draws on both.
 * Callbacks that may run late hold a `Ref` to the page and test it first. `OnDestroy` ends the
 * pending work and removes the cue sheets registered here.
 */
#include "game/ships/ShipProfile.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ShipTypeClass.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/ShipSkinChoice.h"
#include "data/state/story/StoryWorkData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/rpc/ErrorInfo.h"
#include "game/port/SerifAssets.h"
#include "game/ships/ShipSkinPlate.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/DropList.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

namespace {

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

// An empty reference is skipped, so a layout may leave such a part out.
void Shown(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) {
        target->SetActive(shown);
    }
}

/// Both files of a voice bank in the sound folder, or nothing for a name that would leave it. Whether they are on
/// the device is for the audio engine to find out: it tells the sound catalogue of a missing or damaged file, which
/// is then fetched again at the next start.
std::optional<std::pair<std::string, std::string>> VoiceBank(const std::string& acbName, const std::string& awbName) {
    std::optional<std::string> acb = GameDefine::SoundSavePath(acbName);
    std::optional<std::string> awb = GameDefine::SoundSavePath(awbName);
    if (!acb || !awb) {
        return std::nullopt;
    }
    return std::make_pair(*acb, *awb);
}

} // namespace

void ShipProfile::Reflect(TypeBuilder<ShipProfile>& type) {
    type.Field("uiAnimation", &ShipProfile::uiAnimation)
        .Field("dropList", &ShipProfile::dropList)
        .Field("profilePanel", &ShipProfile::profilePanel)
        .Field("voicePanel", &ShipProfile::voicePanel)
        .Field("shipName", &ShipProfile::shipName)
        .Field("rarity", &ShipProfile::rarity)
        .Field("shipNO", &ShipProfile::shipNO)
        .Field("shipType", &ShipProfile::shipType)
        .Field("cv", &ShipProfile::cv)
        .Field("shipClass", &ShipProfile::shipClass)
        .Field("fleetIcon", &ShipProfile::fleetIcon)
        .Field("fleetSprites", &ShipProfile::fleetSprites)
        .Field("skinPlateTemplate", &ShipProfile::skinPlateTemplate)
        .Field("skinPlateRoot", &ShipProfile::skinPlateRoot)
        .Field("serifText", &ShipProfile::serifText)
        .Field("serifAnimation", &ShipProfile::serifAnimation)
        .Method("OnTapVoice", &ShipProfile::OnTapVoice);
}

// Later calls are ignored, even with another ship. The retry after a failed load therefore calls
// `Fill` directly, which does not look at `isInitialized`.
void ShipProfile::SetData(std::shared_ptr<ShipWorkData::ShipData> ship) {
    if (isInitialized) {
        return;
    }
    shipData = std::move(ship);
    Fill();
}

void ShipProfile::Fill() {
    // Leaving here keeps `isInitialized` false, so a later `SetData` with a proper ship can still
    // fill the page.
    if (!shipData || !shipData->masterData) {
        Log::Warning("[ShipProfile] no ship to show");
        return;
    }
    FillRecord();
    if (!audioSource) {
        audioSource = &GetObject().GetOrAddComponent<SoundSource>();
    }
    if (SoundSource* source = audioSource.Get()) {
        PersistentDataManager* persistent = PersistentDataManager::instance();
        auto* settings = persistent ? persistent->playerSettingPersistentData.get() : nullptr;
        // The setting counts in percent and the source in fractions: a `voiceVolume` of 80 gives
        // 0.8, and mute gives 0 whatever the volume. Without settings the voice plays at full
        // volume.
        source->SetVolume(settings ? (settings->voiceMute ? 0.0f : settings->voiceVolume / 100.0f) : 1.0f);
    }

    // Input waits for the lines; a failed load offers to try again, which fills the whole page anew. The block goes
    // with the load it waits for, also when the page drops that load or goes itself.
    serifBlock = InputGate::Push();
    Ref<ShipProfile> self(this);
    auto pop = [self] {
        if (self) {
            self->serifBlock.Release();
        }
    };
    // The block is taken before subscribing: a load that ended at once would otherwise release it
    // first and leave input shut. `pop` is handed to all three outcomes, because a load may also
    // complete without a value.
    serifLoad.Set(SerifAssets::Load(shipData->shipId)
                      .Subscribe(
                          [self, pop](const std::shared_ptr<ZazudavSerif>& file) {
                              pop();
                              if (self && file) {
                                  // `SetUpSerifData` and `RegisterVoices` read `serifFile` without
                                  // a check, so it must be set before they run.
                                  self->serifFile = file;
                                  self->SetUpSerifData();
                              }
                          },
                          [self, pop](std::exception_ptr) {
                              pop();
                              if (BaseUI* layer = BaseUI::instance()) {
                                  layer->ShowErrorPopupWithRetry(ErrorInfo("ロードエラー", "セリフファイルロード失敗",
                                                                           ErrorInfo::eType::NeedRetry),
                                                                 [self] {
                                                                     if (self) {
                                                                         self->Fill();
                                                                     }
                                                                 });
                              }
                          },
                          pop));

    if (DropList* list = dropList.Get()) {
        // Entry 0 of the list is the profile panel and any other entry the voice panel. Setting
        // `dropChoice` again on a retry drops the earlier listener, so one click is not handled
        // twice.
        dropChoice.Set(list->onItemClicked.Subscribe([self](int index) {
            if (self) {
                Shown(self->profilePanel, index == 0);
                Shown(self->voicePanel, index != 0);
                // The bubble belongs to the lines; it would lie over the costumes.
                if (index == 0) {
                    self->OnTurnOffPage();
                }
            }
        }));
        list->Init({TextLookup::Get("admiralroom0015"), TextLookup::Get("admiralroom0016")}, 0);
    }

    // On a retry the plates of the earlier run may still be there. They are destroyed first, or
    // the costumes would appear twice.
    for (Ref<Object>& plate : plates) {
        if (Object* old = plate.Get()) {
            GetWorld().Destroy(*old);
        }
    }
    plates.clear();
    // Held in a serial slot: if `Fill` runs again before the next frame, the pending call is
    // replaced and the plates are made once.
    platesLater.Set(Rx::NextFrame().Subscribe([self](int64_t) {
        if (self) {
            self->MakePlates();
        }
    }));
    // Set while the lines and plates are still on their way, so it says that filling has started,
    // not that the page is complete.
    isInitialized = true;
}

// Reads `masterData` unchecked; `Fill` has tested it. Labels left out of the layout are skipped.
void ShipProfile::FillRecord() {
    const Ship& row = *shipData->masterData;
    if (Label* label = shipName.Get()) {
        label->SetText(row.ShipName);
    }
    // Shows as many marks as the rarity counts: with five marks and a `Rarity` of 3, indexes 0 to
    // 2 are on, 3 and 4 off. The cast keeps the comparison signed, so a negative rarity shows
    // none.
    for (size_t i = 0; i < rarity.size(); ++i) {
        Shown(rarity[i], static_cast<int32_t>(i) < row.Rarity);
    }
    if (Label* label = shipNO.Get()) {
        label->SetText(Format(TextLookup::Get("admiralroom0014"), shipData->shipId));
    }
    if (Label* label = shipType.Get()) {
        label->SetText(ShipTypeClass::GetName(row.ShipType));
    }
    if (Label* label = shipClass.Get()) {
        label->SetText(row.ShipClass);
    }
    if (Label* label = cv.Get()) {
        auto extra = MasterDataManager::instance().masterShipExtraData.Get(shipData->shipId);
        // The label is emptied when the ship has no extra record, so no placeholder text from the
        // layout stays.
        label->SetText(extra ? extra->CV : "");
    }
    if (Image* icon = fleetIcon.Get()) {
        // As a `size_t` a negative fleet value becomes huge and fails the range check too. A fleet
        // without a sprite leaves the icon unchanged and is logged.
        auto fleet = static_cast<size_t>(row.Fleet);
        if (fleet < fleetSprites.size() && fleetSprites[fleet]) {
            icon->sprite = fleetSprites[fleet];
        } else {
            Log::Warning("[ShipProfile] no fleet mark for fleet {} of Ship[{}]", static_cast<int>(row.Fleet),
                         shipData->shipId);
        }
    }
}

// Runs a frame after `Fill`, so the root is looked up afresh. A plate that cannot be made is left
// out and the others still follow.
void ShipProfile::MakePlates() {
    Object* root = skinPlateRoot.Get();
    if (!root || !shipData) {
        return;
    }
    for (const ShipSkinChoice::Plate& entry : ShipSkinChoice::Plates(*shipData)) {
        Object* made = skinPlateTemplate.Instantiate(*root);
        if (!made) {
            continue;
        }
        // Costume 101, for instance, gives an object named `Skin101`.
        made->name = Format("Skin{0}", entry.skinId);
        if (auto* plate = made->GetComponentInChildren<ShipSkinPlate>(true)) {
            plate->SetData(entry.skinId, entry.status);
        }
        // Kept so that the next `Fill` can destroy it.
        plates.emplace_back(made);
    }
}

// Missing work data counts as story progress 0 and a missing ship as love index 0, so the lines
// are then set up as for a player at the start.
void ShipProfile::SetUpSerifData() {
    WorkDataManager* work = WorkDataManager::instance();
    ShipProfileLines::Context context;
    context.mainStoryProgress = work && work->storyWorkData ? work->storyWorkData->mainStoryProgress : 0;
    context.loveIndex = shipData ? shipData->loveIndex : 0;
    context.now = Utility::GetClientUTCTime();
    lines.SetUp(*serifFile, context);
    RegisterVoices();
}

// Needs the loaded lines, since the name of the normal cue sheet comes with them. The battle bank
// is named after the ship instead and is tried even if the normal one was refused or failed.
void ShipProfile::RegisterVoices() {
    auto extra = shipData ? MasterDataManager::instance().masterShipExtraData.Get(shipData->shipId) : nullptr;
    if (!extra || !extra->HasVoice) {
        return;
    }
    hasVoice = true;
    AudioEngine& engine = AudioEngine::Instance();
    const std::string& cueSheet = serifFile->cueSheetName;
    // The name comes with the downloaded lines: it must name files inside the sound folder.
    if (!ShipProfileLines::IsCueSheetName(cueSheet)) {
        Log::Warning("[ShipProfile] refused the cue sheet name \"{}\" of Ship[{}]", cueSheet, shipData->shipId);
    } else if (auto bank = VoiceBank(cueSheet + ".acb", cueSheet + ".awb")) {
        if (engine.RegisterCueSheet(cueSheet, bank->first, bank->second)) {
            // Noted only after a successful registration, as is the battle name below. `OnDestroy`
            // takes an empty name to mean that there is nothing to remove.
            normalCueSheetName = cueSheet;
        }
    }
    if (auto bank = VoiceBank(GameDefine::BattleVoiceAcbName(shipData->shipId),
                              GameDefine::BattleVoiceAwbName(shipData->shipId))) {
        std::string name = Format("Battle{0}", shipData->shipId);
        if (engine.RegisterCueSheet(name, bank->first, bank->second)) {
            battleCueSheetName = name;
        }
    }
}

void ShipProfile::OnTapVoice(int index) {
    // With no line to say, the error sound plays and the bubble and any running voice stay as they
    // are.
    std::optional<ZazudavSerif::SerifBase> line = lines.Next(index);
    if (!line) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    if (Label* label = serifText.Get()) {
        label->SetText(line->content);
    }
    if (SoundSource* source = audioSource.Get(); source && hasVoice) {
        // The line before is cut off first, so two lines do not overlap. The line's id is also its
        // cue name; battle lines are looked up in the battle sheet and the other kinds in the
        // normal one.
        source->Stop();
        source->SetCueSheet(index == static_cast<int>(eSerifType::Battle) ? battleCueSheetName : normalCueSheetName);
        source->SetCue(line->id);
        source->Play();
    }
    // While the bubble is up, a new line changes its text without playing the entrance again. The
    // flag turns true when the entrance ends, or at once if there is no animation.
    if (!showingSerif) {
        Ref<ShipProfile> self(this);
        auto shown = [self] {
            if (self) {
                self->showingSerif = true;
            }
        };
        if (UITweenSequence* animation = serifAnimation.Get()) {
            animation->Play(shown);
        } else {
            shown();
        }
    }
}

// Called when the screen turns to another page and when the list goes back to the profile panel.
// The voice stops even if no bubble is showing.
void ShipProfile::OnTurnOffPage() {
    if (showingSerif) {
        Ref<ShipProfile> self(this);
        auto hidden = [self] {
            if (self) {
                self->showingSerif = false;
            }
        };
        if (UITweenSequence* animation = serifAnimation.Get()) {
            animation->PlayReverse(hidden);
        } else {
            hidden();
        }
    }
    StopVoice();
}

void ShipProfile::StopVoice() {
    if (SoundSource* source = audioSource.Get()) {
        source->Stop();
    }
}

void ShipProfile::OnDestroy() {
    // The pending work goes first, so that no callback fills a page that is being destroyed. The
    // block is released by hand, because a cancelled load no longer calls `pop`.
    serifLoad.Dispose();
    serifBlock.Release();
    platesLater.Dispose();
    dropChoice.Dispose();
    // The source must be silent before the sheets it plays from are removed.
    StopVoice();
    AudioManager* audio = AudioManager::instance();
    // The normal sheet may also be in use by the audio manager, so it is removed only if the
    // manager reports that it is not. The battle sheet is removed without asking.
    if (!normalCueSheetName.empty() && audio && !audio->IsVoiceInUse(normalCueSheetName)) {
        AudioEngine::Instance().RemoveCueSheet(normalCueSheetName);
    }
    if (!battleCueSheetName.empty()) {
        AudioEngine::Instance().RemoveCueSheet(battleCueSheetName);
    }
}

} // namespace zorvan
