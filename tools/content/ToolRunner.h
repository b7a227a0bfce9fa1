#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvan::content {

/// Runs the content tools as programs with their arguments (never through a shell), several at a time.
class ToolRunner {
public:
    struct Job {
        std::string label;
        std::vector<std::string> command;
        /// Called with true once the program has ended well, or with false.
        std::function<void(bool)> done;
    };

    explicit ToolRunner(int parallel) : parallel(parallel < 1 ? 1 : parallel) {}
    void Add(Job job) { jobs.push_back(std::move(job)); }
    /// Runs every job added; false when any could not start or ended with a failure, each of which is logged.
    bool RunAll();

    /// The program `name`: in `folder` when given, else beside this program, else in the release build.
    static std::optional<std::filesystem::path> Find(const std::string& name, const std::filesystem::path& folder,
                                                     const std::filesystem::path& sourceRoot);

private:
    int parallel;
    std::vector<Job> jobs;
};

} // namespace zorvan::content
