#pragma once

#include "app/ClientOptions.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPackage.h"
#include "engine/host/Host.h"
#include "engine/scene/Template.h"
#include "framework/Settings.h"
#include "platform/PackageCache.h"
#include "platform/PlatformFolders.h"
#include "platform/Preferences.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zorvan {

/// The client cannot start; the message says why, for the terminal.
class ClientError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The client program in one object: the device's folders and log, the settings, the types templates may name,
/// the window and its frame loop, the template library with the application's scenes, and the first scene. A tool
/// that drives the client makes one in its own process.
class Client {
public:
    /// Sets everything up and asks for the boot scene. Throws `ClientError`.
    explicit Client(ClientOptions options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Host& GetHost() { return *host; }
    World& GetWorld() { return host->GetWorld(); }
    const PlatformFolders& Folders() const { return folders; }
    const MemorySettings& GameSettings() const { return settings; }
    Preferences& DevicePreferences() { return *preferences; }

    /// Plays until the window closes; 0, or 1 when an error was logged on the way.
    int Run();

private:
    void LoadScenes();
    /// Makes the pictures that come with the application (folder "Pictures" of its content, one package per
    /// folder, named by its path) available to templates, for as long as the client lives.
    void MountApplicationPictures();

    ClientOptions options;
    PlatformFolders folders;
    MemorySettings settings;
    std::unique_ptr<Host> host;
    std::unique_ptr<Preferences> preferences;
    std::shared_ptr<PackageCache> packageCache;
    std::unique_ptr<TemplateLibrary> templates;
    std::unique_ptr<AssetCatalog> catalog;
    std::vector<std::shared_ptr<AssetPackage>> applicationPictures;
};

} // namespace zorvan
