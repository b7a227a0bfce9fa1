#include "platform/Preferences.h"

namespace zorvan {

Preferences Preferences::Open(const PlatformFolders& folders) {
    return {PreferenceStore::OpenPlain(folders.config / "preferences.json"),
            PreferenceStore::OpenProtected(folders.data / "account.sealed", folders.data / "install.key")};
}

} // namespace zorvan
