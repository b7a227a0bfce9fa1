#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;
class Label;

/// The love index of one ship: its heart, its value, a bar of it out of 100 and what it adds to her attributes.
class ShipLoveIndexFrame : public Component {
public:
    Ref<Image> icon;
    Ref<Label> value;
    Ref<Image> bar;
    Ref<Label> effect;
    /// The hearts by `ZorvanUtility::GetLoveIconIndex`, given by the screen that loaded them.
    std::vector<std::shared_ptr<const SpriteAsset>> icons;

    void SetData(int loveIndex, bool isCV);

    static void Reflect(TypeBuilder<ShipLoveIndexFrame>& type);
};

} // namespace zorvan
