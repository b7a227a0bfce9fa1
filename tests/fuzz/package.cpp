// Packages are downloaded archives: every entry of one that opens is read.

#include "platform/Package.h"

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto package = zorvan::Package::FromBytes(bytes, "fuzz.package", error)) {
        for (const std::string& name : package->Names()) {
            package->Read(name, error);
        }
    }
    return 0;
}
