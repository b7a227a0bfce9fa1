/*
 * Parses template and style XML into two name tables, then builds object trees from them on
 * request. Instantiate and Check both go through Run, which calls Build; Build, BuildObject and
 * BuildInclude recurse through nested objects and includes, and AddComponentFrom fills each
 * component, style attributes before the element's own. One BuildContext travels through the whole
 * build and gathers errors, so a single pass can report several. Two members carry state between
 * the calls: building is the stack of templates under way, and retypeRoot passes component types
 * from BuildInclude to the Build it starts.
 */
#include "engine/scene/Template.h"

#include "core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace zorvan {
namespace {

// Includes nest; this bound stops a template that includes itself.
constexpr int maxDepth = 32;

} // namespace

template <>
struct FieldCodec<TemplateRef> {
    // Returns the error text, empty on success. An empty name is accepted as no reference, and the
    // lookup is skipped when the context has no template library.
    static std::string Parse(std::string_view text, TemplateRef& out, BuildContext& context) {
        out.name = std::string(TrimText(text));
        if (!out.name.empty() && context.templates && !context.templates->Has(out.name)) {
            return "no template named '" + out.name + "'";
        }
        return {};
    }
};

TemplateLibrary::TemplateLibrary(TypeRegistry& registry) : registry(registry) {}

bool TemplateLibrary::AddFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        loadDiagnostics.push_back({path, 0, "cannot be read"});
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return AddText(text.str(), path);
}

// Entries are taken one by one: a bad one makes the result false, but good ones beside it stay
// registered. For a repeated name the first definition is kept. Text that does not parse adds
// nothing.
bool TemplateLibrary::AddText(const std::string& text, const std::string& source) {
    std::shared_ptr<XmlText> xml = XmlText::Parse(text, source, loadDiagnostics);
    if (!xml) {
        return false;
    }
    bool ok = true;
    auto take = [&](const pugi::xml_node& node) {
        std::string kind = node.name();
        std::string name = node.attribute("name").value();
        // Any kind but Template selects styles here; the check below rejects unknown kinds before
        // the table is used.
        auto& table = kind == "Template" ? templates : styles;
        if (kind != "Template" && kind != "Style") {
            loadDiagnostics.push_back({source, xml->LineOf(node), "expected Template or Style, not " + kind});
            ok = false;
        } else if (name.empty()) {
            loadDiagnostics.push_back({source, xml->LineOf(node), kind + " without a name"});
            ok = false;
        } else if (table.count(name)) {
            loadDiagnostics.push_back({source, xml->LineOf(node), kind + " '" + name + "' is defined twice"});
            ok = false;
        } else {
            table[name] = Source{xml, source, node};
        }
    };
    pugi::xml_node root = xml->Root();
    // A Templates root holds many entries; otherwise the root element is itself the one Template
    // or Style.
    if (std::string(root.name()) == "Templates") {
        for (pugi::xml_node node : root.children()) {
            if (node.type() == pugi::node_element) {
                take(node);
            }
        }
    } else {
        take(root);
    }
    return ok;
}

// Sorted by name, as the map keeps them; styles are not listed.
std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : templates) {
        names.push_back(name);
    }
    return names;
}

Object* TemplateLibrary::Instantiate(World& world, const std::string& name, Object* parent) {
    std::vector<Diagnostic> diagnostics;
    Object* result = Run(world, name, parent, diagnostics);
    for (const Diagnostic& diagnostic : diagnostics) {
        Log::Error("[Template] {}", diagnostic.Text());
    }
    return result;
}

// Builds a real tree in the given world. One without errors passes the end of its wake batch in
// Run before it is destroyed here; a failed one was already destroyed by Run, which then returns
// null.
std::vector<Diagnostic> TemplateLibrary::Check(World& world, const std::string& name) {
    std::vector<Diagnostic> diagnostics;
    if (Object* result = Run(world, name, nullptr, diagnostics)) {
        world.Destroy(*result);
    }
    return diagnostics;
}

