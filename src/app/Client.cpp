/*
 * Builds the client in one constructor, runs it through the host's loop and takes it apart in the
 * destructor. Construction goes from folders, log and settings to the host, then to preferences,
 * package cache, templates and catalog, and ends by loading a battle or the boot scene. Many parts
 * are published to static holders as bare pointers into this object, so the destructor has to
 * clear those once the host is gone. A setup step that fails here throws `ClientError`, while a
 * picture folder or package that cannot be read is only logged and skipped.
 */
#include "app/Client.h"

#include "app/ClientTypes.h"
#include "app/ClientWiring.h"
#include "app/DevelopmentBattle.h"
#include "battle/units/GameManager.h"
#include "core/Log.h"
#include "core/MainQueue.h"
#include "data/UILanguage.h"
#include "engine/animation/draw/AnimationPictures.h"
#include "engine/scene/Reflection.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/SettingsFile.h"
#include "framework/TextLookup.h"
#include "framework/loader/LoaderServices.h"
#include "game/title/TitleScreen.h"
#include "platform/SocialLogin.h"
#include "shell/ApplicationContent.h"
#include "shell/DevicePreferences.h"
#include "shell/GameTemplates.h"
#include "ui/HollowMask.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace zorvan {
namespace fs = std::filesystem;

Client::Client(ClientOptions given) : options(std::move(given)) {
    folders = PlatformFolders::Resolve(options.profile);
    std::error_code folderError;
    if (!folders.Create(folderError)) {
        throw ClientError(fmt::format("the folders of this device cannot be made: {}", folderError.message()));
    }
    // The log lies in the state folder, so it opens only after the folders are made.
    Log::OpenFile((folders.state / "zorvan.log").string());

    fs::path settingsFile =
        options.settingsFile ? *options.settingsFile : ClientOptions::DefaultSettingsFile(options.profile);
    // Only the default place is checked for existence. A path given by option goes straight to the
    // loader, whose `SettingsError` becomes a `ClientError` below.
    if (!options.settingsFile && !fs::exists(settingsFile)) {
        throw ClientError(fmt::format("no settings file: give one with --settings FILE (the local server writes one "
                                      "with --write-settings), or place it at {}",
                                      settingsFile.string()));
    }
    try {
        settings = LoadGameSettings(settingsFile);
    } catch (const SettingsError& error) {
        throw ClientError(error.what());
    }
    if (options.profile) {
        // A profile is a device of its own, and so keeps its own persistent data.
        settings.Set("PersistentDataPath", folders.data.string());
        // Comes after the `Set`, so that `GameDefine` gets the settings with the profile's own
        // data path in them.
        GameDefine::Configure(settings);
    }
    TextLookup::SetSource([](std::string_view key) {
        const auto& table = UILanguage::StaticText();
        auto found = table.find(std::string(key));
        if (found != table.end()) {
            return found->second;
        }
        // A key without a text shows as itself during development and as nothing in production.
        return GameDefine::IsProduction() ? std::string() : std::string(key);
    });

    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterClientTypes(registry);

    HostOptions hostOptions;
    hostOptions.title = "Zorvan";
    hostOptions.width = options.width;
    hostOptions.height = options.height;
    hostOptions.headless = options.headless;
    hostOptions.manualClock = options.manualClock;
    // True only with the manual clock and `drawEveryFrame` off; with the real clock it is false
    // whatever `drawEveryFrame` says.
    hostOptions.drawOnlyWhenAsked = options.manualClock && !options.drawEveryFrame;
    hostOptions.nullRenderer = options.nullRenderer;
    host = Host::Create(hostOptions);
    if (!host) {
        throw ClientError("the window, its renderer or the fonts cannot be made (see the log)");
    }
    // Static holders get bare pointers into this object: the whole here, its secure part for the
    // social login and its plain part for the loader services below. It has to stay in place until
    // the destructor clears them.
    preferences = std::make_unique<Preferences>(Preferences::Open(folders));
    DevicePreferences::Set(preferences.get());
    // The social login's stand-in keeps its local account beside the game's.
    SocialLogin::SetStore(&preferences->secure);
    InstallClientWiring();
    TitleScreen::FirstScreen = options.lobby ? ScreenDefine::eScreenId::Lobby : ScreenDefine::eScreenId::Port;
    // The tutorial battle's development flags; a released build plays it whole whatever it is started with.
    GameManager::DevelopmentTutorialFlag =
        GameDefine::IsProduction() ? TutorialFlag::None : static_cast<TutorialFlag>(options.tutorialFlag);
    PackageCache::Options cacheOptions;
    cacheOptions.folder = folders.cache / "Parcels";
    cacheOptions.compress = true;
    packageCache = std::make_shared<PackageCache>(cacheOptions);

    templates = std::make_unique<TemplateLibrary>(registry);
    catalog = std::make_unique<AssetCatalog>(
        AssetCatalog::Services{&host->GetRenderer(), templates.get(), &registry, options.copyPixels});
    // The two refer to each other: the catalog is built with the templates' address, so the
    // templates can get the catalog as their sprite source only afterwards.
    templates->Provide<SpriteSource>(catalog.get());
    // Skeletons and layered models find their parts among the loaded packages too.
    AnimationPictures::SetSource(catalog.get());
    J::LoaderServices::SetPackageCache(packageCache);
    J::LoaderServices::SetPreferences(&preferences->plain);
    J::LoaderServices::SetCatalog(catalog.get());

    fs::path content = options.content.empty() ? ClientOptions::DefaultContentFolder() : options.content;
    ApplicationContent::SetFolder(content);
    // The renderer belongs to the host. This pointer, the catalog's and the one the hollow mask
    // factory captures all go stale when the host is reset, so the destructor drops them right
    // after that.
    ApplicationContent::SetRenderer(&host->GetRenderer());
    // Guidance covers leave their opening clear through the renderer's hollow material.
    HollowMask::SetMaterialFactory([renderer = &host->GetRenderer()] { return renderer->CreateHollowMaskMaterial(); });
    AudioManager::SetPackageSoundFolder(content / "Sound");

    // This step and `LoadScenes` find their folders through `ApplicationContent`, so `SetFolder`
    // must have run, and they fill the catalog and the templates made above.
    MountApplicationPictures();
    LoadScenes();
    GameTemplates::Set(templates.get());
    GameTemplates::RegisterScenes(GetWorld(), *templates);
    // A battle stage replaces the boot scene as the first scene, yet `LoadScenes` has already
    // insisted that a boot scene exists.
    if (!options.battleStage.empty()) {
        std::string error;
        if (!DevelopmentBattle::Prepare(options.battleStage, content, error)) {
            throw ClientError("the battle cannot be opened: " + error);
        }
        GetWorld().LoadScene("_battle");
    } else {
        GetWorld().LoadScene("_boot");
    }
}

