#include "framework/loader/WebRequest.h"

#include "core/MainQueue.h"
#include "engine/assets/AssetPackage.h"
#include "framework/loader/LoaderServices.h"
#include "platform/Crypto.h"
#include "platform/PackageCache.h"

#include <fmt/format.h>

namespace zorvan::J {

namespace {

// Static, so the references that `Text` hands out stay valid for a request that has no transfer
// yet.
const HttpResponse& NoResponse() {
    static const HttpResponse none;
    return none;
}

std::filesystem::path DownloadFile(const PackageCache& cache, std::string_view name, const Hash128& hash) {
    // One file per request, even for two requests of the same version, in the cache's own folder so that storing
    // it stays on one disk.
    static int next = 0;
    // Hashing keeps characters of the name, such as a slash, out of the file name. The counter
    // makes labels differ: the same name and hash give "name#hash#1", then "name#hash#2".
    std::string label = Crypto::ContentHash(fmt::format("{}#{}#{}", name, hash.ToHex(), ++next)).ToHex();
    return cache.Settings().folder / fmt::format("download-{}.part", label);
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, so `std::make_shared` cannot reach it.
    std::shared_ptr<WebRequest> made(new WebRequest());
    made->request.url = std::move(url);
    return made;
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    auto made = Get(std::move(url));
    made->request.method = HttpMethod::Head;
    return made;
}

std::shared_ptr<WebRequest> WebRequest::GetFile(std::string url, std::filesystem::path tempPath) {
    auto made = Get(std::move(url));
    made->kind = Kind::File;
    made->request.saveTo = std::move(tempPath);
    // The transfer has a second path of its own: for a target "a.bin" it is "a.bin.part".
    made->request.tempPath = made->request.saveTo->string() + ".part";
    return made;
}

std::shared_ptr<WebRequest> WebRequest::GetParcel(std::string url, std::string packageName) {
    auto made = Get(std::move(url));
    made->kind = Kind::Parcel;
    made->open = true;
    made->packageName = std::move(packageName);
    return made;
}

std::shared_ptr<WebRequest> WebRequest::GetParcel(std::string url, Hash128 hash, std::string cacheName, bool open,
                                                  std::string packageName) {
    auto made = Get(std::move(url));
    made->kind = Kind::CachedParcel;
    made->hash = hash;
    made->cacheName = std::move(cacheName);
    made->open = open;
    made->packageName = std::move(packageName);
    return made;
}

void WebRequest::Send(std::function<void()> onDone) {
    sent = true;
    if (kind == Kind::CachedParcel) {
        PackageCache* cache = LoaderServices::Cache();
        if (!cache) {
            // `fromCache` is set on this failure too, so that `Error` returns this text,
            // `ResponseCode` 0 and `IsNetworkError` true although no transfer exists.
            parcelError = "No package cache is installed.";
            fromCache = true;
            Finished(std::move(onDone));
            return;
        }
        if (cache->Has(cacheName, hash)) {
            fromCache = true;
            Finished(std::move(onDone));
            return;
        }
        request.saveTo = DownloadFile(*cache, cacheName, hash);
        request.tempPath = request.saveTo->string() + ".part";
    }
    // The callback does not keep the request alive: once the last owner lets go, neither
    // `FinishParcel` nor `onDone` runs.
    std::weak_ptr<WebRequest> weak = weak_from_this();
    transfer = LoaderServices::Http().Send(request, [weak, onDone = std::move(onDone)](HttpTransfer&) {
        if (auto self = weak.lock()) {
            self->done = true;
            self->FinishParcel();
            onDone();
        }
    });
}

// Finishes a request that needs no transfer. Posting to the queue keeps `onDone` out of `Send`,
// and the strong pointer keeps the request alive until the posted job has run.
void WebRequest::Finished(std::function<void()> onDone) {
    MainQueue::Instance().Post([self = shared_from_this(), onDone = std::move(onDone)] {
        self->done = true;
        self->FinishParcel();
        onDone();
    });
}

void WebRequest::FinishParcel() {
    if (kind != Kind::Parcel && kind != Kind::CachedParcel) {
        return;
    }
    if (!parcelError.empty()) {
        return;
    }
    // A failed reply or a 304, which has no body, leaves both `parcel` and `parcelError` empty;
    // the outcome is then read from `ResponseCode` and `Error`.
    if (!fromCache && (!transfer || !transfer->Response().Succeeded() || transfer->Response().code == 304)) {
        return;
    }
    std::string error;
    if (kind == Kind::Parcel) {
        auto bytes = std::make_shared<const std::string>(transfer->Response().body);
        std::optional<Package> package = Package::FromBytes(bytes, request.url, error);
        if (package) {
            parcel = AssetPackage::FromPackage(packageName.empty() ? PackageCache::KeyName(request.url) : packageName,
                                               std::move(*package));
        }
        parcelError = error;
        return;
    }
    PackageCache* cache = LoaderServices::Cache();
    if (!fromCache) {
        const std::filesystem::path file = *request.saveTo;
        bool stored = cache && cache->StoreFile(cacheName, hash, file, error);
        std::error_code ignored;
        // The download is removed whether or not it was stored. The error code overload keeps a
        // failed removal from throwing.
        std::filesystem::remove(file, ignored);
        if (!stored) {
            parcelError = cache ? error : "No package cache is installed.";
            return;
        }
    }
    // Without `open` the work ends with the version in the cache: a null `parcel` and an empty
    // `parcelError` then mean success.
    if (open) {
        std::optional<Package> package = cache->Open(cacheName, hash, error);
        if (package) {
            parcel = AssetPackage::FromPackage(packageName.empty() ? cacheName : packageName, std::move(*package));
        }
        parcelError = error;
    }
}

float WebRequest::Progress() const {
    if (done) {
        return 1;
    }
    return transfer ? static_cast<float>(transfer->Progress()) : 0;
}

void WebRequest::Dispose() {
    if (transfer && !done) {
        transfer->Cancel();
    }
}

// A cache answer has no HTTP status, so it reports 200, or 0 when the package could not be opened.
long WebRequest::ResponseCode() const {
    if (fromCache) {
        return parcelError.empty() ? 200 : 0;
    }
    return transfer ? transfer->Response().code : 0;
}

bool WebRequest::IsNetworkError() const {
    if (fromCache) {
        return !parcelError.empty();
    }
    return !transfer || transfer->Response().networkError;
}

std::string WebRequest::Error() const {
    if (fromCache) {
        return parcelError;
    }
    return transfer ? transfer->Response().error : std::string("not sent");
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    return (transfer ? transfer->Response() : NoResponse()).headers.Get(name);
}

const std::string& WebRequest::Text() const {
    return (transfer ? transfer->Response() : NoResponse()).body;
}

} // namespace zorvan::J
