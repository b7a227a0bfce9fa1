#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// Loaded animation assets of one kind (skeletons, layered models, animator graphs, clips) by name, so that
/// templates can name them. Names compare without regard to case, as asset names do.
template <typename T>
class AssetShelf {
public:
    static AssetShelf& Instance() {
        static AssetShelf shelf;
        return shelf;
    }

    void Add(std::string_view name, std::shared_ptr<const T> asset) { assets[Key(name)] = std::move(asset); }
    void Remove(std::string_view name) { assets.erase(Key(name)); }
    void Clear() { assets.clear(); }
    std::shared_ptr<const T> Find(std::string_view name) const {
        auto it = assets.find(Key(name));
        return it == assets.end() ? nullptr : it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, asset] : assets) {
            names.push_back(name);
        }
        return names;
    }

private:
    static std::string Key(std::string_view name) {
        std::string key(name);
        for (char& c : key) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return key;
    }

    std::map<std::string, std::shared_ptr<const T>> assets;
};

} // namespace zorvan
