#pragma once

#include "engine/scene/BuildContext.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace zorvan {

class Component;
class Object;
class World;
class TypeRegistry;
struct TypeInfo;

/// The name of another template, checked when the field is read.
struct TemplateRef {
    std::string name;
    bool Empty() const { return name.empty(); }
};

/// Templates and styles read from XML, instantiated into objects with their components.
///
///   <Template name="StartButton">
///     <Object name="Button">
///       <Transform position="0,-200,0"/>
///       <Button style="MainAction" onClick="TitleScreen.OnClickStart"/>
///       <Object name="Label"><Label text="はじめる"/></Object>
///       <Include template="Badge" name="NewMark"><Override path="Icon"><Image color="#FFAF3C"/></Override></Include>
///     </Object>
///   </Template>
///   <Style name="MainAction" base="Action"><Button seId="0"/></Style>
///
/// Inside an `Object`, `Object` and `Include` make children, `Transform` places it, and any other element is a
/// component named by its type. A component's `style` attribute applies that style's attributes for its type first.
/// An `Override` adds or changes components of the object at its `path` in the included template, and its `active`
/// attribute switches that object on or off.
/// An Override of an included template's root that names a type derived from one of the root's components builds
/// that component as the derived type, with both sets of fields; a template may consist of such an Include alone,
/// so that a screen's variant reuses the screen's template.
class TemplateLibrary {
public:
    explicit TemplateLibrary(TypeRegistry& registry);

    /// Reads the templates and styles of one XML text; `source` names it in errors. Returns false (with the reason
    /// in `Diagnostics()`) when the text is not well-formed or a name is repeated.
    bool AddText(const std::string& text, const std::string& source);
    bool AddFile(const std::string& path);

    bool Has(const std::string& name) const { return templates.count(name) != 0; }
    std::vector<std::string> Names() const;

    /// Builds the template under `parent` (a root of the active scene when null). Components wake once the whole
    /// tree is built and bound. On any error the partial tree is destroyed, every error is logged with its file
    /// and line, and the result is null.
    Object* Instantiate(World& world, const std::string& name, Object* parent = nullptr);

    /// Instantiates without logging, and returns what was wrong; used by the content build.
    std::vector<Diagnostic> Check(World& world, const std::string& name);

    /// Services that field readers need (sprite and font sources), handed to every build.
    template <typename T>
    void Provide(T* service) {
        services[std::type_index(typeid(T))] = service;
    }

    const std::vector<Diagnostic>& Diagnostics() const { return loadDiagnostics; }

private:
    struct Source {
        /// Keeps the parsed file alive for `node`.
        std::shared_ptr<const XmlText> text;
        std::string file;
        pugi::xml_node node;
    };

    Object* Build(World& world, const std::string& name, Object* parent, BuildContext& context, int depth);
    void BuildObject(World& world, const pugi::xml_node& node, Object& object, BuildContext& context, int depth,
                     const std::vector<const TypeInfo*>& retype = {});
    void ApplyTransform(const pugi::xml_node& node, Object& object, BuildContext& context);
    /// Builds the template an `Include` names under `parent`, with its name, transform and overrides.
    Object* BuildInclude(World& world, const pugi::xml_node& node, Object* parent, BuildContext& context, int depth);
    /// Adds the component that `node` describes, or changes the one of its type that `object` has: an `Override`
    /// changes it, while an object's own elements each make their own, so that one object may hold two of a kind.
    /// `madeHere` lists the components the object's earlier elements made (none for an `Override`).
    Component* AddComponentFrom(const pugi::xml_node& node, Object& object, BuildContext& context,
                                const std::vector<const TypeInfo*>& retype = {},
                                const std::vector<Component*>* madeHere = nullptr);
    void ApplyStyle(const std::string& styleName, const std::string& typeName, void* instance,
                    const struct TypeInfo& type, BuildContext& context, int depth);
    Object* Run(World& world, const std::string& name, Object* parent, std::vector<Diagnostic>& diagnostics);

    TypeRegistry& registry;
    std::map<std::string, Source> templates;
    std::map<std::string, Source> styles;
    std::vector<Diagnostic> loadDiagnostics;
    std::map<std::type_index, void*> services;
    /// The templates whose build is under way, outermost first.
    std::vector<std::string> building;
    /// The component types that an Include's Override of its root names: the included root builds a component
    /// of a base of one of them as that derived type, so that a variant of a screen can reuse its whole template.
    std::vector<const TypeInfo*> retypeRoot;
};

} // namespace zorvan
