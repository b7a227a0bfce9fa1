/*
 * Drives the title screen from its black cover to the tap that starts the game. Start prepares the
 * screen, and WhenFrameworkReady waits for the framework before it reads the account, fades the
 * cover and checks the master database. Most buttons just open a popup. The start button first
 * passes the question about an unreadable account and the day's news, and only then runs
 * StartGame.
 */
#include "game/title/TitleScreen.h"

#include "core/DateTime.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/EventSystem.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"
#include "framework/Utility.h"
#include "game/title/ProgressIndicator.h"
#include "game/title/TitleBatchGroup.h"
#include "game/title/TitlePopupManager.h"

#include <fmt/format.h>

namespace zorvan {

void TitleScreen::Reflect(TypeBuilder<TitleScreen>& type) {
    // The strings are the names reflection knows these members by. They have to stay as they are
    // when a C++ member is renamed, or references by name no longer resolve.
    type.Field("popupManager", &TitleScreen::popupManager)
        .Field("playerIdLabel", &TitleScreen::playerIdLabel)
        .Field("appVerLabel", &TitleScreen::appVerLabel)
        .Field("mask", &TitleScreen::mask)
        .Field("indicator", &TitleScreen::indicator)
        .Method("OnClickStartGame", &TitleScreen::OnClickStartGame)
        .Method("OnPressBackKey", &TitleScreen::OnPressBackKey)
        .Method("OnClickSupport", &TitleScreen::OnClickSupport)
        .Method("OnClickAccount", &TitleScreen::OnClickAccount)
        .Method("OnClickCDNNodeSelect", &TitleScreen::OnClickCDNNodeSelect);
}

// Throws instead of returning null, so callers can use the reference unchecked. It must not be
// called before the persistent data exists.
AccountPersistentData& TitleScreen::Account() const {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (!persistent || !persistent->accountPersistentData) {
        throw InvalidOperationError("The title needs the stored account.");
    }
    return *persistent->accountPersistentData;
}

SoundPersistentData& TitleScreen::Sound() const {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (!persistent || !persistent->soundPersistentData) {
        throw InvalidOperationError("The title needs the sound catalogue.");
    }
    return *persistent->soundPersistentData;
}

// Version 1.2.0 reads "Ver  1.2.0" in production; elsewhere the environment name and two spaces
// precede it.
std::string TitleScreen::VersionText(const std::string& version) {
    std::string text = fmt::format("Ver  {}", version);
    if (!GameDefine::IsProduction()) {
        text = fmt::format("{}  {}", EnvName(GameDefine::Environment()), text);
    }
    return text;
}

// Month and day are not padded: 2024, 3, 5 gives 2024年3月5日. The text is also stored and compared
// as the news date, so another format would show the news once more.
std::string TitleScreen::LongDateText(int year, int month, int day) {
    return fmt::format("{}年{}月{}日", year, month, day);
}

// Uses the device's local time, so the day changes at local midnight.
std::string TitleScreen::Today() const {
    DateTime local = Utility::DeviceUtcNow().ToLocalTime();
    return LongDateText(local.Year(), local.Month(), local.Day());
}

void TitleScreen::Start() {
    if (EventSystem* events = EventSystem::Current()) {
        events->multiTouchEnabled = false;
    }
    platform = Utility::GetPlatform();
    appVersion = GameDefine::ApplicationVersion();
    if (ProgressIndicator* shown = indicator.Get()) {
        shown->SetActive(false);
    }
    if (Image* cover = mask.Get()) {
        // Opaque black hides the unfinished screen until WhenFrameworkReady fades it out.
        cover->color = Color{0, 0, 0, 1};
        cover->GetObject().SetActive(true);
    }
    WhenFrameworkReady().AddTo(Lifetime());
}

Task<void> TitleScreen::WhenFrameworkReady() {
    Ref<TitleScreen> self(this);
    // Any phase other than Phase0 counts as ready. The screen may be destroyed during the wait,
    // hence the check of self right after it.
    co_await Observable<eInitPhase>(InitPhase::Current()).First([](eInitPhase phase) {
        return phase != eInitPhase::Phase0;
    });
    if (!self) {
        co_return;
    }
    if (Label* version = appVerLabel.Get()) {
        version->SetText(VersionText(appVersion));
    }
    ShowPlayerId();
    if (Image* cover = mask.Get()) {
        // The fade is not awaited: the database check below runs while it is under way. The terms
        // of use wait for its end, so they do not open beneath the cover.
        Tweens::Fade(*cover, 0, 0.3f).SetOwner(*this).OnComplete([self] {
            if (!self) {
                return;
            }
            if (Image* done = self->mask.Get()) {
                done->GetObject().SetActive(false);
            }
            AccountPersistentData& account = self->Account();
            if (!account.readAgreement) {
                if (TitlePopupManager* popups = self->popupManager.Get()) {
                    popups->OpenAgreement();
                }
                account.SaveReadAgreement();
            }
        });
    }
    try {
        MasterDataManager::instance().CheckTables();
    } catch (const DatabaseError& error) {
        // A missing, damaged or foreign database announces no version at login, and the server's answer fetches it
        // anew.
        Log::Warning("[Title] the master database cannot be opened: {}", error.what());
        Account().SaveMasterdataVersion("");
    }
    // Read after the check, because a failed check has just emptied the stored version.
    // CollectResources later compares this copy with the stored one.
    masterDataVersion = Account().masterDataVersion;
}

void TitleScreen::ShowPlayerId() {
    Label* label = playerIdLabel.Get();
    if (!label) {
        return;
    }
    const AccountPersistentData& account = Account();
    // An empty token means there is no usable account, so no ID is shown.
    label->SetText(account.token.empty() ? std::string() : fmt::format("ID  {}", account.id));
}

void TitleScreen::OnPressBackKey() {
    if (TitlePopupManager* popups = popupManager.Get()) {
        popups->ClosePopup();
    }
}

void TitleScreen::OnClickSupport() {
    if (TitlePopupManager* popups = popupManager.Get()) {
        popups->OpenSupport();
    }
}

void TitleScreen::OnClickCDNNodeSelect() {
    if (TitlePopupManager* popups = popupManager.Get()) {
        popups->OpenCDNNodeSelect();
    }
}

void TitleScreen::OnClickAccount() {
    if (TitlePopupManager* popups = popupManager.Get()) {
        popups->OpenAccountLoginPopup();
    }
}

// Returns true when the question was opened and the tap is thereby used up. It is asked only if
// the token is empty, the store is unreadable and no new account was chosen. The back key runs
// neither button, so the next tap asks again.
bool TitleScreen::AskAboutUnreadableAccount() {
    TitlePopupManager* popups = popupManager.Get();
    if (newAccountChosen || !popups || !Account().token.empty() || !Account().StoreUnreadable()) {
        return false;
    }
    Ref<TitleScreen> self(this);
    popups->OpenCommonMessagePopup("アカウント",
                                   "この端末に保存されたアカウントを読み込めませんでした。\n"
                                   "データ引継を登録済みなら、引き継いで続きから遊べます。",
                                   TitlePopupManager::ButtonData(UIPopup::eButtonType::Left, "データ引継",
                                                                 [self] {
                                                                     if (TitleScreen* screen = self.Get()) {
                                                                         screen->OnClickAccount();
                                                                     }
                                                                 }),
                                   TitlePopupManager::ButtonData(UIPopup::eButtonType::Right, "新しく始める", [self] {
                                       if (TitleScreen* screen = self.Get()) {
                                           // Set before the start is repeated; otherwise the
                                           // repeated call would open the same question again.
                                           screen->newAccountChosen = true;
                                           screen->OnClickStartGame();
                                       }
                                   }));
    return true;
}

void TitleScreen::OnClickStartGame() {
    if (AskAboutUnreadableAccount()) {
        return;
    }
    if (ProgressIndicator* shown = indicator.Get()) {
        shown->SetActive(false, false);
    }
    // Taken once at the tap. If the news is closed after midnight, the date stored is still that
    // of the tap, and the new day's news appears at the next start.
    std::string today = Today();
    TitlePopupManager* popups = popupManager.Get();
    if (popups && today != Account().infoPopupLastShowDate) {
        Ref<TitleScreen> self(this);
        // The start continues only when the news has closed, and the date is stored then too. If
        // the application ends while the page is open, the news is shown again.
        popups->onFinishClose = [self, today] {
            if (!self) {
                return;
            }
            if (TitlePopupManager* open = self->popupManager.Get()) {
                open->onFinishClose = nullptr;
            }
            self->Account().SaveInfoPopupShowDate(today);
            self->StartGame().AddTo(self->Lifetime());
        };
        popups->OpenInfo();
        return;
    }
    // The task is tied to the screen's lifetime, like the one started after the news.
    StartGame().AddTo(Lifetime());
}

} // namespace zorvan
