#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace zorvan {

/// A development tool: collects the distinct characters of a main text and of an extra text, in the order in
/// which each first appears, and writes them to "Output.txt" in the persistent data folder, as the character set
/// that the game's fonts must hold.
class BuildFontSource : public Component {
public:
    std::shared_ptr<const TextAsset> source;
    std::shared_ptr<const TextAsset> append;
    /// Where "Output.txt" goes; the persistent data folder unless set.
    std::filesystem::path outputFolder;

    /// Starts from an empty set, then `Load`.
    void Build();
    void Load();

    const std::u32string& Characters() const { return ordered; }

    static void Reflect(TypeBuilder<BuildFontSource>& type) {
        type.Method("Build", &BuildFontSource::Build).Method("Load", &BuildFontSource::Load);
    }

private:
    void Read(const std::shared_ptr<const TextAsset>& text);

    std::set<char32_t> dict;
    std::u32string ordered;
};

} // namespace zorvan
