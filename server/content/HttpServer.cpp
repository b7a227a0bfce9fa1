#include "server/content/HttpServer.h"

#include "server/content/WorkerPool.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

namespace zorvan {

namespace {

using Clock = std::chrono::steady_clock;

/// How often a wait looks whether the server is stopping.
constexpr std::chrono::milliseconds StopCheck{100};

/// One client's connection as the request parser reads it: reads are buffered, every wait ends at the idle limit,
/// and the reads of a request also end at its deadline.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t fd, const std::atomic<socket_t>& listening, const HttpLimits& limits)
        : fd(fd), listening(listening), limits(limits) {}

    /// Waits up to `wait` for the first byte of the next request; from then on the request has `limits.request`.
    bool AwaitRequest(std::chrono::milliseconds wait) {
        deadline.reset();
        if (offset == filled && !Wait(POLLIN, Clock::now() + wait)) {
            return false;
        }
        deadline = Clock::now() + limits.request;
        return true;
    }

    bool is_readable() const override { return offset < filled || Wait(POLLIN, ReadUntil()); }

    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + limits.idle) && Alive(); }

    ssize_t read(char* ptr, size_t size) override {
        if (offset == filled) {
            if (!Wait(POLLIN, ReadUntil())) {
                return -1;
            }
            ssize_t received = 0;
            do {
                received = ::recv(fd, buffer.data(), buffer.size(), 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) {
                return received;
            }
            offset = 0;
            filled = static_cast<size_t>(received);
        }
        size_t taken = std::min(size, filled - offset);
        std::memcpy(ptr, buffer.data() + offset, taken);
        offset += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t sent = 0;
        do {
            sent = ::send(fd, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    socket_t socket() const override { return fd; }

private:
    Clock::time_point ReadUntil() const {
        Clock::time_point idleEnd = Clock::now() + limits.idle;
        return deadline ? std::min(*deadline, idleEnd) : idleEnd;
    }

    /// Whether the connection is ready for `events` before `until`; false once the server stops.
    bool Wait(short events, Clock::time_point until) const {
        while (listening.load() != INVALID_SOCKET) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd entry{fd, events, 0};
            int ready = ::poll(&entry, 1, static_cast<int>(std::min(left, StopCheck).count()));
            if (ready > 0) {
                return true;
            }
            if (ready < 0 && errno != EINTR) {
                return false;
            }
        }
        return false;
    }

    /// A client that has closed its side reads as the end at once; one with nothing to read, or more, is there.
    bool Alive() const {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 0) <= 0) {
            return true;
        }
        char byte = 0;
        return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    void Address(bool local, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if ((local ? ::getsockname(fd, raw, &length) : ::getpeername(fd, raw, &length)) != 0) {
            return;
        }
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
            port = ntohs(v6.sin6_port);
        }
        ip = text.data();
    }

    const socket_t fd;
    const std::atomic<socket_t>& listening;
    const HttpLimits& limits;
    std::optional<Clock::time_point> deadline;
    std::array<char, 4096> buffer{};
    size_t offset = 0;
    size_t filled = 0;
};

class LimitedServer final : public httplib::Server {
public:
    explicit LimitedServer(HttpLimits limits) : limits(limits) {
        new_task_queue = [most = limits.workers] { return new WorkerPool(most); };
    }

private:
    // The library's own loop gives every read its time-out afresh, so that a trickle of header lines keeps a worker
    // for ever; this one is the same but for the deadline of each request.
    bool process_and_close_socket(socket_t sock) override {
        Connection connection(sock, svr_sock_, limits);
        bool served = false;
        for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_.load() != INVALID_SOCKET; --left) {
            if (!connection.AwaitRequest(std::chrono::seconds(keep_alive_timeout_sec_))) {
                break;
            }
            bool closed = false;
            served = process_request(connection, left == 1, closed, nullptr);
            if (!served || closed) {
                break;
            }
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return served;
    }

    HttpLimits limits;
};

} // namespace

std::unique_ptr<httplib::Server> NewHttpServer(HttpLimits limits) {
    return std::make_unique<LimitedServer>(limits);
}

} // namespace zorvan
