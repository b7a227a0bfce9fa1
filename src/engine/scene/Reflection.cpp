/*
 * Turns parsed XML into filled-in objects, guided by the type descriptions in the registry.
 * ReadFields matches attributes and child elements to fields by name and passes their content to
 * the fields' readers; ReadDataObject first creates the object that an element names. References
 * and event bindings may point at things not built yet, so readers queue them and RunDeferred
 * settles them later, through ResolveObjectPath and BindMethodCall. Problems are gathered as
 * diagnostics with file and line, so one pass can report several.
 */
#include "engine/scene/Reflection.h"

#include "core/NamedLookup.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindNamed(methods, methodName);
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so registration code may run during the static initialisation of another
    // source file.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    // The transparent comparator of `byName` allows a lookup by string_view without building a
    // string.
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : byName) {
        names.push_back(name);
    }
    return names;
}

namespace {

int LineAt(const std::vector<size_t>* lineStarts, ptrdiff_t offset) {
    if (!lineStarts || offset < 0) {
        return 0;
    }
    auto after = std::upper_bound(lineStarts->begin(), lineStarts->end(), static_cast<size_t>(offset));
    return static_cast<int>(after - lineStarts->begin());
}

} // namespace

std::unique_ptr<XmlText> XmlText::Parse(const std::string& text, const std::string& source,
                                        std::vector<Diagnostic>& diagnostics) {
    auto parsed = std::make_unique<XmlText>();
    // Computed before parsing, because a failed parse already needs it to turn the error offset
    // into a line.
    parsed->lineStarts = BuildContext::LineStarts(text);
    const pugi::xml_parse_result result = parsed->document.load_buffer(text.data(), text.size());
    if (!result) {
        diagnostics.push_back(
            {source, parsed->LineOf(result.offset), std::string("not well-formed XML: ") + result.description()});
        return nullptr;
    }
    return parsed;
}

int XmlText::LineOf(ptrdiff_t offset) const {
    return LineAt(lineStarts.get(), offset);
}

void BuildContext::At(const pugi::xml_node& node) {
    line = LineAt(lineStarts.get(), node.offset_debug());
}

// Switches diagnostics to another source text and hands back the previous one, which the caller
// must pass to Leave. Such pairs can nest, since the saved state stays with the caller.
BuildContext::SourceText BuildContext::Enter(std::string newFile,
                                             std::shared_ptr<const std::vector<size_t>> newLineStarts) {
    SourceText previous{std::move(file), std::move(lineStarts)};
    file = std::move(newFile);
    lineStarts = std::move(newLineStarts);
    return previous;
}

void BuildContext::Leave(SourceText previous) {
    file = std::move(previous.file);
    lineStarts = std::move(previous.lineStarts);
}

std::shared_ptr<const std::vector<size_t>> BuildContext::LineStarts(const std::string& text) {
    auto starts = std::make_shared<std::vector<size_t>>();
    starts->push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            starts->push_back(i + 1);
        }
    }
    return starts;
}

void BuildContext::RunDeferred() {
    // Resolving may defer more (a binding inside a freshly resolved list); run until none is left.
    while (!deferred.empty()) {
        // The batch is moved out because resolve may append to `deferred`, which would invalidate
        // a loop over it. Errors use the file and line stored with the entry, since the context
        // has moved on by now.
        auto batch = std::move(deferred);
        deferred.clear();
        for (auto& pending : batch) {
            if (std::string error = pending.resolve(); !error.empty()) {
                diagnostics.push_back({pending.file, pending.line, std::move(error)});
            }
        }
    }
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        // With no separator left, `at` is npos and substr takes the whole rest. "a; ;b;" yields a
        // and b: blank parts vanish, so positions in the result need not match positions in the
        // text.
        size_t at = text.find(separator);
        std::string_view part = TrimText(text.substr(0, at));
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        if (at == std::string_view::npos) {
            break;
        }
        text.remove_prefix(at + 1);
    }
    return parts;
}