// Both public entry points share this path. The order matters: build, run deferred work, test for
// errors, end the wake batch, and only then destroy a failed tree.
Object* TemplateLibrary::Run(World& world, const std::string& name, Object* parent,
                             std::vector<Diagnostic>& diagnostics) {
    auto it = templates.find(name);
    // For an unknown template there is no file, so its name stands in as the place of the error.
    BuildContext context(registry, it == templates.end() ? name : it->second.file);
    context.templates = this;
    context.ProvideAll(services);
    Object* result = nullptr;
    // Sets aside the stack of a build already under way on this library. Without this, a nested
    // Run of template A during a build of A would be refused as a self-include.
    std::vector<std::string> outerBuild = std::exchange(building, {});
    {
        World::WakeBatch batch(world);
        result = Build(world, name, parent, context, 0);
        building.clear();
        // Runs once the whole tree exists, yet before the diagnostics are tested, so an error
        // recorded by deferred work fails the build too.
        context.RunDeferred();
        if (!context.diagnostics.empty() && result) {
            // Nothing of a broken tree may wake: take it out of the batch's reach before the batch ends.
            result->SetActive(false);
        }
    }
    building = std::move(outerBuild);
    diagnostics = std::move(context.diagnostics);
    if (!diagnostics.empty()) {
        if (result) {
            world.Destroy(*result);
        }
        return nullptr;
    }
    return result;
}

// Returns null, with the reason in the context, when the name is unknown, the template includes
// itself, or it holds neither Object nor Include. After the name is pushed, all paths must reach
// the pop at the end, since building has to mirror the recursion.
Object* TemplateLibrary::Build(World& world, const std::string& name, Object* parent, BuildContext& context,
                               int depth) {
    auto it = templates.find(name);
    if (it == templates.end()) {
        context.Error("no template named '" + name + "'");
        return nullptr;
    }
    // A template met again inside itself is refused at once: with two such includes the depth bound alone would
    // still let the tree double at every level.
    if (depth > maxDepth || std::find(building.begin(), building.end(), name) != building.end()) {
        // If A includes B and B includes A, building is [A, B] when A comes up again at depth 2,
        // and it is refused there. Depth counts includes, not nested Objects; a chain without
        // repeats may use depths 0 to 32.
        context.Error("template '" + name + "' includes itself");
        return nullptr;
    }
    building.push_back(name);
    const Source& source = it->second;
    // Errors from here on refer to this template's file and lines. Leave below returns to the
    // including file, where BuildInclude goes on reading.
    auto outer = context.Enter(source.file, source.text->lineStarts);
    pugi::xml_node objectNode = source.node.child("Object");
    Object* result = nullptr;
    if (!objectNode && source.node.child("Include")) {
        // A template that is another one with changes: the included tree is its root.
        context.At(source.node.child("Include"));
        result = BuildInclude(world, source.node.child("Include"), parent, context, depth);
    } else if (!objectNode) {
        context.At(source.node);
        context.Error("template '" + name + "' has no Object");
    } else {
        // An unnamed root takes the template's name; an Include's own name attribute replaces it
        // later.
        result = &world.CreateObject(objectNode.attribute("name").as_string(name.c_str()), parent);
        // Taken into a local because a nested BuildInclude clears and refills the member while
        // this root's elements are still being read. The member is left empty, so the types apply
        // to this root alone.
        std::vector<const TypeInfo*> retype = std::exchange(retypeRoot, {});
        BuildObject(world, objectNode, *result, context, depth, retype);
    }
    context.Leave(std::move(outer));
    building.pop_back();
    return result;
}

