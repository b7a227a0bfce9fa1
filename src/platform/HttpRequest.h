#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

/// Header lines in the order they came; names compare without case. A header that is absent reads as nothing,
/// one sent empty reads as the empty text.
struct HttpHeaders {
    std::vector<std::pair<std::string, std::string>> entries;

    /// The first header of that name.
    std::optional<std::string> Get(std::string_view name) const;
    void Add(std::string name, std::string value) { entries.emplace_back(std::move(name), std::move(value)); }
};

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Names must be plain tokens, and neither names nor values may hold line breaks; a request that breaks this
    /// fails without being sent.
    HttpHeaders headers;
    /// What a POST sends.
    std::string body;
    /// Streams the body of a 2xx reply to a temporary file (`tempPath`, or `saveTo` followed by ".tmp") instead of
    /// memory. After the whole body has arrived the file is synced, and with `replaceOnSuccess` renamed over
    /// `saveTo`; without it the synced temporary file is left for the caller to move. Any other outcome leaves
    /// `saveTo` as it was and removes the temporary file.
    std::optional<std::filesystem::path> saveTo;
    std::optional<std::filesystem::path> tempPath;
    bool replaceOnSuccess = true;
    int connectTimeoutSeconds = 10;
    /// The whole exchange; 0 is no limit.
    int timeoutSeconds = 0;
    /// Gives up when no byte arrives for this long; 0 is no limit.
    int stallTimeoutSeconds = 30;
    /// A body held in memory larger than this fails the request.
    std::size_t maxBodyBytes = std::size_t(64) << 20;

    std::filesystem::path TempPath() const {
        return tempPath ? *tempPath : std::filesystem::path(saveTo ? saveTo->string() + ".tmp" : std::string());
    }
};

struct HttpResponse {
    /// The status of the last reply (after redirects); 0 when none arrived.
    long code = 0;
    HttpHeaders headers;
    /// The body when it was not streamed to a file.
    std::string body;
    /// No complete reply: the connection failed, timed out, was cut or cancelled, or the body could not be kept.
    bool networkError = false;
    std::string error;
    bool cancelled = false;
    bool timedOut = false;

    std::optional<std::string> ETag() const { return headers.Get("ETag"); }
    /// "Content-Length" as a decimal number; absent when missing or not a number.
    std::optional<std::int64_t> ContentLength() const;
    /// 304 always counts as success; otherwise a reply without network error and below 400.
    bool Succeeded() const { return code == 304 || (!networkError && code > 0 && code < 400); }
};

} // namespace zorvan
