#include "game/settings/PlayerSettingPopup.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "game/settings/SettingPanelBase.h"
#include "shell/GameTemplates.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan {

namespace {

Ref<PlayerSettingPopup>& Shown() {
    static Ref<PlayerSettingPopup> shown;
    return shown;
}

} // namespace

void PlayerSettingPopup::Reflect(TypeBuilder<PlayerSettingPopup>& type) {
    type.Field("switchButton", &PlayerSettingPopup::switchButton)
        .Field("contents", &PlayerSettingPopup::contents)
        .Field("uiAnimation", &PlayerSettingPopup::uiAnimation)
        .Method("OnClickClose", &PlayerSettingPopup::OnClickClose);
}

void PlayerSettingPopup::Open(const RectTransform& origin, std::function<void()> onClosed) {
    (void)origin;
    if (Shown()) {
        return;
    }
    BaseUI* layer = BaseUI::instance();
    Object* built =
        layer ? GameTemplates::Instantiate("PlayerSettingPopup", TemplateName, layer->GetObject()) : nullptr;
    PlayerSettingPopup* popup = built ? built->GetComponent<PlayerSettingPopup>() : nullptr;
    if (!popup) {
        Log::Error("[PlayerSettingPopup] the settings popup could not be opened");
        if (built) {
            built->GetWorld().Destroy(*built);
        }
        if (onClosed) {
            onClosed();
        }
        return;
    }
    // Under the base layer's own popups, so that its messages and error popups show over the settings.
    if (GameRootPopupManager* popups = layer->popupManager.Get()) {
        built->SetSiblingIndex(popups->GetObject().SiblingIndex());
    }
    popup->onClosed = std::move(onClosed);
    Shown() = Ref<PlayerSettingPopup>(popup);
    popup->PlayAnimation();
}

void PlayerSettingPopup::Close() {
    if (PlayerSettingPopup* popup = Shown().Get()) {
        popup->OnClickClose();
    }
}

PlayerSettingPopup* PlayerSettingPopup::Current() {
    return Shown().Get();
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
    ShowPage(tabs ? tabs->currentActiveIndex : 0);
}

void PlayerSettingPopup::ShowPage(int index) {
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

void PlayerSettingPopup::OnClickClose() {
    if (closing) {
        return;
    }
    closing = true;
    Ref<PlayerSettingPopup> self(this);
    PlayReverseAnimation([self] {
        PlayerSettingPopup* popup = self.Get();
        if (!popup) {
            return;
        }
        // Hiding the pages lets them store what they hold before the popup goes.
        for (Ref<SettingPanelBase>& page : popup->contents) {
            if (SettingPanelBase* shown = page.Get()) {
                shown->GetObject().SetActive(false);
            }
        }
        std::function<void()> closed = std::move(popup->onClosed);
        popup->GetWorld().Destroy(popup->GetObject());
        if (closed) {
            closed();
        }
    });
}

} // namespace zorvan
