// zorvan-server: the local game server and content node that the client plays against.

#include "core/Log.h"
#include "server/app/LocalServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>

// Turns the command line into options, prepares signal handling, starts the server, reports its
// addresses on stdout and then sleeps until SIGINT or SIGTERM. Returns 0 after such a stop and 1
// when the start throws.
int main(int argc, char** argv) {
    zorvan::LocalServer::Options options;
    std::string settingsFile;
    CLI::App app("The local Zorvan server: game server (gRPC over TLS) and content node (HTTP)");
    app.add_option("--data", options.data, "folder of the server's state")->required();
    app.add_option("--content", options.content, "folder of the built content to serve")->required();
    app.add_option("--host", options.host, "address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "game server port (0: any free port)")->capture_default_str();
    app.add_option("--content-port", options.contentPort, "content node port (0: any free port)")
        ->capture_default_str();
    app.add_option("--room-port", options.roomPort, "room relay port (0: any free port)")->capture_default_str();
    app.add_option("--write-settings", settingsFile, "write the client's settings file here");
    app.add_flag("--new-accounts-finished,!--no-new-accounts-finished", options.newAccountsFinished,
                 "new accounts skip the first-play tutorial and start with a fleet (for development)")
        ->capture_default_str();
    app.add_flag("--amazon-store", options.amazonStore,
                 "the client's settings name a build for the Amazon store, whose purchases the local store makes");
    app.add_flag("--test-control", options.testControl, "open the control port that tests steer the server through");
    app.add_option("--control-port", options.controlPort, "control port (0: any free port)")->capture_default_str();
    // On a bad command line, and also for --help, this macro prints its message and returns from
    // main, so nothing below runs.
    CLI11_PARSE(app, argc, argv);
    // The option stays unset without --write-settings, and the check before the last printed line
    // relies on that.
    if (!settingsFile.empty()) {
        options.settingsFile = settingsFile;
    }

    // The signals are taken by this thread alone: every thread started from here on inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocking must come before `Start`: an unblocked SIGTERM would end the process by its default
    // action instead of staying pending for `sigwait`.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection that the peer has closed then fails with EPIPE instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // A server that a test started stops with the program that started it, also with one killed at its time limit.
    if (options.testControl) {
        // SIGTERM is already blocked, so the parent's death arrives through `sigwait` like an
        // ordinary stop.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }

    zorvan::LocalServer server(options);
    try {
        server.Start();
    } catch (const std::exception& error) {
        zorvan::Log::Error("[Server] Cannot start: {}", error.what());
        return 1;
    }
    // The ports are asked of the server, after `Start`, because an option may hold 0.
    fmt::print("zorvan-server: game server {}:{} (TLS)\n", server.ClientHost(), server.GamePort());
    fmt::print("zorvan-server: content node http://{}:{}\n", server.ClientHost(), server.ContentPort());
    fmt::print("zorvan-server: room relay {}:{} (plaintext)\n", server.ClientHost(), server.RoomPort());
    if (server.ControlPortNumber() != 0) {
        fmt::print("zorvan-server: test control http://127.0.0.1:{}\n", server.ControlPortNumber());
    }
    if (options.settingsFile) {
        fmt::print("zorvan-server: settings written to {}\n", options.settingsFile->string());
    }
    // Into a pipe stdout is fully buffered; without the flush a waiting reader could miss these
    // lines while main sleeps.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    zorvan::Log::Info("[Server] Stopping on signal {}", received);
    server.Stop();
    return 0;
}
