/*
 * Drives the shortcut ring from opening to jump, with the saved shortcut slots deciding which
 * icons appear and where. Open asks each icon to show or hide itself and then lines up the visible
 * ones by slot. A tap on an icon comes back to the navigator, which either just closes the ring or
 * plays the closing animation and then changes screen in Jump. `isOpen` changes at the start of an
 * opening or closing, not when the animation ends, so callbacks that run later can tell whether
 * the ring has been opened again.
 */
#include "game/panel/ShortCutNavigator.h"

#include "data/model/CommonTempData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ZorvanUtilityMusic.h"
#include "framework/AudioManager.h"
#include "game/port/ZazudavController.h"
#include "game/settings/ShortCutIcon.h"
#include "shell/SceneManager.h"
#include "ui/Dialogs.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>
#include <optional>

namespace zorvan {

namespace {

using eScreenId = ScreenDefine::eScreenId;

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

/// The first slot holding `screen`, or none.
std::optional<int32_t> SlotOf(eScreenId screen) {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // Without loaded settings no screen has a slot, so each icon hides itself.
    if (!persistent || !persistent->playerSettingPersistentData) {
        return std::nullopt;
    }
    return ShortCutIcon::SlotOf(persistent->playerSettingPersistentData->shortCutDict, screen);
}

} // namespace

void ShortCutNavigator::Reflect(TypeBuilder<ShortCutNavigator>& type) {
    type.Field("icons", &ShortCutNavigator::icons)
        .Field("uiAnimation", &ShortCutNavigator::uiAnimation)
        .Field("ring", &ShortCutNavigator::ring)
        .Method("OnClickOutside", &ShortCutNavigator::OnClickOutside);
}

void ShortCutNaviIcon::Reflect(TypeBuilder<ShortCutNaviIcon>& type) {
    type.Field("screenId", &ShortCutNaviIcon::screenId)
        .Field("navigator", &ShortCutNaviIcon::navigator)
        .Method("OnClick", &ShortCutNaviIcon::OnClick);
}

// The ring starts hidden, and the only way in set up here is the hook given to the secretary.
void ShortCutNavigator::Init() {
    if (Object* shown = ring.Get()) {
        shown->SetActive(false);
    }
    // The secretary reaches the ring through a hook that holds only a handle, so that a ring gone leaves it inert.
    if (ZazudavController* secretary = ZazudavController::instance()) {
        Ref<ShortCutNavigator> self(this);
        secretary->openShortCut = [self] {
            if (ShortCutNavigator* navigator = self.Get()) {
                navigator->Open();
            }
        };
    }
}

// Takes back the hook that Init installed, so that the secretary does not keep a callback for a
// ring that is gone.
void ShortCutNavigator::OnDestroy() {
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->openShortCut = nullptr;
    }
}

void ShortCutNavigator::Open() {
    if (isOpen) {
        return;
    }
    isOpen = true;
    if (Object* shown = ring.Get()) {
        shown->SetActive(true);
    }
    // The favourites stand in slot order, whatever order the icons are built in.
    std::vector<std::pair<int32_t, ShortCutNaviIcon*>> shownIcons;
    for (const Ref<ShortCutNaviIcon>& icon : icons) {
        if (ShortCutNaviIcon* shown = icon.Get()) {
            // The icons read the settings again at each opening, so a change to the slots shows
            // the next time the ring opens.
            shown->Init();
            if (std::optional<int32_t> slot = SlotOf(static_cast<eScreenId>(shown->screenId))) {
                shownIcons.emplace_back(*slot, shown);
            }
        }
    }
    // Only the order of the slots counts, not their numbers: icons built with slots 5, 0 and 2 end
    // up at sibling indexes 2, 0 and 1. Indexes are then given in ascending order, so that placing
    // one icon does not push aside those already placed.
    std::stable_sort(shownIcons.begin(), shownIcons.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < shownIcons.size(); ++i) {
        shownIcons[i].second->GetObject().SetSiblingIndex(static_cast<int>(i));
    }
    PlaySE(SoundDefine::eSE::UIOpen);
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->Play();
    }
}

