/*
 * Runs HTTP requests on one worker thread per client and brings finished results back through the
 * main queue. Send counts a transfer, queues it under the mutex and wakes the worker; Run empties
 * the queue, Start gives each request a curl handle, the callbacks fill the response while curl
 * performs, and Finish settles the outcome and passes it to Deliver. Until Deliver posts the
 * completion, the worker is the one that writes the response, so those writes take no lock.
 * Cancelling raises a flag that the worker acts on.
 */
#include "platform/HttpClient.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "core/MainQueue.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace zorvan {
namespace {

// Letters, digits and the listed marks pass, so a space, a colon or a byte above 127 spoils the
// name: "X-Id" is accepted, "X Id" and the empty name are not.
bool IsToken(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The length 3 is spelled out because the literal holds a NUL, where a view made from the bare
// literal would end. A CR or LF would end the header line early and turn the rest of the value
// into another line; a NUL would cut the value short once it is passed on as a C string.
bool IsSafeValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// Requests sent over every client whose completion has not run yet.
std::atomic<int> inFlight{0};

// The exchange lets only the first call for a transfer lower the count, so the completion, the
// stopping worker and the client's destructor can each call this without counting one request down
// twice.
void Settle(std::atomic<bool>& counted) {
    if (counted.exchange(false)) {
        inFlight.fetch_sub(1);
    }
}

// Clients may be constructed on different threads, while curl's global setup has to be complete
// before any other curl call; call_once makes the later callers wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// The flag is set before the wake, so the loop that wakes up finds it. Nothing is torn down here:
// the worker sees the flag in Run or OnProgress and ends the request through Finish, on its own
// thread.
void HttpTransfer::Cancel() {
    cancelRequested = true;
    if (wake) {
        wake();
    }
}

// With 50 of 200 bytes received this gives 0.25. An unknown size is stored as -1 and gives 0,
// which also keeps the division away from zero. The counters are relaxed because they only inform;
// no other data is read on the strength of them.
double HttpTransfer::Progress() const {
    if (done) {
        return 1;
    }
    std::int64_t total = expected.load(std::memory_order_relaxed);
    if (total <= 0) {
        return 0;
    }
    double share = static_cast<double>(received.load(std::memory_order_relaxed)) / static_cast<double>(total);
    return share > 1 ? 1 : share;
}

std::optional<std::int64_t> HttpTransfer::BytesExpected() const {
    std::int64_t total = expected.load(std::memory_order_relaxed);
    return total >= 0 ? std::optional(total) : std::nullopt;
}

// Held by shared_ptr so that a transfer can refer to it weakly and still be cancelled after its
// client has gone.
struct HttpClient::Worker {
    // Everything about one running request that only the worker thread touches.
    struct Active {
        std::shared_ptr<HttpTransfer> transfer;
        HttpClient::Completion onDone;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        // Opened by the first body chunk of a 2xx reply, or by Finish when such a reply had no
        // body.
        std::optional<AtomicFileWriter> writer;
        // Set by OnBody before it refuses data; Finish prefers it to curl's text, which would only
        // report a failed write.
        std::string failure;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    // The client has joined the thread by now. If a Cancel on another thread holds the last
    // reference, this runs there, after its Wake has returned.
    ~Worker() { curl_multi_cleanup(multi); }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::pair<std::shared_ptr<HttpTransfer>, Completion>> incoming;
    std::atomic<bool> stopping{false};
    // Owned by pointer, so an Active keeps its address when the map rehashes; curl holds that
    // address for the callbacks and the error buffer.
    std::unordered_map<CURL*, std::unique_ptr<Active>> active;
    std::thread thread;

    void Wake() { curl_multi_wakeup(multi); }
    void Run();
    void Start(std::shared_ptr<HttpTransfer> transfer, Completion onDone);
    void Finish(Active& job, CURLcode result);
    void Deliver(std::shared_ptr<HttpTransfer> transfer, Completion onDone);

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
    static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
};

namespace {

long ResponseCode(CURL* easy) {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

} // namespace

// Returning less than `length` makes curl abort the transfer with a write error, which is how a
// refused body ends the request. The limit itself is allowed: with maxBodyBytes 100 and 90 bytes
// held, a chunk of 10 is kept and one of 11 fails.
std::size_t HttpClient::Worker::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& job = *static_cast<Active*>(user);
    const std::size_t length = size * count;
    const HttpRequest& request = job.transfer->Request();
    HttpResponse& response = job.transfer->response;
    if (!request.saveTo) {
        if (response.body.size() + length > request.maxBodyBytes) {
            job.failure = "the reply is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
            return 0;
        }
        response.body.append(data, length);
        return length;
    }
    long code = ResponseCode(job.easy);
    if (code < 200 || code > 299) {
        // Only a successful reply's body is worth keeping; error pages and redirects are dropped.
        return length;
    }
    std::error_code error;
    if (!job.writer) {
        job.writer = AtomicFileWriter::Open(*request.saveTo, error, request.TempPath());
        if (!job.writer) {
            job.failure = "cannot write " + request.TempPath().string() + ": " + error.message();
            return 0;
        }
    }
    if (!job.writer->Write(std::string_view(data, length), error)) {
        job.failure = "cannot write " + request.TempPath().string() + ": " + error.message();
        return 0;
    }
    return length;
}

// Curl calls this once per complete header line, line ending included. "ETag: abc\r\n" is split at
// the first colon and stored as "ETag" and "abc"; the blank line that closes the headers has no
// colon and is passed over.
std::size_t HttpClient::Worker::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& job = *static_cast<Active*>(user);
    std::string_view line(data, size * count);
    HttpHeaders& headers = job.transfer->response.headers;
    if (line.starts_with("HTTP/")) {
        // A new reply (after a redirect or a 100 Continue): only the last one's headers count.
        headers.entries.clear();
        return line.size();
    }
    std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return line.size();
}

// Curl gives 0 for a total it does not know, stored here as -1 so that BytesExpected answers
// nothing. A nonzero return makes curl abort with CURLE_ABORTED_BY_CALLBACK.
int HttpClient::Worker::OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& job = *static_cast<Active*>(user);
    job.transfer->received.store(static_cast<std::int64_t>(now), std::memory_order_relaxed);
    job.transfer->expected.store(total > 0 ? static_cast<std::int64_t>(total) : -1, std::memory_order_relaxed);
    return job.transfer->cancelRequested ? 1 : 0;
}

// Every outcome that reports a completion comes through here, also requests that fail before they
// are sent, so a completion never runs inside Send.
void HttpClient::Worker::Deliver(std::shared_ptr<HttpTransfer> transfer, Completion onDone) {
    MainQueue::Instance().Post([transfer = std::move(transfer), onDone = std::move(onDone)] {
        // Done and settled come before the callback, so inside it IsDone is true and InFlight no
        // longer includes this request.
        transfer->done = true;
        Settle(transfer->counted);
        if (onDone) {
            onDone(*transfer);
        }
    });
}

// Runs on the worker thread. `request` refers into the transfer object, so it stays valid when the
// shared_ptr is moved into the job.
void HttpClient::Worker::Start(std::shared_ptr<HttpTransfer> transfer, Completion onDone) {
    const HttpRequest& request = transfer->Request();
    for (const auto& [name, value] : request.headers.entries) {
        if (!IsToken(name) || !IsSafeValue(value)) {
            transfer->response.networkError = true;
            transfer->response.error = "request header \"" + name + "\" is malformed";
            Deliver(std::move(transfer), std::move(onDone));
            return;
        }
    }
    auto job = std::make_unique<Active>();
    job->transfer = std::move(transfer);
    job->onDone = std::move(onDone);
    job->easy = curl_easy_init();
    if (!job->easy) {
        job->transfer->response.networkError = true;
        job->transfer->response.error = "out of memory for a request";
        Deliver(std::move(job->transfer), std::move(job->onDone));
        return;
    }
    for (const auto& [name, value] : request.headers.entries) {
        // "Name;" is curl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        job->headers = curl_slist_append(job->headers, line.c_str());
    }
    CURL* easy = job->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
    // Keeps curl from using signals for its timeouts, which would disturb the other threads of the
    // process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Fewer than 1 byte per second over this span ends the request as a curl timeout, so a stall
    // sets `timedOut` just as the overall limit does.
    if (request.stallTimeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeoutSeconds));
    }
    curl_easy_setopt(easy, CURLOPT_NOBODY, request.method == HttpMethod::Head ? 1L : 0L);
    if (request.method == HttpMethod::Post) {
        // The size must be set before the body: curl copies the bytes during the next call and
        // without a size would stop at the first NUL.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // Curl does not copy the list, so the job keeps it until the handle has been cleaned up.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, job.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, job.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
    curl_multi_add_handle(multi, easy);
    active.emplace(easy, std::move(job));
}

