#pragma once

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "engine/scene/DataAsset.h"
#include "framework/TypeName.h"

#include <filesystem>
#include <memory>

namespace zorvan {

/// The folder of the application's built-in resources, where settings assets are looked up.
struct CustomSettingsFolder {
    static std::filesystem::path& Path() {
        static std::filesystem::path folder = "Resources";
        return folder;
    }
};

/// A settings asset of class T: the data asset named after the class among the built-in resources, read on first use
/// and kept, or a new empty instance when there is none.
template <typename T>
class CustomSettings : public DataObject {
public:
    static std::shared_ptr<T> Load() {
        if (!Instance) {
            Instance = Read();
        }
        return Instance;
    }

    static inline std::shared_ptr<T> Instance;

private:
    static std::shared_ptr<T> Read() {
        std::filesystem::path file = CustomSettingsFolder::Path() / (TypeNameOf<T>() + ".xml");
        std::error_code error;
        std::optional<std::string> text = ReadFile(file, error);
        if (!text) {
            return std::make_shared<T>();
        }
        std::vector<Diagnostic> diagnostics;
        std::shared_ptr<T> read = ReadDataAssetAs<T>(*text, file.string(), diagnostics);
        for (const Diagnostic& diagnostic : diagnostics) {
            Log::Error("{}:{}: {}", diagnostic.file, diagnostic.line, diagnostic.message);
        }
        return read ? read : std::make_shared<T>();
    }
};

} // namespace zorvan
