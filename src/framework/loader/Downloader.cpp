/*
 * Turns header and body completion into two once-only events, each path triggering the other where
 * needed.
 */
#include "framework/loader/Downloader.h"

#include "core/Rx.h"
#include "framework/loader/RequestExtensions.h"

namespace zorvan::J {

Observable<Downloader::RequestPtr> Downloader::ReturnNull() {
    return Rx::Return(RequestPtr());
}

void Downloader::OnHeadFetched(const RequestPtr& request) {
    if (IsHeadFetched) {
        return;
    }
    IsHeadFetched = true;
    if (request) {
        Size = ExtensionMethods::GetContentLengthNum(request);
    }
    headFetched.OnNext(this);
    if (request && request->ResponseCode() == 304) {
        OnDownloaded(request);
    }
}

void Downloader::OnDownloaded(const RequestPtr& request) {
    if (IsDownloaded) {
        return;
    }
    IsDownloaded = true;
    // Covers a body that finished without a separate header step. The flag set above stops a 304
    // from re-entering here.
    OnHeadFetched(request);
    downloaded.OnNext(this);
}

} // namespace zorvan::J
