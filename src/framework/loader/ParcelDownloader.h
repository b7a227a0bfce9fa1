#pragma once

#include "core/Hash128.h"
#include "framework/loader/Downloader.h"

#include <string>

namespace zorvan::J {

/// One asset package stored in the package cache under its version hash. A version the cache holds already counts
/// as downloaded without asking the server; the package itself is loaded later, from the cache.
class ParcelDownloader final : public Downloader {
public:
    static std::shared_ptr<ParcelDownloader> Make(std::string url, Hash128 hash) {
        auto made = std::make_shared<ParcelDownloader>();
        made->Url = std::move(url);
        made->Hash = hash;
        return made;
    }

    std::string Url;
    /// All zero: no version, so the package is neither looked up in nor kept by the cache.
    Hash128 Hash;

    Observable<RequestPtr> FetchHead(ProgressPtr progress) override;
    Observable<RequestPtr> Download(ProgressPtr progress) override;
};

} // namespace zorvan::J
