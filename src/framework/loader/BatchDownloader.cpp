/*
 * Event handlers keep the counts and byte totals current, while two builders turn the list into
 * task queues. The header queue has to finish before the body queue is built, because it supplies
 * the sizes used as weights and marks items answered with 304 as downloaded, which the body queue
 * then leaves out.
 */
#include "framework/loader/BatchDownloader.h"

namespace zorvan::J {

namespace {

TaskFunc Dropping(std::function<Observable<Downloader::RequestPtr>(const ProgressPtr&)> run) {
    return [run](const ProgressPtr& progress) {
        Observable<Downloader::RequestPtr> requests = run(progress);
        // Values are discarded, so only the end or an error passes on. Adding the inner
        // subscription to the subscriber lets its disposal end the request's subscription too.
        return Observable<Signal>([requests](const SubscriberPtr<Signal>& down) {
            down->Add(requests.Subscribe([](const Downloader::RequestPtr&) {},
                                         [down](std::exception_ptr error) { down->OnError(error); },
                                         [down] { down->OnCompleted(); }));
        });
    };
}

} // namespace

void BatchDownloader::Add(std::shared_ptr<Downloader> downloader) {
    if (!downloader) {
        return;
    }
    // Each event fires at most once, so a downloader must be added before it starts for the totals
    // to include it.
    downloader->HeadFetched().Subscribe([this](Downloader* fetched) { OnHeadFetched(*fetched); }).AddTo(events);
    downloader->Downloaded().Subscribe([this](Downloader* done) { OnDownloaded(*done); }).AddTo(events);
    list.push_back(std::move(downloader));
    PendingCount += 1;
}

void BatchDownloader::OnHeadFetched(Downloader& downloader) {
    FetchedCount += 1;
    if (downloader.Size && *downloader.Size > 0) {
        FetchedSize += static_cast<std::uint64_t>(*downloader.Size);
        PendingSize += static_cast<std::uint64_t>(*downloader.Size);
    }
}

void BatchDownloader::OnDownloaded(Downloader& downloader) {
    PendingCount -= 1;
    if (downloader.Size && *downloader.Size > 0) {
        // Relies on the header event having added this same size earlier; the total is unsigned
        // and would wrap otherwise.
        PendingSize -= static_cast<std::uint64_t>(*downloader.Size);
    }
}

TaskQueue BatchDownloader::FetchHeadTask() const {
    TaskQueue queue;
    for (const auto& downloader : list) {
        if (!downloader->IsHeadFetched) {
            queue.Add(Dropping([downloader](const ProgressPtr& progress) { return downloader->FetchHead(progress); }));
        }
    }
    return queue;
}

TaskQueue BatchDownloader::DownloadTask() const {
    std::optional<float> fallback;
    if (FetchedCount > 0) {
        // Headers without a size still count: 100, 300 and one unknown give 400 / 3, about 133.
        fallback = static_cast<float>(FetchedSize) / static_cast<float>(FetchedCount);
    }
    TaskQueue queue;
    for (const auto& downloader : list) {
        if (downloader->IsDownloaded) {
            continue;
        }
        std::optional<float> weight = fallback;
        if (downloader->Size && *downloader->Size >= 0) {
            // An empty body still weighs 1, while an unknown or negative size keeps the average,
            // or no weight if no header was fetched.
            weight = static_cast<float>(std::max<std::int64_t>(*downloader->Size, 1));
        }
        queue.Add(Dropping([downloader](const ProgressPtr& progress) { return downloader->Download(progress); }),
                  weight);
    }
    return queue;
}

} // namespace zorvan::J
