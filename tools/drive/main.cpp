// zorvan-drive: plays a journey against the real client, which runs in this process against a local server of
// its own (fresh data, a temporary profile, loopback only). See tests/journeys/README.md for the steps.

#include "BattleSteps.h"
#include "Driver.h"
#include "Monkey.h"
#include "RecordCheck.h"
#include "WindowlessReplay.h"
#include "app/Client.h"
#include "battle/flow/scene/BattleScreen.h"
#include "battle/units/BattleState.h"
#include "battle/units/GameManager.h"
#include "battle/view/effects/DamageStats.h"
#include "core/EnumNames.h"
#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "core/SafePath.h"
#include "data/Tips.h"
#include "data/UILanguage.h"
#include "data/master/MasterDataManager.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/title/StartupDataLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioEngine.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"
#include "framework/NotificationManager.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/port/SecretarySetup.h"
#include "game/port/ShowGirlController.h"
#include "game/port/ZazudavController.h"
#include "platform/Database.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/PlatformFolders.h"
#include "protocol/player/profile.pb.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/widgets/CommonButton.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <google/protobuf/util/message_differencer.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <pugixml.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;
using namespace zorvan;

namespace {

/// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zorvan-drive-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            path = made;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) {
            fs::remove_all(path, ignored);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    fs::path path;
};

/// The local server as a child process: the game server on port 50051 of a loopback address picked at random (the
/// client always dials 50051), the content node and the test control port on free ports.
class ServerProcess {
public:
    ServerProcess(fs::path program, fs::path data, fs::path content)
        : program(std::move(program)), data(std::move(data)), content(std::move(content)) {}
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Starts it, writing the client's settings to `settingsFile`; tries a few addresses when one is taken.
    bool Start(const fs::path& settingsFile, std::string& error) {
        std::random_device seed;
        std::mt19937 pick(seed());
        for (int attempt = 0; attempt < 6; ++attempt) {
            host = fmt::format("127.{}.{}.{}", 1 + pick() % 254, pick() % 256, 1 + pick() % 254);
            if (Launch(settingsFile, "0", error)) {
                return true;
            }
        }
        return false;
    }

    /// Starts it again after `Stop`, on the same address and ports, with the same data. With `newCertificate` it
    /// shows a certificate of a root of its own, which the client's settings do not name; the next start without
    /// it brings the first certificate back.
    bool Restart(bool newCertificate, std::string& error) {
        if (attached) {
            error = "the server is not the driver's own";
            return false;
        }
        if (pid > 0) {
            error = "the server is running";
            return false;
        }
        const fs::path tls = data / "server" / "tls";
        const fs::path kept = data / "server" / "tls-kept";
        std::error_code moved;
        if (newCertificate && !fs::exists(kept, moved)) {
            // Without its certificate files the server makes new ones, under a new root.
            fs::rename(tls, kept, moved);
        } else if (!newCertificate && fs::exists(kept, moved)) {
            fs::remove_all(tls, moved);
            fs::rename(kept, tls, moved);
        }
        if (moved) {
            error = "the server's certificate cannot be swapped: " + moved.message();
            return false;
        }
        return Launch(data / "settings-again.xml", std::to_string(contentPort), error);
    }

    void Stop() {
        if (pid <= 0) {
            return;
        }
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        if (output >= 0) {
            close(output);
            output = -1;
        }
    }

    bool Running() const { return pid > 0; }

    /// Steers a server that someone else started, through its test control port; it is neither stopped nor started.
    void Attach(int port) {
        controlPort = port;
        attached = true;
    }

    /// A request to the test control port; nothing when it was answered with "ok" or a body, else the reason.
    std::optional<std::string> Control(const std::string& path, const std::string& query, std::string* body = nullptr) {
        if (controlPort <= 0) {
            return "the server's control port is not open";
        }
        httplib::Client client("127.0.0.1", controlPort);
        client.set_connection_timeout(5);
        client.set_read_timeout(30);
        auto answer = client.Post("/" + path + (query.empty() ? "" : "?" + query));
        if (!answer) {
            return "the server's control port did not answer: " + httplib::to_string(answer.error());
        }
        if (answer->status != 200) {
            return fmt::format("the server refused /{}: {} {}", path, answer->status, answer->body);
        }
        if (body) {
            *body = answer->body;
        }
        return std::nullopt;
    }

private:
    bool Launch(const fs::path& settingsFile, const std::string& contentPortText, std::string& error) {
        std::error_code ignored;
        fs::remove(settingsFile, ignored);
        std::vector<std::string> args{program.string(),
                                      "--data",
                                      (data / "server").string(),
                                      "--content",
                                      content.string(),
                                      "--host",
                                      host,
                                      "--port",
                                      "50051",
                                      "--content-port",
                                      contentPortText,
                                      "--write-settings",
                                      settingsFile.string(),
                                      "--test-control",
                                      "--new-accounts-finished",
                                      "--control-port",
                                      controlPort > 0 ? std::to_string(controlPort) : "0"};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);

        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            error = "no pipe for the server's output";
            return false;
        }
        std::string log = (data / "server.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        pid_t child = -1;
        int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (spawned != 0) {
            close(pipeEnds[0]);
            error = fmt::format("{} cannot be started: {}", program.string(), std::strerror(spawned));
            return false;
        }
        pid = child;
        output = pipeEnds[0];
        if (ReadAnnouncements(error)) {
            return true;
        }
        Stop();
        return false;
    }

    /// Reads what the server prints once it listens: the content node, the control port and the settings file.
    bool ReadAnnouncements(std::string& error) {
        std::string text;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (text.find("settings written to") == std::string::npos) {
            if (std::chrono::steady_clock::now() > until) {
                error = "the server did not start within 30 s";
                return false;
            }
            pollfd ready{output, POLLIN, 0};
            if (poll(&ready, 1, 100) > 0) {
                char buffer[512];
                ssize_t got = read(output, buffer, sizeof buffer);
                if (got <= 0) {
                    error = "the server ended while starting; see " + (data / "server.log").string();
                    return false;
                }
                text.append(buffer, static_cast<size_t>(got));
            }
        }
        contentPort = PortAfter(text, "content node http://");
        int control = PortAfter(text, "test control http://");
        if (contentPort <= 0 || control <= 0) {
            error = "the server did not say where it listens:\n" + text;
            return false;
        }
        controlPort = control;
        return true;
    }

    /// The port of the first "host:port" that follows `marker` in `text`; 0 when there is none.
    static int PortAfter(const std::string& text, const std::string& marker) {
        size_t at = text.find(marker);
        if (at == std::string::npos) {
            return 0;
        }
        size_t end = text.find_first_of("\r\n", at);
        std::string address = text.substr(at + marker.size(), end - at - marker.size());
        size_t colon = address.rfind(':');
        int port = 0;
        if (colon == std::string::npos ||
            std::from_chars(address.data() + colon + 1, address.data() + address.size(), port).ec != std::errc()) {
            return 0;
        }
        return port;
    }

    fs::path program;
    fs::path data;
    fs::path content;
    std::string host;
    pid_t pid = -1;
    int output = -1;
    int contentPort = 0;
    int controlPort = 0;
    bool attached = false;
};

