/*
 * Shared helpers behind the fleet plates and screens: sounds, error popups, the opening animation
 * and changes of screen. Managers are looked up at each call, and a missing one turns that step
 * into a no-op. OpenDetail writes the selection into the shared temp data first and then goes
 * through Open, so the choice is in place before the change of screen is asked for.
 */
#include "game/fleet/FleetPlateCommon.h"

#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/map/MapTempData.h"
#include "data/state/title/FriendTempData.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan::FleetPlateCommon {

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

void ShowError(const char* textId) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowErrorPopup(TextLookup::Get("error0010"), TextLookup::Get(textId));
    }
}

// On the way out the screen stays active, because hiding it here would cut off the reverse
// animation. On the way in a null sequence still shows the screen and plays the sound.
void PlayScreenSequence(Object& screen, UITweenSequence* sequence, bool forward) {
    if (!forward) {
        if (sequence) {
            sequence->PlayReverse();
        }
        return;
    }
    screen.SetActive(true);
    if (sequence) {
        sequence->Play();
    }
    PlaySE(SoundDefine::eSE::UIOpen);
}

void Open(ScreenDefine::eScreenId screenId, bool isReloadScreen) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(screenId, isReloadScreen);
    }
}

void OpenDetail(int32_t shipId, bool isSupport) {
    TempDataManager* temp = TempDataManager::instance();
    if (isSupport) {
        // The change of screen below does not depend on this copy: without the temp data it still
        // happens, with the earlier selection left in place.
        if (temp && temp->friendTempData && temp->mapTempData) {
            temp->friendTempData->selectedFriend = temp->mapTempData->supportData;
        }
        Open(ScreenDefine::eScreenId::SupportShipDetail, true);
        return;
    }
    if (temp && temp->commonTempData) {
        temp->commonTempData->shipIdSelected = shipId;
    }
    Open(ScreenDefine::eScreenId::ShipDetail, true);
}

bool ShowAttr() {
    TempDataManager* temp = TempDataManager::instance();
    return temp && temp->commonTempData && temp->commonTempData->isShowAttr;
}

} // namespace zorvan::FleetPlateCommon
