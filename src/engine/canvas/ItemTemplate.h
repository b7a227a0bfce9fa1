#pragma once

#include "engine/scene/FieldCodec.h"

#include <functional>
#include <string>

namespace zorvan {

class Object;
class TemplateLibrary;

/// What a list builds its items from: a template by name (a template field remembers the library it was read
/// with), or a function given by code, which wins when both are set.
struct ItemTemplate {
    std::string name;
    /// Not owned; the library lives as long as the game.
    TemplateLibrary* library = nullptr;
    std::function<Object*(Object& parent)> factory;

    bool Empty() const { return !factory && (name.empty() || !library); }
    /// A new item under `parent`, or null (with the template's errors logged) when it cannot be built.
    Object* Instantiate(Object& parent) const;
};

/// A template name in a template; one that the library does not hold is an error naming the file and line.
template <>
struct FieldCodec<ItemTemplate> {
    static std::string Parse(std::string_view text, ItemTemplate& out, BuildContext& context);
};

} // namespace zorvan
