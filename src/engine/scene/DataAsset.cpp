/*
 * Parses the XML text, fills a data object from its root, then runs the deferred lookups.
 */
#include "engine/scene/DataAsset.h"

namespace zorvan {

std::shared_ptr<DataObject> ReadDataAsset(const std::string& text, const std::string& source,
                                          std::vector<Diagnostic>& diagnostics, TypeRegistry& registry,
                                          const std::map<std::type_index, void*>& services) {
    std::unique_ptr<XmlText> xml = XmlText::Parse(text, source, diagnostics);
    if (!xml) {
        return nullptr;
    }
    BuildContext context(registry, source);
    context.ProvideAll(services);
    context.Enter(source, xml->lineStarts);
    auto data = ReadDataObject(xml->Root(), context);
    // Deferred work can add errors too, so it runs before they are copied out and counted.
    context.RunDeferred();
    diagnostics.insert(diagnostics.end(), context.diagnostics.begin(), context.diagnostics.end());
    // Errors the caller's list already held do not affect the result.
    return context.diagnostics.empty() ? data : nullptr;
}

} // namespace zorvan
