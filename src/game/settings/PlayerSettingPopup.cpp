/*
 * Runs the pages of a tabbed popup and orders their animations. A tab change goes from the tab
 * group to SwitchPage, which plays the old page out, hides it and hands the new index to ShowPage;
 * opening goes through PlayAnimation to the same ShowPage. No field records the shown page: it is
 * read back from which page objects are active. Animation callbacks hold Refs, since a page or the
 * popup may be gone when they run.
 */
#include "game/settings/PlayerSettingPopup.h"

#include "engine/scene/Object.h"
#include "game/settings/SettingPanelBase.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan {

void PlayerSettingPopup::Reflect(TypeBuilder<PlayerSettingPopup>& type) {
    type.Field("switchButton", &PlayerSettingPopup::switchButton)
        .Field("contents", &PlayerSettingPopup::contents)
        .Field("uiAnimation", &PlayerSettingPopup::uiAnimation);
}

void PlayerSettingPopup::Awake() {
    for (Ref<SettingPanelBase>& page : contents) {
        if (SettingPanelBase* shown = page.Get()) {
            shown->GetObject().SetActive(false);
        }
    }
    if (Kerzo::KerzoToggleGroup* tabs = switchButton.Get()) {
        tabs->GetObject().SetActive(false);
        Ref<PlayerSettingPopup> self(this);
        tabs->onValueChanged
            .Subscribe([self](int index) {
                if (PlayerSettingPopup* popup = self.Get()) {
                    popup->SwitchPage(index);
                }
            })
            .AddTo(Lifetime());
    }
}

void PlayerSettingPopup::PlayAnimation() {
    Kerzo::KerzoToggleGroup* tabs = switchButton.Get();
    if (tabs) {
        tabs->GetObject().SetActive(true);
    }
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayAnimation();
    }
    // Does not wait for the popup's own animation to end; with no tab group, page 0 is shown.
    ShowPage(tabs ? tabs->currentActiveIndex : 0);
}

void PlayerSettingPopup::ShowPage(int index) {
    // An index out of range or an empty page reference shows nothing.
    if (index < 0 || static_cast<size_t>(index) >= contents.size() || !contents[static_cast<size_t>(index)]) {
        return;
    }
    Ref<SettingPanelBase> page = contents[static_cast<size_t>(index)];
    page->GetObject().SetActive(true);
    if (UIAnimationProcessController* animation = page->uiAnimation.Get()) {
        animation->PlayAnimation([page] {
            if (SettingPanelBase* shown = page.Get()) {
                shown->OnOpen();
            }
        });
        return;
    }
    page->OnOpen();
}

// With page 0 active and tab 2 chosen, last stays 0, page 0 plays out and is hidden, then
// ShowPage(2) runs. With no page active last also stays 0, so page 0 is taken as the old one.
void PlayerSettingPopup::SwitchPage(int index) {
    // The page shown last is the highest one shown.
    int last = 0;
    for (size_t i = 0; i < contents.size(); ++i) {
        if (contents[i] && contents[i]->GetObject().ActiveSelf()) {
            last = static_cast<int>(i);
        }
    }
    if (static_cast<size_t>(last) >= contents.size() || !contents[static_cast<size_t>(last)]) {
        ShowPage(index);
        return;
    }
    Ref<SettingPanelBase> previous = contents[static_cast<size_t>(last)];
    Ref<PlayerSettingPopup> self(this);
    if (UIAnimationProcessController* animation = previous->uiAnimation.Get()) {
        // ShowPage waits for the callback so that the old page is hidden before the new one
        // appears; called at once, both would be active together.
        animation->PlayReverseAnimation([self, previous, index] {
            if (SettingPanelBase* page = previous.Get()) {
                page->GetObject().SetActive(false);
            }
            if (PlayerSettingPopup* popup = self.Get()) {
                popup->ShowPage(index);
            }
        });
        return;
    }
    previous->GetObject().SetActive(false);
    ShowPage(index);
}

// The page and the popup play out side by side, and the page's end is not waited for. Without a
// popup animation the callback runs at once.
void PlayerSettingPopup::PlayReverseAnimation(std::function<void()> callback) {
    Kerzo::KerzoToggleGroup* tabs = switchButton.Get();
    int index = tabs ? tabs->currentActiveIndex : 0;
    if (index >= 0 && static_cast<size_t>(index) < contents.size() && contents[static_cast<size_t>(index)]) {
        if (UIAnimationProcessController* page = contents[static_cast<size_t>(index)]->uiAnimation.Get()) {
            page->PlayReverseAnimation();
        }
    }
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayReverseAnimation(std::move(callback));
    } else if (callback) {
        callback();
    }
}

} // namespace zorvan
