/*
 * Loads, fills and animates the detail view of one ship, either the player's own or one lent by a
 * friend. AddLoadTask picks the ship, clears what the previous visit loaded and queues pictures,
 * skill logic and guidance; OnFinishLoadProcess then writes the results into the widgets through
 * the Fill methods and starts any guidance that is due. The parts share the chosen ship data and
 * the friend flag, which decides the visible buttons and refuses several actions. Callbacks that
 * reach back into the screen hold a Ref and test it, because loads, tweens and popups can finish
 * after the screen is gone. Icon sequences loop until a refill or the end of the screen kills
 * them.
 */
#include "game/ships/ShipDetailScreen.h"

#include "battle/units/SkillLogic.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/EquipSlotClass.h"
#include "data/model/ShipTypeClass.h"
#include "data/model/ZorvanUtility.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/FriendTempData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "framework/util/UtilityGraphics.h"
#include "game/port/ZazudavController.h"
#include "game/ships/ReinforcementRules.h"
#include "game/ships/ShipDetailPopupManager.h"
#include "game/ships/ShipDetailSkillFrame.h"
#include "game/ships/ShipLoveIndexFrame.h"
#include "game/ships/SkillLogicAssets.h"
#include "game/ships/SlotEditEntry.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"

#include <algorithm>

