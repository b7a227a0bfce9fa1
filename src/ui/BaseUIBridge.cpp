/*
 * Keeps the one installed layer as a plain pointer, null until set, without owning it.
 */
#include "ui/BaseUIBridge.h"

namespace zorvan {
namespace {

BaseUIBridge*& Installed() {
    static BaseUIBridge* layer = nullptr;
    return layer;
}

} // namespace

BaseUIBridge* BaseUIBridge::Current() {
    return Installed();
}

void BaseUIBridge::Set(BaseUIBridge* layer) {
    Installed() = layer;
}

} // namespace zorvan
