/*
 * Keeps one process-wide pointer without owning it, so the object has to stay alive while it is
 * set here.
 */
#include "shell/DevicePreferences.h"

namespace zorvan {
namespace {

Preferences*& Stored() {
    static Preferences* preferences = nullptr;
    return preferences;
}

} // namespace

void DevicePreferences::Set(Preferences* preferences) {
    Stored() = preferences;
}

Preferences* DevicePreferences::Get() {
    return Stored();
}

} // namespace zorvan
