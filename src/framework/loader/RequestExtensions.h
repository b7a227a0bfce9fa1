#pragma once

#include "core/Observable.h"
#include "framework/loader/Progress.h"
#include "framework/loader/WebRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class AssetPackage;

namespace J::ExtensionMethods {

using RequestPtr = std::shared_ptr<WebRequest>;

const RequestPtr& SetIfModifiedSince(const RequestPtr& request, const std::string& lastModified);
std::optional<std::string> GetIfModifiedSince(const RequestPtr& request);
const RequestPtr& SetIfNoneMatch(const RequestPtr& request, const std::string& eTag);
std::optional<std::string> GetIfNoneMatch(const RequestPtr& request);
/// Response headers; absent when the reply had none.
std::optional<std::string> GetContentLength(const RequestPtr& request);
/// "Content-Length" as a decimal number; absent when missing or not a number.
std::optional<std::int64_t> GetContentLengthNum(const RequestPtr& request);
std::optional<std::string> GetETag(const RequestPtr& request);
std::optional<std::string> GetLastModified(const RequestPtr& request);

/// Sends `request` at subscription and delivers it once it has finished, reporting its progress once per rendered
/// frame and once more at the end. A 304 reply always passes; otherwise a failed connection fails the stream with
/// `NetworkException` and an error status with `HttpException` when so asked. With `autoDispose` the request is
/// disposed however the stream ends, after the subscriber has had it.
Observable<RequestPtr> SendAsObservable(const RequestPtr& request, ProgressPtr progress = nullptr,
                                        std::optional<std::string> eTag = std::nullopt,
                                        std::optional<std::string> lastModified = std::nullopt,
                                        bool throwNetworkError = true, bool throwHttpError = true,
                                        bool autoDispose = true);

/// The package each finished package request produced. One that produced none is an `InvalidDataException`
/// "Invalid Parcel. " and the address, as the stream's error with `throwError`, else a null package.
Observable<std::shared_ptr<AssetPackage>> LoadParcel(const Observable<RequestPtr>& source, bool throwError);

} // namespace J::ExtensionMethods
} // namespace zorvan
