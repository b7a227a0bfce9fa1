#pragma once

#include "core/Task.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/SoundPersistentData.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "framework/ScreenDefine.h"
#include "framework/loader/DividableProgress.h"
#include "protocol/player/profile.pb.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class ProgressIndicator;
class TitlePopupManager;

/// The player's way into the game, a component of the game scene. Once the framework is ready it shows the
/// version and the player id and opens the master database; a tap runs the start-up road: maintenance notice,
/// login (with the account made on the first run and the master database fetched when the server has another),
/// the start-up data, the download checks and downloads, the stored versions, the UI texts, the base UI layer
/// with its tips and the secretary, and the hand-over to the scene manager. What a failed road achieved (login,
/// collection, HEAD requests) is kept, and the next tap resumes after it; the steps from the stored versions on run
/// again, and find the layers they made already in place.
class TitleScreen : public Component {
public:
    class BatchGroup;

    Ref<TitlePopupManager> popupManager;
    Ref<Label> playerIdLabel;
    Ref<Label> appVerLabel;
    Ref<Image> mask;
    Ref<ProgressIndicator> indicator;

    int32_t platform = 0;
    /// The player chose a new account over the handover after the stored one could not be read.
    bool newAccountChosen = false;
    std::string appVersion;
    /// The master data version announced at login.
    std::string masterDataVersion;
    /// The number of owned ships, as text.
    std::string shipVersion;
    std::shared_ptr<const proto::InitData> initData;
    std::shared_ptr<BatchGroup> batchGroup;
    bool resourcesFetched = false;
    /// An account was made and its player is not yet: the next login makes the player first.
    bool playerPending = false;

    void ShowPlayerId();
    void OnPressBackKey();
    void OnClickStartGame();
    /// The support page, from the fold-out menu.
    void OnClickSupport();
    /// The side menu's handover: taking over an account from another device.
    void OnClickAccount();
    /// The side menu's download options: the content node of later starts.
    void OnClickCDNNodeSelect();
    /// Before a new account replaces a stored one that could not be read, says so and offers the handover.
    /// True when it asked; the start goes on once the player has chosen a new account.
    bool AskAboutUnreadableAccount();
    /// The start-up road.
    Task<void> StartGame();
    Task<std::shared_ptr<const proto::InitData>> Login(std::shared_ptr<J::DividableProgress> progress, int32_t retry);
    Task<void> CreateAccount(std::shared_ptr<J::DividableProgress> progress);
    Task<std::shared_ptr<BatchGroup>> CollectResources(std::shared_ptr<J::DividableProgress> progress);
    /// A message popup; true for the left button, false for the right one (or the back key). Only with `right`
    /// is there a right button.
    Task<bool> ShowConfirmPopup(std::string title, std::string message, std::string left,
                                std::optional<std::string> right);

    AccountPersistentData& Account() const;
    SoundPersistentData& Sound() const;

    /// What the secretary needs before the game is entered: its canvas under the base UI layer, the secretary
    /// ship, the show girl and the counters the layer follows. The home port's code sets it; without it the road
    /// goes on without a secretary.
    using SecretarySetup = std::function<Task<void>(int32_t hisyokoShipId)>;
    static void SetSecretarySetup(SecretarySetup setup);
    /// The screen the game opens on once the player is in; the home port unless a development start says else.
    static ScreenDefine::eScreenId FirstScreen;

    /// The text of a date as the news page check compares it.
    static std::string LongDateText(int year, int month, int day);
    /// "Ver  1.0.0", with the environment's name in front outside production builds.
    static std::string VersionText(const std::string& appVersion);

    static void Reflect(TypeBuilder<TitleScreen>& type);

protected:
    void Start() override;

private:
    Task<void> WhenFrameworkReady();
    Task<void> Road();
    Task<void> SetUpGameLayer();
    Task<void> ReportClearedMaps();
    void Route();
    std::string Today() const;
};

} // namespace zorvan
