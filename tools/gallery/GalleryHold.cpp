/*
 * Keeps a state active for a number of machine steps, restarting its count on entry and lighting a
 * lamp on the owner's RuntimesPage if there is one.
 */
#include "GalleryHold.h"

#include "RuntimesPage.h"
#include "engine/scene/Object.h"

namespace zorvan {

void GalleryHold::Reflect(TypeBuilder<GalleryHold>& type) {
    type.Field("lamp", &GalleryHold::lamp).Field("steps", &GalleryHold::steps).Field("rounds", &GalleryHold::rounds);
}

void GalleryHold::OnEnter() {
    held = 0;
    // An empty variable name means no round counter was given.
    if (!rounds.variable.empty()) {
        Write(rounds, Read(rounds) + 1);
    }
    if (RuntimesPage* page = Owner() ? Owner()->GetComponent<RuntimesPage>() : nullptr) {
        page->LightLamp(lamp);
    }
}

void GalleryHold::OnStep() {
    // Counts before comparing, so 30 steps finish on the 30th call.
    if (++held >= steps) {
        Finish();
    }
}

std::string GalleryHold::ErrorCheck() const {
    return steps < 1 ? "GalleryHold needs at least one step" : "";
}

} // namespace zorvan
