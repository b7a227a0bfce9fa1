#include "engine/input/InputTypes.h"

#include "engine/input/DragGesture.h"
#include "engine/input/InputCaret.h"
#include "engine/input/InputField.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/text/TextTypes.h"

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterInputTypes(TypeRegistry& registry) {
    RegisterTextTypes(registry);
    Add<InputField>(registry, "InputField");
    Add<InputCaret>(registry, "InputCaret");
    Add<LongPressGesture>(registry, "LongPressGesture");
    Add<TapGesture>(registry, "TapGesture");
    Add<DragGesture>(registry, "DragGesture");
}

} // namespace zorvan
