/*
 * Wraps web requests as streams and gives typed access to their caching and length headers.
 * SendAsObservable does its work at subscription: it sets the conditional headers, ties disposal
 * and frame-by-frame progress to the subscriber, sends, and then turns the finished request into
 * either one item or an error. LoadParcel sits on top of such a stream and replaces each finished
 * request with the package it produced.
 */
#include "framework/loader/RequestExtensions.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "engine/assets/AssetPackage.h"
#include "framework/loader/HttpHeader.h"
#include "framework/loader/NetworkException.h"

#include <charconv>

namespace zorvan::J::ExtensionMethods {

namespace {

// Replaces a header instead of adding a second one. HTTP header names ignore case, so an existing
// "if-none-match" is removed before "If-None-Match" is added.
void SetHeader(HttpRequest& request, std::string_view name, const std::string& value) {
    auto& entries = request.headers.entries;
    std::erase_if(entries, [&](const auto& entry) {
        // Sizes are compared first because std::equal is given no end for the entry's name and
        // would read past a shorter one.
        return entry.first.size() == name.size() &&
               std::equal(name.begin(), name.end(), entry.first.begin(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    });
    request.headers.Add(std::string(name), value);
}

} // namespace

const RequestPtr& SetIfModifiedSince(const RequestPtr& request, const std::string& lastModified) {
    SetHeader(request->request, Internal::HttpHeader::IfModifiedSince, lastModified);
    return request;
}

std::optional<std::string> GetIfModifiedSince(const RequestPtr& request) {
    return request->request.headers.Get(Internal::HttpHeader::IfModifiedSince);
}

const RequestPtr& SetIfNoneMatch(const RequestPtr& request, const std::string& eTag) {
    SetHeader(request->request, Internal::HttpHeader::IfNoneMatch, eTag);
    return request;
}

std::optional<std::string> GetIfNoneMatch(const RequestPtr& request) {
    return request->request.headers.Get(Internal::HttpHeader::IfNoneMatch);
}

std::optional<std::string> GetContentLength(const RequestPtr& request) {
    return request->ResponseHeader(Internal::HttpHeader::ContentLength);
}

std::optional<std::int64_t> GetContentLengthNum(const RequestPtr& request) {
    std::optional<std::string> text = GetContentLength(request);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number that fits: "123" gives 123, "12a" stops early at the letter
    // and is refused, and a value too large for 64 bits sets the error.
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> GetETag(const RequestPtr& request) {
    return request->ResponseHeader(Internal::HttpHeader::ETag);
}

std::optional<std::string> GetLastModified(const RequestPtr& request) {
    return request->ResponseHeader(Internal::HttpHeader::LastModified);
}

Observable<RequestPtr> SendAsObservable(const RequestPtr& request, ProgressPtr progress,
                                        std::optional<std::string> eTag, std::optional<std::string> lastModified,
                                        bool throwNetworkError, bool throwHttpError, bool autoDispose) {
    // Everything is captured by value because this runs at subscription, after the call has
    // returned. Each subscription sends the same request object, so a caller who wants to send
    // again should make a new request.
    return Observable<RequestPtr>([=](const SubscriberPtr<RequestPtr>& down) {
        if (!request) {
            down->OnError(std::make_exception_ptr(ArgumentNullException("request")));
            return;
        }
        // Both conditional headers have to be in place before Send; an absent value leaves
        // whatever the request already carries.
        if (eTag) {
            SetIfNoneMatch(request, *eTag);
        }
        if (lastModified) {
            SetIfModifiedSince(request, *lastModified);
        }
        if (autoDispose) {
            // Tied first, so that it runs after the subscriber has handled the request.
            down->Add(Disposable([request] { request->Dispose(); }));
        }
        if (progress) {
            down->Add(Rx::EveryFrame().Subscribe([request, progress](int64_t) {
                // Once the request is done the frame ticks stay silent and leave the last report
                // to the completion callback.
                if (!request->IsDone()) {
                    progress->Report(request->Progress());
                }
            }));
        }
        request->Send([request, progress, down, throwNetworkError, throwHttpError] {
            if (progress) {
                progress->Report(request->Progress());
            }
            const long code = request->ResponseCode();
            // 304 is the answer to a conditional request whose copy is still current, so it skips
            // both error checks.
            if (code != 304) {
                // A connection failure is tested before the status, so it is the one reported if
                // both apply. With throwNetworkError off, a failed request whose code is below 400
                // is delivered as an ordinary item, and the subscriber has to inspect it.
                if (request->IsNetworkError() && throwNetworkError) {
                    down->OnError(std::make_exception_ptr(NetworkException(request)));
                    return;
                }
                if (code >= 400 && throwHttpError) {
                    down->OnError(std::make_exception_ptr(HttpException(request)));
                    return;
                }
            }
            down->OnNext(request);
            down->OnCompleted();
        });
    });
}

Observable<std::shared_ptr<AssetPackage>> LoadParcel(const Observable<RequestPtr>& source, bool throwError) {
    using Parcel = std::shared_ptr<AssetPackage>;
    return Observable<Parcel>([source, throwError](const SubscriberPtr<Parcel>& down) {
        down->Add(source.Subscribe(
            [down, throwError](const RequestPtr& request) {
                // The request itself may be null, as in a stream that had nothing to send; it is
                // then treated like one that produced no package.
                if (request && request->Parcel()) {
                    down->OnNext(request->Parcel());
                    return;
                }
                // The message names the address only; why the package did not open goes to the log.
                if (request && !request->ParcelError().empty()) {
                    Log::Warning("[AssetLoader] {}: {}", request->Url(), request->ParcelError());
                }
                if (throwError) {
                    // An error ends the stream at the first request without a package. With
                    // throwError off, each such request yields a null instead, so items still
                    // match requests one for one.
                    down->OnError(std::make_exception_ptr(
                        InvalidDataException("Invalid Parcel. " + (request ? request->Url() : std::string()))));
                    return;
                }
                down->OnNext(nullptr);
            },
            [down](std::exception_ptr error) { down->OnError(error); }, [down] { down->OnCompleted(); }));
    });
}

} // namespace zorvan::J::ExtensionMethods
