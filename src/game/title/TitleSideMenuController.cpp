/*
 * Folds a menu out and in behind one button, and clears the stored game data on request. A click
 * goes to `Open` or `Close` according to `isOpen`; both turn the arrow at once, while `isOpen`
 * changes in the callback that ends the animation, or straight away when no animation is set.
 * Clearing runs through two popups: the first asks, and its left button does the work and opens
 * the second, which reports the result and leads to the restart.
 */
#include "game/title/TitleSideMenuController.h"

#include "core/Log.h"
#include "data/UILanguage.h"
#include "data/state/PersistentDataManager.h"
#include "framework/AudioManager.h"
#include "framework/loader/LoaderServices.h"
#include "game/title/TitlePopupManager.h"
#include "platform/PackageCache.h"
#include "shell/KerzoRoot.h"

#include <glm/gtc/quaternion.hpp>

namespace zorvan {

namespace {

std::string Text(TextId id) {
    return ZorvanUtility::GetUILanuage(id);
}

} // namespace

void TitleSideMenuController::Reflect(TypeBuilder<TitleSideMenuController>& type) {
    type.Field("uiAnimation", &TitleSideMenuController::uiAnimation)
        .Field("arrow", &TitleSideMenuController::arrow)
        .Field("menu", &TitleSideMenuController::menu)
        .Method("OnClickSideMenuButton", &TitleSideMenuController::OnClickSideMenuButton)
        .Method("OnClickCacheClear", &TitleSideMenuController::OnClickCacheClear);
}

void TitleSideMenuController::Start() {
    isOpen = false;
    if (Object* folded = menu.Get()) {
        folded->SetActive(false);
    }
}

// Adds half a turn about the z axis to whatever rotation the arrow has now. `Open` and `Close`
// call it once each, so a full round goes from 0 to 180 to 360 degrees and the arrow points as
// before.
void TitleSideMenuController::TurnArrow() {
    if (RectTransform* rect = arrow.Get()) {
        Transform& turned = rect->GetObject().transform;
        turned.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)) * turned.LocalRotation());
    }
}

void TitleSideMenuController::OnClickSideMenuButton() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(isOpen ? SoundDefine::eSE::ClickCancel : SoundDefine::eSE::UIOpen);
    }
    if (isOpen) {
        Close();
    } else {
        Open();
    }
}

void TitleSideMenuController::Open() {
    // The object is shown before the animation starts, so the unfolding is visible. `Close` does
    // the reverse and hides it only in its callback, once folding in is over.
    if (Object* folded = menu.Get()) {
        folded->SetActive(true);
    }
    TurnArrow();
    // The callback may run after this call has returned, so it holds a `Ref` and tests it before
    // touching the controller.
    Ref<TitleSideMenuController> self(this);
    auto done = [self] {
        if (self) {
            self->isOpen = true;
        }
    };
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayAnimation(done, 0, true, true, true);
    } else {
        done();
    }
}

void TitleSideMenuController::Close() {
    TurnArrow();
    Ref<TitleSideMenuController> self(this);
    auto done = [self] {
        if (!self) {
            return;
        }
        self->isOpen = false;
        if (Object* folded = self->menu.Get()) {
            folded->SetActive(false);
        }
    };
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayReverseAnimation(done, 0, true);
    } else {
        done();
    }
}

void TitleSideMenuController::OnClickCacheClear() {
    TitlePopupManager* popups = GetWorld().FindObjectOfType<TitlePopupManager>();
    if (!popups) {
        return;
    }
    // The popup's callback runs later, when the player presses the button, so the manager is kept
    // as a `Ref` and looked up again before the result is shown.
    Ref<TitlePopupManager> manager(popups);
    auto clear = [manager] {
        bool cleared = false;
        // Starts as true so that a missing sound store does not count as a failure; only an
        // exception from `DeleteAll` turns it false.
        bool soundCleared = true;
        if (PersistentDataManager* persistent = PersistentDataManager::instance()) {
            AccountPersistentData& account = *persistent->accountPersistentData;
            account.resVersion = 0;
            account.SaveResVersion();
            // Every package comes anew, the ship packages too, and so do the master database and the sound files.
            account.SaveShipVersion(std::string());
            account.SaveMasterdataVersion(std::string());
            if (persistent->soundPersistentData) {
                try {
                    persistent->soundPersistentData->DeleteAll();
                } catch (const std::exception& error) {
                    // Their names come from the master database, which may be the damaged thing.
                    Log::Warning("[Title] the sound files could not be cleared: {}", error.what());
                    soundCleared = false;
                }
            }
        }
        if (PackageCache* cache = J::LoaderServices::Cache(); cache && cache->IsReady()) {
            cache->Clear();
            // Success needs an empty package cache after the clear as well as cleared sounds. With
            // no cache, or one that is not ready, `cleared` stays false and the second popup shows
            // `common0054`.
            cleared = soundCleared && cache->Count() == 0;
        }
        if (TitlePopupManager* open = manager.Get()) {
            // The restart hangs on this popup's button, after either result, so the player can
            // read the message first.
            open->OpenCommonMessagePopup(
                "", Text(cleared ? TextId::common0053 : TextId::common0054),
                TitlePopupManager::ButtonData(UIPopup::eButtonType::Left, Text(TextId::common0005), [] {
                    if (KerzoRoot* root = KerzoRoot::instance()) {
                        root->Restart();
                    }
                }));
        }
    };
    popups->OpenCommonMessagePopup(
        Text(TextId::common0033), Text(TextId::common0052),
        TitlePopupManager::ButtonData(UIPopup::eButtonType::Left, Text(TextId::common0001), clear),
        TitlePopupManager::ButtonData(UIPopup::eButtonType::Right, Text(TextId::common0002), nullptr));
}

} // namespace zorvan
