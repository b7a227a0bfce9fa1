#pragma once

#include <memory>
#include <string>

namespace zorvan {

class Texture;
struct SpriteAsset;

/// The small soft pictures that particles, wakes and marks are drawn with, made once at run time: "glow" (a round
/// soft light), "smoke" (a cloudy puff), "ring" (a thin circle), "spark" (a streak), "foam" (a soft band), "tile" (a
/// rounded square), "tileLit" (the same, fuller and marked inside), "disc" and "reticle".
class ViewTextures {
public:
    /// Null for an unknown name or when nothing draws.
    static std::shared_ptr<Texture> Get(const std::string& name);
    /// The same as a picture one unit across.
    static std::shared_ptr<const SpriteAsset> Sprite(const std::string& name);
    /// The HUD's plates, sliced to any size, one canvas unit a pixel: "plate" (a glass panel with one cut corner
    /// and a bright edge), "plateMain" (the main action), "plateLight" (for tinting), "bar" (a rounded bar, white for
    /// tinting), "circle".
    static std::shared_ptr<const SpriteAsset> UiSprite(const std::string& name);
};

} // namespace zorvan
