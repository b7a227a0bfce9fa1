/*
 * Gives each test client a temporary folder of its own, writes a settings file there and starts
 * the real client on it. The constructor and destructor share responsibility for the folder, which
 * has to disappear even when the client fails to start. Frames and Seconds then step the client's
 * host by hand.
 */
#include "support/StageClient.h"

#include <unistd.h>

#include <fstream>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

fs::path NewFolder() {
    static int made = 0;
    // The process id keeps test programs running side by side apart, and the counter separates
    // clients within one process.
    fs::path folder =
        fs::temp_directory_path() / ("zorvan-stage-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    fs::create_directories(folder);
    return folder;
}

// Every address is a closed local port: the development start asks no server for anything.
void WriteSettings(const fs::path& file, const fs::path& data) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the client reads it.
    std::ofstream(file) << R"(<?xml version="1.0"?>
<Settings>
  <Setting name="Environment" value="Develop" />
  <Setting name="ServerHost" value="127.0.0.1" />
  <Setting name="ReviewServerHost" value="127.0.0.1" />
  <Setting name="UseSSL" value="false" />
  <Setting name="AppIdentifier" value="jp.zorvan.navy" />
  <Setting name="AppVersion" value="1.0.0" />
  <Setting name="StoreUrl" value="http://127.0.0.1:9/store.html" />
  <Setting name="AmazonStoreUrl" value="http://127.0.0.1:9/store.html" />
  <Setting name="CdnNode0" value="http://127.0.0.1:9/cdn0" />
  <Setting name="CdnNode1" value="http://127.0.0.1:9/cdn1" />
  <Setting name="NoticeHost" value="http://127.0.0.1:9/notice" />
  <Setting name="RootCertificates" value="" />
  <Setting name="PersistentDataPath" value=")" +
                               data.string() + R"(" />
</Settings>
)";
}

} // namespace

StageClient::StageClient(const Options& options) : folder(NewFolder()) {
    WriteSettings(folder / "settings.xml", folder / "data");
    ClientOptions clientOptions;
    clientOptions.settingsFile = folder / "settings.xml";
    clientOptions.profile = folder / "profile";
    clientOptions.headless = true;
    clientOptions.manualClock = true;
    clientOptions.drawEveryFrame = options.drawEveryFrame;
    clientOptions.nullRenderer = options.nullRenderer;
    clientOptions.width = options.width;
    clientOptions.height = options.height;
    clientOptions.battleStage = options.stage;
    clientOptions.content = options.content;
    try {
        client = std::make_unique<Client>(clientOptions);
    } catch (...) {
        std::error_code error;
        // The destructor does not run when a constructor throws, so the folder is removed here.
        // The error_code form keeps a failed removal from replacing the exception being passed on.
        fs::remove_all(folder, error);
        throw;
    }
    client->GetWorld().time.targetFrameRate = options.frameRate;
}

StageClient::~StageClient() {
    // The client must go before its folder, since its settings and profile lie in there; left to
    // the member's own destruction, it would go only after the removal.
    client.reset();
    std::error_code error;
    fs::remove_all(folder, error);
}

void StageClient::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        client->GetHost().Step();
    }
}

void StageClient::Seconds(double seconds) {
    // Uses the rate the world has now: at 30 frames a second, 0.25 seconds is 7.5 and becomes 8
    // frames.
    Frames(static_cast<int>(seconds * client->GetWorld().time.targetFrameRate + 0.5));
}

} // namespace zorvan
