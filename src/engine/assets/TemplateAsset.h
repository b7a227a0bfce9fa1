#pragma once

#include "engine/scene/Template.h"

#include <string>

namespace zorvan {

class Object;
class World;

/// A template loaded from a package. The template itself lives in the template library, which keeps it (and
/// the pictures it names) for the rest of the run.
struct TemplateAsset {
    /// The template's name in the library, with its letter case.
    std::string name;
    TemplateLibrary* library = nullptr;

    /// Builds a copy under `parent` (see `TemplateLibrary::Instantiate`); null on any error, which is logged.
    Object* Instantiate(World& world, Object* parent = nullptr) const {
        return library ? library->Instantiate(world, name, parent) : nullptr;
    }
};

} // namespace zorvan