std::string Encode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '*') {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

/// Bytes from two hexadecimal digits each; what does not read as such ends them.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2) {
            break;
        }
        out += static_cast<char>(value);
    }
    return out;
}

/// What differs between two records, a line each; "" when they are the same.
std::string Differences(const google::protobuf::Message& left, const google::protobuf::Message& right) {
    std::string out;
    google::protobuf::util::MessageDifferencer differ;
    differ.ReportDifferencesToString(&out);
    return differ.Compare(left, right) ? std::string() : out;
}

bool ParseSeconds(const std::string& text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

/// Reads the errors that the client's log file gained since the last look.
class LogTail {
public:
    explicit LogTail(fs::path file) : file(std::move(file)) {}

    std::vector<std::string> NewErrors() {
        std::vector<std::string> errors;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return errors;
        }
        in.seekg(read);
        std::string line;
        while (std::getline(in, line)) {
            if (in.eof()) {
                // A line still being written is read again next time.
                break;
            }
            read += static_cast<std::streamoff>(line.size()) + 1;
            // "HH:MM:SS.mmm error   message"
            if (line.size() > 13 && line.compare(13, 6, "error ") == 0) {
                errors.push_back(line.substr(13));
            }
        }
        return errors;
    }

private:
    fs::path file;
    std::streamoff read = 0;
};

/// The steps of this game that the driver itself does not know.
class GameSteps {
public:
    GameSteps(Host& host, ServerProcess& server) : host(host), server(server), battle(host, driver) {}

    Driver* driver = nullptr;
    /// The built content the client runs with.
    fs::path content;

