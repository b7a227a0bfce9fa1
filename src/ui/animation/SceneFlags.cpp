/*
 * Holds one installed callback and asks it anew at each request, so the answer follows the scene
 * manager's presence.
 */
#include "ui/animation/SceneFlags.h"

namespace zorvan {
namespace {

SceneFlags::Source& Installed() {
    static SceneFlags::Source source;
    return source;
}

} // namespace

void SceneFlags::SetSource(Source source) {
    Installed() = std::move(source);
}

SceneFlags* SceneFlags::Current() {
    const Source& source = Installed();
    // Calling an empty `std::function` would throw.
    return source ? source() : nullptr;
}

} // namespace zorvan
