#include "engine/scene/DataAsset.h"

namespace zorvan {

std::shared_ptr<DataObject> ReadDataAsset(const std::string& text, const std::string& source,
                                          std::vector<Diagnostic>& diagnostics, TypeRegistry& registry,
                                          const std::map<std::type_index, void*>& services) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    auto lineStarts = BuildContext::LineStarts(text);
    if (!parsed) {
        auto after = std::upper_bound(lineStarts->begin(), lineStarts->end(), static_cast<size_t>(parsed.offset));
        diagnostics.push_back({source, static_cast<int>(after - lineStarts->begin()),
                               std::string("not well-formed XML: ") + parsed.description()});
        return nullptr;
    }
    BuildContext context(registry, source);
    context.ProvideAll(services);
    context.Enter(source, lineStarts);
    auto data = ReadDataObject(document.document_element(), context);
    context.RunDeferred();
    diagnostics.insert(diagnostics.end(), context.diagnostics.begin(), context.diagnostics.end());
    return context.diagnostics.empty() ? data : nullptr;
}

} // namespace zorvan
