#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <string>

namespace zorvan {

/// Turns the gallery from one page to another: the page on this object goes and the named template is built.
class GalleryPages : public Component {
public:
    /// Builds a page by its template name; the gallery's start-up installs it.
    using Builder = std::function<void(const std::string&)>;
    static void SetBuilder(Builder builder);

    void Open(std::string page);

    static void Reflect(TypeBuilder<GalleryPages>& type);
};

} // namespace zorvan
