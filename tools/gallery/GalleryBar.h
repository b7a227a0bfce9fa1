#pragma once

#include "engine/canvas/Image.h"
#include "ui/animation/FilledBar.h"

namespace zorvan {

/// The gallery's bar for the bar animations: the filled image on its object.
class GalleryBar : public FilledBar {
public:
    void SetValue(float value) override;

    static void Reflect(TypeBuilder<GalleryBar>& type) {}
};

} // namespace zorvan
