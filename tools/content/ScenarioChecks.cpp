/*
 * Builds the commands of every story chapter and checks that the pictures, music and sounds they
 * name exist. The sound recipes are read first, into the two sets that the chapters are then
 * checked against. Commands are only made and asked for their row and files, not run. Faults are
 * gathered in the caller's list, and one bad chapter does not keep the next from being checked.
 */
#include "ScenarioChecks.h"

#include "engine/scenario/ScenarioParser.h"
#include "game/story/CustomCommandManager.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zorvan::content {

namespace fs = std::filesystem;

namespace {

// The parameter is an unsigned char because `tolower` is undefined for negative values, which
// bytes outside ASCII would be where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The cue sheets of the sound recipes, and the cues of the story's own sheet.
void ReadSounds(const fs::path& folder, std::set<std::string>& sheets, std::set<std::string>& storyCues) {
    std::error_code code;
    for (const auto& entry : fs::directory_iterator(folder, code)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        pugi::xml_document document;
        // A recipe that does not load is passed over without a diagnostic here; its sheet and cues
        // then count as unknown, and chapters that use them get the errors.
        if (!document.load_file(entry.path().c_str())) {
            continue;
        }
        pugi::xml_node sheet = document.child("cuesheet");
        const std::string name = sheet.attribute("name").value();
        // pugixml gives an empty string for a missing element or attribute, so this one test also
        // skips files with another root.
        if (name.empty()) {
            continue;
        }
        sheets.insert(name);
        if (name == CustomCommandManager::CueSheetName) {
            for (pugi::xml_node cue : sheet.children("cue")) {
                storyCues.insert(cue.attribute("name").value());
            }
        }
    }
}

} // namespace

void CheckScenarios(const fs::path& storyFolder, const std::string& shownStory, const std::set<std::string>& packages,
                    const fs::path& soundFolder, std::vector<Diagnostic>& errors) {
    std::set<std::string> sheets;
    std::set<std::string> storyCues;
    ReadSounds(soundFolder, sheets, storyCues);
    ScenarioParser parser;
    // Makes each row's command with the story's own factory. The three null arguments suffice
    // because the checks below use only `Row()` and `Files()`.
    parser.AddHandler([](const std::string& id, const ScenarioRow& row, const ScenarioConfig&,
                         std::unique_ptr<ScenarioCommand>& command) {
        command = CustomCommandManager::Make(row, nullptr, nullptr, nullptr);
    });
    std::error_code code;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(storyFolder, code)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the errors in the same order from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string shown = shownStory + "/" + path.filename().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The first ScenarioError ends its chapter: errors already added stay, and the loop goes
        // on with the next file.
        try {
            ScenarioChapter chapter = ScenarioChapter::Parse(shown, text.str());
            for (const auto& command : parser.ParseChapter(chapter, nullptr)) {
                const ScenarioRow& row = command->Row();
                for (const ScenarioFile& file : command->Files()) {
                    switch (file.kind) {
                    case ScenarioFile::Kind::Picture:
                        // Only picture names ignore case: "Harbor_Night" is looked up as
                        // "harbor_night", while music and sounds must match exactly.
                        if (!packages.contains(Lower(file.name))) {
                            errors.push_back({row.file, row.line, fmt::format("no picture \"{}\"", file.name)});
                        }
                        break;
                    case ScenarioFile::Kind::Music:
                        // Music is looked up as a whole cue sheet, a sound as a single cue of the
                        // story's sheet.
                        if (!sheets.contains(file.name)) {
                            errors.push_back({row.file, row.line, fmt::format("no music \"{}\"", file.name)});
                        }
                        break;
                    case ScenarioFile::Kind::Sound:
                        if (!storyCues.contains(file.name)) {
                            errors.push_back(
                                {row.file, row.line,
                                 fmt::format("no sound \"{}\" in {}", file.name, CustomCommandManager::CueSheetName)});
                        }
                        break;
                    }
                }
            }
        } catch (const ScenarioError& error) {
            errors.push_back({error.file, error.line, error.message});
        }
    }
}

} // namespace zorvan::content
