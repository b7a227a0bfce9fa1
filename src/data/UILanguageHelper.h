#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// Gives its object's label the UI text that the template names, when it starts and again on `Set`, so that a fixed
/// caption follows the text table.
class UILanguageHelper : public Component {
public:
    /// The name of a text id, such as "common0003", or its number; one that names none reads as `common0001`.
    std::string textId;

    void Set();

    static void Reflect(TypeBuilder<UILanguageHelper>& type);

protected:
    void Start() override { Set(); }
};

} // namespace zorvan
