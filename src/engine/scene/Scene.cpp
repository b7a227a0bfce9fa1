/*
 * Deletes its root objects when the scene goes, and finds roots by name in list order.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Object.h"

namespace zorvan {

Scene::Scene(World& world, std::string name, bool persistent)
    : world(world), name(std::move(name)), persistent(persistent) {}

Scene::~Scene() {
    for (Object* root : roots) {
        delete root;
    }
}

// Roots already being destroyed are passed over, so a live namesake behind them is found.
Object* Scene::FindRoot(const std::string& rootName) const {
    for (Object* root : roots) {
        if (root->name == rootName && !root->IsDestroying()) {
            return root;
        }
    }
    return nullptr;
}

} // namespace zorvan
