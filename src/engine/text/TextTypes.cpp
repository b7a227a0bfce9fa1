/*
 * Adds the text components to a registry after the canvas ones; looking Label and Typewriter up
 * first keeps a second call from registering them twice.
 */
#include "engine/text/TextTypes.h"

#include "engine/canvas/CanvasTypes.h"
#include "engine/text/Label.h"
#include "engine/text/Typewriter.h"

namespace zorvan {

void RegisterTextTypes(TypeRegistry& registry) {
    RegisterCanvasTypes(registry);
    if (!registry.Find<Label>()) {
        registry.Register<Label>("Label");
    }
    if (!registry.Find<Typewriter>()) {
        registry.Register<Typewriter>("Typewriter");
    }
}

} // namespace zorvan
