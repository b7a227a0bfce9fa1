/*
 * Writes the alpha limit once, on start, if the object carries an image.
 */
#include "ui/SetImageAlphaHitTestMinimumThreshold.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"

namespace zorvan {

void SetImageAlphaHitTestMinimumThreshold::Start() {
    if (Image* image = GetObject().GetComponent<Image>()) {
        image->alphaHitTestMinimumThreshold = Threshold;
    }
}

} // namespace zorvan
