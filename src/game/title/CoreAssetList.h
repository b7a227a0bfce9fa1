#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// The names of the packages that the start-up downloads check, group by group. Names may repeat and may name
/// packages the manifest lacks; the loader drops both when it builds a batch.
class CoreAssetList {
public:
    /// Every manifest package outside "videos/", "ship/" and "shared/"; the battle skeleton and cut-in of each
    /// enemy's ship; the packages of the first battle's ships.
    static std::vector<std::string> ResourceBundles();
    /// Every manifest package under "videos/", case ignored.
    static std::vector<std::string> VideoBundles();
    /// The packages of every owned ship.
    static std::vector<std::string> PlayerShipBundles();
    /// Icon, pictures, battle skeleton, interface skeleton, lines and, when the ship has one, its layered model.
    static std::vector<std::string> ShipBundles(int32_t id);

    /// Whether a manifest name belongs to the resource group: not under "videos/", "ship/" or "shared/", matched
    /// with case.
    static bool IsResourceName(std::string_view name);
    /// Whether a manifest name belongs to the video group.
    static bool IsVideoName(std::string_view name);
};

} // namespace zorvan
