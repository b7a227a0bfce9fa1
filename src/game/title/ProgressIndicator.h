#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "framework/loader/Progress.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// The title's progress display: a caption, a bar and a percentage. While it shows, the objects of `HideList` (the
/// start control among them) are hidden, so that the road cannot be started twice.
class ProgressIndicator : public Component, public J::IProgress {
public:
    Ref<Label> Label;
    Ref<Image> ProgressBar;
    Ref<zorvan::Label> ProgressText;
    std::vector<Ref<Object>> HideList;

    /// Shows or hides the indicator; the hide list takes `others` when given, else the opposite of `active`.
    ProgressIndicator& SetActive(bool active, std::optional<bool> others = std::nullopt);
    ProgressIndicator& SetLabel(const std::string& text);
    /// `SetLabel` outside production builds only.
    ProgressIndicator& DebugLabel(const std::string& text);
    /// The bar's fill, and the value as a percentage with two decimals.
    void Report(float value) override;
    /// Hides the indicator and shows the hide list again, when the component still exists.
    void Dispose();

    /// "12.34%" for 0.12341.
    static std::string PercentText(float value);

    static void Reflect(TypeBuilder<ProgressIndicator>& type);
};

} // namespace zorvan
