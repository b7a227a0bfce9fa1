/*
 * Answers the HTTP requests of the content node: files, notices, weather reports and, when a
 * signer is given, purchases. GET requests go through `Serve`, which lets `Faults` fail, delay or
 * cut the answer before it picks a source; `ServeFile` does caching, ranges and streaming. The
 * constructor sets up routes and error handling, `Start` binds and then listens, and the
 * destructor stops. The clock, faults, notices and signer are used by reference or pointer, so
 * they must outlive the node.
 */
#include "server/content/ContentNode.h"

#include "core/Log.h"
#include "core/PrintableText.h"
#include "server/base/Faults.h"
#include "server/base/Notices.h"
#include "server/base/ServerClock.h"
#include "server/content/ByteRange.h"
#include "server/content/HttpServer.h"
#include "server/content/StoreCounter.h"
#include "server/content/WeatherOverride.h"
#include "server/content/WeatherReport.h"

#include <fmt/format.h>
#include <httplib.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace zorvan {

namespace {

const char* MediaType(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (extension == ".html" || extension == ".htm") {
        return "text/html; charset=utf-8";
    }
    if (extension == ".txt") {
        return "text/plain; charset=utf-8";
    }
    if (extension == ".json") {
        return "application/json";
    }
    return "application/octet-stream";
}

// "If-None-Match" holds one tag, a comma list of them, or "*".
bool TagListed(const std::string& header, const std::string& tag) {
    // An empty header or a trailing comma gives one empty entry, so `tag` must not be empty; and
    // as commas split the header even inside quotes, it must hold none.
    size_t start = 0;
    while (start <= header.size()) {
        size_t comma = header.find(',', start);
        std::string entry = header.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t first = entry.find_first_not_of(" \t");
        size_t last = entry.find_last_not_of(" \t");
        entry = first == std::string::npos ? std::string() : entry.substr(first, last - first + 1);
        // The weak mark is dropped, so W/"b" matches the tag "b": a cached copy only has to be
        // equivalent for a 304.
        if (entry.starts_with("W/")) {
            entry = entry.substr(2);
        }
        if (entry == "*" || entry == tag) {
            return true;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return false;
}

std::optional<double> Coordinate(const httplib::Request& request, const char* name, double limit) {
    if (!request.has_param(name)) {
        return std::nullopt;
    }
    std::string text = request.get_param_value(name);
    double value = 0;
    // `from_chars` takes neither leading spaces nor a plus sign, and the check of `end` refuses
    // trailing text: with a limit of 90, "90" reads, while "12.5N" and "90.1" do not.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "nan" and "inf" read as numbers too, and no comparison puts a NaN out of range.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < -limit ||
        value > limit) {
        return std::nullopt;
    }
    return value;
}

constexpr std::string_view PurchasePath = "/store/purchase";

// Only the start of what a caller asked for goes into the log, and nothing of it that could end or colour a line.
std::string Shown(const std::string& text) {
    return PrintableText(text, 200);
}

} // namespace

ContentNode::ContentNode(ContentLayout layout, ServerClock& clock, Faults& faults, Notices& notices,
                         const ReceiptSigner* store)
    : layout(std::move(layout)), clock(clock), faults(faults), notices(notices), store(store), server(NewHttpServer()) {
    // httplib sends HEAD requests to the GET handlers as well. The lambdas keep `this`, so the
    // node must stay at its address while the server runs.
    server->Get(".*",
                [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
    // Without a signer there is no purchase route, which is why `Sell` may dereference `store`
    // unchecked; the error handler below makes the same test.
    if (store) {
        server->Post(std::string(PurchasePath),
                     [this](const httplib::Request& request, httplib::Response& response) { Sell(request, response); });
    }
    server->set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                Log::Error("[Content] {} {} failed: {}", Shown(request.method), Shown(request.path), error.what());
            } catch (...) {
                Log::Error("[Content] {} {} failed", Shown(request.method), Shown(request.path));
            }
            response.status = 500;
        });
    // The library refuses with 416 a Range header that it cannot read (a number too long for it, a last byte before
    // the first) before any handler runs. HTTP ignores a range it cannot read: the request is answered as if it had
    // none, and `ServeFile` reads the header itself. Only such a refusal has no route matched.
    using Handled = httplib::Server::HandlerResponse;
    server->set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request& request, httplib::Response& response) {
            if (response.status != 416 || !request.matches.empty() || !request.has_header("Range")) {
                return Handled::Unhandled;
            }
            // The refusal's status and length are cleared first, since a handler that answers
            // normally sets no status of its own and would leave the 416 standing.
            response.status = 200;
            response.headers.erase("Content-Length");
            try {
                // Routing has not run for this request, so method and path are matched by hand and
                // must agree with the routes above.
                if (request.method == "GET" || request.method == "HEAD") {
                    Serve(request, response);
                } else if (request.method == "POST" && request.path == PurchasePath && this->store) {
                    Sell(request, response);
                } else {
                    response.status = 404;
                }
            } catch (const std::exception& error) {
                Log::Error("[Content] {} {} failed: {}", Shown(request.method), Shown(request.path), error.what());
                // The failed handler may have left headers or a body behind, so the response
                // starts over; the version is carried across because a fresh response has none.
                std::string version = response.version;
                response = httplib::Response();
                response.version = version;
                response.status = 500;
            }
            return Handled::Handled;
        }));
}

