#pragma once

#include "server/content/HttpListener.h"
#include "server/content/PackageRelease.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace zorvan {

struct GameContext;

/// The test seam: an HTTP port on loopback, opened only when the server is started for tests. Every request is a
/// POST whose query names the values:
///
///     /clock?offset=S                          move the server's clock S seconds from the wall clock
///     /fault?target=T&kind=K[&code=C][&ms=M][&count=N]
///                                              K fail (answer C), stall (wait M ms) or cut (drop the answer) for
///                                              the next N answers (default 1, below 0 all) of T: a call as
///                                              "Service.Method" or "*", or a content path beginning with "/"
///     /faults/clear                            forget every fault
///     /version?app=V   /version?data=V         the application version the server expects; a raised master data
///                                              version (empty: the content's own again)
///     /draws?seed=S   /grades?grade=G          won battles draw their rewards from seed S, and are graded G (S, A
///                                              or B) whatever their records say; left out, by each battle again
///     /grant?player=P&kind=K&id=I&num=N        give a reward (the kinds of ItemEntity.Type); answers the entries
///                                              as JSON
///     /ban?player=P&until=U                    suspend until Unix time U, for good with -1, lift with 0
///     /weather?code=C&wind=W[&temp=T]          the weather query answers condition C, wind W m/s and T degrees
///                                              Celsius (default: the day's own) until /weather/clear
///     /release?package=P                       a new release of asset package P (`PackageRelease`); answers
///                                              its new name on the content node
///     /heard/together?count=N                  fails unless the most content requests answered at one time,
///                                              since the start or /heard/clear, was N
///     /heard?target=T&count=N   /heard/list    the count of requests of T heard since the start or /heard/clear,
///     /heard/clear                             or their list; the server keeps only the last `Faults::HeardKept`,
///                                              and refuses to count once older ones are gone
///
/// Answers are 200 with "ok" or a JSON body, or 400 with the reason.
class ControlPort {
public:
    ControlPort(GameContext& game, PackageRelease releases);
    ~ControlPort();
    ControlPort(const ControlPort&) = delete;
    ControlPort& operator=(const ControlPort&) = delete;

    /// Listens on 127.0.0.1 at `port` (0 picks a free one) and returns the bound port.
    int Start(int port);
    void Stop();

private:
    GameContext& game;
    PackageRelease releases;
    std::unique_ptr<httplib::Server> server;
    std::unique_ptr<HttpListener> listener;
};

} // namespace zorvan
