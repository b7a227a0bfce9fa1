#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class Image;
class Label;

/// Marks the parts of a cut-in template that are filled per ship: the picture, and the labels that carry the
/// ship's skill line. Left empty, the first picture and every label under the object are taken.
class CutInReplacer : public Component {
public:
    Ref<Image> ReplaceSprite;
    std::vector<Ref<Label>> ReplaceTexts;

    static void Reflect(TypeBuilder<CutInReplacer>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
