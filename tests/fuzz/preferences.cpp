// The preference files lie on the device, where anything may have written them.

#include "platform/PreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
    static fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "zorvan-fuzz-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

void Write(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Touch(zorvan::PreferenceStore& store) {
    store.GetString("name", "");
    store.GetInt("level", 0);
    store.GetBool("flag", false);
    store.SetString("name", "value");
    store.Save();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file that cannot be read is set aside under a new name: start each input from an empty folder.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), ignored)) {
        fs::remove(entry.path(), ignored);
    }
    fs::path plain = Folder() / "plain.xml";
    fs::path sealed = Folder() / "sealed.dat";
    fs::path key = Folder() / "sealed.key";
    Write(plain, data, size);
    Write(sealed, data, size);
    auto open = zorvan::PreferenceStore::OpenPlain(plain);
    Touch(open);
    auto guarded = zorvan::PreferenceStore::OpenProtected(sealed, key);
    Touch(guarded);
    return 0;
}
