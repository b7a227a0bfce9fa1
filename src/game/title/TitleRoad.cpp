/*
 * Takes the player from the start tap to the first scene or the name input. Road runs the steps in
 * order: maintenance notice, login, collecting, the download question, the download, storing the
 * versions, then the texts and the base UI layer. StartGame wraps it and turns a failure into a
 * message. The login answer, the batch group and the fetched mark stay on the screen, so a
 * repeated start skips the steps that already succeeded.
 */
#include "core/AsyncSubject.h"
#include "core/ExceptionMessage.h"
#include "core/Format.h"
#include "core/InvalidOperationError.h"
#include "core/Log.h"
#include "data/UILanguage.h"
#include "data/state/PersistentDataManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/LoaderServices.h"
#include "framework/loader/ProgressExtensions.h"
#include "framework/rpc/RpcManager.h"
#include "game/title/ProgressIndicator.h"
#include "game/title/TitleBatchGroup.h"
#include "game/title/TitlePopupManager.h"
#include "game/title/TitleScreen.h"
#include "platform/Device.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"

#include <chrono>

namespace zorvan {

namespace {

using J::ExtensionMethods::FakeProgressOnUpdate;
using ProgressPtr = std::shared_ptr<J::DividableProgress>;

std::string Text(TextId id) {
    return ZorvanUtility::GetUILanuage(id);
}

/// A progress object that forwards every value to the indicator, whose bar starts again from 0.
ProgressPtr ForwardTo(ProgressIndicator* indicator) {
    // Without an indicator the progress object is still returned, just unobserved, so callers need
    // no null check. The callback holds a Ref because values may arrive after the indicator is
    // gone.
    ProgressPtr progress = J::DividableProgress::Make();
    if (indicator) {
        indicator->Report(0);
        Ref<ProgressIndicator> target(indicator);
        progress->Hold(progress->Subscribe([target](float value) {
            if (ProgressIndicator* shown = target.Get()) {
                shown->Report(value);
            }
        }));
    }
    return progress;
}

/// The status code and body of the maintenance notice; none when the request failed.
Observable<std::optional<HttpResponse>> FetchMaintenanceNotice() {
    // The subject turns the callback into something Road can await. It hands out its last value on
    // completion, so OnNext has to come before OnCompleted.
    auto answer = std::make_shared<AsyncSubject<std::optional<HttpResponse>>>();
    HttpRequest request;
    request.url = GameDefine::MaintenanceUrl(Utility::GetClientTimeStamp());
    J::LoaderServices::Http().Send(std::move(request), [answer](HttpTransfer& transfer) {
        const HttpResponse& response = transfer.Response();
        answer->OnNext(response.networkError ? std::nullopt : std::optional<HttpResponse>(response));
        answer->OnCompleted();
    });
    return answer->AsObservable();
}

/// What the title says when the device's storage has no room for the pending downloads: the room they need and the
/// room there is, in MB as the download question counts them. None while there is room, or when the device cannot
/// tell.
std::optional<std::string> StorageShortage(const TitleScreen::BatchGroup* group) {
    if (!group || group->TotalCount() < 1) {
        return std::nullopt;
    }
    // The comparison is in bytes and MB serve the text only: 314572800 needed and 209715200 free
    // read as 300 and 200. Free space equal to the need counts as enough.
    const uint64_t needed = group->TotalSize();
    std::optional<uint64_t> free = Device::FreeStorageBytes(GameDefine::PersistentDataPath());
    if (!free || *free >= needed) {
        return std::nullopt;
    }
    return Format("端末の空き容量が足りません\nダウンロードには{0:0.##}MBの空き容量が必要です（空き{1:0.##}MB）\n"
                  "空き容量を確保してから、もう一度お試しください",
                  static_cast<double>(needed) / 1048576.0, static_cast<double>(*free) / 1048576.0);
}

constexpr const char* StorageShortageTitle = "空き容量不足";

// The hook is a local static, so it exists from the first call on, even when another file sets it
// during static initialisation.
std::optional<TitleScreen::SecretarySetup>& SecretarySetupHook() {
    static std::optional<TitleScreen::SecretarySetup> hook;
    return hook;
}

} // namespace

ScreenDefine::eScreenId TitleScreen::FirstScreen = ScreenDefine::eScreenId::Port;

void TitleScreen::SetSecretarySetup(SecretarySetup setup) {
    // An empty function removes the hook; SetUpGameLayer then logs a warning and goes on.
    SecretarySetupHook() = setup ? std::optional<SecretarySetup>(std::move(setup)) : std::nullopt;
}

// Gives true for the left button and false for the right one or the back key. The callbacks share
// ownership of the subject, so the answer can arrive long after this function has suspended. With
// no right button the message has one outcome, true.
Task<bool> TitleScreen::ShowConfirmPopup(std::string title, std::string message, std::string left,
                                         std::optional<std::string> right) {
    TitlePopupManager* popups = popupManager.Get();
    if (!popups) {
        throw InvalidOperationError("The title has no popup manager.");
    }
    auto answer = std::make_shared<AsyncSubject<bool>>();
    auto give = [answer](bool value) {
        answer->OnNext(value);
        answer->OnCompleted();
    };
    UIPopup::ButtonData leftButton(UIPopup::eButtonType::Left, left, [give] { give(true); });
    std::optional<UIPopup::ButtonData> rightButton;
    if (right) {
        rightButton = UIPopup::ButtonData(UIPopup::eButtonType::Right, *right, [give] { give(false); });
    }
    // The back key closes a question without an answer; the road takes that as the right button's.
    popups->OpenCommonMessagePopup(title, message, leftButton, rightButton, [give] { give(false); });
    co_return co_await answer->AsObservable();
}

Task<void> TitleScreen::StartGame() {
    Ref<TitleScreen> self(this);
    ProgressIndicator* shown = indicator.Get();
    if (shown) {
        shown->SetLabel(Text(TextId::common0017)).SetActive(true);
    }
    // A handler cannot contain co_await, so the failure is only noted here and the message is
    // shown after the try block.
    bool failed = false;
    try {
        co_await Road();
    } catch (const InvalidOperationError&) {
        // A failure that its remote call has shown already.
    } catch (...) {
        Log::Warning("[Title] the start failed: {}", ExceptionMessage(std::current_exception()));
        failed = true;
    }
    // The title may have been destroyed while Road ran; then there is nothing left to show a
    // message on.
    if (failed && self) {
        // A download that failed because the storage filled up meanwhile says so, not that something unforeseen
        // happened.
        if (std::optional<std::string> shortage = StorageShortage(batchGroup.get())) {
            co_await ShowConfirmPopup(StorageShortageTitle, *shortage, Text(TextId::common0011), std::nullopt);
        } else {
            co_await ShowConfirmPopup(Text(TextId::error0001), Text(TextId::error0002), Text(TextId::common0011),
                                      std::nullopt);
        }
    }
    // Reached after success, failure and Road's early returns alike, so the indicator goes away
    // however the start ended.
    if (self) {
        if (ProgressIndicator* done = self->indicator.Get()) {
            done->Dispose();
        }
    }
}

// Can be run again after it stopped early. If the player declines the download, the next tap
// repeats the maintenance check, skips login and collecting, and comes back to the same question.
Task<void> TitleScreen::Road() {
    Ref<TitleScreen> self(this);
    ProgressPtr progress = ForwardTo(indicator.Get());
    // Disposes the progress on each way out, exceptions and early returns included. The normal
    // path also disposes it by hand further down, so Dispose has to bear a second call.
    struct Ending {
        ProgressPtr progress;
        ~Ending() { progress->Dispose(); }
    } ending{progress};

    if (GameDefine::IsProduction() && !GameDefine::IsReview(RpcManager::ServerAddress())) {
        std::optional<HttpResponse> notice = co_await FetchMaintenanceNotice();
        // Only a 200 answer stops the start, with its body as the message. A failed request or
        // another status lets the start go on.
        if (notice && notice->code == 200) {
            co_await ShowConfirmPopup(Text(TextId::common0018), notice->body, Text(TextId::common0011), std::nullopt);
            co_return;
        }
    }
    // The stored node is applied on each run, ahead of login and the manifest.
    if (PersistentDataManager* persistent = PersistentDataManager::instance()) {
        GameDefine::SwitchCDN(persistent->playerSettingPersistentData->cdnNode);
    }
    if (!initData) {
        initData = co_await Login(progress->Divide(0.3f), 3);
    }
    if (!batchGroup) {
        batchGroup = co_await CollectResources(progress->Divide(0.1f));
    }
    if (!resourcesFetched && !GameDefine::IsIOSReview()) {
        if (ProgressIndicator* shown = indicator.Get()) {
            shown->DebugLabel("Fetch Resources");
        }
        // Gets the part of the bar that login and collecting left over, 0.6 on a first start. The
        // mark is set after the wait, so a fetch that threw is repeated at the next start.
        co_await batchGroup->FetchHead(progress->DivideRest(1));
        resourcesFetched = true;
    }
    progress->Report(1);
    progress->Dispose();

    if (GameDefine::IsIOSReview()) {
        // The review build fetches its two sound files on the side and asks nothing.
        BatchGroup::SoundBatch(Sound().CreateReviewBatch())
            ->DownloadTask()
            .ToObservable(nullptr, {}, 8)
            .Subscribe()
            .AddTo(Lifetime());
    } else if (batchGroup && batchGroup->TotalCount() >= 1) {
        // No download starts that the storage cannot hold: it would fill the storage and fail, again at each start.
        if (std::optional<std::string> shortage = StorageShortage(batchGroup.get())) {
            Log::Info("[Title] the downloads need {} bytes, more than the storage has free", batchGroup->TotalSize());
            co_await ShowConfirmPopup(StorageShortageTitle, *shortage, Text(TextId::common0011), std::nullopt);
            co_return;
        }
        const double size = static_cast<double>(batchGroup->TotalSize()) / 1048576.0;
        // Up to 1 MB is downloaded without asking: 524288 bytes give 0.5 and pass, 262144000 bytes
        // give 250 and ask. Declining returns before any version is stored.
        if (size > 1.0) {
            bool accepted = co_await ShowConfirmPopup("", Format(Text(TextId::common0019), size),
                                                      Text(TextId::common0003), Text(TextId::common0004));
            if (!accepted) {
                co_return;
            }
        }
        ProgressIndicator* shown = self ? indicator.Get() : nullptr;
        if (shown) {
            shown->SetLabel(Text(TextId::common0020));
        }
        // The download has a bar of its own, which starts again from 0.
        ProgressPtr bar = ForwardTo(shown);
        struct BarEnding {
            ProgressPtr bar;
            ~BarEnding() { bar->Dispose(); }
        } barEnding{bar};
        co_await batchGroup->Download(bar);
    }

    // The versions are stored only once the download has returned. Storing them earlier would make
    // the next start believe that an interrupted download was complete. Under simulation no
    // manifest was loaded, so resVersion keeps its value.
    AccountPersistentData& account = Account();
    account.masterDataVersion = masterDataVersion;
    if (!J::AssetLoader::IsSimulationEnabled()) {
        account.resVersion = J::AssetLoader::ManifestVersion();
    }
    account.shipVersion = shipVersion;
    account.Save();

    // Loaded after the download, so that the new text table is the one read. If it cannot be
    // loaded, the texts in use stay.
    std::shared_ptr<UILanguageContainer> texts = co_await J::AssetLoader::Load<UILanguageContainer>("UILanguageJP");
    if (texts) {
        UILanguage::LoadUILanguage(*texts);
    }
    // Route comes last because it leaves the title; the first scene then finds the base UI layer
    // in place.
    co_await SetUpGameLayer();
    co_await ReportClearedMaps();
    Route();
}

// Builds the base UI layer if there is none yet, then fills in the tips and the secretary. A
// failure to build it throws, which StartGame reports as a failed start.
Task<void> TitleScreen::SetUpGameLayer() {
    Ref<TitleScreen> self(this);
    for (const char* package : {"baseui", "zorvanprefabs/zazudavcanvas"}) {
        // The layer may come with the application rather than as a package of its own.
        if (!J::AssetLoader::IsSimulationEnabled() && J::AssetLoader::ManifestContains(package)) {
            J::AssetLoader::Reference held = co_await J::AssetLoader::GetParcelWithDependencies(package);
            // The root takes over the reference and releases it with its dispose list, so the
            // package outlives the title.
            if (KerzoRoot* root = KerzoRoot::instance(); root && held) {
                root->disposeList->Add(Disposable([held] { held->Dispose(); }));
            }
        }
    }
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        std::shared_ptr<TemplateAsset> asset = co_await ScreenAssets::LoadTemplate("BaseUI");
        KerzoRoot* root = KerzoRoot::instance();
        if (!asset || !root || !asset->Instantiate(root->GetWorld(), &root->GetObject())) {
            throw std::runtime_error("the base UI layer could not be built");
        }
        // The template's own component has to register itself as the instance while it is
        // instantiated; a template without one ends here.
        layer = BaseUI::instance();
        if (!layer) {
            throw std::runtime_error("the template \"BaseUI\" holds no base UI layer");
        }
        layer->Initialize();
        // The layer could be destroyed while its atlas loads. The Ref then gives null and the tips
        // are skipped.
        Ref<BaseUI> built(layer);
        co_await layer->LoadAtlas();
        layer = built.Get();
    }
    std::shared_ptr<Tips> tips = co_await J::AssetLoader::Load<Tips>("Tips");
    if (layer && layer->loadingPlate) {
        layer->loadingPlate->tipsAsset = tips;
        layer->loadingPlate->ShowTips();
    }
    // Needs both the hook and the login answer, whose hisyokoshipid it passes on. Awaited, so the
    // secretary is set up before Route opens a scene.
    if (auto& setup = SecretarySetupHook(); setup && initData) {
        co_await (*setup)(initData->hisyokoshipid());
    } else {
        Log::Warning("[Title] the game has no secretary yet");
    }
    // The instance is read again, as the layer may have changed during the waits above.
    if (BaseUI* ready = BaseUI::instance()) {
        ready->StartObserveExp();
    }
}

// A player without tutorial data, with a finished tutorial or with a name already chosen goes to
// FirstScreen. Only an unfinished tutorial with no name change yet leads to the name input.
void TitleScreen::Route() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    const TutorialPersistentData* tutorial = persistent ? persistent->tutorialPersistentData.get() : nullptr;
    if (!tutorial || tutorial->isTutorialFinished() || tutorial->hasChangedName) {
        if (SceneManager* scenes = SceneManager::instance()) {
            scenes->Initialize(FirstScreen);
        }
        return;
    }
    if (TitlePopupManager* popups = popupManager.Get()) {
        popups->OpenChangeNamePopup();
    }
}

} // namespace zorvan