Client::~Client() {
    // The world goes first, while everything its objects may still reach is there.
    host.reset();
    // The renderer went with it: a picture that a load still reads below makes no texture.
    if (catalog) {
        catalog->ForgetRenderer();
    }
    ApplicationContent::SetRenderer(nullptr);
    HollowMask::SetMaterialFactory({});
    // Replies already handed to the game thread still hold the loads that wait for them; running them lets those
    // loads end (their owners are gone) and let go of what they keep. Replies may post more, so a few rounds.
    for (int round = 0; round < 8 && !MainQueue::Instance().Empty(); ++round) {
        // Runs before the sources below are cleared, so loads that end here can still reach them.
        // Eight rounds at most keep replies that go on posting from holding up the exit forever.
        MainQueue::Instance().Drain();
    }
    // The members behind these pointers are destroyed only after this body ends, so no holder is
    // left pointing at a destroyed one.
    GameTemplates::Set(nullptr);
    AnimationPictures::SetSource(nullptr);
    DevicePreferences::Set(nullptr);
    SocialLogin::SetStore(nullptr);
    J::LoaderServices::SetCatalog(nullptr);
    AnimationPictures::SetSource(nullptr);
    J::LoaderServices::SetPreferences(nullptr);
    J::LoaderServices::SetPackageCache(nullptr);
    TextLookup::SetSource({});
}

void Client::LoadScenes() {
    fs::path folder = ApplicationContent::Folder() / "Scenes";
    std::vector<fs::path> files;
    std::error_code error;
    // Takes the XML files directly in the folder, not those in subfolders. With the error code a
    // missing folder does not throw here; it leaves the list empty and ends in the exception
    // below.
    for (fs::directory_iterator it(folder, error), end; it != end && !error; it.increment(error)) {
        if (it->path().extension() == ".xml") {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting adds the templates in the same order on every run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        throw ClientError(fmt::format("the application's scenes are missing from {}", folder.string()));
    }
    for (const fs::path& file : files) {
        if (!templates->AddFile(file.string())) {
            std::string message = fmt::format("the scenes in {} cannot be read:", file.string());
            for (const Diagnostic& problem : templates->Diagnostics()) {
                message += "\n  " + problem.Text();
            }
            throw ClientError(message);
        }
    }
    // Checked at startup, so that a missing boot scene is reported with its folder before the
    // constructor asks the world for it.
    if (!templates->Has("_boot")) {
        throw ClientError(fmt::format("no boot scene among the templates of {}", folder.string()));
    }
}

void Client::MountApplicationPictures() {
    fs::path folder = ApplicationContent::Folder() / "Pictures";
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; it != end && !error; it.increment(error)) {
        if (!it->is_directory()) {
            continue;
        }
        // Each folder at any depth becomes a package of its own, named by its path below
        // `Pictures` with forward slashes: `Pictures/title/popups` gives "title/popups".
        std::string name = fs::relative(it->path(), folder).generic_string();
        std::string problem;
        std::shared_ptr<AssetPackage> package = AssetPackage::FromFolder(name, it->path(), problem);
        if (!package) {
            Log::Warning("[Client] the pictures of {} cannot be read: {}", it->path().string(), problem);
            continue;
        }
        catalog->Mount(package);
        // Moved only after mounting, since the move leaves `package` empty. The client keeps its
        // own reference beside what it passed to the catalog.
        applicationPictures.push_back(std::move(package));
    }
    // Packages of the shared look that come with the application, so that the title's popups have their frames
    // before anything is downloaded.
    fs::path packages = ApplicationContent::Folder() / "Packages";
    for (fs::recursive_directory_iterator it(packages, error), end; it != end && !error; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".pkg") {
            continue;
        }
        std::string problem;
        std::optional<Package> package = Package::Open(it->path(), problem);
        if (!package) {
            Log::Warning("[Client] the package {} cannot be read: {}", it->path().string(), problem);
            continue;
        }
        fs::path name = fs::relative(it->path(), packages);
        // Drops the extension, so `Packages/ui/common.pkg` is mounted as "ui/common".
        name.replace_extension();
        catalog->MountBuiltIn(AssetPackage::FromPackage(name.generic_string(), std::move(*package)));
    }
}

int Client::Run() {
    host->Run();
    // The exit code is 1 once the log has counted an error, even when the loop itself ended
    // normally.
    return Log::ErrorCount() == 0 ? 0 : 1;
}

} // namespace zorvan