// Sets the attributes, then handles child elements in document order. The recursive call passes no
// retype list, so only the root of an included template can have its components built as derived
// types.
void TemplateLibrary::BuildObject(World& world, const pugi::xml_node& node, Object& object, BuildContext& context,
                                  int depth, const std::vector<const TypeInfo*>& retype) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string key = attribute.name();
        context.At(node);
        if (key == "name") {
            object.name = attribute.value();
        } else if (key == "active") {
            object.SetActive(attribute.as_bool(true));
        } else if (key == "tag") {
            object.tag = attribute.value();
        } else if (key == "layer") {
            object.layer = attribute.as_int();
        } else {
            context.Error("Object has no attribute '" + key + "'");
        }
    }
    // Lets AddComponentFrom tell components claimed by this object's elements from those that came
    // along with another component. A reused component is returned and listed as well, so the
    // first element of a type may adopt an existing one while a second makes a new one.
    std::vector<Component*> madeHere;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        std::string kind = child.name();
        context.At(child);
        if (kind == "Object") {
            Object& created = world.CreateObject(child.attribute("name").as_string("Object"), &object);
            BuildObject(world, child, created, context, depth);
        } else if (kind == "Include") {
            BuildInclude(world, child, &object, context, depth);
        } else if (kind == "Transform") {
            ApplyTransform(child, object, context);
        } else if (Component* made = AddComponentFrom(child, object, context, retype, &madeHere)) {
            madeHere.push_back(made);
        }
    }
}

// Reads the overrides twice: before the build to learn which derived types the root needs, since a
// component's type is fixed at creation, and after it to apply the changes to the finished tree.
Object* TemplateLibrary::BuildInclude(World& world, const pugi::xml_node& child, Object* parent, BuildContext& context,
                                      int depth) {
    std::string included = child.attribute("template").value();
    retypeRoot.clear();
    for (pugi::xml_node part : child.children("Override")) {
        std::string path = part.attribute("path").value();
        // An empty path or "." means the included root; overrides of deeper objects have no part
        // in retyping.
        if (path != "." && !path.empty()) {
            continue;
        }
        for (pugi::xml_node change : part.children()) {
            // Unknown names are passed over silently here; the second pass reports them through
            // AddComponentFrom.
            const TypeInfo* type = change.type() == pugi::node_element ? registry.Find(change.name()) : nullptr;
            if (type && type->createComponent) {
                retypeRoot.push_back(type);
            }
        }
    }
    Object* created = Build(world, included, parent, context, depth + 1);
    if (!created) {
        return nullptr;
    }
    for (pugi::xml_attribute attribute : child.attributes()) {
        std::string key = attribute.name();
        if (key == "name") {
            created->name = attribute.value();
        } else if (key == "active") {
            created->SetActive(attribute.as_bool(true));
        } else if (key != "template") {
            context.Error("Include has no attribute '" + key + "'");
        }
    }
    // Applied in document order, so where two overrides set the same field the later one wins.
    for (pugi::xml_node part : child.children()) {
        if (part.type() != pugi::node_element) {
            continue;
        }
        context.At(part);
        if (std::string(part.name()) == "Transform") {
            ApplyTransform(part, *created, context);
            continue;
        }
        if (std::string(part.name()) != "Override") {
            context.Error(std::string("Include may hold only Override and Transform, not ") + part.name());
            continue;
        }
        Object* target = ResolveObjectPath(*created, part.attribute("path").value());
        if (!target) {
            context.Error(std::string("Override: no object at '") + part.attribute("path").value() + "'");
            continue;
        }
        for (pugi::xml_attribute attribute : part.attributes()) {
            std::string key = attribute.name();
            if (key == "active") {
                target->SetActive(attribute.as_bool(true));
            } else if (key != "path") {
                context.Error("Override has no attribute '" + key + "'");
            }
        }
        for (pugi::xml_node change : part.children()) {
            if (change.type() == pugi::node_element) {
                // Without a madeHere list, any component of the type already on the target is
                // changed, and one is added only if there is none.
                AddComponentFrom(change, *target, context);
            }
        }
    }
    return created;
}