    std::optional<std::string> Run(const DriveStep& step) {
        auto word = [&](size_t i) { return i < step.words.size() ? step.words[i].text : std::string(); };
        if (step.verb == "wait" && word(0) == "phase" && (step.words.size() == 2 || step.words.size() == 3)) {
            std::optional<eInitPhase> wanted = EnumFromName<eInitPhase>(word(1));
            if (!wanted) {
                return "no phase named " + word(1) + " (Phase0, Phase1, Phase2, Final)";
            }
            double seconds = 60;
            if (step.words.size() == 3 && !ParseSeconds(word(2), seconds)) {
                return "'" + word(2) + "' is not a number of seconds";
            }
            return WaitFor([&] { return static_cast<int>(KerzoRoot::Phase()) >= static_cast<int>(*wanted); }, seconds,
                           "the phase " + word(1));
        }
        if (step.verb == "expect" && word(0) == "music" && step.words.size() == 2) {
            AudioManager* audio = AudioManager::instance();
            SoundSource* source = audio ? audio->BgmSource() : nullptr;
            if (!source) {
                return std::string("there is no audio manager");
            }
            const bool playing = source->Status() == SoundStatus::Playing || source->Status() == SoundStatus::Prep;
            if (audio->PrevBGM().value_or("") != word(1) || !playing) {
                return fmt::format("the music is \"{}\"{}, not {}", audio->PrevBGM().value_or(""),
                                   playing ? "" : " (not playing)", word(1));
            }
            return "";
        }
        if (step.verb == "wait" && word(0) == "sound" && (step.words.size() == 3 || step.words.size() == 4)) {
            // A cue that a battle plays at a moment of its own choosing: a play newer than the last check's.
            double seconds = 60;
            if (step.words.size() == 4 && !ParseSeconds(word(3), seconds)) {
                return "'" + word(3) + "' is not a number of seconds";
            }
            int& seen = heardSounds[{word(1), word(2)}];
            std::optional<std::string> error =
                WaitFor([&] { return AudioEngine::Instance().StartedCount(word(1), word(2)) > seen; }, seconds,
                        "the cue " + word(2) + " of " + word(1));
            if (!error) {
                seen = AudioEngine::Instance().StartedCount(word(1), word(2));
            }
            return error;
        }
        if (step.verb == "expect" && word(0) == "sound" && step.words.size() == 3) {
            // Each check asks for a play newer than the one the check before it saw.
            const int count = AudioEngine::Instance().StartedCount(word(1), word(2));
            int& seen = heardSounds[{word(1), word(2)}];
            if (count <= seen) {
                return fmt::format("the cue {} of {} has not played{}", word(2), word(1),
                                   seen > 0 ? " again since the last check" : "");
            }
            seen = count;
            return "";
        }
        if (step.verb == "restart" && step.words.empty()) {
            KerzoRoot* root = KerzoRoot::instance();
            if (!root) {
                return "there is no application root to restart";
            }
            root->Restart();
            return Frame() ? "" : "the game ended";
        }
        if (step.verb == "enter" && word(0) == "port" && step.words.size() == 1) {
            return EnterPort();
        }
        if (step.verb == "open" && word(0) == "secretary" && word(1) == "panel" && step.words.size() == 2) {
            // What the port's flick guidance does at its end, for a tutorial phase whose guidance is not there.
            ZazudavController* secretary = ZazudavController::instance();
            if (!secretary) {
                return "there is no secretary";
            }
            secretary->OpenZazudavCanvas();
            return Frame() ? "" : "the game ended";
        }
        if (step.verb == "device" && word(0) == "time" && step.words.size() == 2) {
            return DeviceTime(word(1));
        }
        if (step.verb == "time" && step.words.size() == 1) {
            return PassTime(word(0));
        }
        if (step.verb == "device" && word(0) == "storage" && step.words.size() == 2) {
            return DeviceStorage(word(1));
        }
        if (step.verb == "focus" && step.words.size() == 1 && (word(0) == "lost" || word(0) == "back")) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = word(0) == "lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
            host.Inject(event);
            return Frame() ? "" : "the game ended";
        }
        if (step.verb == "expect" && word(0) == "notification" && step.words.size() >= 2) {
            return ExpectNotification(step);
        }
        if (step.verb == "server" && !step.words.empty()) {
            return Server(step);
        }
        if (step.verb == "damage" && (step.words.size() == 1 || step.words.size() == 2)) {
            return Damage(word(0), step.words.size() == 2 ? word(1) : std::string());
        }
        if (step.verb == "frame" && word(0) == "rate" && step.words.size() == 2) {
            double rate = 0;
            if (!ParseSeconds(word(1), rate) || rate < 1) {
                return "'" + word(1) + "' is no frame rate";
            }
            host.GetWorld().time.targetFrameRate = static_cast<int>(rate);
            return "";
        }
        if ((step.verb == "keep" || step.verb == "expect") && word(0) == "girl" && step.words.size() == 2) {
            return KeepGirl(step.verb == "keep", word(1));
        }
        return battle.Run(step);
    }

