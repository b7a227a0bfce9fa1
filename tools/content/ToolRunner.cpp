/*
 * Starts queued command lines as child processes, keeps up to `parallel` of them alive, and reaps
 * them in whatever order they end. A map from process id to job index links each ended child to
 * its label and callback, which run on the calling thread. `Find` is separate from the queue and
 * turns a tool's name into a path that can serve as the first word of a command.
 */
#include "ToolRunner.h"

#include "core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

extern char** environ;

namespace zorvan::content {

bool ToolRunner::RunAll() {
    bool ok = true;
    std::map<pid_t, size_t> running;
    size_t next = 0;
    // `waitpid(-1)` reports any child of this process, so an id that is not in the map is ignored.
    auto finish = [&](pid_t pid, int status) {
        auto it = running.find(pid);
        if (it == running.end()) {
            return;
        }
        Job& job = jobs[it->second];
        bool good = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!good) {
            Log::Error("{}: {} failed ({})", job.label, job.command.front(),
                       WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status)) : "killed by a signal");
            ok = false;
        }
        if (job.done) {
            job.done(good);
        }
        running.erase(it);
    };
    while (next < jobs.size() || !running.empty()) {
        // A failed start takes no slot, so this loop goes straight on to the next job.
        while (next < jobs.size() && running.size() < static_cast<size_t>(parallel)) {
            Job& job = jobs[next];
            std::vector<char*> argv;
            // The pointers lead into the job's own strings, which must stay unchanged until the
            // spawn call returns.
            for (std::string& part : job.command) {
                argv.push_back(part.data());
            }
            argv.push_back(nullptr);
            pid_t pid = 0;
            // `posix_spawn` returns its error number instead of setting `errno`, and does not
            // search PATH.
            int result = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
            if (result != 0) {
                Log::Error("{}: cannot start {} ({})", job.label, job.command.front(), std::strerror(result));
                ok = false;
                if (job.done) {
                    job.done(false);
                }
            } else {
                running.emplace(pid, next);
            }
            ++next;
        }
        // Nothing running here means that the queue is used up; waiting without children would be
        // an error.
        if (running.empty()) {
            continue;
        }
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::Error("waiting for the content tools failed ({})", std::strerror(errno));
            return false;
        }
        finish(pid, status);
    }
    // Emptied so that a later run does not repeat these jobs.
    jobs.clear();
    return ok;
}

std::optional<std::filesystem::path> ToolRunner::Find(const std::string& name, const std::filesystem::path& folder,
                                                      const std::filesystem::path& sourceRoot) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (!folder.empty()) {
        // A given folder is the sole candidate: a tool missing there is not sought elsewhere.
        candidates.push_back(folder / name);
    } else {
        // Its own tree's first: which tools made a content folder must not hang on whether another tree has
        // been built since, or every tool's output would count as stale each time that changed.
        std::error_code code;
        fs::path self = fs::read_symlink("/proc/self/exe", code);
        if (!code) {
            candidates.push_back(self.parent_path() / name);
        }
        candidates.push_back(sourceRoot / "build" / "release" / "bin" / name);
    }
    for (const fs::path& candidate : candidates) {
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace zorvan::content