void TemplateLibrary::ApplyTransform(const pugi::xml_node& node, Object& object, BuildContext& context) {
    // Starting from the current values keeps what the element does not mention: an Include's
    // Transform with only a position leaves the template's rotation and scale in place.
    glm::vec3 position = object.transform.LocalPosition();
    glm::vec3 rotation = object.transform.LocalEulerAngles();
    glm::vec3 scale = object.transform.LocalScale();
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string key = attribute.name();
        std::string error;
        if (key == "position") {
            error = ParseNumbers(attribute.value(), &position[0], 3);
        } else if (key == "rotation") {
            error = ParseNumbers(attribute.value(), &rotation[0], 3);
        } else if (key == "scale") {
            error = ParseNumbers(attribute.value(), &scale[0], 3);
        } else {
            error = "Transform has no attribute '" + key + "'";
        }
        if (!error.empty()) {
            context.Error(error);
        }
    }
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalEulerAngles(rotation);
    object.transform.SetLocalScale(scale);
}

// Finds or creates the component, then writes the style's fields and the element's own over them.
// Returns null, with an error recorded, when the type is unknown or would have to be created but
// cannot be.
Component* TemplateLibrary::AddComponentFrom(const pugi::xml_node& node, Object& object, BuildContext& context,
                                             const std::vector<const TypeInfo*>& retype,
                                             const std::vector<Component*>* madeHere) {
    std::string typeName = node.name();
    const TypeInfo* type = registry.Find(typeName);
    if (!type || !type->fromComponent) {
        context.Error("unknown component '" + typeName + "'");
        return nullptr;
    }
    // An existing component of the type is changed (one that an Override names, or one that another component
    // brought with it); a second element of one kind on the same object makes a second component.
    Component* component = nullptr;
    for (const auto& existing : object.Components()) {
        bool mine = madeHere && std::find(madeHere->begin(), madeHere->end(), existing.get()) != madeHere->end();
        if (!mine && type->fromComponent(*existing)) {
            component = existing.get();
            break;
        }
    }
    if (!component) {
        if (!type->createComponent) {
            context.Error("component '" + typeName + "' cannot be created from a template");
            return nullptr;
        }
        std::unique_ptr<Component> made;
        // If the root has a Base element and an Override names Derived, the Base element creates a
        // Derived and fills its Base fields. The Override later finds that same component and sets
        // the Derived fields.
        for (const TypeInfo* derived : retype) {
            if (derived == type) {
                continue;
            }
            // The conversion test needs an instance, so one is created unattached; if it does not
            // match, it is dropped at the end of this pass.
            std::unique_ptr<Component> probe = derived->createComponent();
            if (type->fromComponent(*probe)) {
                made = std::move(probe);
                break;
            }
        }
        component = &object.AddComponent(made ? std::move(made) : type->createComponent());
    }
    // Must come from this type's own conversion: the fields are reached through a void pointer,
    // which carries no type to adjust by.
    void* instance = type->fromComponent(*component);
    Object* outer = context.object;
    context.object = &object;
    if (std::string style = node.attribute("style").value(); !style.empty()) {
        ApplyStyle(style, typeName, instance, *type, context, 0);
    }
    ReadFields(*type, instance, node, context, "style");
    context.object = outer;
    return component;
}

// Writes the base chain first, so a style's own attributes win over those of its base.
void TemplateLibrary::ApplyStyle(const std::string& styleName, const std::string& typeName, void* instance,
                                 const TypeInfo& type, BuildContext& context, int depth) {
    auto it = styles.find(styleName);
    if (it == styles.end()) {
        context.Error("no style named '" + styleName + "'");
        return;
    }
    // A style has a single base, so a loop costs one call per level and this bound alone is enough
    // to end it.
    if (depth > maxDepth) {
        context.Error("style '" + styleName + "' is based on itself");
        return;
    }
    const pugi::xml_node& style = it->second.node;
    // Done before the lookup below, so a style with no entry for this type still passes on what
    // its base says.
    if (std::string base = style.attribute("base").value(); !base.empty()) {
        ApplyStyle(base, typeName, instance, type, context, depth + 1);
    }
    // Looked up by the element's name, so a component built as a derived type still gets the style
    // of the type written in the template.
    pugi::xml_node part = style.child(typeName.c_str());
    if (!part) {
        return; // a style may describe other component types only
    }
    auto outer = context.Enter(it->second.file, it->second.text->lineStarts);
    ReadFields(type, instance, part, context);
    context.Leave(std::move(outer));
}

} // namespace zorvan
