#pragma once

namespace zorvan {

struct Preferences;

/// The device's preference stores, which the program opens and owns; the application root hands them to the
/// persistent data when it starts up.
class DevicePreferences {
public:
    static void Set(Preferences* preferences);
    /// Null until the program has set them.
    static Preferences* Get();
};

} // namespace zorvan
