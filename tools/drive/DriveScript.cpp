/*
 * Splits the text of a journey into steps, line by line: the first unquoted word becomes the verb,
 * the others its words. A line with a fault adds a message to `errors` and yields no step, but
 * reading goes on, so a caller has to look at `errors` as well as at the steps. Skipped lines are
 * counted too, so `line` matches the file, from 1.
 */
#include "DriveScript.h"

#include <sstream>

namespace zorvan {

std::vector<DriveStep> ParseDriveScript(const std::string& text, const std::string& file,
                                        std::vector<std::string>& errors) {
    std::vector<DriveStep> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        DriveStep step;
        step.line = number;
        step.source = line;
        size_t i = 0;
        bool broken = false;
        while (i < line.size()) {
            char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            // A # opens a comment only where a word could start: `a#b` stays one word.
            if (c == '#') {
                break;
            }
            DriveStep::Word word;
            if (c == '"') {
                word.quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    // The character after a backslash is taken as it is, whichever it is.
                    if (line[i] == '\\' && i + 1 < line.size()) {
                        word.text += line[i + 1];
                        i += 2;
                    } else if (line[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    } else {
                        word.text += line[i++];
                    }
                }
                if (!closed) {
                    errors.push_back(file + ":" + std::to_string(number) + ": a quote is not closed");
                    broken = true;
                    break;
                }
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                    word.text += line[i++];
                }
            }
            if (step.verb.empty() && !word.quoted) {
                step.verb = word.text;
            } else {
                step.words.push_back(std::move(word));
            }
        }
        // A line of quoted words alone is reported; one without words is passed over in silence.
        if (!broken && !step.verb.empty()) {
            steps.push_back(std::move(step));
        } else if (!broken && !step.words.empty()) {
            errors.push_back(file + ":" + std::to_string(number) + ": a step starts with its verb, not a quote");
        }
    }
    return steps;
}

} // namespace zorvan