void ReadFields(const TypeInfo& type, void* instance, const pugi::xml_node& node, BuildContext& context,
                const char* skip) {
    // Holds the fields that were addressed, even those whose value failed to parse, so a bad value
    // is not reported again as a missing required field.
    std::vector<const FieldInfo*> given;
    context.At(node);
    int line = context.line;
    for (pugi::xml_attribute attribute : node.attributes()) {
        // A reader may move context.line, so the element's own line is restored for the next
        // attribute.
        context.line = line;
        if (skip && std::string_view(attribute.name()) == skip) {
            continue;
        }
        const FieldInfo* field = type.FindField(attribute.name());
        // A field that exists but can be read only from a child element is reported like an
        // unknown one.
        if (!field || !field->fromText) {
            context.Error(std::string(type.name) + " has no field '" + attribute.name() + "'");
            continue;
        }
        given.push_back(field);
        if (std::string error = field->fromText(instance, attribute.value(), context); !error.empty()) {
            context.line = line;
            context.Error(type.name + "." + field->name + ": " + error);
        }
    }
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        context.At(child);
        const FieldInfo* field = type.FindField(child.name());
        if (!field || !field->fromNode) {
            context.Error(std::string(type.name) + " has no list or record field '" + child.name() + "'");
            continue;
        }
        given.push_back(field);
        if (std::string error = field->fromNode(instance, child, context); !error.empty()) {
            context.Error(type.name + "." + field->name + ": " + error);
        }
    }
    context.line = line;
    for (const FieldInfo& field : type.fields) {
        if (field.required && std::find(given.begin(), given.end(), &field) == given.end()) {
            context.Error("required field " + type.name + "." + field.name + " is not set");
        }
    }
}

std::shared_ptr<DataObject> ReadDataObject(const pugi::xml_node& node, BuildContext& context) {
    context.At(node);
    const TypeInfo* type = context.registry.Find(node.name());
    // Components and types that cannot be default-constructed have no createData, so naming one
    // here is an error too.
    if (!type || !type->createData) {
        context.Error(std::string("unknown data type '") + node.name() + "'");
        return nullptr;
    }
    std::shared_ptr<DataObject> data = type->createData();
    // fromData gives the address as the concrete type, which the field wrappers cast back from
    // void*. Field errors go to the context, and the object is still returned.
    ReadFields(*type, type->fromData(*data), node, context);
    return data;
}

Object* ResolveObjectPath(Object& from, std::string_view path) {
    Object* node = &from;
    // Blank parts are dropped, so an empty path returns `from` itself and a leading slash changes
    // nothing. "../Door" goes to the parent, then to what its Find returns for Door; a step that
    // yields null makes the whole result null.
    for (const std::string& part : SplitList(path, '/')) {
        if (!node) {
            return nullptr;
        }
        if (part == "..") {
            node = node->Parent();
        } else if (part != ".") {
            node = node->Find(part);
        }
    }
    return node;
}

std::string BindMethodCall(Object& from, std::string_view call, TypeRegistry& registry, std::function<void()>& out) {
    std::string_view text = TrimText(call);
    std::vector<std::string> args;
    if (size_t open = text.find('('); open != std::string_view::npos) {
        if (text.back() != ')') {
            return "'" + std::string(call) + "' has no closing parenthesis";
        }
        // For "Shake(2, 3)" `open` is 5 and the size 11, so the 4 characters from index 6, "2, 3",
        // become two arguments. Cutting them off before the search for a dot keeps the point in an
        // argument like 0.5 from being taken for the type separator.
        args = SplitList(text.substr(open + 1, text.size() - open - 2), ',');
        text = TrimText(text.substr(0, open));
    }
    std::string_view typeName;
    std::string_view methodName = text;
    if (size_t dot = text.rfind('.'); dot != std::string_view::npos) {
        typeName = text.substr(0, dot);
        methodName = text.substr(dot + 1);
    }
    const TypeInfo* wanted = typeName.empty() ? nullptr : registry.Find(typeName);
    if (!typeName.empty() && !wanted) {
        return "unknown type '" + std::string(typeName) + "' in '" + std::string(call) + "'";
    }
    // Walks from the object up through its parents, so the nearest match wins. With a type named,
    // the first component that casts to it decides, and a missing method there is an error.
    // Without one, unregistered components and those lacking the method are passed over.
    for (Object* node = &from; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const TypeInfo* type = wanted;
            void* instance = nullptr;
            if (type) {
                instance = type->fromComponent ? type->fromComponent(*component) : nullptr;
            } else if (Component& any = *component; (type = registry.Find(std::type_index(typeid(any))))) {
                instance = type->fromComponent(any);
            }
            if (!instance) {
                continue;
            }
            const MethodInfo* method = type->FindMethod(methodName);
            if (!method) {
                if (wanted) {
                    return type->name + " has no method '" + std::string(methodName) + "'";
                }
                continue;
            }
            std::string error;
            auto bound = method->bind(instance, args, error);
            // Bad arguments end the search; it does not go on to a method of the same name further
            // up.
            if (!error.empty()) {
                return error;
            }
            // `bound` holds a raw pointer to the component, so this weak ref is checked at each
            // call: once the component is destroyed, the event does nothing.
            Ref<Component> alive(component.get());
            out = [alive, bound] {
                if (alive) {
                    bound();
                }
            };
            return {};
        }
    }
    return "no component above '" + from.Path() + "' has the method '" + std::string(text) + "'";
}

} // namespace zorvan
