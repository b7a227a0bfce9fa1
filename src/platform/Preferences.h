#pragma once

#include "platform/PlatformFolders.h"
#include "platform/PreferenceStore.h"

namespace zorvan {

/// The device's two preference stores: the plain one for settings, sort orders and progress markers, and the
/// protected one for the account.
struct Preferences {
    PreferenceStore plain;
    PreferenceStore secure;

    /// The plain store in the config folder, the protected one and its install key in the data folder.
    static Preferences Open(const PlatformFolders& folders);
};

} // namespace zorvan
