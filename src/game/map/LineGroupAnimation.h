#pragma once

#include "ui/animation/UIAnimationBase.h"

#include <vector>

namespace zorvan {

class LineHandler;

/// Draws a map's lines outward from the start lines: every line whose group the finished line names as previous
/// starts when it ends; branches run side by side.
class LineGroupAnimation : public UIAnimationBase {
public:
    std::vector<Ref<LineHandler>> lineList;

    /// Gathers the lines (inactive ones too); the white lines are hidden for the opening drawing (`complex`), the
    /// orange ones always.
    void Init(bool isComplexAnimation);
    void Animation() override;
    void Play(const std::vector<LineHandler*>& lines);
    bool IsUseOwnDuration() override { return true; }
    /// The longest chain of lines, counted in their child objects, that continues `previousId`.
    int CalculateLineCount(int32_t previousId) const;

    /// The lines that continue the group `previousId`.
    std::vector<LineHandler*> Following(int32_t previousId) const;

    static void Reflect(TypeBuilder<LineGroupAnimation>& type) { type.Base<UIAnimationBase>(); }
};

/// Fades every shown band of the lines below it out over its duration.
class LineGroupReverseAnimation : public UIAnimationBase {
public:
    void Animation() override;

    static void Reflect(TypeBuilder<LineGroupReverseAnimation>& type) { type.Base<UIAnimationBase>(); }
};

} // namespace zorvan
