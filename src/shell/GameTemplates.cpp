/*
 * Builds objects from templates and makes scenes loadable by name. Instantiate uses the library
 * installed with Set, while RegisterScenes uses the one passed to it and gives the world a builder
 * for each name from SceneNames that has a template. Neither library is owned.
 */
#include "shell/GameTemplates.h"

#include "core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "framework/ScreenDefine.h"

#include <algorithm>

namespace zorvan {
namespace {

TemplateLibrary*& Installed() {
    static TemplateLibrary* library = nullptr;
    return library;
}

} // namespace

void GameTemplates::Set(TemplateLibrary* library) {
    Installed() = library;
}

TemplateLibrary* GameTemplates::Library() {
    return Installed();
}

Object* GameTemplates::Instantiate(std::string_view owner, const std::string& name, Object& parent) {
    TemplateLibrary* library = Installed();
    if (!library) {
        Log::Error("[{}] no template library to build '{}' from", owner, name);
        return nullptr;
    }
    Object* built = library->Instantiate(parent.GetWorld(), name, &parent);
    if (!built) {
        Log::Error("[{}] the template '{}' could not be built", owner, name);
    }
    return built;
}

std::vector<std::string> GameTemplates::SceneNames() {
    // The application's own scenes, the battle that the development start opens on its own, then the content's.
    std::vector<std::string> names{"_boot", "_splash", "_game", "_blank", "_battle"};
    for (const std::string& scene : ScreenDefine::SceneName()) {
        // Checks against everything gathered so far, so a table entry "_blank", or a name listed
        // twice, appears once.
        if (std::find(names.begin(), names.end(), scene) == names.end()) {
            names.push_back(scene);
        }
    }
    return names;
}

void GameTemplates::RegisterScenes(World& world, TemplateLibrary& library) {
    for (const std::string& scene : SceneNames()) {
        // A scene without a template stays unregistered here; BlankScene refuses a scene name the
        // world does not have.
        if (!library.Has(scene)) {
            continue;
        }
        TemplateLibrary* source = &library;
        // The builder runs when the scene is loaded, so the library has to outlive the
        // registration. The name is captured by value because the list it comes from is gone by
        // then.
        world.RegisterScene(scene, [source, scene](World& target, Scene&) {
            if (!source->Instantiate(target, scene)) {
                Log::Error("[Scene] the scene '{}' could not be built from its template", scene);
            }
        });
    }
}

} // namespace zorvan
