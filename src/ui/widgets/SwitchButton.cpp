/*
 * Keeps one button of a row selected. `Init` hooks up the buttons and draws the first selection;
 * after that, taps go through `OnClick`, which swaps the two sprites, stores the index and tells
 * the callback.
 */
#include "ui/widgets/SwitchButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "ui/widgets/UISound.h"

namespace zorvan {

void SwitchButton::Reflect(TypeBuilder<SwitchButton>& type) {
    type.Field("_commonButton", &SwitchButton::_commonButton)
        .Field("_text", &SwitchButton::_text)
        .Field("button_on", &SwitchButton::button_on)
        .Field("button_off", &SwitchButton::button_off);
}

void SwitchButton::ShowSprite(int index, bool selected) {
    // Lets `nowSelectedIndex` stand for no button: after `Init` with -1 nothing looks selected,
    // and the first tap has no old button to switch off.
    if (index < 0 || static_cast<size_t>(index) >= _commonButton.size()) {
        return;
    }
    if (Button* button = _commonButton[static_cast<size_t>(index)].Get()) {
        if (auto* image = button->GetComponent<Image>()) {
            image->sprite = selected ? button_on : button_off;
        }
    }
}

void SwitchButton::Init(std::function<void(int)> callback, int defaultIndex) {
    _callback = std::move(callback);
    count = static_cast<int>(_commonButton.size());
    Ref<SwitchButton> self(this);
    for (int i = 0; i < count; ++i) {
        if (Button* button = _commonButton[static_cast<size_t>(i)].Get()) {
            button->onClick.AddListener([self, i] {
                if (self) {
                    self->OnClick(i, true);
                }
            });
        }
        ShowSprite(i, false);
    }
    nowSelectedIndex = defaultIndex;
    ShowSprite(defaultIndex, true);
}

void SwitchButton::OnClick(int index, bool isClick) {
    // Choosing the selected button again changes nothing and does not reach the callback.
    if (index == nowSelectedIndex) {
        if (isClick) {
            UISound::Play(SoundDefine::eSE::ClickError);
        }
        return;
    }
    ShowSprite(index, true);
    ShowSprite(nowSelectedIndex, false);
    nowSelectedIndex = index;
    if (isClick) {
        UISound::Play(SoundDefine::eSE::ClickOK);
    }
    // Called last, so the callback already finds the new index in `nowSelectedIndex` and may
    // itself call `OnClick`.
    if (_callback) {
        _callback(index);
    }
}

void SwitchButton::SetName(const std::string& name, int index) {
    // `count` is 0 until `Init` has run, so captions have to be set after it. There may also be
    // fewer captions than buttons.
    if (index < 0 || index >= count || static_cast<size_t>(index) >= _text.size()) {
        return;
    }
    if (Label* label = _text[static_cast<size_t>(index)].Get()) {
        label->text = name;
    }
}

} // namespace zorvan