private:
    /// Remembers the show girl on show as `name` (none counts too, but never the secretary), or checks that the one
    /// on show now is the one kept.
    std::string KeepGirl(bool keep, const std::string& name) {
        ShowGirlController* girl = ShowGirlController::instance();
        ZazudavController* secretary = ZazudavController::instance();
        SceneManager* manager = SceneManager::instance();
        if (!girl || !manager) {
            return "there is no show girl";
        }
        // Who should stand here by the current draw, and then the wait until the room shows her (or nobody).
        auto pick = [girl](int32_t screenId) {
            auto found = girl->nowShowGirlList.find(screenId);
            return found == girl->nowShowGirlList.end() ? 0 : found->second;
        };
        int32_t shipId = pick(static_cast<int32_t>(manager->currentScreenId));
        if (shipId != 0 && secretary && shipId == secretary->currentZazudavId) {
            shipId = pick(-1);
        }
        auto shows = [girl, shipId] {
            Object* shown = girl->showGirlGraphic.Get();
            bool visible = shown && shown->ActiveInHierarchy();
            return shipId == 0 ? !visible : visible && girl->currentShowGirlId == shipId;
        };
        std::optional<std::string> error = WaitFor(shows, 10, "the room to show ship " + std::to_string(shipId));
        if (error && !error->empty()) {
            return *error;
        }
        if (keep) {
            if (shipId != 0 && secretary && shipId == secretary->currentZazudavId) {
                return "the show girl is the secretary, ship " + std::to_string(shipId);
            }
            keptGirls[name] = shipId;
            Log::Info("[Drive] the show girl kept as {} is ship {}", name, shipId);
            return "";
        }
        auto kept = keptGirls.find(name);
        if (kept == keptGirls.end()) {
            return "no show girl was kept as " + name;
        }
        if (kept->second != shipId) {
            return fmt::format("the show girl is ship {}, not ship {} as before", shipId, kept->second);
        }
        return "";
    }

    std::map<std::string, int32_t> keptGirls;
    /// The plays of each cue (sheet, cue) that the last `expect sound` of it saw.
    std::map<std::pair<std::string, std::string>, int> heardSounds;

    /// Writes over a file of the client's persistent data folder, as a broken write or a failing card would: with
    /// text that is not what it held, or as `how` says: "empty" leaves no byte, "cut=N" keeps its first N bytes,
    /// "tables" puts a valid database without the game's tables in its place.
    static std::string Damage(const std::string& name, const std::string& how) {
        if (!IsSafeRelativePath(name)) {
            return "'" + name + "' is not a path inside the persistent data folder";
        }
        fs::path file = fs::path(GameDefine::PersistentDataPath()) / name;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) {
            return "there is no " + file.string();
        }
        std::string kept;
        if (how == "tables") {
            // Built beside it, then written over it, as a damaged copy would be.
            fs::path made = file;
            made += ".tables";
            fs::remove(made, error);
            try {
                Database database(made.string(), Database::Mode::Create);
                database.Execute("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Text TEXT)");
            } catch (const DatabaseError& failed) {
                return failed.what();
            }
            std::ifstream in(made, std::ios::binary);
            kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            fs::remove(made, error);
        } else if (how.starts_with("cut=")) {
            uintmax_t size = 0;
            std::string_view count = std::string_view(how).substr(4);
            if (std::from_chars(count.data(), count.data() + count.size(), size).ptr != count.data() + count.size() ||
                count.empty()) {
                return "'" + how + "' is no cut=BYTES";
            }
            std::ifstream in(file, std::ios::binary);
            kept.resize(static_cast<size_t>(std::min(size, fs::file_size(file, error))));
            in.read(kept.data(), static_cast<std::streamsize>(kept.size()));
        } else if (how.empty()) {
            kept = "this is not what the file held";
        } else if (how != "empty") {
            return "damage FILE, or damage FILE empty, cut=BYTES or tables";
        }
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << kept;
        return out ? "" : "cannot write " + file.string();
    }

    /// Checks the local notifications scheduled now: none at all, or one whose title holds `text` and that fires
    /// `seconds` (within 10) from the device's now.
    static std::string ExpectNotification(const DriveStep& step) {
        NotificationManager* manager = NotificationManager::Instance();
        if (!manager) {
            return "there is no notification manager";
        }
        const std::vector<LocalNotification>& scheduled = manager->Service().Scheduled();
        if (step.words.size() == 2 && step.words[1].text == "none") {
            return scheduled.empty() ? "" : fmt::format("{} notifications are scheduled", scheduled.size());
        }
        double seconds = 0;
        if (step.words.size() != 3 || !ParseSeconds(step.words[2].text, seconds)) {
            return std::string("expect notification \"TEXT\" SECONDS, or expect notification none");
        }
        const DateTime now = Utility::DeviceUtcNow().ToLocalTime();
        std::string seen;
        for (const LocalNotification& notification : scheduled) {
            const double after = static_cast<double>((notification.fireDate - now).WholeSeconds());
            seen += fmt::format(" \"{}\" in {:.0f} s;", notification.title, after);
            if (notification.title.find(step.words[1].text) != std::string::npos && std::abs(after - seconds) <= 10) {
                Log::Info("[Drive] \"{}\" is scheduled in {:.0f} s", notification.title, after);
                return "";
            }
        }
        return fmt::format("no \"{}\" in {} s is scheduled:{}", step.words[1].text, seconds,
                           seen.empty() ? " nothing is" : seen);
    }

    /// "+S" or "-S" as seconds.
    static std::optional<int64_t> SignedSeconds(const std::string& text) {
        int64_t off = 0;
        if (text.empty() || (text[0] != '+' && text[0] != '-')) {
            return std::nullopt;
        }
        auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), off);
        if (error != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return text[0] == '-' ? -off : off;
    }

    /// `text` ("+S", or "-S" to go back) seconds pass at once: the server's clock, the device's and the client's
    /// elapsed time all move on by them.
    std::string PassTime(const std::string& text) {
        std::optional<int64_t> shift = SignedSeconds(text);
        if (!shift) {
            return "'" + text + "' is no number of seconds (+S)";
        }
        if (auto refused = server.Control("clock", "add=" + std::to_string(*shift), nullptr)) {
            return *refused;
        }
        Utility::PassTime(*shift);
        passed += *shift;
        return Frame() ? "" : "the game ended";
    }

    /// The device's storage has `text` bytes free from now on, whatever the disk holds; `real` gives the disk's
    /// own answer again.
    static std::string DeviceStorage(const std::string& text) {
        if (text == "real") {
            Device::SetFreeStorage(std::nullopt);
            return "";
        }
        uint64_t bytes = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            return "'" + text + "' is no number of bytes";
        }
        Device::SetFreeStorage(bytes);
        return "";
    }

    /// Sets the device's clock so that its local time reads `text` ("HH:MM") now, or so that it runs `text`
    /// ("+S" or "-S") seconds off the time of day (the real clock and the time passed by `time`); it runs on from
    /// there, and elapsed time does not move.
    std::string DeviceTime(const std::string& text) {
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
            std::optional<int64_t> shift = SignedSeconds(text);
            if (!shift) {
                return "'" + text + "' is no number of seconds";
            }
            Utility::SetDeviceClockShift(*shift);
            return "";
        }
        int hour = -1;
        int minute = -1;
        if (std::sscanf(text.c_str(), "%d:%d", &hour, &minute) != 2 || hour < 0 || hour > 23 || minute < 0 ||
            minute > 59) {
            return "'" + text + "' is no time of day (HH:MM)";
        }
        DateTime local = DateTime::FromUnixSeconds(std::time(nullptr) + passed).ToLocalTime();
        int64_t shift =
            (static_cast<int64_t>(hour - local.Hour()) * 60 + (minute - local.Minute())) * 60 - local.Second();
        Utility::SetDeviceClockShift(shift);
        return "";
    }

    /// The start-up data of a sample player: four ships with the first as secretary, the tutorial finished, day 12
    /// of the daily bonus and day 2 of the special week.
    static proto::InitData SamplePlayer() {
        proto::InitData data;
        data.set_servertime(Utility::GetClientTimeStamp());
        data.set_hisyokoshipid(1);
        data.set_tutorialclear(true);
        data.set_tutorialstep(16);
        data.set_tutorialscreen(0x3E);
        proto::PlayerStatusResp& status = *data.mutable_playerstatus();
        status.set_lv(12);
        status.set_ap(30);
        status.set_sp(48);
        status.set_freediamond(1250);
        status.set_apupdatetime(Utility::GetClientTimeStamp());
        status.set_spupdatetime(Utility::GetClientTimeStamp());
        for (int32_t shipId : {1, 96, 165, 203}) {
            proto::ShipStatus& ship = *data.add_ships();
            ship.set_shipid(shipId);
            ship.set_lv(20);
            ship.set_hp(1000000);
        }
        (*data.mutable_itemmap())[1201] = 48200;
        for (int32_t bonus : {12, 102}) {
            proto::InitData::LoginBonusMapEntry& entry = *data.add_loginbonusmap();
            entry.set_key(bonus);
            entry.set_value(bonus);
        }
        data.mutable_playerprofile()->mutable_playerinfo()->set_name("提督");
        return data;
    }

    static Task<void> Enter(std::shared_ptr<std::string> failure) {
        try {
            co_await J::AssetLoader::LoadManifest(GameDefine::ManifestUrl(Utility::GetClientTimeStamp()), true)
                .LastOrNone();
            if (std::shared_ptr<UILanguageContainer> texts =
                    co_await J::AssetLoader::Load<UILanguageContainer>("UILanguageJP")) {
                UILanguage::LoadUILanguage(*texts);
            }
            auto loader = std::make_shared<StartupDataLoader>(SamplePlayer());
            loader->Step1();
            loader->Step2();
            if (std::optional<Observable<Signal>> clearing = loader->Step3()) {
                co_await clearing->LastOrNone();
            }
            loader->Step4();
            // The interface's sheets, held for the run, so that the layer's pictures are found when it is built.
            static std::vector<J::AssetLoader::Reference> sheets;
            for (const char* sheet : {"UI/Common", "UI/Icons", "UI/ItemFrames"}) {
                sheets.push_back(co_await J::AssetLoader::GetParcelWithDependencies(sheet).First());
                co_await J::AssetLoader::LoadMulti<SpriteAsset>(sheet).LastOrNone();
            }
            std::shared_ptr<TemplateAsset> asset = co_await ScreenAssets::LoadTemplate("BaseUI");
            KerzoRoot* root = KerzoRoot::instance();
            if (!asset || !root || !asset->Instantiate(root->GetWorld(), &root->GetObject()) || !BaseUI::instance()) {
                *failure = "the base UI layer could not be built";
                co_return;
            }
            BaseUI::instance()->Initialize();
            co_await BaseUI::instance()->LoadAtlas();
            // The loading plate's tips, as the title gives them.
            std::shared_ptr<Tips> tips = co_await J::AssetLoader::Load<Tips>("Tips");
            if (BaseUI* layer = BaseUI::instance(); layer && layer->loadingPlate) {
                layer->loadingPlate->tipsAsset = tips;
            }
            co_await SetUpSecretary(1);
            if (SceneManager* scenes = SceneManager::instance()) {
                scenes->Initialize(ScreenDefine::eScreenId::Port);
            }
            *failure = "";
        } catch (...) {
            *failure = "entering the port failed: " + ExceptionMessage(std::current_exception());
        }
    }

    /// The home port without the title road: the content's master database in place of a download, the package
    /// manifest, a sample player's start-up data, the base UI layer with the secretary, then the port.
    std::optional<std::string> EnterPort() {
        if (KerzoRoot::Phase() < eInitPhase::Phase2) {
            return "the game has not reached Phase2";
        }
        std::error_code error;
        fs::copy_file(content / "ZorvanMasterData.db", MasterDataManager::DatabasePath(),
                      fs::copy_options::overwrite_existing, error);
        if (error) {
            return "the master database cannot be put in place: " + error.message();
        }
        MasterDataManager::Close();
        // The secretary's voice, as the start-up downloads would have put it.
        fs::path voices = fs::path(GameDefine::PersistentDataPath()) / "Sound" / "Voice";
        fs::create_directories(voices, error);
        for (const char* file : {"1.acb", "1.awb"}) {
            fs::copy_file(content / "Sound" / "Voice" / file, voices / file, fs::copy_options::overwrite_existing,
                          error);
        }
        auto failure = std::make_shared<std::string>("pending");
        Enter(failure).Detach();
        std::optional<std::string> waited =
            WaitFor([&] { return *failure != "pending"; }, 120, "the port's start-up data");
        if (waited && !waited->empty()) {
            return waited;
        }
        return *failure;
    }

    std::optional<std::string> Server(const DriveStep& step) {
        const std::string& what = step.words[0].text;
        std::string error;
        if (what == "stop" && step.words.size() == 1) {
            server.Stop();
            return "";
        }
        if (what == "state" && step.words.size() == 1) {
            return SameState();
        }
        if (what == "record" && step.words.size() == 1) {
            return SameRecord(false);
        }
        if (what == "record" && step.words.size() == 2 && step.words[1].text == "boss") {
            return SameRecord(true);
        }
        if (what == "start" && step.words.size() == 1) {
            return server.Restart(false, error) ? "" : error;
        }
        if (what == "start" && step.words.size() == 2 && step.words[1].text == "certificate=new") {
            return server.Restart(true, error) ? "" : error;
        }
        std::string query;
        for (size_t i = 1; i < step.words.size(); ++i) {
            const std::string& pair = step.words[i].text;
            size_t equals = pair.find('=');
            if (equals == std::string::npos || equals == 0) {
                return "'" + pair + "' is no name=value";
            }
            std::string value = pair.substr(equals + 1);
            // "me" names the player the client has logged in as.
            if (value == "me") {
                PersistentDataManager* persistent = PersistentDataManager::instance();
                if (!persistent || !persistent->accountPersistentData ||
                    persistent->accountPersistentData->id.empty()) {
                    return std::string("the client has no player yet");
                }
                value = persistent->accountPersistentData->id;
            }
            query += (query.empty() ? "" : "&") + Encode(pair.substr(0, equals)) + "=" + Encode(value);
        }
        std::string body;
        if (auto refused = server.Control(what, query, &body)) {
            return refused;
        }
        // What the control tells (what a fault hit, the requests heard) goes to the log.
        if (!body.empty() && body != "ok") {
            Log::Info("[Drive] the server: {}", body);
        }
        return "";
    }

    /// Compares the ships (level and experience), items and equipment (level, experience, lock and slot) the
    /// client holds with what the server has stored for its player, the two counters that grow with time left out.
    std::string SameState() {
        PersistentDataManager* persistent = PersistentDataManager::instance();
        WorkDataManager* work = WorkDataManager::instance();
        if (!persistent || !persistent->accountPersistentData || persistent->accountPersistentData->id.empty() ||
            !work || !work->isInitialized() || !work->shipWorkData || !work->itemWorkData) {
            return "the client has no player's data yet";
        }
        std::string body;
        if (auto refused = server.Control("state", "player=" + Encode(persistent->accountPersistentData->id), &body)) {
            return *refused;
        }
        nlohmann::json stored = nlohmann::json::parse(body, nullptr, false);
        if (stored.is_discarded()) {
            return "the server's state is no JSON: " + body;
        }
        nlohmann::json held = {{"ships", nlohmann::json::object()},
                               {"items", nlohmann::json::object()},
                               {"equipment", nlohmann::json::object()}};
        // Where each piece sits, as the ships' slots tell it; the piece must say the same of itself.
        std::map<std::string, std::pair<int32_t, int32_t>> seats;
        for (const auto& ship : work->shipWorkData->GetShipList()) {
            held["ships"][std::to_string(ship->shipId)] = {ship->level, ship->exp};
            for (const auto& [slot, uuid] : ship->equipDict) {
                if (!uuid.empty()) {
                    seats[uuid] = {ship->shipId, slot->index};
                }
            }
        }
        if (work->equipmentWorkData) {
            for (const auto& piece : work->equipmentWorkData->GetList()) {
                auto seat = seats.find(piece->Uuid);
                std::pair<int32_t, int32_t> at = seat != seats.end() ? seat->second : std::pair<int32_t, int32_t>{0, 0};
                if (at.first != piece->ShipId) {
                    return fmt::format("piece {} says it is on ship {}, the ships' slots put it on {}", piece->Uuid,
                                       piece->ShipId, at.first);
                }
                held["equipment"][piece->Uuid] = {piece->Eid,      piece->Lv, piece->Exp,
                                                  piece->isLocked, at.first,  at.second};
            }
        }
        for (const auto& [id, item] : work->itemWorkData->itemDic) {
            if (id != GameDefine::AP_ID && id != GameDefine::SP_ID && item->amount != 0) {
                held["items"][std::to_string(id)] = item->amount;
            }
        }
        if (held != stored) {
            return fmt::format("the client holds\n  {}\nand the server\n  {}", held.dump(), stored.dump());
        }
        fmt::print("state: {} ships, {} items and {} pieces of equipment as the server has them\n",
                   held["ships"].size(), held["items"].size(), held["equipment"].size());
        std::fflush(stdout);
        return "";
    }

    /// Once the finished battle's report is answered, compares the battle on the screen, its statistics panel
    /// included, with the record that the server stored of it, which must be the record the client sent; with
    /// `bossSunk` the battle's boss must be sunk too.
    std::string SameRecord(bool bossSunk) {
        PersistentDataManager* persistent = PersistentDataManager::instance();
        if (!persistent || !persistent->accountPersistentData || persistent->accountPersistentData->id.empty()) {
            return "the client has no player yet";
        }
        auto sent = []() -> const proto::BattleDetail* {
            TempDataManager* temp = TempDataManager::instance();
            return temp && temp->battleTempData && temp->battleTempData->battleDetail
                       ? &*temp->battleTempData->battleDetail
                       : nullptr;
        };
        // This battle's record, not an earlier one's, has gone up, its answer has come, and the panel is drawn.
        auto reported = [this, &sent] {
            GameManagerInstance* manager = GameManager::Instance();
            const proto::BattleDetail* detail = sent();
            auto* panel = host.GetWorld().FindObjectOfType<DamageStats>(true);
            return manager && manager->IsFinished.Value() && detail && detail->time() == manager->FinishTime.ToInt() &&
                   !RpcManager::IsConnecting() && (!panel || !panel->Dirty());
        };
        if (auto waited = WaitFor(reported, 30, "the finished battle's report"); waited && !waited->empty()) {
            return *waited;
        }
        // A record built before the battle's last counts were in differs from the battle as it ended.
        proto::BattleDetail ended = GameManager::Live().GenerateDetail(sent()->stageid());
        if (std::string differences = Differences(*sent(), ended); !differences.empty()) {
            return "the record the client sent (left) is not the battle as it ended (right):\n" + differences;
        }
        std::string body;
        if (auto refused = server.Control("record", "player=" + Encode(persistent->accountPersistentData->id), &body)) {
            return *refused;
        }
        nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
        proto::BattleDetail stored;
        if (!answer.is_object() || !answer["record"].is_string() ||
            !stored.ParseFromString(FromHex(answer["record"].get<std::string>()))) {
            return "the server's record cannot be read: " + body;
        }
        if (std::string differences = Differences(*sent(), stored); !differences.empty()) {
            return "the record the client sent (left) is not the one the server stored (right):\n" + differences;
        }
        return CompareBattleRecord(host.GetWorld(), stored, bossSunk);
    }

    std::optional<std::string> WaitFor(const std::function<bool()>& done, double seconds, const std::string& what) {
        if (auto failure = driver->WaitFor(done, seconds, what)) {
            return *failure;
        }
        return "";
    }

    bool Frame() { return driver->Frame(); }

    Host& host;
    ServerProcess& server;
    BattleSteps battle;
    /// The seconds that `time` steps have passed.
    int64_t passed = 0;
};

