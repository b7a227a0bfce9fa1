/*
 * Resolves text ids to display texts in two steps: `Key` turns the id into a key by its position
 * in `BuiltInTexts`, then the key is looked up in the shared table. Loading an asset replaces only
 * the table; keys and name parsing keep using the built-in list. Nothing here locks the table, so
 * loading must not overlap with lookups on another thread.
 */
#include "data/UILanguage.h"

#include "data/UILanguageTexts.h"
#include "framework/GameDefine.h"

#include <charconv>

namespace zorvan {

std::unordered_map<std::string, std::string>& UILanguage::StaticText() {
    static std::unordered_map<std::string, std::string> table = [] {
        std::unordered_map<std::string, std::string> texts;
        for (const BuiltInText& entry : BuiltInTexts()) {
            texts.emplace(entry.key, entry.text);
        }
        return texts;
    }();
    return table;
}

void UILanguageItem::Reflect(TypeBuilder<UILanguageItem>& type) {
    type.Field("key", &UILanguageItem::key).Field("value", &UILanguageItem::value);
}

void UILanguageContainer::Reflect(TypeBuilder<UILanguageContainer>& type) {
    type.Field("data", &UILanguageContainer::data);
}

void UILanguage::LoadUILanguage(const UILanguageContainer& asset) {
    auto& table = StaticText();
    // The built-in texts go too: a key that the asset lacks has no text afterwards.
    table.clear();
    for (const UILanguageItem& item : asset.data) {
        table[item.key] = item.value;
    }
}

std::string UILanguage::Key(TextId id) {
    auto value = static_cast<int32_t>(id);
    if (value >= 0 && value < TextIdCount) {
        return std::string(BuiltInTexts()[static_cast<size_t>(value)].key);
    }
    return std::to_string(value);
}

TextId UILanguage::ParseTextId(std::string_view name) {
    // The map holds views of the built-in keys, not copies, so it relies on their storage staying
    // in place.
    static const std::unordered_map<std::string_view, TextId> byName = [] {
        std::unordered_map<std::string_view, TextId> names;
        const auto& texts = BuiltInTexts();
        for (size_t i = 0; i < texts.size(); ++i) {
            names.emplace(texts[i].key, static_cast<TextId>(i));
        }
        return names;
    }();
    if (auto found = byName.find(name); found != byName.end()) {
        return found->second;
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // Checking `end` rejects "12abc", where parsing stops after "12". A number outside the members
    // is kept as it is, and `Key` turns it back into digits.
    if (error == std::errc() && end == name.data() + name.size() && !name.empty()) {
        return static_cast<TextId>(value);
    }
    return TextId::common0001;
}

std::string ZorvanUtility::GetUILanuage(TextId id) {
    std::string key = UILanguage::Key(id);
    const auto& table = UILanguage::StaticText();
    if (auto found = table.find(key); found != table.end()) {
        return found->second;
    }
    return GameDefine::IsProduction() ? std::string() : key;
}

} // namespace zorvan
