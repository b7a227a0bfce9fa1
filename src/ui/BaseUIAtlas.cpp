/*
 * Loads three atlas packages one after another and sorts their sprites into the layer's tables
 * purely by sprite name. A coroutine awaits each package and hands its sprites to a filing method,
 * which derives the table key from the name: a ship type or a rarity number. The getters only read
 * those tables, so they give null for a key without a sprite, including while a table has been
 * cleared and its package is still loading.
 */
#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "framework/loader/AssetLoader.h"
#include "ui/BaseUI.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace zorvan {
namespace {

// A name that matches no member gives the same result as "None", so the caller cannot tell the two
// apart.
ShipType ShipTypeNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ShipType>, 7> members{{
        {"None", ShipType::None},
        {"DD", ShipType::DD},
        {"CL", ShipType::CL},
        {"CA", ShipType::CA},
        {"BC", ShipType::BC},
        {"BB", ShipType::BB},
        {"CV", ShipType::CV},
    }};
    // Package entries are stored lower-cased, so "dd" is the destroyer's icon too.
    auto same = [](std::string_view a, std::string_view b) {
        // The size test has to come first, because this form of `std::equal` reads as many
        // characters of `b` as `a` has. The casts keep negative `char` values away from
        // `std::tolower`, which is undefined for them.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [member, type] : members) {
        if (same(member, name)) {
            return type;
        }
    }
    return ShipType::None;
}

// The order carries meaning: a colour's index plus one is its table key, so white is 1 and gold is
// 5.
constexpr std::array<std::string_view, 5> RarityColours{"white", "green", "blue", "purple", "gold"};

/// The sprite's name without the package part that the catalog may give it.
std::string_view ShortName(const std::string& name) {
    // "a/b/dd" gives "dd", and a name without a slash comes back whole. The result points into
    // `name` and must not outlive it.
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}

template <typename Map>
std::shared_ptr<const SpriteAsset> Lookup(const Map& table, typename Map::key_type key) {
    auto found = table.find(key);
    return found != table.end() ? found->second : nullptr;
}

/// Every sprite of one atlas package, in the package's order.
Task<std::vector<std::shared_ptr<const SpriteAsset>>> LoadSprites(std::string package) {
    // Shared with the callback below, which fills it as sprites arrive; the awaited value itself
    // is ignored, and null sprites are left out.
    auto sprites = std::make_shared<std::vector<std::shared_ptr<const SpriteAsset>>>();
    co_await J::AssetLoader::LoadMulti<SpriteAsset>(package)
        .Do([sprites](const std::shared_ptr<SpriteAsset>& sprite) {
            if (sprite) {
                sprites->push_back(sprite);
            }
        })
        .LastOrNone();
    co_return *sprites;
}

} // namespace

void BaseUI::FileShipTypeIcons(std::map<ShipType, std::shared_ptr<const SpriteAsset>>& table,
                               const std::vector<std::shared_ptr<const SpriteAsset>>& sprites) {
    for (const auto& sprite : sprites) {
        // When two names lead to the same type, the later sprite replaces the earlier one.
        table[ShipTypeNamed(ShortName(sprite->name))] = sprite;
    }
}

void BaseUI::FileItemFrames(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites) {
    const std::array<std::pair<std::string_view, std::map<int, std::shared_ptr<const SpriteAsset>>*>, 3> tables{{
        {"item_frame_", &itemRarityFrame},
        {"item_background_", &itemRarityBackground},
        {"ship_plate_frame_", &shipPlateRarityFrame},
    }};
    for (const auto& sprite : sprites) {
        std::string_view name = ShortName(sprite->name);
        if (name.empty()) {
            continue;
        }
        for (const auto& [prefix, table] : tables) {
            if (!name.starts_with(prefix)) {
                continue;
            }
            // "item_frame_blue" leaves "blue" after the prefix, index 2, so the sprite goes to key
            // 3 of `itemRarityFrame`. A remainder that is not exactly one of the colours files
            // nothing.
            for (size_t rarity = 0; rarity < RarityColours.size(); ++rarity) {
                if (name.substr(prefix.size()) == RarityColours[rarity]) {
                    (*table)[static_cast<int>(rarity) + 1] = sprite;
                }
            }
        }
    }
}

Task<void> BaseUI::LoadAtlas() {
    return LoadAtlasOf(Ref<BaseUI>(this));
}

// Static with a `Ref` parameter because the layer may be destroyed while a package loads: `self`
// is tested again after every wait, before any member is touched.
Task<void> BaseUI::LoadAtlasOf(Ref<BaseUI> self) {
    // Turns a failed package into an empty list, so the packages after it still load.
    auto step = [](const char* package) -> Task<std::vector<std::shared_ptr<const SpriteAsset>>> {
        try {
            co_return co_await LoadSprites(package);
        } catch (...) {
            Log::Error("[BaseUI] the sprites of {} cannot be loaded: {}", package,
                       ExceptionMessage(std::current_exception()));
        }
        co_return std::vector<std::shared_ptr<const SpriteAsset>>{};
    };
    if (self) {
        self->shipTypeIcon.clear();
    }
    std::vector<std::shared_ptr<const SpriteAsset>> icons = co_await step("UI/ShipTypeIcon");
    if (!self) {
        co_return;
    }
    self->FileShipTypeIcons(self->shipTypeIcon, icons);
    self->shipTypeIconUI.clear();
    std::vector<std::shared_ptr<const SpriteAsset>> iconsUI = co_await step("UI/ShipTypeIconUI");
    if (!self) {
        co_return;
    }
    self->FileShipTypeIcons(self->shipTypeIconUI, iconsUI);
    self->itemRarityFrame.clear();
    self->itemRarityBackground.clear();
    self->shipPlateRarityFrame.clear();
    std::vector<std::shared_ptr<const SpriteAsset>> frames = co_await step("UI/ItemFrames");
    if (!self) {
        co_return;
    }
    self->FileItemFrames(frames);
    // Set even when packages failed, so true means that loading has ended, not that every table
    // has entries.
    self->_isAtlasLoaded = true;
}

std::shared_ptr<const SpriteAsset> BaseUI::GetRarityBackground(int rarity) const {
    return Lookup(itemRarityBackground, rarity);
}

std::shared_ptr<const SpriteAsset> BaseUI::GetRarityFrame(int rarity) const {
    return Lookup(itemRarityFrame, rarity);
}

std::shared_ptr<const SpriteAsset> BaseUI::GetShipRarityFrame(int rarity) const {
    return Lookup(shipPlateRarityFrame, rarity);
}

std::shared_ptr<const SpriteAsset> BaseUI::GetShipTypeIcon(ShipType type) const {
    return Lookup(shipTypeIcon, type);
}

std::shared_ptr<const SpriteAsset> BaseUI::GetShipTypeIconUI(ShipType type) const {
    return Lookup(shipTypeIconUI, type);
}

} // namespace zorvan
