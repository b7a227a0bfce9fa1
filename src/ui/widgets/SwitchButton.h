#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class Button;
class Label;

/// A row of buttons that acts as one switch: the selected one shows `button_on`, the others `button_off`. Tapping
/// the selected one again sounds the error cue.
class SwitchButton : public Component {
public:
    std::vector<Ref<Button>> _commonButton;
    /// One caption per button.
    std::vector<Ref<Label>> _text;
    std::shared_ptr<const SpriteAsset> button_on;
    std::shared_ptr<const SpriteAsset> button_off;
    int nowSelectedIndex = 0;
    int count = 0;
    std::function<void(int)> _callback;

    /// Selects `defaultIndex` without calling `callback`. Each call adds the buttons' listeners again.
    void Init(std::function<void(int)> callback, int defaultIndex);
    /// Selects `index`; with `isClick` the tap's sound plays.
    void OnClick(int index, bool isClick);
    /// The caption of button `index`; an index at or beyond `count` does nothing.
    void SetName(const std::string& name, int index);

    static void Reflect(TypeBuilder<SwitchButton>& type);

private:
    void ShowSprite(int index, bool selected);
};

} // namespace zorvan
