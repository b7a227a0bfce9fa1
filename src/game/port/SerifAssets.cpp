/*
 * Loads a ship's line asset through a replaceable source, or through the asset loader when none is
 * set.
 */
#include "game/port/SerifAssets.h"

#include "core/Format.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan::SerifAssets {

namespace {

Source& Current() {
    // One source for the whole program, empty until SetSource fills it.
    static Source source;
    return source;
}

} // namespace

Observable<std::shared_ptr<ZazudavSerif>> Load(int32_t shipId) {
    if (Current()) {
        return Current()(shipId);
    }
    return J::AssetLoader::Load<ZazudavSerif>(Format(GameDefine::ZAZUDAV_SERIF_PATH, shipId));
}

void SetSource(Source source) {
    Current() = std::move(source);
}

} // namespace zorvan::SerifAssets
