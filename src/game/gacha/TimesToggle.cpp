/*
 * Shows a count and passes it to a callback when tapped. A tap does not change the toggle's own
 * look; whoever receives the count has to call SetOn.
 */
#include "game/gacha/TimesToggle.h"

#include "engine/scene/Object.h"
#include "engine/text/Label.h"

#include <string>

namespace zorvan {

namespace {

// Colours 4 (off) and 6 (on) of the game's font colours.
constexpr Color OffColor{0, 1, 1, 1};
// Channels run from 0 to 1, so 175 of 255 becomes about 0.69.
constexpr Color OnColor{1, 175.0f / 255, 60.0f / 255, 1};

} // namespace

void TimesToggle::Reflect(TypeBuilder<TimesToggle>& type) {
    type.Field("label", &TimesToggle::label)
        .Field("onMark", &TimesToggle::onMark)
        .Method("OnClick", &TimesToggle::OnClick);
}

void TimesToggle::Init(int times, std::function<void(int)> onClickTimes) {
    _times = times;
    _onClickTimes = std::move(onClickTimes);
    if (Label* text = label.Get()) {
        text->SetText(std::to_string(times));
    }
    // Brings label colour and mark in line with isOn, whatever the scene had set.
    SetOn(false);
}

void TimesToggle::SetOn(bool on) {
    isOn = on;
    if (Label* text = label.Get()) {
        text->color = on ? OnColor : OffColor;
    }
    if (Object* mark = onMark.Get()) {
        mark->SetActive(on);
    }
}

void TimesToggle::OnClick() {
    if (_onClickTimes) {
        _onClickTimes(_times);
    }
}

} // namespace zorvan