// Records the outcome, releases the curl handle and hands the transfer over. The job is spent
// afterwards, and the caller must erase it from `active`.
void HttpClient::Worker::Finish(Active& job, CURLcode result) {
    HttpTransfer& transfer = *job.transfer;
    HttpResponse& response = transfer.response;
    const HttpRequest& request = transfer.Request();
    response.code = ResponseCode(job.easy);
    // A cancel that arrives after curl has completed the exchange is ignored and the reply is
    // reported as usual.
    bool cancelled = transfer.cancelRequested && result != CURLE_OK;
    if (cancelled) {
        response.cancelled = true;
        response.networkError = true;
        response.error = "cancelled";
    } else if (result != CURLE_OK) {
        response.networkError = true;
        response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // The most specific text wins: our own reason, then curl's detail for this transfer, then
        // the general text for the code.
        response.error = !job.failure.empty() ? job.failure
                         : job.errorBuffer[0] ? std::string(job.errorBuffer)
                                              : std::string(curl_easy_strerror(result));
    } else if (request.saveTo && response.code >= 200 && response.code <= 299) {
        std::error_code error;
        if (!job.writer) {
            // An empty body writes no chunk, but still makes an empty file.
            job.writer = AtomicFileWriter::Open(*request.saveTo, error, request.TempPath());
        }
        bool saved = job.writer && (request.replaceOnSuccess ? job.writer->Commit(error) : job.writer->Finish(error));
        // The reply itself was complete, so `code` keeps its 2xx value while `networkError` tells
        // that the file was not saved.
        if (!saved) {
            response.networkError = true;
            response.error = "cannot save " + request.saveTo->string() + ": " + error.message();
        }
    }
    if (job.writer) {
        // Abandons the temporary file unless it was committed or finished above.
        job.writer.reset();
    }
    curl_multi_remove_handle(multi, job.easy);
    curl_easy_cleanup(job.easy);
    curl_slist_free_all(job.headers);
    Deliver(std::move(job.transfer), std::move(job.onDone));
}

