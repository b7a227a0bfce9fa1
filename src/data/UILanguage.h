#pragma once

#include "data/TextId.h"
#include "engine/scene/Reflection.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvan {

/// One entry of the text asset.
struct UILanguageItem {
    std::string key;
    std::string value;
    static void Reflect(TypeBuilder<UILanguageItem>& type);
};

/// The text asset "UILanguageJP" as the asset loader reads it.
struct UILanguageContainer : CloneableData<UILanguageContainer> {
    std::vector<UILanguageItem> data;
    static void Reflect(TypeBuilder<UILanguageContainer>& type);
};

/// The process-wide UI text table: text key (such as "common0001") to display text. It starts with the built-in
/// Japanese texts, so that the title screen and its popups have texts before anything is downloaded, and is
/// replaced by the downloaded asset at the start of a game.
class UILanguage {
public:
    static std::unordered_map<std::string, std::string>& StaticText();

    /// Empties the table and fills it from `asset` in order; of two items with the same key the later wins.
    static void LoadUILanguage(const UILanguageContainer& asset);

    /// The key of `id`: its member name, or its decimal value when it names no member.
    static std::string Key(TextId id);

    /// The member named exactly `name`, or the member of that value when `name` is a decimal number; the first
    /// member (`common0001`) when neither fits.
    static TextId ParseTextId(std::string_view name);
};

namespace ZorvanUtility {

/// The text of `id`. A key missing from the table gives the empty text in a production build and the key itself
/// in any other, so that missing texts show during development.
std::string GetUILanuage(TextId id);

} // namespace ZorvanUtility

} // namespace zorvan