ContentNode::~ContentNode() {
    // The listener has to stop before the members that its handlers use are destroyed.
    Stop();
}

int ContentNode::Start(const std::string& host, int port) {
    int bound = port;
    // Port 0 lets the system choose, and the chosen port is what `Start` returns. Both ways of
    // failing end as a value below 1 and throw before a listener exists.
    if (port == 0) {
        bound = server->bind_to_any_port(host);
    } else if (!server->bind_to_port(host, port)) {
        bound = -1;
    }
    if (bound <= 0) {
        throw std::runtime_error(fmt::format("the content node cannot listen on {}:{}", host, port));
    }
    listener = std::make_unique<HttpListener>(*server);
    listener->Start();
    return bound;
}

void ContentNode::Stop() {
    if (listener) {
        listener->Stop();
    }
}

void ContentNode::Serve(const httplib::Request& request, httplib::Response& response) {
    // The library would cut every answer again by the ranges it read, a refusal's text too, and it computes a range
    // past the end as a negative length; `ServeFile` answers the Range header itself. The request is the library's
    // own object, which it hands over as const only.
    const_cast<httplib::Request&>(request).ranges.clear();
    int64_t number = faults.Hear(request.method + " " + request.path);
    // Counted while the handler runs, a stall included: what a test needs to see how many requests overlap.
    struct Answering {
        Faults& faults;
        explicit Answering(Faults& faults) : faults(faults) { faults.BeginAnswer(); }
        // Ends the count on every return and on an exception. The body of a file is sent after the
        // handler has returned, and is not counted.
        ~Answering() { faults.EndAnswer(); }
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;
    } answering(faults);
    if (std::optional<Fault> fault = faults.Take(request.path, number)) {
        if (fault->kind == Fault::Kind::Fail) {
            response.status = fault->code;
            return;
        }
        // A stall only delays: the request then goes on to its normal answer, whereas a hold is
        // followed by a cut one.
        if (fault->kind == Fault::Kind::Stall) {
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->stallMilliseconds));
        }
        if (fault->kind == Fault::Kind::Hold) {
            faults.Hold(fault->stallMilliseconds);
        }
        if (fault->kind == Fault::Kind::Cut || fault->kind == Fault::Kind::Hold) {
            ServeFile(request, response, true);
            return;
        }
    }
    constexpr std::string_view noticeFolder = "/notice/";
    if (request.path.starts_with(noticeFolder)) {
        // A notice found here takes precedence over the file of that name, which `ServeFile` would
        // serve from the "Notice" folder.
        if (std::optional<std::string> notice = notices.Find(request.path.substr(noticeFolder.size()))) {
            response.set_header("Cache-Control", "no-cache");
            response.set_content(*notice, "text/plain; charset=utf-8");
            return;
        }
    }
    if (request.path == "/data/2.5/weather") {
        ServeWeather(request, response);
        return;
    }
    ServeFile(request, response, false);
}

