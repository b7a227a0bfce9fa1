/*
 * Runs a popup from closed to open and back. Init leaves it closed, finds the mask and subscribes
 * to the animation state, so it has to come before Open. Open and Close set that state, and Update
 * fades the canvas group until OnFinishOpen or OnFinishClose returns it to None. While a fade
 * runs, the popup is blocking and the scene counts as animating. The remaining methods wire the
 * buttons and hold content panels by key.
 */
#include "ui/UIPopup.h"

#include "core/InvalidOperationError.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/SceneFlags.h"
#include "ui/widgets/CommonButton.h"

namespace zorvan {
namespace {

constexpr float FadeSeconds = 0.1f;

void PlaySound(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

} // namespace

UIPopup::ButtonData::ButtonData(eButtonType buttonType, std::string text, std::function<void()> onClick)
    : buttonType(buttonType), text(std::move(text)), callback(onClick) {
    if (onClick) {
        // The member callback took a copy, so the parameter is still whole and can be moved into
        // the event.
        clickEvent->AddListener(std::move(onClick));
    }
}

void UIPopup::Reflect(TypeBuilder<UIPopup>& type) {
    type.Field("_frame", &UIPopup::_frame)
        .Field("buttons", &UIPopup::buttons)
        .Field("_baseNode", &UIPopup::_baseNode)
        .Field("_canvasGroup", &UIPopup::_canvasGroup);
}

void UIPopup::SetSceneAnimating(bool value) {
    if (SceneFlags* flags = SceneFlags::Current()) {
        flags->SetAnimating(value);
    }
}

void UIPopup::Init() {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    isOpen = false;
    _childs.clear();
    mask = FindMask();
    Ref<UIPopup> self(this);
    // The first value is skipped, so only later changes of state reach the flags.
    _animateState.Skip(1)
        .Subscribe([self](eAnimateState state) {
            if (self) {
                self->blocking = state != eAnimateState::None;
                SetSceneAnimating(self->blocking);
            }
        })
        .AddTo(Lifetime());
}

// Looks through direct children only and takes the first one named "Mask", switching it off until
// the popup opens. Gives null when there is none, which is why each use of the mask tests it.
Object* UIPopup::FindMask() {
    for (Object* child : GetObject().Children()) {
        if (child->name == "Mask") {
            child->SetActive(false);
            BaseUI::AddScreenCover(*child);
            return child;
        }
    }
    return nullptr;
}

void UIPopup::Open() {
    _animateState.Set(eAnimateState::Open);
    if (Object* blocker = mask.Get()) {
        blocker->SetActive(true);
    }
    _animateTimer = 0;
    blocking = true;
    SetSceneAnimating(true);
    PlaySound(SoundDefine::eSE::UIOpen);
}

void UIPopup::Close() {
    // isOpen turns true when the opening has finished, so a close during the fade-in is ignored.
    if (!isOpen) {
        return;
    }
    _animateTimer = 0;
    blocking = true;
    SetSceneAnimating(true);
    _animateState.Set(eAnimateState::Close);
    if (Object* blocker = mask.Get()) {
        // The mask goes before the fade starts, while the canvas group keeps blocking raycasts
        // until the fade has ended.
        blocker->SetActive(false);
    }
    PlaySound(SoundDefine::eSE::UIClose);
}

void UIPopup::Update() {
    const eAnimateState state = _animateState.Value();
    if (state == eAnimateState::None) {
        return;
    }
    // Time is added before the test, so a single frame of 0.1 s or more ends the fade at once.
    _animateTimer += static_cast<float>(GetWorld().time.deltaTime);
    CanvasGroup* group = _canvasGroup.Get();
    if (state == eAnimateState::Open) {
        if (_animateTimer < FadeSeconds) {
            if (group) {
                // The factor 10 is 1 / FadeSeconds: after 0.05 s the alpha is 0.5. Change the two
                // together, here and in the closing branch.
                group->SetAlpha(_animateTimer * 10);
            }
            return;
        }
        if (group) {
            group->SetAlpha(1);
            // Input comes on only when the fade-in is complete.
            group->interactable = true;
            group->blocksRaycasts = true;
        }
        OnFinishOpen();
    } else {
        if (_animateTimer < FadeSeconds) {
            if (group) {
                // The same ramp downwards: after 0.03 s the alpha is 1 - 0.3 = 0.7.
                group->SetAlpha(1 - _animateTimer * 10);
            }
            return;
        }
        if (group) {
            group->SetAlpha(0);
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        OnFinishClose();
    }
}

void UIPopup::OnFinishOpen() {
    // State and flags are settled before the callback runs, since it may close this popup or open
    // another; lowering the flags afterwards would undo what it had set.
    _animateState.Set(eAnimateState::None);
    isOpen = true;
    blocking = false;
    SetSceneAnimating(false);
    if (_onFinishOpen) {
        auto callback = _onFinishOpen; // the callback may replace itself
        callback();
    }
}

void UIPopup::OnFinishClose() {
    _animateState.Set(eAnimateState::None);
    blocking = false;
    SetSceneAnimating(false);
    isOpen = false;
    if (_onFinishClose) {
        // Copied as in OnFinishOpen, because assigning a new _onFinishClose during the call would
        // destroy the function that is running.
        auto callback = _onFinishClose;
        callback();
    }
}

void UIPopup::OnDestroy() {
    // A popup that goes while it opens or closes would otherwise keep every control shut for good.
    if (blocking) {
        blocking = false;
        SetSceneAnimating(false);
    }
}

// Two entries go to the slots given by their buttonType, so their order in the list does not
// matter. A single entry goes to slot 0 whatever its type. A list of another length changes only
// _buttonCount.
void UIPopup::SetButton(const std::vector<ButtonData>& buttonDataList) {
    _buttonCount = static_cast<int>(buttonDataList.size());
    auto assign = [](Button* button, const ButtonData& data) {
        if (!button) {
            return;
        }
        button->GetObject().SetActive(true);
        // Without this, a button that is set up again would also fire its earlier action.
        button->onClick.RemoveAllListeners();
        // The listener holds its own copy of clickEvent, as data refers to the caller's list,
        // which may be gone by the time of the click.
        button->onClick.AddListener([event = data.clickEvent] { event->Invoke(); });
        if (Label* label = button->GetObject().GetComponentInChildren<Label>(true)) {
            label->SetText(data.text);
        }
    };
    // An index past the end gives null, which assign passes over.
    auto at = [this](size_t index) { return index < buttons.size() ? buttons[index].Get() : nullptr; };
    if (buttonDataList.size() == 2) {
        for (const ButtonData& data : buttonDataList) {
            assign(at(static_cast<size_t>(data.buttonType)), data);
        }
    } else if (buttonDataList.size() == 1) {
        assign(at(0), buttonDataList.front());
    }
}

// Switches input alone: alpha, isOpen and the animation state stay as they are.
void UIPopup::SetTakingTaps(bool on) {
    if (Object* blocker = mask.Get()) {
        blocker->SetActive(on);
    }
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void UIPopup::SetButtonEnable(eButtonType type, bool flag) {
    size_t index = static_cast<size_t>(type);
    if (index < buttons.size()) {
        SetEnabled(buttons[index].Get(), flag);
    }
}

void UIPopup::SetEnabled(Button* button, bool flag) {
    // Tested first, because a CommonButton would also pass as a plain Button below. A null button
    // fails both tests and is ignored.
    if (auto* game = dynamic_cast<Kerzo::CommonButton*>(button)) {
        game->isEnabled = flag;
    } else if (button) {
        button->SetInteractable(flag);
    }
}

void UIPopup::AddChild(int key, Object& go) {
    // Checked before the panel is touched, so a duplicate key leaves it with its old parent and
    // place.
    if (_childs.count(key) != 0) {
        throw InvalidOperationError("The popup already holds a panel under the key " + std::to_string(key) + ".");
    }
    go.SetParent(_baseNode.Get() ? _baseNode.Get() : &GetObject());
    // Scale and position are relative to the parent, so they are reset after the panel has moved
    // under its new one.
    go.transform.SetLocalScale(glm::vec3(1));
    go.transform.SetLocalPosition(glm::vec3(0));
    if (RectTransform* rect = go.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
        // Anchors at (0, 0) and (1, 1) tie the panel to its parent's corners, and zero offsets
        // then make it fill the parent exactly. Other panels keep their size.
        if (rect->anchorMin == glm::vec2(0, 0) && rect->anchorMax == glm::vec2(1, 1)) {
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
    }
    _childs[key] = &go;
}

// Destroys everything under the content node, including objects that did not come through
// AddChild, and frees all keys for new panels.
void UIPopup::RemoveChildren() {
    if (Object* node = _baseNode.Get()) {
        for (Object* child : node->Children()) {
            GetWorld().Destroy(*child);
        }
    }
    _childs.clear();
}

void UIPopup::SetActiveChild(int key, bool active) {
    if (Object* child = GetChild(key)) {
        child->SetActive(active);
    }
}

Object* UIPopup::GetChild(int key) const {
    auto found = _childs.find(key);
    // An unknown key gives null, which lets SetActiveChild ignore it.
    return found != _childs.end() ? found->second.Get() : nullptr;
}

void UIPopup::SortingOrder(int order) {
    // Only the order: whether a nested canvas draws by it or by its parent's stays the template's choice.
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
        canvas->sortingOrder = order;
    }
}

void UIPopup::popupHeight(float height) {
    if (Image* frame = _frame.Get()) {
        if (RectTransform* rect = frame->GetObject().GetComponent<RectTransform>()) {
            // Axis 1 is the vertical one, so the width is left alone.
            rect->SetSize(1, height);
        }
    }
}

} // namespace zorvan
