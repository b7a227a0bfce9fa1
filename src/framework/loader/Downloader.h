#pragma once

#include "core/Observable.h"
#include "core/Subject.h"
#include "framework/loader/Progress.h"
#include "framework/loader/WebRequest.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zorvan::J {

/// One remote item: first its header (size, whether the local copy is current), then its body. Both flags only
/// ever turn on, and each event fires at most once, the header's always first.
class Downloader : public std::enable_shared_from_this<Downloader> {
public:
    using RequestPtr = std::shared_ptr<WebRequest>;

    virtual ~Downloader() = default;

    /// One absent request, then completion: what steps that need no request deliver.
    static Observable<RequestPtr> ReturnNull();

    bool IsHeadFetched = false;
    bool IsDownloaded = false;
    /// The body's size from "Content-Length"; absent when the reply gave none.
    std::optional<std::int64_t> Size;

    Observable<Downloader*> HeadFetched() const { return headFetched; }
    Observable<Downloader*> Downloaded() const { return downloaded; }

    /// Each delivers the request it used, or an absent one, and completes.
    virtual Observable<RequestPtr> FetchHead(ProgressPtr progress) = 0;
    virtual Observable<RequestPtr> Download(ProgressPtr progress) = 0;

protected:
    void OnHeadFetched(const RequestPtr& request);
    void OnDownloaded(const RequestPtr& request);

private:
    Subject<Downloader*> headFetched;
    Subject<Downloader*> downloaded;
};

} // namespace zorvan::J
