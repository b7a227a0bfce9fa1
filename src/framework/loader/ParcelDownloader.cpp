/*
 * Fetches one package, using its hash to decide whether the cache can answer in place of the
 * server. FetchHead looks in the cache first and sends a HEAD request only when the version is not
 * there; Download requests the package and checks that it opened before recording it as
 * downloaded. Both defer their work to subscription.
 */
#include "framework/loader/ParcelDownloader.h"

#include "core/Rx.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/LoaderServices.h"
#include "framework/loader/NetworkException.h"
#include "framework/loader/RequestExtensions.h"
#include "platform/PackageCache.h"

namespace zorvan::J {

Observable<Downloader::RequestPtr> ParcelDownloader::FetchHead(ProgressPtr progress) {
    auto self = std::static_pointer_cast<ParcelDownloader>(shared_from_this());
    return Rx::Defer([self, progress]() -> Observable<RequestPtr> {
        if (self->IsHeadFetched) {
            if (progress) {
                progress->Report(1);
            }
            return ReturnNull();
        }
        // Kept as a function so that it can be run directly or handed to WhenCacheReady, which
        // puts the cache lookup off until the cache can be asked.
        auto head = [self, progress]() -> Observable<RequestPtr> {
            if (!self->Hash.IsZero()) {
                PackageCache* cache = LoaderServices::Cache();
                // With no cache installed the test fails and the server is asked instead.
                if (cache && cache->Has(AssetLoader::CacheName(self->Url), self->Hash)) {
                    // No request was sent for a cached version, so there is none to pass on.
                    self->OnDownloaded(nullptr);
                    if (progress) {
                        progress->Report(1);
                    }
                    return ReturnNull();
                }
            }
            return ExtensionMethods::SendAsObservable(WebRequest::Head(self->Url), progress)
                .Do([self](const RequestPtr& request) { self->OnHeadFetched(request); });
        };
        // A zero hash is never looked up, so there is no reason to wait for the cache.
        if (self->Hash.IsZero()) {
            return head();
        }
        return AssetLoader::WhenCacheReady(head);
    });
}

Observable<Downloader::RequestPtr> ParcelDownloader::Download(ProgressPtr progress) {
    auto self = std::static_pointer_cast<ParcelDownloader>(shared_from_this());
    return Rx::Defer([self, progress] {
        // Made inside Defer so that each subscription gets a request of its own; SendAsObservable
        // disposes of it by default when the stream ends.
        RequestPtr request = self->Hash.IsZero() ? WebRequest::Get(self->Url)
                                                 : WebRequest::GetParcel(self->Url, self->Hash,
                                                                         AssetLoader::CacheName(self->Url), false);
        return ExtensionMethods::SendAsObservable(request, progress).Do([self](const RequestPtr& finished) {
            // A transfer can succeed and still bring a package that does not open, so this comes
            // before OnDownloaded.
            if (!finished->ParcelError().empty()) {
                throw InvalidDataException("Invalid Parcel. " + finished->Url() + " (" + finished->ParcelError() + ")");
            }
            self->OnDownloaded(finished);
        });
    });
}

} // namespace zorvan::J
