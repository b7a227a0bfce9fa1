#pragma once

#include "core/Hash128.h"
#include "platform/HttpClient.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

class AssetPackage;

namespace J {

/// One HTTP request of the loader and what came back: a plain GET or HEAD, a GET whose body goes to a file, or a
/// package request. A package request with a version hash goes through the package cache: it is answered from the
/// cache when that version is held, and otherwise stores what it downloads there. Sent once; main thread.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);
    /// The body of a successful reply goes to `tempPath`, which is left for the caller to move.
    static std::shared_ptr<WebRequest> GetFile(std::string url, std::filesystem::path tempPath);
    /// A package read into memory and opened, not cached. The opened package is called `packageName`, the name
    /// that the game asks for it by; without one it takes the name of its address.
    static std::shared_ptr<WebRequest> GetParcel(std::string url, std::string packageName = {});
    /// A package kept in the package cache under `cacheName` and `hash`; with `open` it is opened from the cache
    /// once there, and called `packageName` (the cache name when none is given).
    static std::shared_ptr<WebRequest> GetParcel(std::string url, Hash128 hash, std::string cacheName, bool open,
                                                 std::string packageName = {});

    /// What goes out; headers may be set before sending.
    HttpRequest request;

    const std::string& Url() const { return request.url; }
    std::string Method() const { return request.method == HttpMethod::Head ? "HEAD" : "GET"; }

    /// Starts the request; `onDone` runs on the main thread once it has finished, never inside this call.
    void Send(std::function<void()> onDone);
    bool IsSent() const { return sent; }
    bool IsDone() const { return done; }
    /// 0 to 1 while the body arrives; 1 once done.
    float Progress() const;
    /// Cancels a request still running.
    void Dispose();

    long ResponseCode() const;
    bool IsNetworkError() const;
    std::string Error() const;
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    /// The body of a plain request.
    const std::string& Text() const;
    /// Answered from the package cache without going to the network.
    bool FromCache() const { return fromCache; }
    /// The package of an opened package request, or null with `ParcelError` saying why.
    const std::shared_ptr<AssetPackage>& Parcel() const { return parcel; }
    const std::string& ParcelError() const { return parcelError; }

private:
    enum class Kind { Plain, File, Parcel, CachedParcel };
    WebRequest() = default;
    void Finished(std::function<void()> onDone);
    void FinishParcel();

    Kind kind = Kind::Plain;
    Hash128 hash;
    std::string cacheName;
    std::string packageName;
    bool open = false;

    bool sent = false;
    bool done = false;
    bool fromCache = false;
    std::shared_ptr<HttpTransfer> transfer;
    std::shared_ptr<AssetPackage> parcel;
    std::string parcelError;
};

} // namespace J
} // namespace zorvan