namespace zorvan {

using namespace StateAccess;
using eScreenId = ScreenDefine::eScreenId;

namespace {

/// The ship shown when none was chosen.
constexpr int32_t FallbackShipId = 2;

// Does nothing while no audio manager exists, so callers need no check of their own.
void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

// An empty reference is skipped, so a template may leave the field unset.
void Shown(const Ref<Object>& object, bool shown) {
    if (Object* found = object.Get()) {
        found->SetActive(shown);
    }
}

// Works for any referenced type whose pointer converts to Label, which lets one helper serve
// fields of different label classes. An unset field is skipped.
template <typename T>
void SetText(const Ref<T>& label, std::string text) {
    if (Label* found = label.Get()) {
        found->SetText(std::move(text));
    }
}

/// The entry `index` of a picture list; none for an index the list does not reach.
std::shared_ptr<const SpriteAsset> Pick(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites, int64_t index,
                                        std::string_view list) {
    // The index is signed and tested before the cast: a -1 turned straight into size_t would
    // become a huge position and read far outside the list.
    if (index < 0 || index >= static_cast<int64_t>(sprites.size())) {
        Log::Warning("[ShipDetail] {} has no picture {}", list, index);
        return nullptr;
    }
    return sprites[static_cast<size_t>(index)];
}

/// The picture of a slot kind, from pictures in the order of `EquipSlotClass::All`; none for a kind not listed.
std::shared_ptr<const SpriteAsset> KindIcon(const std::vector<std::shared_ptr<const SpriteAsset>>& icons,
                                            EquipSlot kind) {
    const std::vector<EquipSlot>& all = EquipSlotClass::All();
    auto found = std::find(all.begin(), all.end(), kind);
    const size_t index = static_cast<size_t>(found - all.begin());
    // The search result is tested before the picture list is read. If there are five kinds but
    // four pictures, the fifth kind gives null instead of a read past the end.
    return found != all.end() && index < icons.size() ? icons[index] : nullptr;
}

// A null sprite leaves the current picture in place, so a failed Pick does not blank an icon that
// the template already shows.
void SetSprite(Image* image, std::shared_ptr<const SpriteAsset> sprite) {
    if (image && sprite) {
        image->sprite = std::move(sprite);
    }
}

/// Queues a picture load whose failure leaves the picture absent.
Observable<Signal> LoadSprite(const std::string& path, std::function<void(std::shared_ptr<const SpriteAsset>)> put) {
    // The put callback runs when an asset arrives and not on failure. LastOrNone comes after it so
    // that a load which ended without a value still yields one signal for the load list.
    return J::AssetLoader::Load<SpriteAsset>(path)
        .CatchToEmpty()
        .Select([put](const std::shared_ptr<SpriteAsset>& sprite) {
            put(sprite);
            return Signal{};
        })
        .LastOrNone()
        .Select([](const auto&) { return Signal{}; });
}

} // namespace

// Registers fields and click handlers under string names. The strings are independent of the C++
// identifiers: renaming a member leaves its registered name as it was, and changing a string
// breaks whatever looks the member up by it.
void ShipDetailScreen::Reflect(TypeBuilder<ShipDetailScreen>& type) {
    type.Base<ScreenBase>()
        .Field("unitImage", &ShipDetailScreen::unitImage)
        .Field("canvasRect", &ShipDetailScreen::canvasRect)
        .Field("charaImageDocker", &ShipDetailScreen::charaImageDocker)
        .Field("imageControllButtons", &ShipDetailScreen::imageControllButtons)
        .Field("screenShotButton", &ShipDetailScreen::screenShotButton)
        .Field("imageBlocker", &ShipDetailScreen::imageBlocker)
        .Field("rarity", &ShipDetailScreen::rarity)
        .Field("shipName", &ShipDetailScreen::shipName)
        .Field("shipType", &ShipDetailScreen::shipType)
        .Field("shipSizeLabel", &ShipDetailScreen::shipSizeLabel)
        .Field("shipArmorIcon", &ShipDetailScreen::shipArmorIcon)
        .Field("shipArmorLabel", &ShipDetailScreen::shipArmorLabel)
        .Field("shipArmorSprites", &ShipDetailScreen::shipArmorSprites)
        .Field("shipLoveIcon", &ShipDetailScreen::shipLoveIcon)
        .Field("shipFleetLabel", &ShipDetailScreen::shipFleetLabel)
        .Field("fleetIcon", &ShipDetailScreen::fleetIcon)
        .Field("fleetSprites", &ShipDetailScreen::fleetSprites)
        .Field("LevelLabel", &ShipDetailScreen::LevelLabel)
        .Field("expBar", &ShipDetailScreen::expBar)
        .Field("expLabel", &ShipDetailScreen::expLabel)
        .Field("costLabel", &ShipDetailScreen::costLabel)
        .Field("upgradeLabel", &ShipDetailScreen::upgradeLabel)
        .Field("armorNum", &ShipDetailScreen::armorNum)
        .Field("gunNum", &ShipDetailScreen::gunNum)
        .Field("torpedoNum", &ShipDetailScreen::torpedoNum)
        .Field("AANum", &ShipDetailScreen::AANum)
        .Field("hitRate", &ShipDetailScreen::hitRate)
        .Field("dodgeRate", &ShipDetailScreen::dodgeRate)
        .Field("airSupremacy", &ShipDetailScreen::airSupremacy)
        .Field("scouting", &ShipDetailScreen::scouting)
        .Field("criticalRate", &ShipDetailScreen::criticalRate)
        .Field("moveSpeed", &ShipDetailScreen::moveSpeed)
        .Field("floodResistance", &ShipDetailScreen::floodResistance)
        .Field("fireResistance", &ShipDetailScreen::fireResistance)
        .Field("critResistance", &ShipDetailScreen::critResistance)
        .Field("gunLabel", &ShipDetailScreen::gunLabel)
        .Field("torpedoLabel", &ShipDetailScreen::torpedoLabel)
        .Field("skillButtons", &ShipDetailScreen::skillButtons)
        .Field("skillLevelFrames", &ShipDetailScreen::skillLevelFrames)
        .Field("skillLevelLabel", &ShipDetailScreen::skillLevelLabel)
        .Field("skillLevelSprites", &ShipDetailScreen::skillLevelSprites)
        .Field("flagShipSkillMarks", &ShipDetailScreen::flagShipSkillMarks)
        .Field("reinforcementButton", &ShipDetailScreen::reinforcementButton)
        .Field("equipSlots", &ShipDetailScreen::equipSlots)
        .Field("equipPlates", &ShipDetailScreen::equipPlates)
        .Field("equipTypeIcon", &ShipDetailScreen::equipTypeIcon)
        .Field("equipmentCostLabel", &ShipDetailScreen::equipmentCostLabel)
        .Field("shipStatus", &ShipDetailScreen::shipStatus)
        .Field("shipStatusAnimation", &ShipDetailScreen::shipStatusAnimation)
        .Field("attrFrame", &ShipDetailScreen::attrFrame)
        .Field("attrFrameAnimation", &ShipDetailScreen::attrFrameAnimation)
        .Field("skillFrame", &ShipDetailScreen::skillFrame)
        .Field("skillFrameAnimation", &ShipDetailScreen::skillFrameAnimation)
        .Field("skillFrameScript", &ShipDetailScreen::skillFrameScript)
        .Field("shipLoveIndexFrame", &ShipDetailScreen::shipLoveIndexFrame)
        .Field("shipLoveIndexTweener", &ShipDetailScreen::shipLoveIndexTweener)
        .Field("blocker", &ShipDetailScreen::blocker)
        .Field("popupManager", &ShipDetailScreen::popupManager)
        .Field("setZazudavButton", &ShipDetailScreen::setZazudavButton)
        .Field("admiralInfoButton", &ShipDetailScreen::admiralInfoButton)
        .Field("skinButton", &ShipDetailScreen::skinButton)
        .Method("OnClickUnitImage", &ShipDetailScreen::OnClickUnitImage)
        .Method("OnClickChangeButton", &ShipDetailScreen::OnClickChangeButton)
        .Method("OnClickScreenShotButton", &ShipDetailScreen::OnClickScreenShotButton)
        .Method("OnClickAttr", &ShipDetailScreen::OnClickAttr)
        .Method("OnClickLoveIndex", &ShipDetailScreen::OnClickLoveIndex)
        .Method("OnClickSkill", &ShipDetailScreen::OnClickSkill)
        .Method("OnClickBlocker", &ShipDetailScreen::OnClickBlocker)
        .Method("OnClickSkillReinforcementButton", &ShipDetailScreen::OnClickSkillReinforcementButton)
        .Method("OnClickSetZazudav", &ShipDetailScreen::OnClickSetZazudav)
        .Method("OnClickEquipEdit", &ShipDetailScreen::OnClickEquipEdit)
        .Method("OpenEquipDetail", &ShipDetailScreen::OpenEquipDetail)
        .Method("OnClickAdmiralInfo", &ShipDetailScreen::OnClickAdmiralInfo)
        .Method("OnClickSkin", &ShipDetailScreen::OnClickSkin);
}

// Each number is preceded by its colour, white for the base value and green for the addition, so
// ATTRIBUTE_VALUE_FORMAT has to take its four arguments in that order. The addition is passed even
// when it is zero.
std::string ShipDetailScreen::GetAttributeString(const ShipWorkData::ShipData::AttrValue& value) {
    return Format(ATTRIBUTE_VALUE_FORMAT, "#FFFFFF", value.baseValue, "#00FF00", value.additionalValue);
}

// Sets the ship and both friend flags together, so no flag survives from an earlier visit. The
// ship may end up null on either path, and callers must test it.
void ShipDetailScreen::ChooseShip() {
    SceneManager* manager = SceneManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    // The id of the screen being entered tells the two uses apart. The friend flag is set even
    // when no friend entry is found, which keeps the actions for own ships closed in that case
    // too.
    if (manager && manager->nextScreenId == eScreenId::SupportShipDetail) {
        auto friendEntry = temp && temp->friendTempData ? temp->friendTempData->selectedFriend : nullptr;
        _shipData = friendEntry ? friendEntry->shipData : nullptr;
        _isFriend = true;
        _isSpecialFriend = friendEntry && friendEntry->isSpecialSupport;
        return;
    }
    _isFriend = false;
    _isSpecialFriend = false;
    CommonTempData* common = Common();
    if (!common) {
        _shipData = nullptr;
        return;
    }
    // Zero means that nothing was selected. The fallback is written back to the shared temp data,
    // so others that read shipIdSelected see the same ship as this screen.
    if (common->shipIdSelected == 0) {
        common->shipIdSelected = FallbackShipId;
        Log::Warning("ShipId Error");
    }
    WorkDataManager* work = WorkDataManager::instance();
    _shipData = work && work->shipWorkData ? work->shipWorkData->GetShipData(common->shipIdSelected) : nullptr;
}

// Old results are dropped before anything is queued, since a load that fails puts nothing in their
// place and the previous ship's pictures or skill logic would otherwise stay. ChooseShip has to
// run first because the paths and skill ids below come from its result.
void ShipDetailScreen::AddLoadTask() {
    Shown(imageBlocker, false);
    Shown(imageControllButtons, false);
    ChooseShip();
    skills.clear();
    normalSprite = nullptr;
    damagedSprite = nullptr;
    loveSprites.clear();
    tutorialTemplates.clear();
    tutorialTemplate5 = nullptr;
    if (!_shipData) {
        // Nothing to show: the screen stays as its template has it.
        Log::Warning("[ShipDetail] Ship[{}] is not owned", Common() ? Common()->shipIdSelected : 0);
        return;
    }
    // Alpha zero keeps the image invisible while its picture loads; SetAndPlayAnimation later
    // fades it in to one.
    if (Image* image = unitImage.Get()) {
        image->color = {1, 1, 1, 0};
    }
    PlaceUnitImage();
    Ref<ShipDetailScreen> self(this);
    const int32_t skin = _shipData->currentSkinId;
    loadList.AddObservable(
        LoadSprite(Format("Ship/{0}/Chara00", skin), [self](std::shared_ptr<const SpriteAsset> sprite) {
            if (ShipDetailScreen* screen = self.Get()) {
                screen->normalSprite = sprite;
                // The size is taken from the picture itself, so it can be set only after the
                // sprite is assigned. Without a sprite the image keeps what it had.
                if (Image* image = screen->unitImage.Get(); image && sprite) {
                    image->sprite = sprite;
                    image->SetNativeSize();
                }
            }
        }));
    loadList.AddObservable(
        LoadSprite(Format("Ship/{0}/Chara01", skin), [self](std::shared_ptr<const SpriteAsset> sprite) {
            if (self) {
                self->damagedSprite = sprite;
            }
        }));
    // The icons are appended in the order they arrive, and FillHeader later picks one by its
    // position in this list. The order of the delivered assets therefore matters.
    loadList.AddObservable(J::AssetLoader::LoadMulti<SpriteAsset>("UI/ShipLoveIcons")
                               .CatchToEmpty()
                               .Do([self](const std::shared_ptr<SpriteAsset>& sprite) {
                                   if (self && sprite) {
                                       self->loveSprites.push_back(sprite);
                                   }
                               })
                               .LastOrNone()
                               .Select([](const auto&) { return Signal{}; }));
    // A position without a skill adds 0 instead of being left out, so positions here match those
    // in skillMasterDataArray. For skills 12, none and 15 the list is 12, 0, 15, and the logic of
    // 15 is stored under key 2.
    std::vector<int32_t> skillIds;
    for (const auto& skill : _shipData->skillMasterDataArray) {
        skillIds.push_back(skill ? skill->Id : 0);
    }
    loadList.AddObservable(SkillLogicAssets::Load(skillIds).Select(
        [self, skillIds](const std::map<int32_t, std::shared_ptr<SkillLogic>>& found) {
            if (!self) {
                return Signal{};
            }
            // The found logic is keyed by skill id, while the screen needs it by position. Looking
            // up each position also gives two positions with the same id their shared logic.
            for (size_t index = 0; index < skillIds.size(); ++index) {
                if (auto logic = found.find(skillIds[index]); logic != found.end()) {
                    self->skills[static_cast<int32_t>(index)] = logic->second;
                }
            }
            return Signal{};
        }));

    // The keys are the ones PlayTutorial asks for, so both switches must change together. Key 2 is
    // the same guidance in phase12 and phase13, which lets phase13 load that one alone.
    std::vector<std::pair<int32_t, const char*>> wanted;
    switch (TutorialPhase()) {
    case eTutorialPhase::phase11:
        wanted = {{0, "TutorialPhase29"}, {1, "TutorialPhase30"}, {2, "TutorialPhase31"}};
        break;
    case eTutorialPhase::phase12:
        wanted = {{0, "TutorialPhase34"}, {1, "TutorialPhase35"}, {2, "TutorialPhase36"}};
        break;
    case eTutorialPhase::phase13:
        wanted = {{2, "TutorialPhase36"}};
        break;
    default:
        break;
    }
    for (const auto& [key, name] : wanted) {
        // A plain copy for the lambda, as a structured binding cannot be captured before C++20.
        int32_t at = key;
        // A guidance that is not there is skipped: the screen works without it.
        loadList.AddObservable(ScreenAssets::LoadGuidance(name)
                                   .Select([self, at](const std::shared_ptr<TemplateAsset>& asset) {
                                       if (self) {
                                           self->tutorialTemplates[at] = asset;
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone()
                                   .Select([](const auto&) { return Signal{}; }));
    }
    // The status panel stays hidden until the opening animation in SetAndPlayAnimation shows it,
    // so no half-filled values appear during loading.
    Shown(shipStatus, false);
    Shown(blocker, false);
    if (Image* icon = fleetIcon.Get()) {
        icon->GetObject().SetActive(true);
    }
    if (FriendGuidanceDue()) {
        loadList.AddObservable(ScreenAssets::LoadGuidance("CommunicationRoomTutorialPhase3")
                                   .Select([self](const std::shared_ptr<TemplateAsset>& asset) {
                                       if (self) {
                                           self->tutorialTemplate5 = asset;
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone()
                                   .Select([](const auto&) { return Signal{}; }));
    }
}

// Asked once to decide on the load and again before playing, because the player object outlives a
// single visit and the saved progress may have changed in between.
bool ShipDetailScreen::FriendGuidanceDue() const {
    const TutorialPersistentData* tutorial = Tutorial();
    return _isFriend && tutorial && tutorial->idSearchTutorialPhase == 2 &&
           !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::CommunicationRoom);
}

// The position is looked up by the current skin, not by the ship, so a change of skin needs a new
// call.
void ShipDetailScreen::PlaceUnitImage() {
    Image* image = unitImage.Get();
    if (!image || !_shipData) {
        return;
    }
    ZorvanUtility::SetShipImagePos(_shipData->currentSkinId, image, ZorvanUtility::eShipImagePosType::Normal);
}

// Depends on the results queued by AddLoadTask: FillHeader reads the affection icons and
// FillSkills reads the skill logic. The buttons are set before the check for ship data, so they
// are right even when there is no ship to fill in.
void ShipDetailScreen::OnFinishLoadProcess() {
    SceneManager* manager = SceneManager::instance();
    // On return from the equipment editor its id is still on top of the stack. Removing it makes
    // the back key skip the editor: with a list screen below EquipmentEdit, the next back press
    // goes to the list screen.
    if (manager && !manager->screenStack.empty() && manager->screenStack.back() == eScreenId::EquipmentEdit) {
        manager->screenStack.pop_back();
    }
    // Players of an earlier pass are destroyed before new ones are instantiated; clearing the map
    // alone would leave their objects in the world.
    for (auto& [key, player] : tutorialPlayers) {
        if (TutorialPlayer* old = player.Get()) {
            GetWorld().Destroy(old->GetObject());
        }
    }
    tutorialPlayers.clear();
    for (const auto& [key, asset] : tutorialTemplates) {
        Object* built = asset ? asset->Instantiate(GetWorld(), &GetObject()) : nullptr;
        if (TutorialPlayer* player = built ? built->GetComponent<TutorialPlayer>() : nullptr) {
            player->Init();
            tutorialPlayers[key] = player;
        }
    }
    // Unlike the players in the map, this one is built once and kept while it exists, so a later
    // pass does not add a second copy.
    if (tutorialTemplate5 && !tutorialPlayer5) {
        Object* built = tutorialTemplate5->Instantiate(GetWorld(), &GetObject());
        tutorialPlayer5 = built ? built->GetComponent<TutorialPlayer>() : nullptr;
        if (TutorialPlayer* player = tutorialPlayer5.Get()) {
            player->Init();
        }
    }
    Ref<ShipDetailScreen> self(this);
    if (TutorialPlayer* player = tutorialPlayer5.Get(); player && FriendGuidanceDue()) {
        // Saving the finished state lies outside the check of the screen, so the guidance is
        // recorded as done even if the screen has gone by then.
        player->onFinish = [self] {
            if (ShipDetailScreen* screen = self.Get()) {
                screen->OnPressBackKey();
            }
            if (TutorialPersistentData* state = Tutorial()) {
                state->SaveScreenForceTutorial(eScreenForceTutorial::CommunicationRoom);
            }
        };
        player->PlayList();
    }
    // Actions that change a ship are offered for own ships, and the admiral's page for friends. A
    // special support entry gets neither.
    Shown(reinforcementButton, !_isFriend);
    Shown(setZazudavButton, !_isFriend);
    Shown(admiralInfoButton, _isFriend && !_isSpecialFriend);
    Shown(skinButton, !_isFriend);
    isShowingNormal = true;
    // FillHeader and FillAttributes dereference the ship and its master row without a test of
    // their own, so this check must stay ahead of them.
    if (!_shipData || !_shipData->masterData) {
        return;
    }
    FillHeader();
    FillAttributes();
    FillSkills();
    FillEquipment();
    // Comes last because guidance steps open the attribute frame and the equipment details, which
    // need the values and plates filled above.
    PlayTutorial();
}

// Walks equipDict in its own order and pairs the nth entry with the nth slot image and plate; slot
// and plate are shown in turn, never both. It also runs again after a change in the equipment
// popup, so each pass must undo what the last one left.
void ShipDetailScreen::FillEquipment() {
    if (!_shipData) {
        return;
    }
    size_t k = 0;
    for (const auto& [slotInfo, uuid] : _shipData->equipDict) {
        const int32_t index = static_cast<int32_t>(k);
        Image* slot = k < equipSlots.size() ? equipSlots[k].Get() : nullptr;
        auto* plate = k < equipPlates.size() ? equipPlates[k].Get() : nullptr;
        ++k;
        // The old loop is killed before the slot is written, or its next step would overwrite the
        // new sprite and alpha. Erasing the entry also covers a slot that has just been equipped
        // and needs no loop any more.
        if (auto running = sequences.find(index); running != sequences.end()) {
            running->second.Kill();
            sequences.erase(running);
        }
        auto piece = uuid.empty() ? nullptr : _shipData->GetEquipmentData(uuid);
        // An id that resolves to no piece is reported, and the slot is then drawn like an empty
        // one.
        if (!uuid.empty() && !piece) {
            Log::Warning("[ShipDetail] Equipment {} of Ship[{}] not found", uuid, _shipData->shipId);
        }
        if (plate) {
            plate->GetObject().SetActive(piece != nullptr);
            if (piece) {
                plate->SetData(piece, true);
            }
        }
        if (slot) {
            slot->GetObject().SetActive(piece == nullptr);
        }
        if (piece || !slot) {
            continue;
        }
        const std::vector<EquipSlot>& kinds = slotInfo->slotList;
        slot->sprite = kinds.empty() ? nullptr : KindIcon(equipTypeIcon, kinds[0]);
        // Alpha is set anew each time because a killed fade can leave it anywhere between 0 and 1.
        // Without an icon it becomes 0, so the image stays invisible.
        slot->color.a = slot->sprite ? 1.0f : 0.0f;
        // Alternation is for exactly two kinds. With one kind, or with three or more, the icon of
        // the first stays still.
        if (kinds.size() == 2) {
            PlayEquipTypeSequence(index, kinds);
        }
    }
    // Slots the ship lacks show nothing.
    for (; k < equipSlots.size() || k < equipPlates.size(); ++k) {
        if (Image* slot = k < equipSlots.size() ? equipSlots[k].Get() : nullptr) {
            slot->GetObject().SetActive(false);
        }
        if (auto* plate = k < equipPlates.size() ? equipPlates[k].Get() : nullptr) {
            plate->GetObject().SetActive(false);
        }
    }
    RefreshEquipCost();
}

// Expects the first kind to be visible at full alpha, as FillEquipment leaves it. One round has
// four fades of 1.5 seconds: out, switch to the second kind, in, out, switch back, in. After 6
// seconds the image is as it began, so the repeat shows no jump.
void ShipDetailScreen::PlayEquipTypeSequence(int slotIndex, const std::vector<EquipSlot>& list) {
    Image* slot = slotIndex >= 0 && static_cast<size_t>(slotIndex) < equipSlots.size()
                      ? equipSlots[static_cast<size_t>(slotIndex)].Get()
                      : nullptr;
    if (!slot || list.size() < 2) {
        return;
    }
    if (auto running = sequences.find(slotIndex); running != sequences.end()) {
        running->second.Kill();
    }
    Ref<Image> target(slot);
    // Builds a callback that already holds its sprite, so the icon is looked up once here and not
    // in every round. The Ref covers an image that is destroyed while the loop still runs.
    auto show = [target](std::shared_ptr<const SpriteAsset> sprite) {
        return [target, sprite] {
            if (Image* image = target.Get()) {
                image->sprite = sprite;
            }
        };
    };
    constexpr float FadeSeconds = 1.5f;
    Sequence sequence = Tweens::NewSequence(GetWorld());
    sequence.Append(Tweens::Fade(*slot, 0, FadeSeconds).SetEase(Ease::Linear))
        .AppendCall(show(KindIcon(equipTypeIcon, list[1])))
        .Append(Tweens::Fade(*slot, 1, FadeSeconds).SetEase(Ease::Linear))
        .Append(Tweens::Fade(*slot, 0, FadeSeconds).SetEase(Ease::Linear))
        .AppendCall(show(KindIcon(equipTypeIcon, list[0])))
        .Append(Tweens::Fade(*slot, 1, FadeSeconds).SetEase(Ease::Linear));
    // The loop has no end of its own. It stops when FillEquipment refills the slot, when this
    // method is called again for the same index, or in EndScreenProccess; the owner ties it to
    // this screen.
    sequence.SetLoops(-1);
    sequence.SetOwner(*this);
    sequences[slotIndex] = sequence;
}

// An entry in the map is not enough, since a sequence may have stopped without being erased; it
// must also still be active.
bool ShipDetailScreen::IsAlternating(int slotIndex) const {
    auto running = sequences.find(slotIndex);
    return running != sequences.end() && running->second.IsActive();
}

// Adds the weights of the pieces that can be resolved; empty slots and unknown ids count as
// nothing. Two pieces of weight 3 and 5 with a limit of 20 give "8/20".
void ShipDetailScreen::RefreshEquipCost() {
    if (!_shipData) {
        return;
    }
    int32_t total = 0;
    for (const auto& [slotInfo, uuid] : _shipData->equipDict) {
        auto piece = uuid.empty() ? nullptr : _shipData->GetEquipmentData(uuid);
        if (piece && piece->masterdata) {
            total += piece->masterdata->Weight;
        }
    }
    SetText(equipmentCostLabel, Format("{0}/{1}", total, _shipData->GetWeightLimit()));
}

// Requires a ship with a master row, which OnFinishLoadProcess checks. Values outside the known
// ranges mostly leave the template's content in place instead of failing.
void ShipDetailScreen::FillHeader() {
    const Ship& row = *_shipData->masterData;
    // Star positions count from 0, so a rarity of 3 lights positions 0, 1 and 2 and hides the
    // rest.
    for (size_t star = 0; star < rarity.size(); ++star) {
        Shown(rarity[star], static_cast<int32_t>(star) < row.Rarity);
    }
    SetText(shipName, row.ShipName);
    if (Image* icon = shipType.Get()) {
        if (BaseUI* layer = BaseUI::instance()) {
            SetSprite(icon, layer->GetShipTypeIconUI(row.ShipType));
        }
    }
    SetText(shipSizeLabel, ShipTypeClass::GetName(row.ShipType));
    const int32_t armor = static_cast<int32_t>(row.ArmorType);
    // Armour types start at 1 while names and pictures start at 0, hence the minus one: type 2
    // takes entry 1. For any other type, text and icon stay as they are.
    if (armor >= 1 && armor <= 3) {
        static constexpr const char* ArmorNames[] = {"軽装甲", "中装甲", "重装甲"};
        SetText(shipArmorLabel, ArmorNames[armor - 1]);
        SetSprite(shipArmorIcon.Get(), Pick(shipArmorSprites, armor - 1, "shipArmorSprites"));
    }
    const int32_t fleet = static_cast<int32_t>(row.Fleet);
    // Only fleets 0 to 4 are given a name; others get an empty text, which also removes the name
    // of a ship shown earlier. The picture index is checked separately by Pick.
    SetText(shipFleetLabel, fleet >= 0 && fleet <= 4 ? ZorvanUtility::GetString(row.Fleet) : std::string());
    SetSprite(fleetIcon.Get(), Pick(fleetSprites, fleet, "fleetSprites"));
    SetSprite(shipLoveIcon.Get(),
              Pick(loveSprites, ZorvanUtility::GetLoveIconIndex(_shipData->loveIndex), "UI/ShipLoveIcons"));

    SetText(LevelLabel, Format("Lv.{0}", _shipData->level));
    // Experience is counted on the same running scale as the row's bounds, so the remainder is a
    // plain difference: an end of 1500 with 1200 gained reads "Next:300". A level without a row
    // leaves bar and label unchanged.
    if (auto exp = MasterDataManager::instance().masterShipExpData.Get(_shipData->level)) {
        if (Image* bar = expBar.Get()) {
            bar->SetFillAmount(ReinforcementRules::ExpFill(_shipData->exp, exp->StartExp, exp->EndExp));
        }
        SetText(expLabel, Format("Next:{0}", exp->EndExp - _shipData->exp));
    }
    SetText(costLabel, Format(TextLookup::Get("ship0001"), row.Cost));
    auto [spent, maximum] = _shipData->GetUpgradePointSum();
    SetText(upgradeLabel, Format(TextLookup::Get("ship0002"), ReinforcementRules::RatePercent(spent, maximum)));
}

// Has the same precondition as FillHeader. Each value passes through GetAttributeString, so base
// and addition look alike in every row.
void ShipDetailScreen::FillAttributes() {
    auto fill = [this](const Ref<Label>& label, UnitAttr attr) {
        SetText(label, GetAttributeString(_shipData->GetAttr(attr)));
    };
    fill(armorNum, UnitAttr::MaxHp);
    fill(AANum, UnitAttr::AntiAir);
    fill(hitRate, UnitAttr::HitRate);
    fill(dodgeRate, UnitAttr::DodgeRate);
    fill(criticalRate, UnitAttr::CritRate);
    fill(moveSpeed, UnitAttr::MoveSpeed);
    fill(airSupremacy, UnitAttr::AirSupremacy);
    fill(scouting, UnitAttr::Scouting);
    fill(fireResistance, UnitAttr::BurningResistRate);
    fill(floodResistance, UnitAttr::FloodingResistRate);
    fill(critResistance, UnitAttr::CritResistRate);
    const int32_t type = static_cast<int32_t>(_shipData->masterData->ShipType);
    // The gun and torpedo rows are filled for ship types 1 to 6 alone. Carriers get other
    // captions, but their numbers come from the same two attributes.
    if (type >= 1 && type <= 6) {
        const bool carrier = _shipData->masterData->ShipType == ShipType::CV;
        SetText(gunLabel, TextLookup::Get(carrier ? "property0003" : "property0002"));
        SetText(torpedoLabel, TextLookup::Get(carrier ? "property0006" : "property0005"));
        fill(gunNum, UnitAttr::GunPower);
        fill(torpedoNum, UnitAttr::TorpedoPower);
    }
}

// The ship's skill positions drive the loop, and each widget list is checked for itself, so a
// template with fewer buttons, frames, labels or marks is accepted.
void ShipDetailScreen::FillSkills() {
    for (size_t index = 0; index < _shipData->skillMasterDataArray.size(); ++index) {
        const auto& skill = _shipData->skillMasterDataArray[index];
        if (Image* icon = index < skillButtons.size() ? skillButtons[index].Get() : nullptr) {
            // A position without a skill has no icon to load: it stays transparent.
            if (skill) {
                // Tied to the screen's lifetime because the icon may arrive after the screen has
                // closed.
                Utility::LoadImage(*icon, "SkillIcons/" + skill->Icon, [] {}).AddTo(Lifetime());
            } else {
                icon->color = {1, 1, 1, 0};
            }
        }
        Image* frame = index < skillLevelFrames.size() ? skillLevelFrames[index].Get() : nullptr;
        Label* label = index < skillLevelLabel.size() ? skillLevelLabel[index].Get() : nullptr;
        Object* mark = index < flagShipSkillMarks.size() ? flagShipSkillMarks[index].Get() : nullptr;
        // The frame, label and mark are cleared explicitly, since they may still show the skill of
        // the ship displayed before.
        if (!skill) {
            if (frame) {
                frame->SetEnabled(false);
            }
            if (label) {
                label->SetText({});
            }
            if (mark) {
                mark->SetActive(false);
            }
            continue;
        }
        auto held = _shipData->skillLevel.find(skill->Id);
        // A skill without a recorded level counts as level 0. The sign then selects the look: -1
        // takes picture 1 and a fixed text, while 0 or 3 takes picture 0 and the number.
        const int32_t level = held != _shipData->skillLevel.end() ? held->second : 0;
        if (frame) {
            frame->SetEnabled(true);
            SetSprite(frame, Pick(skillLevelSprites, level < 0 ? 1 : 0, "skillLevelSprites"));
        }
        if (label) {
            label->SetText(level < 0 ? TextLookup::Get("common0042") : Format(TextLookup::Get("common0026"), level));
        }
        if (mark) {
            // The key is the skill's position, as stored by AddLoadTask. If the logic did not
            // load, the mark is hidden.
            auto logic = skills.find(static_cast<int32_t>(index));
            mark->SetActive(logic != skills.end() && logic->second && logic->second->IsLeaderSkill());
        }
    }
}

// Guidance is chained through onFinish: each step performs a screen action and then starts the
// next player. The handler is assigned before PlayList so that it is in place however soon the
// player finishes.
void ShipDetailScreen::PlayTutorial() {
    Ref<ShipDetailScreen> self(this);
    // Looks the player up when a step begins, not in advance, because the map may have been
    // rebuilt by then. A missing player gives null, and the chain ends at that step.
    auto player = [self](int32_t key) -> TutorialPlayer* {
        if (!self) {
            return nullptr;
        }
        auto found = self->tutorialPlayers.find(key);
        return found != self->tutorialPlayers.end() ? found->second.Get() : nullptr;
    };
    switch (TutorialPhase()) {
    case eTutorialPhase::phase11:
        if (TutorialPlayer* first = player(0)) {
            first->onFinish = [self, player] {
                if (!self) {
                    return;
                }
                // The frame may already have been opened by hand, so the click is simulated only
                // when another frame, or none, is current.
                if (self->currentSideFrame != eSideFrameStatus::AttrFrame) {
                    self->OnClickAttr();
                }
                if (TutorialPlayer* second = player(1)) {
                    second->onFinish = [self] {
                        if (self) {
                            self->OnClickBlocker();
                        }
                    };
                    second->PlayList();
                }
            };
            first->PlayList();
        }
        break;
    case eTutorialPhase::phase12:
        if (TutorialPlayer* first = player(0)) {
            first->onFinish = [self, player] {
                if (!self) {
                    return;
                }
                // Positions count from 0, so this opens the third equipment plate. If that plate
                // is inactive, OpenEquipDetail passes no piece.
                self->OpenEquipDetail(2);
                if (TutorialPlayer* second = player(1)) {
                    second->PlayList();
                }
            };
            first->PlayList();
        }
        break;
    case eTutorialPhase::phase13:
        if (TutorialPlayer* third = player(2)) {
            third->PlayList();
        }
        break;
    default:
        break;
    }
}

// Opening is handled entirely here, and the status panel's sequence reports the finish. Closing
// goes through the base class, which receives the callback, while the panels reverse alongside
// without reporting.
void ShipDetailScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        PlaySE(SoundDefine::eSE::UIOpen);
        if (Image* image = unitImage.Get()) {
            Tweens::Fade(*image, 1, 0.25f).SetOwner(*this);
        }
        Shown(shipStatus, true);
        UITweenSequence* status = shipStatusAnimation.Get();
        // Without a sequence nobody would report the finish, so the callback is called at once and
        // the caller is not left waiting.
        if (!status) {
            if (onFinish) {
                onFinish();
            }
            return;
        }
        status->Play(std::move(onFinish), false);
        return;
    }
    ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
    if (UITweenSequence* status = shipStatusAnimation.Get()) {
        status->PlayReverse({}, false);
    }
    // The open side frame is found through currentSideFrame, so it has to be reversed before that
    // field is reset below; afterwards the screen would no longer know which frame to close.
    if (UITweenSequence* frame = FrameSequence(currentSideFrame)) {
        frame->PlayReverse({}, false);
    }
    currentSideFrame = eSideFrameStatus::None;
    if (Image* image = unitImage.Get()) {
        Tweens::Fade(*image, 0, 0.25f).SetOwner(*this);
    }
    PlaySE(SoundDefine::eSE::UIClose);
}

// One press closes one layer, the topmost first: the enlarged image, then an open popup, then the
// screen itself. Guidance that ends with this call follows the same order.
void ShipDetailScreen::OnPressBackKey() {
    if (isShowingUnitImage) {
        OnClickUnitImage();
        return;
    }
    if (ShipDetailPopupManager* popups = popupManager.Get(); popups && popups->IsPopupOpen()) {
        popups->OnClickCancel();
        return;
    }
    SceneManager* manager = SceneManager::instance();
    if (manager && !manager->screenStack.empty()) {
        // The id is copied before pop_back, which destroys the element it came from. With an empty
        // stack there is nowhere to return to, and the press has no effect.
        eScreenId previous = manager->screenStack.back();
        manager->screenStack.pop_back();
        manager->ChangeScreen(previous, true, true);
    }
}

// Killing stops the endless icon loops, and clearing the map makes IsAlternating answer false for
// every slot afterwards.
void ShipDetailScreen::EndScreenProccess() {
    for (auto& [index, sequence] : sequences) {
        sequence.Kill();
    }
    sequences.clear();
    coolDown.Dispose();
}

// The button is already hidden for a friend's ship; the test here keeps the rule even if the
// handler is reached another way.
void ShipDetailScreen::OnClickSkillReinforcementButton() {
    if (_isFriend) {
        return;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::ShipReinforcement, true, false);
    }
}

// Reached from a button that OnFinishLoadProcess shows for friends who are not special support.
void ShipDetailScreen::OnClickAdmiralInfo() {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::SupportDetail, true, false);
    }
}

void ShipDetailScreen::OnClickSkin() {
    if (_isFriend || !_shipData) {
        return;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::ShipSkin, true, false);
    }
}

