/*
 * Combines up to four optional download batches into one stream of work with one progress bar.
 * FetchHead queues the size requests of the present batches together, while Download chains the
 * batches so that each starts after the one before it has completed. The byte totals rest on the
 * sizes that FetchHead learns, so it has to run first for the shares to follow real sizes. The
 * package cache's compression switch is shared state that Download turns off and on again.
 */
#include "game/title/TitleBatchGroup.h"

#include "framework/loader/DividableProgress.h"
#include "framework/loader/FileDownloader.h"
#include "framework/loader/LoaderServices.h"
#include "framework/loader/ProgressExtensions.h"
#include "framework/loader/RequestExtensions.h"
#include "platform/PackageCache.h"

namespace zorvan {

namespace {

constexpr int MaxConcurrent = 8;

void SetCompress(bool on) {
    if (PackageCache* cache = J::LoaderServices::Cache()) {
        cache->SetCompress(on);
    }
}

} // namespace

// Leaves out null batches, so the counting and queueing methods can dereference what they get
// without a check.
std::vector<TitleScreen::BatchGroup::Batch> TitleScreen::BatchGroup::All() const {
    std::vector<Batch> all;
    for (const Batch& batch : {Resource, Ship, Video, Audio}) {
        if (batch) {
            all.push_back(batch);
        }
    }
    return all;
}

int32_t TitleScreen::BatchGroup::TotalCount() const {
    int32_t total = 0;
    for (const Batch& batch : All()) {
        total += batch->PendingCount;
    }
    return total;
}

uint64_t TitleScreen::BatchGroup::TotalSize() const {
    uint64_t total = 0;
    for (const Batch& batch : All()) {
        total += batch->PendingSize;
    }
    return total;
}

Observable<Signal> TitleScreen::BatchGroup::FetchHead(J::ProgressPtr progress, IgnoreHook catchIgnore) const {
    J::TaskQueue queue;
    for (const Batch& batch : All()) {
        queue.AddTaskQueue(batch->FetchHeadTask());
    }
    return queue.ToObservable(std::move(progress), std::move(catchIgnore), MaxConcurrent);
}

Observable<Signal> TitleScreen::BatchGroup::Download(J::ProgressPtr progress, IgnoreHook catchIgnore) const {
    std::vector<Batch> order{Video, Resource, Ship, Audio};
    std::vector<Batch> present = All();
    // The lambda holds copies of the batch pointers, so the returned observable does not need this
    // group to stay alive. The byte total is summed on subscription, not when Download is called.
    return Observable<Signal>([order, present, progress, catchIgnore](const SubscriberPtr<Signal>& down) {
        auto shared = J::ExtensionMethods::ToDividableProgress(progress);
        uint64_t bytes = 0;
        for (const Batch& batch : present) {
            bytes += batch->PendingSize;
        }
        const double total = static_cast<double>(bytes);
        const size_t count = present.size();
        Observable<Signal> chain = Rx::Return(Signal());
        for (const Batch& batch : order) {
            if (!batch) {
                continue;
            }
            const bool video = batch == order[0];
            // SelectMany puts off this body until the previous batch has finished, so compression
            // is switched off when the video batch really starts.
            chain = chain.SelectMany([batch, shared, total, count, catchIgnore, video](const Signal&) {
                // With no known size the batches share the bar equally.
                float weight = total > 0 ? static_cast<float>(static_cast<double>(batch->PendingSize) / total)
                                         : 1.0f / static_cast<float>(count);
                // A batch with 30 of 120 pending bytes gets 0.25 of the bar; with no sizes and
                // three batches present, each gets a third.
                J::ProgressPtr share = shared ? shared->Divide(weight) : nullptr;
                if (video) {
                    SetCompress(false);
                }
                Observable<Signal> run = batch->DownloadTask().ToObservable(share, catchIgnore, MaxConcurrent);
                if (video) {
                    // Compression comes back before the next batch starts, so the packages stored
                    // after the videos are compressed.
                    run = run.DoOnCompleted([] { SetCompress(true); });
                }
                // Reduces the batch to exactly one signal, however many it sent; otherwise the
                // next batch would start once per signal, or not at all after none.
                return run.LastOrNone().Select([](const std::optional<Signal>&) { return Signal(); });
            });
        }
        // Finally also covers an error or an early unsubscribe during the video batch, where the
        // completion hook above does not run.
        down->Add(chain.LastOrNone()
                      .Finally([] { SetCompress(true); })
                      .Subscribe([down](const std::optional<Signal>&) { down->OnNext(Signal()); },
                                 [down](std::exception_ptr error) { down->OnError(std::move(error)); },
                                 [down] { down->OnCompleted(); }));
    });
}

TitleScreen::BatchGroup::Batch
TitleScreen::BatchGroup::SoundBatch(const std::vector<SoundPersistentData::Download>& files) {
    auto batch = std::make_shared<J::BatchDownloader>();
    for (const SoundPersistentData::Download& file : files) {
        auto downloader = J::FileDownloader::Make();
        downloader->Url = file.url;
        // An empty tag leaves the downloader's ETag unset.
        if (!file.eTag.empty()) {
            downloader->ETag = file.eTag;
        }
        downloader->SavePath = file.savePath;
        auto onSaved = file.onSaved;
        // The callback is copied into the hook, since the list of files may be gone when the
        // download ends. A response without a tag is reported as an empty string.
        downloader->AfterSave = [onSaved](const J::FileDownloader::CallbackParam& saved) {
            if (onSaved) {
                onSaved(J::ExtensionMethods::GetETag(saved.Request).value_or(std::string()));
            }
        };
        batch->Add(downloader);
    }
    return batch;
}

} // namespace zorvan
