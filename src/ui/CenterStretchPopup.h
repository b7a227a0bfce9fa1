#pragma once

#include "ui/UIPopup.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// A popup whose frame grows out of the screen centre to `finalSize`, clipped while it grows, and shrinks back to
/// nothing when it closes. It plays no sound.
class CenterStretchPopup : public UIPopup {
public:
    glm::vec2 finalSize{0};
    /// Seconds of the opening.
    float duration = 0.3f;

    void SetPopupParams(glm::vec2 size) { finalSize = size; }

    void Init() override;
    void Open() override;
    void Close() override;

    static void Reflect(TypeBuilder<CenterStretchPopup>& type);
};

} // namespace zorvan
