#pragma once

#include "core/Observable.h"
#include "data/state/port/ZazudavSerif.h"

#include <functional>
#include <memory>

namespace zorvan {

/// Where the secretary and the show girl get a ship's line asset ("Ship/{0}/ZazudavSerif_{0}"): the asset loader,
/// unless a test puts a source of its own in.
namespace SerifAssets {

using Source = std::function<Observable<std::shared_ptr<ZazudavSerif>>(int32_t shipId)>;

Observable<std::shared_ptr<ZazudavSerif>> Load(int32_t shipId);
/// An empty source restores the asset loader.
void SetSource(Source source);

} // namespace SerifAssets
} // namespace zorvan
