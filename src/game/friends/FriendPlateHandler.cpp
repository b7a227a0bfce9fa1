/*
 * Shows one player's entry in a friend list and carries out the actions on it. Plates are
 * recycled: Bind ties the plate to a row, a list and a screen, and SetUI redraws it from the
 * current data. The buttons go through StartAction, which leaves a callback with the screen; once
 * that is called, the plate fades out, shrinks its row in ten steps and has the list delete the
 * item. Input is blocked while the plate slides in or is being removed.
 */
#include "game/friends/FriendPlateHandler.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/friends/FriendScreenBase.h"
#include "game/friends/FriendScrollRectItemsAdapter.h"
#include "game/friends/SupportListScreen.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"

#include <chrono>

namespace zorvan {

namespace {

// An index past the list or an unassigned sprite leaves the image as it is.
void SetSprite(Image* image, const std::vector<std::shared_ptr<const SpriteAsset>>& sprites, size_t index) {
    if (image && index < sprites.size() && sprites[index]) {
        image->sprite = sprites[index];
    }
}

/// Loads `path` into `image` through `load`, white once it arrives; a failed load leaves the image as it is.
void LoadInto(SerialDisposable& load, Image& image, const std::string& path) {
    Ref<Image> target(&image);
    // Setting the serial disposable drops the load it held before, so a slow picture for an
    // earlier entry can't land on a recycled plate.
    load.Set(J::AssetLoader::Load<SpriteAsset>(path).Subscribe(
        [target](const std::shared_ptr<SpriteAsset>& sprite) {
            if (Image* shown = target.Get()) {
                shown->sprite = sprite;
                shown->color = Color{1, 1, 1, 1};
            }
        },
        [](std::exception_ptr) {}));
}

} // namespace

void FriendPlateHandler::Reflect(TypeBuilder<FriendPlateHandler>& type) {
    type.Field("_group", &FriendPlateHandler::_group)
        .Field("_plateRT", &FriendPlateHandler::_plateRT)
        .Field("_canvasGroup", &FriendPlateHandler::_canvasGroup)
        .Field("_name", &FriendPlateHandler::_name)
        .Field("_level", &FriendPlateHandler::_level)
        .Field("_lastLogin", &FriendPlateHandler::_lastLogin)
        .Field("_isFriendLabel", &FriendPlateHandler::_isFriendLabel)
        .Field("_buttonPanelList", &FriendPlateHandler::_buttonPanelList)
        .Field("_uiContents", &FriendPlateHandler::_uiContents)
        .Field("_skillIconList", &FriendPlateHandler::_skillIconList)
        .Field("_skillLevelList", &FriendPlateHandler::_skillLevelList)
        .Field("_frame", &FriendPlateHandler::_frame)
        .Field("_frameSprites", &FriendPlateHandler::_frameSprites)
        .Field("_namePanel", &FriendPlateHandler::_namePanel)
        .Field("_playerLevelPanel", &FriendPlateHandler::_playerLevelPanel)
        .Field("_namePanelSprites", &FriendPlateHandler::_namePanelSprites)
        .Field("_playerInfoPanel", &FriendPlateHandler::_playerInfoPanel)
        .Field("_specialSupportPanel", &FriendPlateHandler::_specialSupportPanel)
        .Method("Delete", &FriendPlateHandler::Delete)
        .Method("Apply", &FriendPlateHandler::Apply)
        .Method("Refuse", &FriendPlateHandler::Refuse)
        .Method("Accept", &FriendPlateHandler::Accept)
        .Method("OnClick", &FriendPlateHandler::OnClick)
        .Method("OnLongClick", &FriendPlateHandler::OnLongClick);
}

void FriendPlateHandler::Awake() {
    // The size is taken before any removal can shrink the plate; SetUI restores it, and ShrinkStep
    // scales down from it.
    if (RectTransform* group = _group.Get()) {
        fullSize = group->Size();
    }
}

void FriendPlateHandler::OnDestroy() {
    // Ends the loads still under way, for the ship picture and for each skill slot.
    disposable.Dispose();
    for (SerialDisposable& load : skillIconLoads) {
        load.Dispose();
    }
}

void FriendPlateHandler::Bind(const ListHolder& holder, FriendScrollRectItemsAdapter& list, FriendScreenBase* owner) {
    // The index is a copy taken at binding time, and the removal later uses it to find the row, so
    // the plate has to be bound again when its row changes.
    itemIndex = holder.itemIndex;
    adapter = &list;
    screen = owner;
}

void FriendPlateHandler::SetUI() {
    // A recycled plate may have been shrunk by a removal.
    if (RectTransform* plate = _plateRT.Get(); plate && fullSize.x > 0) {
        plate->SetSizeDelta(fullSize);
    }
    if (!data) {
        // Swapping in an empty disposable stops a ship picture still on its way for the entry
        // shown before.
        disposable.Set(Disposable());
        ZorvanUtility::SetShipUIContents(_uiContents, nullptr, true, false);
        return;
    }
    const FriendWorkData::FriendShip& entry = *data;
    // Pattern 1 is for special support and 0 for other entries; the frame and both panels use the
    // same index, so their sprite lists must share this order.
    size_t pattern = entry.isSpecialSupport ? 1 : 0;
    SetSprite(_frame.Get(), _frameSprites, pattern);
    SetSprite(_namePanel.Get(), _namePanelSprites, pattern);
    SetSprite(_playerLevelPanel.Get(), _namePanelSprites, pattern);
    if (Object* info = _playerInfoPanel.Get()) {
        info->SetActive(!entry.isSpecialSupport);
    }
    if (Object* special = _specialSupportPanel.Get()) {
        special->SetActive(entry.isSpecialSupport);
    }
    if (Label* name = _name.Get()) {
        name->text = entry.name;
    }
    if (Label* level = _level.Get()) {
        level->text = std::to_string(entry.playerLevel);
    }
    if (Label* login = _lastLogin.Get()) {
        login->text = entry.GetLastLoginString();
    }
    WorkDataManager* work = WorkDataManager::instance();
    if (Object* mark = _isFriendLabel.Get()) {
        // Without work data nobody counts as a friend and the label is hidden.
        mark->SetActive(work && work->friendWorkData && work->friendWorkData->IsFriend(entry.friendId));
    }
    if (entry.shipData) {
        ZorvanUtility::SetShipUIContents(_uiContents, entry.shipData, true, false);
        const ShipUIContent* picture = nullptr;
        // The first large or face icon in the list gets the picture, and its kind then decides
        // which path is loaded.
        for (const ShipUIContent& content : _uiContents) {
            if (content.uIContents == ShipUIContent::eUIContent::ShipIcon ||
                content.uIContents == ShipUIContent::eUIContent::ShipFaceIcon) {
                picture = &content;
                break;
            }
        }
        if (picture && picture->obj) {
            // The image is looked up once and kept for later redraws, as the contents belong to
            // the plate and not to the entry.
            if (!cachedIcon) {
                cachedIcon = picture->obj->GetComponent<Image>();
            }
            if (Image* icon = cachedIcon.Get()) {
                int32_t skin = entry.shipData->currentSkinId;
                LoadInto(disposable, *icon,
                         picture->uIContents == ShipUIContent::eUIContent::ShipIcon
                             ? Format(GameDefine::SHIP_ICON_L_PATH, skin)
                             : Format(GameDefine::SHIP_FACE_ICON_PATH, skin, 0));
            }
        }
        SetSkills();
    } else {
        disposable.Set(Disposable());
    }
    FriendScreenBase* owner = screen.Get();
    // The screen's mode number is also the index of its button panel. Without a screen the index
    // equals the list size, which matches no panel, so all of them are hidden.
    auto shown = owner ? static_cast<size_t>(owner->mode) : _buttonPanelList.size();
    for (size_t index = 0; index < _buttonPanelList.size(); ++index) {
        if (Object* panel = _buttonPanelList[index].Get()) {
            panel->SetActive(index == shown);
        }
    }
}

// The caller must have checked data and its shipData, since both are dereferenced here. A slot
// lacking an icon or label on the plate is still walked, and just the part that exists is filled.
void FriendPlateHandler::SetSkills() {
    const auto& ship = *data->shipData;
    for (size_t slot = 0; slot < SkillSlots; ++slot) {
        Image* icon = slot < _skillIconList.size() ? _skillIconList[slot].Get() : nullptr;
        Label* level = slot < _skillLevelList.size() ? _skillLevelList[slot].Get() : nullptr;
        const std::shared_ptr<const ShipSkill>& skill = ship.skillMasterDataArray[slot];
        if (!skill) {
            // A ship without this skill: nothing of the previous player's ship may stay in the slot.
            skillIconLoads[slot].Set(Disposable());
            if (icon) {
                icon->sprite = nullptr;
                icon->color = Color{1, 1, 1, 0};
            }
            if (level) {
                level->text.clear();
            }
            continue;
        }
        if (icon) {
            LoadInto(skillIconLoads[slot], *icon, Format(GameDefine::SHIP_SKILL_ICON_PATH, skill->Icon));
        }
        if (level) {
            // Three cases: no entry leaves the label blank, -1 shows the text for a skill not yet
            // learned, and any other number is shown as a level, so 5 becomes "Lv.5".
            auto found = ship.skillLevel.find(skill->Id);
            if (found == ship.skillLevel.end()) {
                level->text.clear();
            } else if (found->second == -1) {
                level->text = "未習得";
            } else {
                level->text = "Lv." + std::to_string(found->second);
            }
        }
    }
}

bool FriendPlateHandler::IsDragging() const {
    FriendScrollRectItemsAdapter* list = adapter.Get();
    return list && list->IsDragging();
}

// The four buttons differ only in the screen method they pass in. Nothing starts without a screen
// and an entry, or while input is held.
void FriendPlateHandler::StartAction(void (FriendScreenBase::*action)(const std::string&)) {
    FriendScreenBase* owner = screen.Get();
    if (!owner || !data || !BaseUI::IsInteractable()) {
        return;
    }
    Ref<FriendPlateHandler> self(this);
    // The callback is in place before the action runs, so it is there however soon the screen
    // reports back. The screen has one such callback, so the plate that acted last is the one
    // removed. The Ref covers a plate destroyed in the meantime.
    owner->onDeleteItem = [self] {
        if (FriendPlateHandler* plate = self.Get()) {
            plate->OnDeletePlate();
        }
    };
    (owner->*action)(data->friendId);
}

void FriendPlateHandler::Delete() {
    StartAction(&FriendScreenBase::Delete);
}

void FriendPlateHandler::Apply() {
    StartAction(&FriendScreenBase::Request);
}

void FriendPlateHandler::Refuse() {
    StartAction(&FriendScreenBase::Refuse);
}

void FriendPlateHandler::Accept() {
    StartAction(&FriendScreenBase::Accept);
}

void FriendPlateHandler::OnClick() {
    // The cast also gives null when there is no screen, so one test covers that and a screen of
    // another class. A tap chooses a ship in support list mode only; a tap that belongs to a
    // scroll is ignored.
    auto* support = dynamic_cast<SupportListScreen*>(screen.Get());
    if (!support || support->mode != FriendWorkData::eMode::SupportList || !data || IsDragging() ||
        !BaseUI::IsInteractable()) {
        return;
    }
    support->SelectSupport(data);
}

void FriendPlateHandler::OnLongClick() {
    if (!data || IsDragging() || !BaseUI::IsInteractable()) {
        return;
    }
    if (!data->shipData) {
        // A player found by id is listed even without a ship to lend; there is no ship detail to open then.
        Log::Warning("[FriendPlate] player {} lends no ship; nothing to show", data->friendId);
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    // The entry is stored before the screen changes, because ChangeScreen is given just the screen
    // id.
    if (temp && temp->friendTempData) {
        temp->friendTempData->selectedFriend = data;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(ScreenDefine::eScreenId::SupportShipDetail);
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::UIClose);
    }
}

void FriendPlateHandler::OnGenerate(int index, float duration) {
    RectTransform* group = _group.Get();
    CanvasGroup* fade = _canvasGroup.Get();
    if (!group || !fade) {
        return;
    }
    // The tween holds the block: it ends with the move, or when the plate goes before the move is over.
    std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
    fade->SetAlpha(0);
    glm::vec2 at = group->anchoredPosition;
    // The start lies further right for each later plate: index 0 starts at 100 and index 3 at 400.
    // They all reach 0 in the same duration, so later plates move faster.
    group->SetAnchoredPosition({100.0f + 100.0f * static_cast<float>(index), at.y});
    Tweens::Fade(*fade, 1, duration);
    Tweens::MoveAnchored(*group, {0, at.y}, duration).SetEase(Ease::OutCirc).OnComplete([block] { block->Release(); });
}

void FriendPlateHandler::OnClose(float duration) {
    if (CanvasGroup* fade = _canvasGroup.Get()) {
        Tweens::Fade(*fade, 0, duration);
    }
}

void FriendPlateHandler::OnDeletePlate() {
    CanvasGroup* fade = _canvasGroup.Get();
    if (!fade) {
        return;
    }
    // The block is taken at once and handed on through the fade and each shrink step, so input
    // stays held across the gaps between them.
    std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
    Ref<FriendPlateHandler> self(this);
    // The plate waits 0.6 s and fades for 0.2 s, so the row begins to close after 0.8 s, when
    // nothing is visible in it.
    Tweens::Fade(*fade, 0, 0.2f).SetDelay(0.6f).OnComplete([self, block] {
        if (FriendPlateHandler* plate = self.Get()) {
            plate->ShrinkStep(1, block);
        }
    });
}

// Each call handles one step and schedules the next, from step 1 to step 10. The holder is looked
// up again every time, and if there is none the resize is skipped while the count goes on, so the
// block is still released at the end.
void FriendPlateHandler::ShrinkStep(int step, std::shared_ptr<InputGate::Block> block) {
    FriendScrollRectItemsAdapter* list = adapter.Get();
    ListHolder* holder = list ? list->HolderAt(itemIndex) : nullptr;
    if (list && holder) {
        // A plate 300 wide gives its row 270 at step 1, 150 at step 5 and 0 at step 10.
        list->ChangeItemSize(*holder, fullSize.x * (1.0f - static_cast<float>(step) / 10.0f));
    }
    if (step >= 10) {
        // The plate may be reused for another entry, and SetUI restores its size but not its
        // opacity, so that is done here.
        if (CanvasGroup* fade = _canvasGroup.Get()) {
            fade->SetAlpha(1);
        }
        if (list) {
            list->OnDeleteItem(itemIndex);
        }
        // Released after the list has dropped the item, so no tap can reach the row while it is
        // being removed.
        block->Release();
        return;
    }
    Ref<FriendPlateHandler> self(this);
    // Nine waits of 5 ms separate the ten steps, so the row closes in about 45 ms at the least.
    // The timer is tied to the plate's lifetime and stops with it.
    Rx::Timer(std::chrono::milliseconds(5))
        .Subscribe([self, step, block](int64_t) {
            if (FriendPlateHandler* plate = self.Get()) {
                plate->ShrinkStep(step + 1, block);
            }
        })
        .AddTo(Lifetime());
}

} // namespace zorvan
