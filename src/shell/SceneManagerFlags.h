#pragma once

#include "ui/animation/SceneFlags.h"

namespace zorvan {

/// The live scene manager's flags as the interface layer reads them, so that the input gate has one rule whoever
/// asks it.
class SceneManagerFlags final : public SceneFlags {
public:
    bool IsAnimating() const override;
    void SetAnimating(bool value) override;
    bool IsChangeScreenProcessing() const override;
    std::vector<bool>& animationStack() override;

    /// The flags of the scene manager alive now, or null while there is none.
    static SceneFlags* Live();
};

} // namespace zorvan