// `isOpen` drops before the animation starts, so a second call during the animation does nothing.
void ShortCutNavigator::Close() {
    if (!isOpen) {
        return;
    }
    isOpen = false;
    Ref<ShortCutNavigator> self(this);
    auto hide = [self] {
        // Open may have run again while the reverse animation played; the test keeps this late
        // callback from hiding a ring that is open once more.
        if (self && !self->isOpen) {
            if (Object* shown = self->ring.Get()) {
                shown->SetActive(false);
            }
        }
    };
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->PlayReverse(hide);
    } else {
        hide();
    }
}

// In battle a tap only closes the ring, and a tap on the current screen does the same with the
// error sound. Any other screen is left for Jump, once the ring has folded away.
void ShortCutNavigator::OnClick(int32_t screenId) {
    SceneManager* manager = SceneManager::instance();
    eScreenId current = manager ? manager->currentScreenId : eScreenId::Blank;
    if (current == eScreenId::Battle) {
        Close();
        return;
    }
    if (static_cast<eScreenId>(screenId) == current) {
        PlaySE(SoundDefine::eSE::ClickError);
        Close();
        return;
    }
    // The flag is dropped here instead of through Close, because the reverse animation has to end
    // in the jump and not in Close's own callback.
    isOpen = false;
    PlaySE(SoundDefine::eSE::ClickOK);
    Ref<ShortCutNavigator> self(this);
    auto jump = [self, screenId] {
        if (self) {
            self->Jump(screenId);
        }
    };
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->PlayReverse(jump);
    } else {
        jump();
    }
}

void ShortCutNavigator::Jump(int32_t screenId) {
    if (Object* shown = ring.Get()) {
        shown->SetActive(false);
    }
    auto screen = static_cast<eScreenId>(screenId);
    switch (screen) {
    case eScreenId::Formation:
    case eScreenId::ShipList:
    case eScreenId::EquipmentList:
    case eScreenId::CommunicationRoomMenu:
    case eScreenId::OperationMenu:
        ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType::Defualt);
        break;
    case eScreenId::AdmiralRoom:
        ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType::AdmiralRoom);
        break;
    case eScreenId::Expedition: {
        WorkDataManager* work = WorkDataManager::instance();
        // A text from CanExpedtion is the reason for a refusal. The check comes before the music
        // and the screen stack are touched, so a refused jump leaves both as they were, with the
        // ring already hidden.
        std::string refused = work && work->expeditionWorkData ? work->expeditionWorkData->CanExpedtion() : "";
        if (!refused.empty()) {
            Dialogs::Message(refused);
            return;
        }
        ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType::Defualt);
        break;
    }
    default:
        break;
    }
    SceneManager* manager = SceneManager::instance();
    if (!manager) {
        return;
    }
    manager->screenStack.clear();
    bool reload = false;
    TempDataManager* temp = TempDataManager::instance();
    // Clears a selection flag that an earlier visit may have left set, before the ship list opens.
    if (screen == eScreenId::ShipList && temp && temp->commonTempData) {
        temp->commonTempData->isSelectSupport = false;
    }
    // Formation is entered in Deck mode whatever mode was used last, and the reload request goes
    // with that change of mode.
    if (screen == eScreenId::Formation && temp && temp->deckTempData) {
        temp->deckTempData->formationScreenMode = DeckTempData::eFormationScreenMode::Deck;
        reload = true;
    }
    manager->ChangeScreen(screen, reload, true);
}

// Sets visibility only; Open looks the slot up again to place the icon.
void ShortCutNaviIcon::Init() {
    GetObject().SetActive(SlotOf(static_cast<eScreenId>(screenId)).has_value());
}

void ShortCutNaviIcon::OnClick() {
    if (ShortCutNavigator* ring = navigator.Get()) {
        ring->OnClick(screenId);
    }
}

} // namespace zorvan
