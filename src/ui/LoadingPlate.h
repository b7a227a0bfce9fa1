#pragma once

#include "data/Tips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <memory>

namespace zorvan {

/// The plate shown while the screen changes, with a loading tip.
class LoadingPlate : public Component {
public:
    Ref<Label> tipsTitle;
    Ref<Label> tipsContents;
    /// Set by the title screen once the tips are loaded; without them the labels keep what they show.
    std::shared_ptr<const Tips> tipsAsset;

    /// Writes one tip, chosen uniformly at random, into the two labels.
    void ShowTips();

    static void Reflect(TypeBuilder<LoadingPlate>& type);
};

} // namespace zorvan
