/*
 * Runs the sound bank builder as a separate process and then plays the files it wrote through the
 * audio engine. The recipes are written to a temporary directory, the tool turns them into a pair
 * of bank files, and the engine registers the pair under a sheet name that the sources refer to.
 * Time moves only through `Advance`, and ends are looked for after the main queue is drained, so
 * each check follows that pair of calls.
 */
#include "core/MainQueue.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

extern char** environ;

namespace zorvan {
namespace {

namespace fs = std::filesystem;

// Gives the child's exit code, or -1 when it could not be started or did not exit normally. The
// arguments are taken by value because `argv` points into their writable buffers, which must live
// until the spawn. `argv[0]` has to be a path, as `posix_spawn` does not search PATH.
int RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    // The argument array must end in a null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A recipe goes through the bank builder and its cues play, here on the manual output, where time passes only
// when the test says so.
TEST(SoundBankToolTest, BuiltBankPlaysOnTheManualOutput) {
    const char* binary = std::getenv("ZORVAN_BINARY_DIR");
    ASSERT_TRUE(binary);
    // The process id keeps test processes that run at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / fmt::format("zorvan-soundbank-tool-{}", getpid());
    fs::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tool reads it.
    std::ofstream(dir / "Tiny.xml") << R"(<cuesheet name="Tiny" loudness="-20">
  <instrument name="beep"><layer wave="sine" attack="0.002" decay="0.1" sustain="0.5" release="0.02"/></instrument>
  <cue id="4" name="Beep"><note instrument="beep" pitch="A5" length="0.2"/></cue>
  <cue id="5" name="Hum" loop="true" length="0.5"><note instrument="beep" pitch="A3" length="0.5"/></cue>
</cuesheet>)";
    std::ofstream(dir / "Broken.xml") << R"(<cuesheet name="Broken">
  <cue id="1"><note instrument="nobody"/></cue>
</cuesheet>)";
    std::string tool = std::string(binary) + "/bin/zorvan-soundbank";
    ASSERT_EQ(RunProgram({tool, "--quiet", "--out", dir.string(), (dir / "Tiny.xml").string()}), 0);
    EXPECT_NE(RunProgram({tool, "--quiet", "--out", dir.string(), (dir / "Broken.xml").string()}), 0);

    AudioEngine& engine = AudioEngine::Instance();
    // The engine is shared by the whole process, so whatever was open is closed before the manual
    // output is chosen.
    engine.Close();
    ASSERT_TRUE(engine.Open(AudioEngine::Output::Manual));
    auto sheet = engine.RegisterCueSheet("Tiny", (dir / "Tiny.acb").string(), (dir / "Tiny.awb").string());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->HasCue(4));
    EXPECT_TRUE(sheet->FindCue("Hum")->loop);

    ManualClock clock;
    World world{clock};
    auto& beep = world.CreateObject("Beep").AddComponent<SoundSource>();
    auto& hum = world.CreateObject("Hum").AddComponent<SoundSource>();
    int ends = 0;
    beep.onEnd = [&](SoundStatus status) { ends += status == SoundStatus::PlayEnd; };
    // The weight of 100 keeps the sources apart in one counter: a final 1 means one finished beep
    // and no end from the hum.
    hum.onEnd = [&](SoundStatus) { ends += 100; };
    beep.SetCueSheet("Tiny");
    hum.SetCueSheet("Tiny");
    beep.Play(4);
    hum.Play("Hum");
    engine.Advance(0.1);
    MainQueue::Instance().Drain();
    EXPECT_EQ(beep.Status(), SoundStatus::Playing);
    EXPECT_EQ(beep.TimeMs(), 100);
    engine.Advance(2.0);
    MainQueue::Instance().Drain();
    EXPECT_EQ(beep.Status(), SoundStatus::PlayEnd);
    EXPECT_EQ(hum.Status(), SoundStatus::Playing) << "a looping cue plays on";
    // 100 ms and 2000 ms add up although the cue lasts 500 ms, so time counts on across loops.
    EXPECT_EQ(hum.TimeMs(), 2100);
    EXPECT_EQ(ends, 1);

    // A length floor pads a short cue with silence at its end, and leaves a looping one as it is.
    ASSERT_EQ(RunProgram({tool, "--quiet", "--out", dir.string(), "--name", "Padded", "--min-length", "1.5",
                          (dir / "Tiny.xml").string()}),
              0);
    auto padded = engine.RegisterCueSheet("Padded", (dir / "Padded.acb").string(), (dir / "Padded.awb").string());
    ASSERT_TRUE(padded);
    EXPECT_TRUE(padded->FindCue("Hum")->loop);
    beep.SetCueSheet("Padded");
    beep.Play(4);
    // 1.2 s is well past the 0.2 s note but short of the 1.5 s floor; the next step reaches 1.7 s
    // and passes it.
    engine.Advance(1.2);
    MainQueue::Instance().Drain();
    EXPECT_EQ(beep.Status(), SoundStatus::Playing) << "the floor holds the short cue past its notes";
    engine.Advance(0.5);
    MainQueue::Instance().Drain();
    EXPECT_EQ(beep.Status(), SoundStatus::PlayEnd);

    engine.RemoveCueSheet("Padded");
    engine.RemoveCueSheet("Tiny");
    engine.Close();
    fs::remove_all(dir);
}

} // namespace
} // namespace zorvan
