#pragma once

#include "core/ReactiveProperty.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// A popup frame over the current screen: a title, one of several content panels kept by key, and a left and a
/// right button. It opens and closes with a 0.1 s fade during which the scene manager's `isAnimating` keeps every
/// gated control shut; its own canvas group lets the popup take taps only once it is fully open. The variants
/// change only how the frame appears and goes.
class UIPopup : public Component {
public:
    enum class eAnimateState : int32_t { None = 0, Open = 1, Close = 2 };
    enum class eButtonType : int32_t { Left = 0, Right = 1 };

    /// One button of a popup: which one, its label, and what a tap runs.
    struct ButtonData {
        eButtonType buttonType = eButtonType::Left;
        std::string text;
        /// The button's click event once `SetButton` has given it this entry.
        std::shared_ptr<Delegate<>> clickEvent = std::make_shared<Delegate<>>();
        std::function<void()> callback;

        ButtonData() = default;
        ButtonData(eButtonType buttonType, std::string text, std::function<void()> onClick);
    };

    static constexpr int DEFAULT_HEIGHT = 768;

    Ref<Image> _frame;
    /// 0 is the left (or only) button, 1 the right one.
    std::vector<Ref<Button>> buttons;
    Ref<Object> _baseNode;
    Ref<CanvasGroup> _canvasGroup;
    /// The blocker between the popup and the screen; `Init` finds it as the child "Mask".
    Ref<Object> mask;
    /// The content panel shown after the last open; 0 when none.
    int currentKey = 0;
    bool isOpen = false;

    virtual void Init();
    virtual void Open();
    virtual void Close();

    void SetOnFinishOpen(std::function<void()> callback) { _onFinishOpen = std::move(callback); }
    void SetOnFinishClose(std::function<void()> callback) { _onFinishClose = std::move(callback); }
    void ClearCallbackAfterClose() { _onFinishClose = nullptr; }
    void OnFinishOpen();
    void OnFinishClose();

    /// Two entries set both buttons by their types; one entry sets button 0 whatever its type. A button's earlier
    /// listeners are dropped.
    void SetButton(const std::vector<ButtonData>& buttonDataList);
    /// A switched-off game button answers taps with the error sound; a plain button stops taking them.
    void SetButtonEnable(eButtonType type, bool flag);

    /// Puts `go` under the base node as the panel `key`, filling it when it stretches over its parent. A key that
    /// is taken already is refused with an invalid-operation error.
    void AddChild(int key, Object& go);
    void RemoveChildren();
    void SetActiveChild(int key, bool active);
    Object* GetChild(int key) const;

    void SortingOrder(int order);
    void popupHeight(float height);

    int ButtonCount() const { return _buttonCount; }
    eAnimateState AnimateState() const { return _animateState.Value(); }

    static void Reflect(TypeBuilder<UIPopup>& type);

protected:
    void Update() override;
    void OnDestroy() override;

    /// Shows or hides the blocker and lets the popup take taps or not, as an open or a closed popup does.
    void SetTakingTaps(bool on);
    /// Switches a button on or off as `SetButtonEnable` does.
    static void SetEnabled(Button* button, bool flag);
    /// The child named "Mask", hidden and marked as a cover of the screen; null when there is none.
    Object* FindMask();
    /// Marks the scene manager busy while a fade or stretch of this popup runs, and frees it when it ends.
    static void SetSceneAnimating(bool value);
    /// Opening or closing by this popup's own means, so that a popup destroyed half way frees the input.
    bool blocking = false;

    int _buttonCount = 2;
    ReactiveProperty<eAnimateState> _animateState{eAnimateState::None};
    std::map<int, Ref<Object>> _childs;
    float _animateTimer = 0;
    std::function<void()> _onFinishOpen;
    std::function<void()> _onFinishClose;
};

} // namespace zorvan
