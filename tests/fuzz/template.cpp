// Templates arrive in packages: any text is read, and each template it holds is built and torn down.

#include "engine/scene/Template.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/text/TextTypes.h"

#include <string>

namespace {

zorvan::TypeRegistry& Types() {
    // The function-local static runs the registration once, on the first input; later inputs reuse
    // the same registry.
    static zorvan::TypeRegistry& registry = [&]() -> zorvan::TypeRegistry& {
        zorvan::TypeRegistry& types = zorvan::TypeRegistry::Instance();
        zorvan::RegisterCanvasTypes(types);
        zorvan::RegisterTextTypes(types);
        zorvan::RegisterInputTypes(types);
        zorvan::RegisterAnimationTypes(types);
        return types;
    }();
    return registry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Declared before the world and so destroyed after it, which keeps the templates alive for as
    // long as the objects built from them.
    zorvan::TemplateLibrary library(Types());
    // Text that is refused holds no template to build, so the input ends here before a world is
    // made.
    if (!library.AddText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.xml")) {
        return 0;
    }
    zorvan::ManualClock clock;
    zorvan::World world(clock);
    for (const std::string& name : library.Names()) {
        library.Check(world, name);
    }
    world.RunFrame();
    return 0;
}
