/*
 * Builds a room menu's button view once loading ends and animates it with the screen. The derived
 * menu fills the texts and actions, then the view is instantiated and wired slot by slot. Opening
 * plays the view in and starts its pulse afterwards; closing plays it backwards.
 */
#include "game/port/MenuScreenBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/AudioManager.h"
#include "game/port/MenuHandler.h"
#include "shell/SceneManager.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void MenuScreenBase::Reflect(TypeBuilder<MenuScreenBase>& type) {
    type.Base<ScreenBase>().Field("_menuParts", &MenuScreenBase::_menuParts);
}

void MenuScreenBase::Go(eScreenId screenId) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(screenId, true);
    }
}

void MenuScreenBase::OnFinishLoadProcess() {
    // Stays hidden until SetAndPlayAnimation runs forwards.
    GetObject().SetActive(false);
    if (MenuHandler* old = _menuHandler.Get()) {
        GetWorld().Destroy(old->GetObject());
    }
    // Cleared so that the early return below leaves no reference to the destroyed view.
    _menuHandler = nullptr;
    // Both calls must come before the loop, which reads the arrays they fill.
    SetText();
    SetActionList();
    Object* built = _menuParts.Instantiate(GetObject());
    MenuHandler* handler = built ? built->GetComponent<MenuHandler>() : nullptr;
    if (!handler) {
        return;
    }
    if (RectTransform* rect = built->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({-100, 0});
    }
    _menuHandler = handler;
    handler->Init();
    for (size_t slot = 0; slot < _actions.size(); ++slot) {
        // With actions in slots 0 and 2 only, buttons 1 and 3 are hidden and get no text.
        if (!_actions[slot]) {
            handler->HideButton(slot);
            continue;
        }
        handler->AddEvent(slot, _actions[slot]);
        if (slot < _textArray.size() && slot < _textEnArray.size()) {
            handler->SetText(slot, _textArray[slot], _textEnArray[slot]);
        }
    }
}

void MenuScreenBase::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    AudioManager* audio = AudioManager::instance();
    MenuHandler* handler = _menuHandler.Get();
    if (forward) {
        if (audio) {
            audio->PlaySE(SoundDefine::eSE::UIOpen);
        }
        GetObject().SetActive(true);
        if (handler) {
            // The callback may outlive the view, so it holds a Ref and checks it.
            Ref<MenuHandler> view(handler);
            handler->PlayAnimation([view] {
                if (MenuHandler* shown = view.Get()) {
                    shown->DesignAnimation();
                }
            });
        }
    } else {
        if (handler) {
            if (UITweenSequence* animation = handler->animationCtrl.Get()) {
                animation->PlayReverse();
            }
        }
        if (audio) {
            audio->PlaySE(SoundDefine::eSE::UIClose);
        }
    }
    // The base class receives onFinish, so the end of the button view's own sequence does not
    // trigger it.
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

void MenuScreenBase::OnPressBackKey() {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::Port, false, true);
    }
}

} // namespace zorvan