/// Replaces one value of the client's settings file.
bool SetSetting(const fs::path& file, const std::string& name, const std::string& value) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        return false;
    }
    pugi::xml_node setting = document.child("Settings").find_child_by_attribute("Setting", "name", name.c_str());
    if (!setting) {
        setting = document.child("Settings").append_child("Setting");
        setting.append_attribute("name") = name.c_str();
    }
    (setting.attribute("value") ? setting.attribute("value") : setting.append_attribute("value")) = value.c_str();
    return document.save_file(file.c_str(), "  ");
}

fs::path ProgramFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays a journey against the real client and a local server of its own");
    std::string scriptFile;
    bool show = false;
    bool lobby = false;
    Monkey::Options monkey;
    monkey.steps = 0;
    app.add_option("script", scriptFile, "the journey, a step a line (with --monkey, played before the random steps)");
    app.add_option("--monkey", monkey.steps,
                   "this many random steps from the start, or from where the journey given with it ends");
    app.add_option("--seed", monkey.seed, "the random steps' seed")->capture_default_str();
    app.add_flag("--show", show, "play it in a window, in real time");
    std::string size;
    app.add_option("--size", size, "the client's window in points, as 1024x768 (1280x720 unless given)");
    app.add_flag("--lobby", lobby, "the game opens the two-player lobby instead of the home port");
    std::string battleStage;
    app.add_option("--battle-stage", battleStage, "the game opens a battle on this sample stage with the sample fleet");
    std::string roomServer;
    std::string frameHashes;
    app.add_option("--room-server", roomServer, "the room relay the lobby dials (host:port) in place of its own");
    app.add_option("--frame-hashes", frameHashes, "write the battle state's hash after every simulated frame here");
    std::string replayContent;
    app.add_option("--replay-check", replayContent,
                   "afterwards play the first battle's frames again without views, its battle data read from this "
                   "folder, and compare the state on every frame");
    std::string outsideSettings;
    int outsideControlPort = 0;
    std::string keptProfile;
    bool tolerateErrors = false;
    app.add_option("--settings", outsideSettings,
                   "play against a server started elsewhere, with the client's settings file it wrote");
    app.add_option("--control-port", outsideControlPort, "that server's test control port (on 127.0.0.1)");
    app.add_option("--profile", keptProfile, "the client's profile folder, kept after the run (else a fresh one)");
    app.add_flag("--tolerate-errors", tolerateErrors, "print the errors the game logs instead of failing on them");
    CLI11_PARSE(app, argc, argv);
    if (scriptFile.empty() && monkey.steps <= 0) {
        fmt::print(stderr, "zorvan-drive: give a journey or --monkey STEPS\n");
        return 2;
    }
    ClientOptions options;
    if (!size.empty() && !ClientOptions::ParseSize(size, options.width, options.height)) {
        fmt::print(stderr, "zorvan-drive: give --size as WIDTHxHEIGHT, from 320x240 to 7680x4320\n");
        return 2;
    }

    std::vector<DriveStep> steps;
    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile, std::ios::binary);
        if (!in) {
            fmt::print(stderr, "zorvan-drive: {} cannot be read\n", scriptFile);
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> problems;
        steps = ParseDriveScript(text.str(), scriptFile, problems);
        if (!problems.empty()) {
            for (const std::string& problem : problems) {
                fmt::print(stderr, "{}\n", problem);
            }
            return 2;
        }
    }

    TempFolder temp;
    if (temp.path.empty()) {
        fmt::print(stderr, "zorvan-drive: no temporary folder can be made\n");
        return 1;
    }
    fs::path bin = ProgramFolder();
    fs::path content = bin.parent_path() / "content";
    ServerProcess server(bin / "zorvan-server", temp.path, content);
    std::string error;
    fs::path settings = temp.path / "settings.xml";
    if (!outsideSettings.empty()) {
        std::error_code copied;
        fs::copy_file(outsideSettings, settings, copied);
        if (copied || outsideControlPort <= 0) {
            fmt::print(stderr, "zorvan-drive: --settings needs a readable file and --control-port\n");
            return 1;
        }
        server.Attach(outsideControlPort);
    } else if (!server.Start(settings, error)) {
        fmt::print(stderr, "zorvan-drive: {}\n", error);
        return 1;
    }

    if (!roomServer.empty() && !SetSetting(settings, "RoomServerAddress", roomServer)) {
        fmt::print(stderr, "zorvan-drive: the room server cannot be set in {}\n", settings.string());
        return 1;
    }
    std::ofstream hashes;
    if (!frameHashes.empty()) {
        hashes.open(frameHashes, std::ios::trunc);
        if (!hashes) {
            fmt::print(stderr, "zorvan-drive: {} cannot be written\n", frameHashes);
            return 1;
        }
    }
    WindowlessReplay replay;
    if (!replayContent.empty()) {
        replay.Record();
    }
    if (!frameHashes.empty() || !replayContent.empty()) {
        BattleScreen::FrameWatch = [&hashes, &replay](int frame) {
            std::string hash = BattleStateHash();
            if (hashes.is_open()) {
                hashes << frame << ' ' << hash << std::endl;
            }
            replay.FrameHash(frame, hash);
        };
    }

    options.settingsFile = settings;
    options.profile = keptProfile.empty() ? temp.path / "profile" : fs::path(keptProfile);
    options.headless = !show;
    options.manualClock = !show;
    options.content = content;
    options.lobby = lobby;
    options.battleStage = battleStage;
    // The layout check tells where pictures are clear.
    options.copyPixels = true;
    Log::ResetErrorCount();
    std::unique_ptr<Client> client;
    try {
        client = std::make_unique<Client>(options);
    } catch (const ClientError& failure) {
        fmt::print(stderr, "zorvan-drive: the client cannot start: {}\n", failure.what());
        return 1;
    }
    if (Log::ErrorCount() > 0) {
        fmt::print(stderr, "zorvan-drive: the client logged an error while starting\n");
        return 1;
    }

    GameSteps game(client->GetHost(), server);
    game.content = content;
    Driver::Hooks hooks;
    hooks.currentScreen = []() -> std::optional<std::string> {
        SceneManager* manager = SceneManager::instance();
        // A screen still loading is not shown yet: its id is set when the change begins.
        if (!manager || KerzoRoot::Phase() != eInitPhase::Final || manager->isChangeScreenProcessing) {
            return std::nullopt;
        }
        return EnumToString(manager->currentScreenId);
    };
    hooks.inputBlocked = [](const Object* target) {
        if (!SceneManager::instance()) {
            return RpcManager::IsConnecting();
        }
        // A button that works during calls and screen changes (the error popups' buttons) asks the relaxed gate.
        const auto* button = target ? target->GetComponentInParent<Kerzo::CommonButton>() : nullptr;
        return button && button->ignoreInteractable ? !SceneManager::IsInteractableWhenAnimation()
                                                    : !SceneManager::IsInteractable();
    };
    hooks.extra = [&game](const DriveStep& step) { return game.Run(step); };
    hooks.newErrors = [log = LogTail(PlatformFolders::Resolve(options.profile).state / "zorvan.log")]() mutable {
        return log.NewErrors();
    };
    Driver driver(client->GetHost(), hooks);
    driver.TolerateErrors(tolerateErrors);
    game.driver = &driver;

    bool passed = false;
    std::string failure;
    if (monkey.steps > 0 && !steps.empty() && !driver.Play(steps, scriptFile)) {
        failure = driver.Failure();
    } else if (monkey.steps > 0) {
        Monkey::Hooks monkeyHooks;
        monkeyHooks.inputBlocked = [&hooks] { return hooks.inputBlocked(nullptr); };
        // Only what ends by itself counts: a call, a download, a screen change, the root's first steps. The title
        // is a screen like any other: with nothing of these running, it must offer something to press.
        monkeyHooks.busy = [] {
            SceneManager* manager = SceneManager::instance();
            return RpcManager::IsConnecting() || HttpClient::InFlight() > 0 ||
                   (manager && manager->isChangeScreenProcessing) || KerzoRoot::Phase() < eInitPhase::Phase2;
        };
        monkeyHooks.newErrors = hooks.newErrors;
        monkeyHooks.gateState = [] {
            SceneManager* manager = SceneManager::instance();
            if (!manager) {
                return std::string("no scene manager");
            }
            return fmt::format("animating {}, {} blocking animations, screen change {}", manager->isAnimating(),
                               manager->animationStack.size(), manager->isChangeScreenProcessing);
        };
        Monkey player(driver, client->GetHost(), monkeyHooks);
        passed = player.Run(monkey);
        Log::Info("[Monkey] {} errors let pass", player.Passed().size());
        failure = fmt::format("monkey seed {}: {}", monkey.seed, player.Failure());
    } else {
        passed = driver.Play(steps, scriptFile);
        failure = driver.Failure();
    }
    if (!passed) {
        fmt::print(stderr, "{}\n", failure);
        fs::path script(scriptFile.empty() ? fmt::format("monkey-{}", monkey.seed) : scriptFile);
        // Named as ctest names the run, so that the three sizes of one journey keep a shot each.
        std::string sized = size.empty() || size == "1280x720" ? std::string() : "@" + size;
        fs::path shot = script.parent_path() / (script.stem().string() + sized + ".failure.png");
        bool written = false;
        client->GetHost().RequestScreenshot(shot.string(), [&](bool ok) { written = ok; });
        driver.Frame();
        if (written) {
            fmt::print(stderr, "zorvan-drive: the screen at the failure is in {}\n", shot.string());
        }
    }
    client.reset();
    BattleScreen::FrameWatch = nullptr;
    if (passed && !replayContent.empty()) {
        int compared = 0;
        if (std::optional<std::string> differs = replay.Replay(replayContent, compared)) {
            fmt::print(stderr, "zorvan-drive: the windowless replay differs: {}\n", *differs);
            passed = false;
        } else {
            fmt::print("replay: the same state on all {} frames without views\n", compared);
        }
    }
    server.Stop();
    return passed ? 0 : 1;
}
