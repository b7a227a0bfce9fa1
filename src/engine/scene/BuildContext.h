#pragma once

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace zorvan {

class Object;
class TypeRegistry;
class TemplateLibrary;

/// One problem found while reading a template or a data asset, with where it was found.
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
    std::string Text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

/// An XML text, parsed, that can tell on which line each of its nodes stands.
struct XmlText {
    pugi::xml_document document;
    std::shared_ptr<const std::vector<size_t>> lineStarts;

    /// Parses `text`. One that is not well-formed adds a diagnostic naming `source` and the line, and gives null.
    static std::unique_ptr<XmlText> Parse(const std::string& text, const std::string& source,
                                          std::vector<Diagnostic>& diagnostics);
    /// The line, from 1, at `offset` in the text; 0 for an unknown offset.
    int LineOf(ptrdiff_t offset) const;
    int LineOf(const pugi::xml_node& node) const { return LineOf(node.offset_debug()); }
    pugi::xml_node Root() const { return document.document_element(); }
};

/// What a field reader knows while a template or data asset is read: where it is, which object it fills, and
/// the services that turn names into things (sprites, fonts, other assets). References to objects and bindings to
/// methods are resolved after the whole tree exists.
class BuildContext {
public:
    BuildContext(TypeRegistry& registry, std::string file) : registry(registry), file(std::move(file)) {}

    TypeRegistry& registry;
    TemplateLibrary* templates = nullptr;
    std::string file;
    int line = 0;
    /// The object whose component is being filled; null for data assets.
    Object* object = nullptr;
    std::vector<Diagnostic> diagnostics;

    void Error(std::string message) { diagnostics.push_back({file, line, std::move(message)}); }

    /// Moves the position to `node`, within the text now being read.
    void At(const pugi::xml_node& node);
    /// Switches to another source text (an included template or a style); returns the one it replaces.
    struct SourceText {
        std::string file;
        std::shared_ptr<const std::vector<size_t>> lineStarts;
    };
    SourceText Enter(std::string newFile, std::shared_ptr<const std::vector<size_t>> lineStarts);
    void Leave(SourceText previous);
    /// The offsets at which the lines of `text` start, for `At`.
    static std::shared_ptr<const std::vector<size_t>> LineStarts(const std::string& text);

    /// Runs `resolve` after the tree is built, at the current position; a non-empty result is an error.
    void Defer(std::function<std::string()> resolve) { deferred.push_back({file, line, std::move(resolve)}); }
    void RunDeferred();

    /// Services by type, such as the sprite source of the canvas. Not owned.
    template <typename T>
    void Provide(T* service) {
        services[std::type_index(typeid(T))] = service;
    }
    template <typename T>
    T* Service() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::map<std::type_index, void*>& Services() const { return services; }
    void ProvideAll(const std::map<std::type_index, void*>& all) { services.insert(all.begin(), all.end()); }

private:
    struct Pending {
        std::string file;
        int line;
        std::function<std::string()> resolve;
    };
    std::vector<Pending> deferred;
    std::shared_ptr<const std::vector<size_t>> lineStarts;
    std::map<std::type_index, void*> services;
};

} // namespace zorvan
