#pragma once

#include "engine/scene/BuildContext.h"
#include "engine/scene/Reflection.h"

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// Parses `text` as XML and hands its root element to `read(root, context)`; whatever `read` reports through the
/// context, or a text that is not well-formed, lands in `errors` with file and line, and the result is then null.
template <typename T, typename Read>
std::shared_ptr<T> ReadXmlAsset(const std::string& text, const std::string& source, std::vector<Diagnostic>& errors,
                                Read read) {
    std::unique_ptr<XmlText> xml = XmlText::Parse(text, source, errors);
    if (!xml) {
        return nullptr;
    }
    BuildContext context(TypeRegistry::Instance(), source);
    context.Enter(source, xml->lineStarts);
    pugi::xml_node root = xml->Root();
    context.At(root);
    std::shared_ptr<T> result = read(root, context);
    if (!context.diagnostics.empty()) {
        errors.insert(errors.end(), context.diagnostics.begin(), context.diagnostics.end());
        return nullptr;
    }
    return result;
}

} // namespace zorvan
