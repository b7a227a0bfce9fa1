// The manifest comes down from the content node; its text must never crash the loader.

#include "engine/assets/ParcelManifest.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<zorvan::Diagnostic> diagnostics;
    if (auto manifest = zorvan::ParcelManifest::Read(text, "fuzz.manifest", diagnostics)) {
        for (const std::string& name : manifest->Names()) {
            manifest->HashOf(name);
        }
        manifest->Write();
    }
    return 0;
}
