/*
 * Forwards the flag calls to the scene manager alive at that moment and keeps no copy of its own.
 */
#include "shell/SceneManagerFlags.h"

#include "shell/SceneManager.h"

namespace zorvan {
namespace {

SceneManager& Manager() {
    // Requires a living manager; callers get here through Live, which tests for one.
    return *SceneManager::instance();
}

} // namespace

bool SceneManagerFlags::IsAnimating() const {
    return Manager().isAnimating();
}

void SceneManagerFlags::SetAnimating(bool value) {
    Manager().isAnimating(value);
}

bool SceneManagerFlags::IsChangeScreenProcessing() const {
    return Manager().isChangeScreenProcessing;
}

std::vector<bool>& SceneManagerFlags::animationStack() {
    return Manager().animationStack;
}

SceneFlags* SceneManagerFlags::Live() {
    static SceneManagerFlags flags;
    // One object can serve successive managers because it holds no state.
    return SceneManager::instance() ? &flags : nullptr;
}

} // namespace zorvan
