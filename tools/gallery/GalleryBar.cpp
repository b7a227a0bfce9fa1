/*
 * Passes the bar's value on as the fill amount of the image on its object, and does nothing
 * without one.
 */
#include "GalleryBar.h"

#include "engine/scene/Object.h"

namespace zorvan {

void GalleryBar::SetValue(float value) {
    if (Image* image = GetObject().GetComponent<Image>()) {
        image->SetFillAmount(value);
    }
}

} // namespace zorvan
