/*
 * Builds list items from a function given by code or a named template, and reads that name from
 * text together with the library it is later looked up in.
 */
#include "engine/canvas/ItemTemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace zorvan {

Object* ItemTemplate::Instantiate(Object& parent) const {
    if (factory) {
        return factory(parent);
    }
    if (library && !name.empty()) {
        return library->Instantiate(parent.GetWorld(), name, &parent);
    }
    return nullptr;
}

std::string FieldCodec<ItemTemplate>::Parse(std::string_view text, ItemTemplate& out, BuildContext& context) {
    out.name = std::string(TrimText(text));
    out.library = context.templates;
    // Without a library in the context the name passes unchecked, and `Instantiate` then gives
    // null unless a factory is set.
    if (!out.name.empty() && out.library && !out.library->Has(out.name)) {
        return "no template named '" + out.name + "'";
    }
    return {};
}

} // namespace zorvan
