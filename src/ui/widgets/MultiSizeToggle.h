#pragma once

#include "ui/widgets/KerzoToggle.h"

#include <glm/glm.hpp>

namespace zorvan {

class FixSpeedTrail;
class UIDeltaSizeTweener;

namespace Kerzo {

/// A tab that grows while it is on and runs trail effects along its edge; switched off by code it greys.
class MultiSizeToggle : public KerzoToggle {
public:
    glm::vec2 defaultSize{0};
    glm::vec2 highlightSize{0};
    std::vector<Ref<FixSpeedTrail>> trails;
    /// Its target size follows the state.
    Ref<UIDeltaSizeTweener> tweener;

    void SetUnEnable() override;
    void SetEnable() override;
    void SetTrailsShown(bool shown) override;

    static void Reflect(TypeBuilder<MultiSizeToggle>& type);

protected:
    void Present(bool on) override;
};

} // namespace Kerzo
} // namespace zorvan
