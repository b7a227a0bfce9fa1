/*
 * Writes sheet and bank files to disk, registers them with the process-wide AudioEngine, and
 * checks that damaged pairs are refused with one logged error and one notice. Each test starts
 * from the good pair that SetUp writes. Engine and log outlive the fixture, so sheet names are
 * removed afterwards and the error count is reset before it is measured.
 */
#include "core/Log.h"
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

// Gives the same samples for the same arguments, so a test can call it again to get the expected
// data. Values run from -10000 to at most 9999 and fit 16 bits: index 0 gives -10000, index 1
// gives -9903, and 207 wraps round to -9921.
std::shared_ptr<Wave> Tone(int frames, int channels = 1) {
    auto wave = std::make_shared<Wave>();
    wave->channels = channels;
    for (int i = 0; i < frames * channels; ++i) {
        wave->samples.push_back(static_cast<int16_t>((i * 97) % 20000 - 10000));
    }
    return wave;
}

struct CueSheetFileTest : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / fmt::format("zorvan-acb-{}", getpid());
    std::string acb, awb;

    void SetUp() override {
        fs::create_directories(dir);
        acb = (dir / "Sheet.acb").string();
        awb = (dir / "Sheet.awb").string();
        CueSheetContent content;
        content.sheetWaves.push_back(Tone(100));
        content.bankWaves.push_back(Tone(400, 2));
        content.bankWaves.push_back(Tone(50));
        // The number after the store is an index into that store's waves, so this cue plays the
        // 50-frame wave. Ids are deliberately neither sorted nor equal to the position in the
        // list.
        content.cues.push_back({0, "ClickOK", WaveStore::Bank, 1});
        content.cues.push_back({7, "Tune", WaveStore::Bank, 0, true, 100, 300});
        content.cues.push_back({3, "Hiss", WaveStore::Sheet, 0});
        ASSERT_EQ(WriteCueSheetFiles(content, acb, awb), "");
        Log::ResetErrorCount();
    }
    // The names cover all tests of the fixture, whichever one ran.
    void TearDown() override {
        for (auto& name : {"Sheet", "Copy", "Other", "Bad"}) {
            AudioEngine::Instance().RemoveCueSheet(name);
        }
        fs::remove_all(dir);
    }
    // A file that cannot be opened gives an empty string.
    std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // caller goes on.
    void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(CueSheetFileTest, RegisteredSheetFindsCuesByIdAndName) {
    auto sheet = AudioEngine::Instance().RegisterCueSheet("Sheet", acb, awb);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(AudioEngine::Instance().FindCueSheet("Sheet"), sheet);
    EXPECT_TRUE(sheet->HasCue(7));
    // There are three cues, but their ids are 0, 7 and 3: an id is not a position.
    EXPECT_FALSE(sheet->HasCue(1));
    ASSERT_TRUE(sheet->FindCue("Tune"));
    const Cue& tune = *sheet->FindCue("Tune");
    EXPECT_EQ(tune.id, 7);
    EXPECT_TRUE(tune.loop);
    EXPECT_EQ(tune.loopStart, 100u);
    EXPECT_EQ(sheet->WaveOf(tune)->channels, 2);
    EXPECT_EQ(sheet->WaveOf(tune)->samples, Tone(400, 2)->samples);
    EXPECT_EQ(sheet->WaveOf(*sheet->FindCue(3))->Frames(), 100u);
    EXPECT_EQ(AudioEngine::Instance().RegisterCueSheet("Sheet", acb, awb), sheet) << "same files: the same sheet";

    AudioEngine::Instance().RemoveCueSheet("Sheet");
    EXPECT_FALSE(AudioEngine::Instance().FindCueSheet("Sheet"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(CueSheetFileTest, SheetWithoutBankNeedsNoBankFile) {
    CueSheetContent content;
    content.sheetWaves.push_back(Tone(10));
    content.cues.push_back({0, "", WaveStore::Sheet, 0, true});
    std::string path = (dir / "Noise.acb").string();
    ASSERT_EQ(WriteCueSheetFiles(content, path, ""), "");
    EXPECT_FALSE(fs::exists(dir / "Noise.awb"));
    EXPECT_TRUE(AudioEngine::Instance().RegisterCueSheet("Other", path, ""));
    // Naming a bank file that does not exist is also fine, as long as no cue needs it.
    EXPECT_TRUE(AudioEngine::Instance().RegisterCueSheet("Copy", path, (dir / "Noise.awb").string()));
}

TEST_F(CueSheetFileTest, BrokenFilesGiveAnErrorNamingTheFile) {
    std::string good = Bytes(acb);
    std::string bank = Bytes(awb);
    // A second pair whose bank belongs to another sheet.
    CueSheetContent other;
    other.bankWaves.push_back(Tone(30));
    other.cues.push_back({0, "x", WaveStore::Bank, 0});
    std::string otherAcb = (dir / "Other.acb").string(), otherAwb = (dir / "Other.awb").string();
    ASSERT_EQ(WriteCueSheetFiles(other, otherAcb, otherAwb), "");

    // One way to spoil the pair. The log must name the blamed file, while told lists what to fetch
    // again. These can differ: a bank left out gives nothing to fetch, and a bank of another sheet
    // lists both files, though the log names the bank.
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string acbPath, awbPath, blamed;
        /// The files told as unreadable: those to fetch again.
        std::vector<std::string> told;
    };
    std::string bad = (dir / "Bad.acb").string();
    std::string badBank = (dir / "Bad.awb").string();
    std::string none = (dir / "None.acb").string(), noBank = (dir / "None.awb").string();
    std::vector<Case> cases = {
        {"missing sheet", [] {}, none, awb, "None.acb", {none}},
        {"missing bank", [&] { Put(bad, good); }, bad, noBank, "None.awb", {noBank}},
        {"bank not given", [&] { Put(bad, good); }, bad, "", "Bad.acb", {}},
        {"empty sheet", [&] { Put(bad, ""); }, bad, awb, "Bad.acb", {bad}},
        {"truncated sheet", [&] { Put(bad, good.substr(0, good.size() / 2)); }, bad, awb, "Bad.acb", {bad}},
        {"flipped byte in sheet",
         [&] {
             std::string b = good;
             // Flips a single bit and keeps the length, so only a check of the contents can notice
             // it.
             b[30] ^= 0x40;
             Put(bad, b);
         },
         bad,
         awb,
         "Bad.acb",
         {bad}},
        {"flipped byte in bank",
         [&] {
             // The sheet is written whole, so the blame must fall on the bank alone.
             Put(bad, good);
             std::string b = bank;
             b[b.size() / 2] ^= 1;
             Put(badBank, b);
         },
         bad,
         badBank,
         "Bad.awb",
         {badBank}},
        {"bank of another sheet", [&] { Put(bad, good); }, bad, otherAwb, "Other.awb", {bad, otherAwb}},
        {"not a sheet at all", [&] { Put(bad, bank); }, bad, awb, "Bad.acb", {bad}},
    };
    std::vector<UnreadableCueSheet> told;
    Disposable telling =
        AudioEngine::Instance().Unreadable().Subscribe([&](const UnreadableCueSheet& sheet) { told.push_back(sheet); });
    for (const Case& c : cases) {
        c.damage();
        std::string logged;
        told.clear();
        // Keeps only the latest message; the error count below shows that there was just one
        // error.
        Log::SetSink([&](LogLevel, std::string_view message) { logged = std::string(message); });
        Log::ResetErrorCount();
        EXPECT_FALSE(AudioEngine::Instance().RegisterCueSheet("Bad", c.acbPath, c.awbPath)) << c.what;
        // The sink refers to a string local to this pass of the loop, so it must be taken out
        // before the pass ends.
        Log::SetSink(nullptr);
        EXPECT_EQ(Log::ErrorCount(), 1) << c.what;
        EXPECT_NE(logged.find(c.blamed), std::string::npos) << c.what << ": " << logged;
        EXPECT_FALSE(AudioEngine::Instance().FindCueSheet("Bad")) << c.what;
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0].name, "Bad");
        EXPECT_EQ(told[0].files, c.told) << c.what;
    }
    // The subscriber writes to a local list, while the engine it is attached to lives on.
    telling.Dispose();
    Log::ResetErrorCount();
}

} // namespace
} // namespace zorvan