void HttpClient::Worker::Run() {
    while (true) {
        std::vector<std::pair<std::shared_ptr<HttpTransfer>, Completion>> starting;
        {
            // The lock covers just the swap, so Send never waits for curl handles being set up.
            std::lock_guard lock(mutex);
            starting.swap(incoming);
        }
        if (stopping) {
            // These have already left `incoming`, so the client's destructor would not find them
            // to settle.
            for (auto& [transfer, onDone] : starting) {
                Settle(transfer->counted);
            }
            break;
        }
        for (auto& [transfer, onDone] : starting) {
            Start(std::move(transfer), std::move(onDone));
        }
        // Collected first, because erasing from `active` while looping over it would invalidate
        // the iterator.
        std::vector<CURL*> cancelled;
        for (auto& [easy, job] : active) {
            if (job->transfer->cancelRequested) {
                cancelled.push_back(easy);
            }
        }
        for (CURL* easy : cancelled) {
            Finish(*active.at(easy), CURLE_ABORTED_BY_CALLBACK);
            active.erase(easy);
        }
        int running = 0;
        // The body, header and progress callbacks run inside this call, on this thread.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            auto found = active.find(message->easy_handle);
            if (found != active.end()) {
                // Copied out before Finish, since removing the handle from the multi handle
                // invalidates the message.
                CURLcode result = message->data.result;
                Finish(*found->second, result);
                active.erase(found);
            }
        }
        // Sleeps until there is network activity, a Wake or 100 ms have passed. A Wake that comes
        // just before this call is not lost: it makes the poll return at once.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // Handles must leave the multi handle before that is cleaned up. Clearing the map then
    // destroys open writers, which abandons their temporary files.
    for (auto& [easy, job] : active) {
        Settle(job->transfer->counted);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(job->headers);
    }
    active.clear();
}

HttpClient::HttpClient() : worker(std::make_shared<Worker>()) {
    GlobalInit();
    // Must exist before the thread starts, because Run uses it straight away. The thread gets a
    // plain pointer, as the destructor joins it before letting the worker go.
    worker->multi = curl_multi_init();
    worker->thread = std::thread([w = worker.get()] { w->Run(); });
}

HttpClient::~HttpClient() {
    // Set before the wake, so the loop sees it on its next pass. The join comes before `incoming`
    // is read below, which therefore needs no lock.
    worker->stopping = true;
    worker->Wake();
    worker->thread.join();
    for (auto& [transfer, onDone] : worker->incoming) {
        Settle(transfer->counted);
    }
}

int HttpClient::InFlight() {
    return inFlight.load();
}

// Counting and setting `wake` come before queueing: once queued, the request may be started and
// finished by the worker at any moment.
std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, Completion onDone) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    transfer->counted = true;
    inFlight.fetch_add(1);
    // A strong reference would let a transfer that the caller keeps hold the worker alive after
    // its client.
    std::weak_ptr<Worker> weak = worker;
    transfer->wake = [weak] {
        if (auto alive = weak.lock()) {
            alive->Wake();
        }
    };
    {
        std::lock_guard lock(worker->mutex);
        worker->incoming.emplace_back(transfer, std::move(onDone));
    }
    worker->Wake();
    return transfer;
}

} // namespace zorvan
