/*
 * Replays battles kept in files and compares every frame with its recorded line. ReadReplay splits
 * a file into stage, seed, orders and frame lines; RunBattle plays the orders and calls back after
 * each frame, where SectionWriter walks the state and FrameLine turns the hashes into a line of
 * the same form. The first line that differs is taken apart again to name the sections
 * responsible. The order and layout of the sections are therefore part of the file format.
 */
#include "battle/units/BattleState.h"
#include "core/Log.h"
#include "sample/BattleRun.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zorvan {
namespace {

/// The state of one frame cut into sections, so that a difference can be named: the battle's own values, each
/// unit ("units[0]/unit[3]"), and each other group of the battle whole.
class SectionWriter final : public StateWriter {
public:
    // The hash covers the text but not the name.
    struct Section {
        std::string name;
        uint64_t hash = 1469598103934665603ull;
        std::string text;
    };

    void Begin(std::string_view name) override {
        // Groups are numbered per name under their parent, so the fourth unit group in units[0]
        // becomes unit[3]. The root has no parent to count it and takes 0.
        int index = path.empty() ? 0 : counts.back()[std::string(name)]++;
        path.push_back(fmt::format("{}[{}]", name, index));
        counts.emplace_back();
        if (IsSection()) {
            std::string joined;
            for (size_t i = 1; i < path.size(); ++i) {
                joined += (i > 1 ? "/" : "") + path[i];
            }
            // An index stays valid when push_back moves the sections; a pointer would not.
            open.push_back(sections.size());
            sections.push_back({path.size() == 1 ? "battle" : joined});
        }
    }
    void End() override {
        // This depends on path, so it must be asked before the pop; afterwards it would judge the
        // parent.
        if (IsSection()) {
            open.pop_back();
        }
        path.pop_back();
        counts.pop_back();
    }
    void Int(std::string_view name, int64_t value) override { Add(name, std::to_string(value)); }
    void Fixed(std::string_view name, FixedPoint value) override { Add(name, std::to_string(value.raw)); }
    void Text(std::string_view name, std::string_view value) override { Add(name, value); }

    std::vector<Section> sections;

private:
    // Any other group opens no section, and its values go to the nearest one still open.
    bool IsSection() const { return path.size() <= 2 || (path.size() == 3 && path[1].starts_with("units[")); }

    void Add(std::string_view name, std::string_view value) {
        Section& section = sections[open.back()];
        const size_t from = section.text.size();
        // Each level below the root indents by two, so a value directly in units[0]/unit[3] gets
        // four spaces. A group inside a section shows only by this depth, as its name is not
        // written.
        section.text.append(2 * (path.size() - 1), ' ').append(name).append("=").append(value).append("\n");
        for (size_t i = from; i < section.text.size(); ++i) {
            // Only the bytes just added are mixed in, continuing from the hash so far; names,
            // order and indentation count as much as values.
            section.hash = (section.hash ^ static_cast<unsigned char>(section.text[i])) * 1099511628211ull;
        }
    }

    // path and counts grow and shrink with every group, open only with sections. A value needs at
    // least one open group.
    std::vector<std::string> path;
    std::vector<std::map<std::string, int>> counts;
    std::vector<size_t> open;
};

/// One frame as the file keeps it: the whole state's hash and each section's, folded to 32 bits.
std::string FrameLine(int frame, const std::string& hash, const std::vector<SectionWriter::Section>& sections) {
    std::string line = fmt::format("{} {}", frame, hash);
    for (const auto& section : sections) {
        // The upper half is folded into the lower: 0x0000000100000003 becomes 00000002.
        line += fmt::format(" {:08x}", static_cast<uint32_t>(section.hash ^ (section.hash >> 32)));
    }
    return line;
}

struct Replay {
    std::string stage;
    int32_t seed = 0;
    std::string inputs;
    std::vector<std::string> frames;
};

bool ReadReplay(const std::filesystem::path& file, Replay& replay, std::string& error) {
    std::ifstream in(file);
    std::string line;
    enum { Head, Inputs, Frames } part = Head;
    while (std::getline(in, line)) {
        // Skipped in every part, so line numbers in a ParseInputs error count the kept orders and
        // not the file's lines.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line == "inputs" || line == "frames") {
            part = line == "inputs" ? Inputs : Frames;
            continue;
        }
        std::istringstream fields(line);
        std::string key;
        if (part == Inputs) {
            replay.inputs += line + "\n";
        } else if (part == Frames) {
            replay.frames.push_back(line);
        } else if (fields >> key; key == "stage") {
            fields >> replay.stage;
        } else if (key == "seed") {
            fields >> replay.seed;
        } else {
            error = "unknown line: " + line;
            return false;
        }
    }
    // A file that cannot be opened also ends here, with the error text empty. Missing orders are
    // accepted, and a missing seed stays 0.
    return !replay.stage.empty() && !replay.frames.empty();
}

