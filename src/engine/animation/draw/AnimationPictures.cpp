/*
 * Holds one shared, unowned picture source and caches lookups by name for as long as the source
 * stays the same.
 */
#include "engine/animation/draw/AnimationPictures.h"

#include "core/Log.h"

namespace zorvan {

namespace {

SpriteSource* shared = nullptr;

} // namespace

void AnimationPictures::SetSource(SpriteSource* source) {
    shared = source;
}

SpriteSource* AnimationPictures::Source() {
    return shared;
}

const SpriteAsset* PictureCache::Find(SpriteSource* source, const std::string& name, const std::string& owner) {
    if (source != from) {
        known.clear();
        from = source;
    }
    auto found = known.find(name);
    if (found == known.end()) {
        std::shared_ptr<const SpriteAsset> sprite = source ? source->FindSprite(name) : nullptr;
        if (!sprite) {
            Log::Warning("[Animation] {}: no picture '{}'", owner, name);
        }
        // Misses are stored as null too, so a missing picture is searched for and warned about
        // once per source, not on every call.
        found = known.emplace(name, std::move(sprite)).first;
    }
    return found->second.get();
}

} // namespace zorvan
