#pragma once

#include <string>
#include <vector>

namespace zorvan {

/// One line of a journey: a verb and its words. A quoted word keeps its spaces and tells a label from a path.
struct DriveStep {
    int line = 0;
    std::string verb;
    struct Word {
        std::string text;
        bool quoted = false;
    };
    std::vector<Word> words;
    /// The line as written, for messages.
    std::string source;
};

/// Reads a journey: a step a line, `#` starts a comment, blank lines are skipped, words are separated by spaces,
/// and "..." quotes a word (with \" and \\ inside). Errors name the file and line.
std::vector<DriveStep> ParseDriveScript(const std::string& text, const std::string& file,
                                        std::vector<std::string>& errors);

} // namespace zorvan