/// Recorded battles, each with the hashes of every frame, are this test's cases. A battle that plays differently
/// names its first differing frame and the sections of the state that differ there, with their values now. After
/// a change that is meant to alter battles, ZORVAN_WRITE_REPLAYS=1 writes the files again from the current build.
class Replays : public ::testing::Test {
protected:
    void SetUp() override { Log::ResetErrorCount(); }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    ContentFolder content{ZORVAN_BATTLE_CONTENT};
    std::filesystem::path folder{ZORVAN_REPLAYS};
};

TEST_F(Replays, EveryRecordedBattlePlaysAsRecorded) {
    // Only the variable's presence counts; a value of 0 turns writing on too.
    const bool write = std::getenv("ZORVAN_WRITE_REPLAYS") != nullptr;
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".replay") {
            continue;
        }
        ++cases;
        SCOPED_TRACE(entry.path().filename().string());
        Replay replay;
        std::string error;
        // This holds when writing as well, so a new case needs a stage and at least one frame line
        // before it can be filled in.
        ASSERT_TRUE(ReadReplay(entry.path(), replay, error)) << error;
        std::vector<RecordedInput> inputs;
        ASSERT_TRUE(ParseInputs(replay.inputs, inputs, error)) << error;

        std::vector<std::string> frames;
        std::optional<std::string> firstDifference;
        RunOptions options;
        options.stage = replay.stage;
        options.seed = replay.seed;
        options.frameHashes = true;
        options.replay = &inputs;
        options.onFrameHash = [&](int frame, const std::string& hash) {
            SectionWriter sections;
            WalkBattleState(sections);
            frames.push_back(FrameLine(frame, hash, sections.sections));
            size_t at = frames.size() - 1;
            // Later frames are still collected after the first difference, because the total is
            // compared at the end.
            if (write || firstDifference || (at < replay.frames.size() && replay.frames[at] == frames.back())) {
                return;
            }
            // Past the recorded end this is empty, so the report says "none" and lists every
            // section.
            std::istringstream expected(at < replay.frames.size() ? replay.frames[at] : std::string());
            std::string number;
            std::string whole;
            expected >> number >> whole;
            std::string report = fmt::format("frame {}: the state's hash is {}, recorded {}\n", frame, hash,
                                             whole.empty() ? "none" : whole);
            std::string recorded;
            for (const auto& section : sections.sections) {
                // Hashes are matched by position, so a section added or removed shifts those
                // behind it, and they are reported too.
                expected >> recorded;
                // Must fold exactly as FrameLine does.
                uint32_t now = static_cast<uint32_t>(section.hash ^ (section.hash >> 32));
                if (recorded != fmt::format("{:08x}", now)) {
                    report += fmt::format("{} differs; now:\n{}", section.name, section.text);
                }
            }
            firstDifference = report;
        };
        RunResult result = RunBattle(content, options);
        ASSERT_TRUE(result.ok);
        if (write) {
            // Opened only after the battle ran through, so a failed run leaves the old file as it
            // was.
            std::ofstream out(entry.path());
            out << fmt::format("# A recorded battle: stage {}, seed {}, the orders given, and every frame's hash of "
                               "the whole state and of each of its sections.\nstage {}\nseed {}\ninputs\n{}frames\n",
                               replay.stage, replay.seed, replay.stage, replay.seed, replay.inputs);
            for (const std::string& frame : frames) {
                out << frame << "\n";
            }
            continue;
        }
        if (firstDifference) {
            ADD_FAILURE() << *firstDifference;
        }
        // A battle that stops early matches in every frame it played; only the count shows it.
        EXPECT_EQ(frames.size(), replay.frames.size()) << "the battle ended after another number of frames";
    }
    // Without this, an empty folder would pass.
    EXPECT_GE(cases, 3);
}

} // namespace
} // namespace zorvan
