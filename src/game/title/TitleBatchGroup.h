#pragma once

#include "framework/loader/BatchDownloader.h"
#include "framework/loader/Progress.h"
#include "game/title/TitleScreen.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

/// The four download batches of the start-up road, each absent when its group was not collected. The sizes are
/// learned with one HEAD request per file; the downloads then run batch after batch.
class TitleScreen::BatchGroup {
public:
    using Batch = std::shared_ptr<J::BatchDownloader>;
    using IgnoreHook = std::function<void(std::exception_ptr)>;

    Batch Resource;
    Batch Ship;
    Batch Video;
    Batch Audio;

    /// The batches that exist, in the order Resource, Ship, Video, Audio.
    std::vector<Batch> All() const;
    int32_t TotalCount() const;
    uint64_t TotalSize() const;

    /// Every HEAD request, at most 8 at a time.
    Observable<Signal> FetchHead(J::ProgressPtr progress, IgnoreHook catchIgnore = {}) const;
    /// The batches one after the other: Video, Resource, Ship, Audio, each with its share of the bytes. The video
    /// packages are stored uncompressed; the cache compresses again afterwards, whatever the outcome.
    Observable<Signal> Download(J::ProgressPtr progress, IgnoreHook catchIgnore = {}) const;

    /// A batch of the sound files to fetch.
    static Batch SoundBatch(const std::vector<SoundPersistentData::Download>& files);
};

} // namespace zorvan
