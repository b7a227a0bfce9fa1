/*
 * Brings one file up to date in two stages, each wrapped in Rx::Defer so that the downloader's
 * state is read when someone subscribes, not when the stream is built. A HEAD request can show by
 * its entity tag that the saved copy is still current; otherwise a GET writes the body to a
 * temporary path, which then replaces the saved file. Download puts the HEAD stage first when it
 * has not been done, and Fetch sends nothing for a file that already counts as downloaded.
 */
#include "framework/loader/FileDownloader.h"

#include "core/AtomicFile.h"
#include "core/Rx.h"
#include "framework/loader/RequestExtensions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zorvan::J {

Observable<Downloader::RequestPtr> FileDownloader::FetchHead(ProgressPtr progress) {
    // The stream captures this shared pointer, which keeps the downloader alive until the stream
    // is released. The object must therefore be owned by a shared_ptr, as one from Make is.
    auto self = std::static_pointer_cast<FileDownloader>(shared_from_this());
    return Rx::Defer([self, progress]() -> Observable<RequestPtr> {
        if (self->IsHeadFetched) {
            if (progress) {
                progress->Report(1);
            }
            return ReturnNull();
        }
        return ExtensionMethods::SendAsObservable(WebRequest::Head(self->Url), progress)
            .Do([self](const RequestPtr& request) {
                self->OnHeadFetched(request);
                // Only a tag both sides have counts: no stored tag and no reply tag do not make a file current.
                std::optional<std::string> reply = ExtensionMethods::GetETag(request);
                // With "v1" stored, a reply of "v1" marks the file as downloaded, while "v2" or no
                // tag leaves it for Fetch.
                if (!self->IsDownloaded && self->ETag && !self->ETag->empty() && reply == self->ETag) {
                    self->OnDownloaded(request);
                }
            });
    });
}

Observable<Downloader::RequestPtr> FileDownloader::Download(ProgressPtr progress) {
    auto self = std::static_pointer_cast<FileDownloader>(shared_from_this());
    return Rx::Defer([self, progress]() -> Observable<RequestPtr> {
        if (!self->IsHeadFetched) {
            // The head gets no sink, so the caller's progress covers the body alone. LastOrNone
            // gives one value even for an empty stream, so Fetch starts once.
            return self->FetchHead(nullptr).LastOrNone().SelectMany(
                [self, progress](const std::optional<RequestPtr>&) { return self->Fetch(progress); });
        }
        return self->Fetch(progress);
    });
}

Observable<Downloader::RequestPtr> FileDownloader::Fetch(ProgressPtr progress) {
    auto self = std::static_pointer_cast<FileDownloader>(shared_from_this());
    return Rx::Defer([self, progress]() -> Observable<RequestPtr> {
        // Tested at subscription, after any HEAD stage, so a tag match found there spares the GET.
        if (self->IsDownloaded) {
            if (progress) {
                progress->Report(1);
            }
            return ReturnNull();
        }
        // A SavePath of "a/data.bin" gives "a/data.bin.tmp", in the same directory as the file it
        // will replace.
        std::filesystem::path temp =
            self->TempPath ? *self->TempPath : std::filesystem::path(self->SavePath.string() + ".tmp");
        return ExtensionMethods::SendAsObservable(WebRequest::GetFile(self->Url, temp), progress)
            .Do([self, temp](const RequestPtr& request) {
                // The body file is closed and synced by the time the request has finished.
                if (self->BeforeSave) {
                    // At this point the old file, if any, is still at SavePath and the new body is
                    // at the temporary path.
                    self->BeforeSave({self.get(), request});
                }
                // Renamed over the saved file, never deleting it first: a crash leaves one of the two whole.
                std::error_code error;
                if (!ReplaceFile(temp, self->SavePath, error)) {
                    // Throwing here skips AfterSave and OnDownloaded, so a file that was not moved
                    // is not counted as downloaded.
                    throw std::runtime_error(fmt::format("cannot move {} to {}: {}", temp.string(),
                                                         self->SavePath.string(), error.message()));
                }
                if (self->AfterSave) {
                    self->AfterSave({self.get(), request});
                }
                self->OnDownloaded(request);
            });
    });
}

} // namespace zorvan::J
