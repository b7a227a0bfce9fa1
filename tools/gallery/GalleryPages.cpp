/*
 * Swaps pages through one builder shared by all instances; until SetBuilder installs it, Open
 * leaves the current page alone.
 */
#include "GalleryPages.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {
namespace {

GalleryPages::Builder& Installed() {
    static GalleryPages::Builder builder;
    return builder;
}

} // namespace

void GalleryPages::SetBuilder(Builder builder) {
    Installed() = std::move(builder);
}

void GalleryPages::Reflect(TypeBuilder<GalleryPages>& type) {
    type.Method("Open", &GalleryPages::Open);
}

void GalleryPages::Open(std::string page) {
    if (!Installed()) {
        return;
    }
    // From here on only the static builder and the by-value `page` are used, nothing of the object
    // being destroyed.
    GetWorld().Destroy(GetObject());
    Installed()(page);
}

} // namespace zorvan
