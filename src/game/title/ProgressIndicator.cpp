/*
 * Shows loading progress and swaps the display with the objects that must stay out of the way
 * meanwhile. The setters return the object itself so that calls can be chained, and unset
 * references are skipped.
 */
#include "game/title/ProgressIndicator.h"

#include "framework/GameDefine.h"

#include <fmt/format.h>

namespace zorvan {

void ProgressIndicator::Reflect(TypeBuilder<ProgressIndicator>& type) {
    type.Field("Label", &ProgressIndicator::Label)
        .Field("ProgressBar", &ProgressIndicator::ProgressBar)
        .Field("ProgressText", &ProgressIndicator::ProgressText)
        .Field("HideList", &ProgressIndicator::HideList);
}

// SetActive(true) hides the list and SetActive(false) shows it; SetActive(false, false) leaves
// both hidden.
ProgressIndicator& ProgressIndicator::SetActive(bool active, std::optional<bool> others) {
    for (const Ref<Object>& hidden : HideList) {
        if (Object* object = hidden.Get()) {
            object->SetActive(others ? *others : !active);
        }
    }
    GetObject().SetActive(active);
    return *this;
}

ProgressIndicator& ProgressIndicator::SetLabel(const std::string& text) {
    if (zorvan::Label* label = Label.Get()) {
        label->SetText(text);
    }
    return *this;
}

// The test relies on the order of Env: values below Production show the text, others leave the
// label as it was.
ProgressIndicator& ProgressIndicator::DebugLabel(const std::string& text) {
    if (GameDefine::Environment() < Env::Production) {
        SetLabel(text);
    }
    return *this;
}

std::string ProgressIndicator::PercentText(float value) {
    return fmt::format("{:.2f}%", static_cast<double>(value) * 100.0);
}

// The value is not clamped: 1.2 would read "120.00%".
void ProgressIndicator::Report(float value) {
    if (Image* bar = ProgressBar.Get()) {
        bar->fillAmount = value;
    }
    if (zorvan::Label* text = ProgressText.Get()) {
        text->SetText(PercentText(value));
    }
}

void ProgressIndicator::Dispose() {
    SetActive(false);
}

} // namespace zorvan
