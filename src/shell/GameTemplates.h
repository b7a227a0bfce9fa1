#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class Object;
class TemplateLibrary;
class World;

/// The one template library of the client: scenes, managers and screens are built from it, and the templates of
/// loaded packages join it.
class GameTemplates {
public:
    static void Set(TemplateLibrary* library);
    /// Null until the program has set one.
    static TemplateLibrary* Library();

    /// Builds the template `name` under `parent`. Null when there is no library or the template fails to build;
    /// both are logged with the name of the one who asked (`owner`).
    static Object* Instantiate(std::string_view owner, const std::string& name, Object& parent);

    /// The scenes the client knows by name: the boot, splash, game and blank scenes and the content scenes of the
    /// screen table, each once.
    static std::vector<std::string> SceneNames();
    /// Registers with `world` every scene of `SceneNames` whose template `library` holds. Loading such a scene
    /// builds its template as the scene's one root; a scene whose template fails is left empty.
    static void RegisterScenes(World& world, TemplateLibrary& library);
};

} // namespace zorvan
