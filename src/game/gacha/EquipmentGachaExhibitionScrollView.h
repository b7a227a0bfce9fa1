#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "game/gacha/EquipmentGachaExhibitPlate.h"

#include <vector>

namespace zorvan {

class RectTransform;

/// The horizontal strip of exhibited equipment: one plate per piece, laid side by side in `content`, which slides
/// so that the chosen item stands at the strip's left. Item positions past the end wrap round to the start.
class EquipmentGachaExhibitionScrollView : public Component {
public:
    Ref<RectTransform> content;
    ItemTemplate itemTemplate;
    /// The distance from one item to the next.
    float itemWidth = 560;

    /// Shows `list`, the first three plates playing in.
    void SetData(const std::vector<EquipmentDataWithSprite>& list);
    /// Slides to item `index` (wrapped round the count) in `duration` seconds; 0 jumps.
    void SmoothScrollTo(int index, float duration);
    void PlayOutAnimation();
    int Count() const { return static_cast<int>(plates.size()); }

    static void Reflect(TypeBuilder<EquipmentGachaExhibitionScrollView>& type);

private:
    std::vector<Ref<EquipmentGachaExhibitPlate>> plates;
    Tween scroll;
};

} // namespace zorvan
