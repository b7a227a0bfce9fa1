#pragma once

#include "core/CompositeDisposable.h"
#include "framework/loader/Downloader.h"
#include "framework/loader/TaskQueue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan::J {

/// A list of downloaders with their counts and byte totals, run as task queues: first the headers, to learn the
/// sizes and skip what is current, then the bodies, weighted by size.
class BatchDownloader {
public:
    BatchDownloader() = default;
    BatchDownloader(const BatchDownloader&) = delete;
    BatchDownloader& operator=(const BatchDownloader&) = delete;

    /// A null downloader is ignored.
    void Add(std::shared_ptr<Downloader> downloader);
    int Count() const { return static_cast<int>(list.size()); }
    const std::vector<std::shared_ptr<Downloader>>& List() const { return list; }

    int FetchedCount = 0;
    std::uint64_t FetchedSize = 0;
    int PendingCount = 0;
    std::uint64_t PendingSize = 0;

    /// One task per downloader whose header is not known yet, weight 1 each.
    TaskQueue FetchHeadTask() const;
    /// One task per downloader not yet downloaded, weighted by its size (at least 1), or by the average fetched
    /// size when its size is unknown.
    TaskQueue DownloadTask() const;

private:
    void OnHeadFetched(Downloader& downloader);
    void OnDownloaded(Downloader& downloader);

    std::vector<std::shared_ptr<Downloader>> list;
    CompositeDisposable events;
};

} // namespace zorvan::J