// Checks nothing itself: the ship pointer, possibly null, the friend flag and the index go to
// OpenSlotEdit together with the two error texts.
void ShipDetailScreen::OnClickEquipEdit(int index) {
    OpenSlotEdit(_shipData.get(), _isFriend, index, TextLookup::Get("error0010"), TextLookup::Get("error0040"));
}

void ShipDetailScreen::OpenEquipDetail(int index) {
    auto* plate = index >= 0 && static_cast<size_t>(index) < equipPlates.size()
                      ? equipPlates[static_cast<size_t>(index)].Get()
                      : nullptr;
    // The plate's active state tells whether it holds a piece. FillEquipment hides an emptied
    // plate without resetting its data, so reading the data alone could open the details of a
    // piece that is no longer there.
    const bool shown = !_isFriend && plate && plate->GetObject().ActiveSelf();
    Ref<ShipDetailScreen> self(this);
    ShipDetailPopupManager::OpenFromSlot(popupManager.Get(), shown ? plate->data : nullptr, [self] {
        // An upgrade, a lock or a removal made in the popup shows at once.
        if (self && self->_shipData) {
            self->FillEquipment();
        }
    });
}

// Refused for friends' ships, and answered with a message until the tutorial is finished.
// Otherwise nothing is sent before the player confirms.
void ShipDetailScreen::OnClickSetZazudav() {
    if (_isFriend || !_shipData) {
        return;
    }
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        return;
    }
    TutorialPersistentData* tutorial = Tutorial();
    if (tutorial && !tutorial->isTutorialFinished()) {
        layer->ShowMessageBox(TextLookup::Get("ship0011"));
        return;
    }
    Ref<ShipDetailScreen> self(this);
    // The skin id is fixed when the question is asked, so the answer applies to the ship on view
    // at that moment even if the screen's ship changes meanwhile.
    const int32_t skin = _shipData->currentSkinId;
    layer->ShowConfirmationPopup(
        TextLookup::Get("ship0009"),
        [self, skin] {
            if (self) {
                self->SetZazudav(skin);
            }
        },
        {}, false);
}

// The id handed over by OnClickSetZazudav is the current skin id, and the same number goes into
// the request and later to the controller.
void ShipDetailScreen::SetZazudav(int id) {
    proto::ChangeShipReq request;
    request.set_shipid(id);
    // A failure has its popup, and its retry, from the call layer; the secretary stays as she was.
    RpcManager::Send(RpcManager::Factory(&proto::Profile::Stub::PrepareAsyncUpdateHisyoShip, request), true)
        .Subscribe(
            [id](const proto::EmptyMessage&) {
                // The local secretary changes only once the server has answered, so both sides
                // agree. The callback holds just the id and no reference to the screen, and
                // therefore still works after the screen has closed.
                if (ZazudavController* secretary = ZazudavController::instance()) {
                    secretary->SetZazudav(id);
                }
            },
            [](std::exception_ptr) {});
}

} // namespace zorvan