void ContentNode::ServeFile(const httplib::Request& request, httplib::Response& response, bool cut) {
    std::optional<std::filesystem::path> file = layout.Resolve(request.path);
    std::optional<std::string> tag = file ? tags.Tag(*file) : std::nullopt;
    std::error_code error;
    uintmax_t size = file ? std::filesystem::file_size(*file, error) : 0;
    if (!file || !tag || error) {
        response.status = 404;
        response.set_content("Not Found", "text/plain");
        return;
    }
    response.set_header("ETag", *tag);
    response.set_header("Cache-Control", "no-cache");
    // The tag test comes before the range, so a client whose copy is current gets 304 even when it
    // asks for a part.
    if (request.has_header("If-None-Match") && TagListed(request.get_header_value("If-None-Match"), *tag)) {
        response.status = 304;
        return;
    }
    ByteRange range{ByteRange::Kind::Whole, 0, size};
    if (request.has_header("Range")) {
        range = ByteRange::Read(request.get_header_value("Range"), size);
    }
    if (range.kind == ByteRange::Kind::Unsatisfiable) {
        response.status = 416;
        response.set_header("Content-Range", fmt::format("bytes */{}", size));
        return;
    }
    if (range.kind == ByteRange::Kind::Part) {
        response.status = 206;
        // A `Part` is never empty, so its last byte is well defined: first 200 and length 300 of
        // 1000 bytes give "bytes 200-499/1000".
        response.set_header("Content-Range",
                            fmt::format("bytes {}-{}/{}", range.first, range.first + range.length - 1, size));
    }
    // A cut answer promises all it was asked for and closes the connection after half of it.
    size_t end = cut ? static_cast<size_t>(range.length / 2) : static_cast<size_t>(range.length);
    std::string path = file->string();
    // The library calls the provider repeatedly, with `offset` counted from the start of the
    // answer, not of the file. The stream is shared because a `std::function` must be copyable,
    // and a file stream is not.
    response.set_content_provider(
        static_cast<size_t>(range.length), MediaType(*file),
        [path, end, start = range.first, stream = std::make_shared<std::ifstream>()](size_t offset, size_t length,
                                                                                     httplib::DataSink& sink) {
            // Returning false makes the library drop the connection. A full answer does not get
            // here, as the library stops asking once it has the promised length.
            if (offset >= end) {
                return false;
            }
            if (!stream->is_open()) {
                stream->open(path, std::ios::binary);
            }
            stream->seekg(static_cast<std::streamoff>(start + offset));
            std::string buffer(std::min<size_t>({length, end - offset, size_t{1} << 16}), '\0');
            stream->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            std::streamsize read = stream->gcount();
            // A file that shrank meanwhile yields 0 bytes, which also aborts the answer instead of
            // asking for the same offset forever.
            return read > 0 && sink.write(buffer.data(), static_cast<size_t>(read));
        });
}

void ContentNode::Sell(const httplib::Request& request, httplib::Response& response) {
    // The clock gives seconds and the counter is handed milliseconds: 1700 becomes 1700000. An
    // empty receipt stands for a refused sale.
    std::string receipt = StoreCounter::Sell(*store, request.body, clock.Now() * 1000);
    if (receipt.empty()) {
        response.status = 400;
        return;
    }
    response.set_content(receipt, "application/json");
}

void ContentNode::ServeWeather(const httplib::Request& request, httplib::Response& response) {
    // The outside service refuses a query without its application key, and so does this one.
    if (request.get_param_value("APPID").empty()) {
        response.status = 401;
        response.set_content(R"({"cod":401,"message":"Invalid API key."})", "application/json");
        return;
    }
    std::optional<double> latitude = Coordinate(request, "lat", 90);
    std::optional<double> longitude = Coordinate(request, "lon", 180);
    if (!latitude || !longitude) {
        response.status = 400;
        response.set_content(R"({"cod":"400","message":"wrong latitude or longitude"})", "application/json");
        return;
    }
    // The time passed on includes the clock's offset, so a test that moves the server's time moves
    // it for the weather too.
    response.set_content(WeatherOverride::Apply(WeatherReport(*latitude, *longitude, clock.Now())), "application/json");
}

} // namespace zorvan
