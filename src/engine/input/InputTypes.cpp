/*
 * Puts the text layer's types and then the five input components into the registry, each under the
 * string that equals its class name, so that templates can refer to them.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/DragGesture.h"
#include "engine/input/InputCaret.h"
#include "engine/input/InputField.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/text/TextTypes.h"

namespace zorvan {

void RegisterInputTypes(TypeRegistry& registry) {
    RegisterTextTypes(registry);
    registry.RegisterOnce<InputField>("InputField");
    registry.RegisterOnce<InputCaret>("InputCaret");
    registry.RegisterOnce<LongPressGesture>("LongPressGesture");
    registry.RegisterOnce<TapGesture>("TapGesture");
    registry.RegisterOnce<DragGesture>("DragGesture");
}

} // namespace zorvan
