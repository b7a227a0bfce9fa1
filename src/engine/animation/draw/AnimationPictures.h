#pragma once

#include "engine/render/SpriteAsset.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace zorvan {

/// Where the skeleton and layered model renderers find the pictures that their parts name ("ship/1/ossaunits_1/body").
/// The asset layer names its sprite source once; a renderer may be handed a source of its own instead.
class AnimationPictures {
public:
    static void SetSource(SpriteSource* source);
    /// Null until a source was set.
    static SpriteSource* Source();
};

/// The pictures one renderer has looked up, so that each frame asks the source only for names it has not seen. A
/// name the source does not know is logged once and then drawn as nothing.
class PictureCache {
public:
    /// `owner` names the renderer in the log.
    const SpriteAsset* Find(SpriteSource* source, const std::string& name, const std::string& owner);
    void Clear() { known.clear(); }

private:
    SpriteSource* from = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const SpriteAsset>> known;
};

} // namespace zorvan
