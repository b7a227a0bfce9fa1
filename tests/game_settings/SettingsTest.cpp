// The settings page and the handover: what they store, and when.

#include "data/model/CommonTempData.h"
#include "data/state/port/LoginBonusPersistentData.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/canvas/Slider.h"
#include "engine/input/InputField.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "game/settings/AgreementPanel.h"
#include "game/settings/CopyRightPanel.h"
#include "game/settings/PlayerSettingPopup.h"
#include "game/settings/SettingPanel.h"
#include "game/settings/SettingsTypes.h"
#include "game/settings/SmallPopups.h"
#include "game/title/AccountSettingPanel.h"
#include "game/title/TitleTypes.h"
#include "game_ships/ShipsFixture.h"
#include "ui/BaseUI.h"
#include "ui/MessageBoxHandler.h"
#include "ui/widgets/KerzoToggleGroup.h"

#include <algorithm>

namespace zorvan {
namespace {

using eScreenId = ScreenDefine::eScreenId;

// Fixture for the settings pages and the account handover. Tests change values through widgets or
// handlers, call Restart(), and read the stores again, so a value that was changed in memory but
// not saved does not pass.
class Settings : public ShipsFixture {
protected:
    void SetUp() override {
        ShipsFixture::SetUp();
        RegisterTitleTypes(TypeRegistry::Instance());
        ASSERT_TRUE(AddSceneFiles(templates, {"Settings.xml"}));
    }

    // Goes through `persistent` on each call, so it gives the current store after a Restart() too.
    // Don't keep the reference across one.
    PlayerSettingPersistentData& Stored() { return *persistent->playerSettingPersistentData; }

    SettingPanel& Page() { return Build<SettingPanel>("SettingsPage"); }

    // Drops the slot numbers and keeps the screens in the dictionary's own order, so bars can be
    // compared place by place.
    std::vector<eScreenId> Bar() {
        std::vector<eScreenId> slots;
        for (const auto& [slot, screen] : Stored().shortCutDict) {
            slots.push_back(screen);
        }
        return slots;
    }
};

TEST_F(Settings, APageNeverOpenedStoresNoFlags) {
    // Both flags are set against the page's defaults and saved. If hiding an unopened page wrote
    // its toggles out, they would come back as true.
    Stored().isAllowPushAP = false;
    Stored().isShowCuttin = false;
    Stored().Save();
    SettingPanel& page = Page();
    Frames(2);
    // Hiding is the moment at which a page stores its flags. This one has not had OnOpen, so it
    // holds no choice of the player's to store.
    page.GetObject().SetActive(false);
    Restart();
    EXPECT_FALSE(Stored().isAllowPushAP) << "the page's own defaults must not reach the store";
    EXPECT_FALSE(Stored().isShowCuttin);

    // Once opened, the page stores what the player chose when it is hidden.
    SettingPanel& opened = Page();
    Frames(2);
    opened.OnOpen();
    // Reports a choice as the toggle group would. Index 0 stands for on, so the push flag becomes
    // true, while the cut-in flag, which was not touched, keeps the false that OnOpen read from
    // the store.
    opened.apPushToggle->onValueChanged.OnNext(0);
    opened.GetObject().SetActive(false);
    Restart();
    EXPECT_TRUE(Stored().isAllowPushAP);
    EXPECT_FALSE(Stored().isShowCuttin);
}

TEST_F(Settings, ShortcutsLeaveTheirPlaceToTheOnesAfterThem) {
    SettingPanel& page = Page();
    Frames(2);
    page.OnOpen();
    std::vector<eScreenId> full = Bar();
    ASSERT_EQ(full.size(), 8u);
    page.OnClickShortCut(eScreenId::Expedition);
    EXPECT_EQ(Bar(), full) << "a full bar takes no ninth screen";

    // Clicking a screen that is already in the bar takes it out. With place 2 removed, places 3 to
    // 7 move down to 2 to 6, and place 7 is filled with Title, which marks an empty place. The bar
    // therefore keeps its eight entries.
    page.OnClickShortCut(full[2]);
    std::vector<eScreenId> shifted = full;
    shifted.erase(shifted.begin() + 2);
    shifted.push_back(eScreenId::Title);
    EXPECT_EQ(Bar(), shifted);
    // The same click that a full bar refused above now succeeds, since place 7 is empty.
    page.OnClickShortCut(eScreenId::Expedition);
    shifted.back() = eScreenId::Expedition;
    EXPECT_EQ(Bar(), shifted) << "a new screen takes the first empty place";

    page.GetObject().SetActive(false);
    Restart();
    EXPECT_EQ(Bar(), shifted);
}

TEST_F(Settings, MovingTheSliderOfAMutedChannelUnmutesIt) {
    Stored().bgmVolume = 30;
    SettingPanel& page = Page();
    Frames(2);
    page.OnOpen();
    // Muting sets the slider to 0, which is itself a change of the slider. That change must not be
    // taken for the player choosing volume 0, or the 30 to return to would be lost.
    page.OnClickBGMMuteButton();
    EXPECT_TRUE(Stored().bgmMute);
    EXPECT_FLOAT_EQ(page.bgmSlider->Value(), 0.0f);
    EXPECT_EQ(Stored().bgmVolume, 30) << "the mute moves the slider without choosing a volume";

    // The slider counts in tens: 7 is stored and shown as 70. Moving it by hand also lifts the
    // mute.
    page.bgmSlider->SetValue(7);
    EXPECT_FALSE(Stored().bgmMute);
    EXPECT_EQ(Stored().bgmVolume, 70);
    EXPECT_EQ(page.bgmVolume->text, "70");

    page.OnClickVoiceMuteButton();
    // A reset counts as a choice of volume too: it puts the voice at 50 and lifts the mute set one
    // line above.
    page.ResetVoice();
    EXPECT_FALSE(Stored().voiceMute);
    EXPECT_EQ(Stored().voiceVolume, 50);
    page.GetObject().SetActive(false);
    Restart();
    EXPECT_EQ(Stored().bgmVolume, 70);
    EXPECT_FALSE(Stored().bgmMute);
}

TEST_F(Settings, ThePopupOpensOnTheSettingsAndSwitchesPages) {
    PlayerSettingPopup& popup = Build<PlayerSettingPopup>(PlayerSettingPopup::TemplateName);
    ASSERT_EQ(popup.contents.size(), 5u);
    for (const Ref<SettingPanelBase>& page : popup.contents) {
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->GetObject().ActiveSelf()) << "every page waits for the popup";
    }
    popup.PlayAnimation();
    // Gives the opening animation time to finish. The page is told it is open after it has been
    // shown, so checking IsInitialized() right after PlayAnimation() would be too early.
    Frames(30);
    auto* settings = dynamic_cast<SettingPanel*>(popup.contents[0].Get());
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->GetObject().ActiveSelf());
    EXPECT_TRUE(settings->IsInitialized()) << "the page is told once it is shown";

    // The index is the page's place in `contents`. The page shown before must be hidden by the
    // time the switch is over, which is checked after each change.
    popup.SwitchPage(1);
    Frames(30);
    auto* account = dynamic_cast<AccountSettingPanel*>(popup.contents[1].Get());
    ASSERT_TRUE(account);
    EXPECT_FALSE(settings->GetObject().ActiveSelf());
    EXPECT_TRUE(account->GetObject().ActiveSelf());
    EXPECT_EQ(account->CurrentPage(), AccountSettingPanel::ePageIndex::AccountRoot);

    // The terms of use and the legal notices are pages of their own.
    popup.SwitchPage(3);
    Frames(30);
    auto* terms = dynamic_cast<AgreementPanel*>(popup.contents[3].Get());
    ASSERT_TRUE(terms && terms->scrollbar);
    EXPECT_TRUE(terms->GetObject().ActiveSelf());
    EXPECT_FALSE(account->GetObject().ActiveSelf());
    popup.SwitchPage(4);
    Frames(30);
    auto* notices = dynamic_cast<CopyRightPanel*>(popup.contents[4].Get());
    ASSERT_TRUE(notices && notices->webViewController);
    EXPECT_TRUE(notices->GetObject().ActiveSelf());
    EXPECT_FALSE(terms->GetObject().ActiveSelf());

    // Closing plays the content out; the frame then hides it, and the page that was shown stores its flags.
    popup.switchButton->currentActiveIndex = 0;
    popup.SwitchPage(0);
    Frames(30);
    ASSERT_TRUE(settings->GetObject().ActiveSelf());
    // Index 1 stands for off, so the store must read false once the popup is hidden.
    settings->cuttinToggle->onValueChanged.OnNext(1);
    bool played = false;
    popup.PlayReverseAnimation([&popup, &played] {
        played = true;
        // The popup leaves hiding to the callback. Deactivating the whole object also takes the
        // settings page out of view, and that is what makes it store the choice.
        popup.GetObject().SetActive(false);
    });
    Frames(30);
    EXPECT_TRUE(played);
    Restart();
    EXPECT_FALSE(Stored().isShowCuttin);

    // The content is kept: it opens again on the page it showed last.
    popup.GetObject().SetActive(true);
    popup.PlayAnimation();
    Frames(30);
    EXPECT_TRUE(settings->GetObject().ActiveInHierarchy());
    EXPECT_EQ(settings->cuttinToggle->currentActiveIndex, 1);
}

TEST_F(Settings, TheNodeChangesOnlyWhenConfirmed) {
    Stored().cdnNode = 1;
    // Saved on its own, so that the Restart() calls below have a 1 to come back to.
    Stored().SaveCDNNode();
    Object& root = world->CreateObject("Nodes");
    auto& tabs = world->CreateObject("Tabs", &root).AddComponent<Kerzo::KerzoToggleGroup>();
    auto& popup = root.AddComponent<CdnNodeSelectPopup>();
    // The popup is put together by hand instead of from a template, so the toggle group has to be
    // assigned before Init(), which sets its index from the stored node.
    popup.toggleGroup = Ref<Kerzo::KerzoToggleGroup>(&tabs);
    popup.Init();
    EXPECT_EQ(popup.tempValue, 1);
    EXPECT_EQ(tabs.currentActiveIndex, 1);
    // A choice goes into the popup's pending value alone. Without OnClickOK() the store keeps 1.
    tabs.onValueChanged.OnNext(2);
    Restart();
    EXPECT_EQ(Stored().cdnNode, 1) << "closed without OK";
    // Starts again from the stored node, which drops the pending 2 before 0 is chosen and
    // confirmed.
    popup.Init();
    tabs.onValueChanged.OnNext(0);
    popup.OnClickOK();
    Restart();
    EXPECT_EQ(Stored().cdnNode, 0);
}

TEST_F(Settings, TheAccountChoiceRunsOnlyTheCallbacksItWasGiven) {
    auto& choice = world->CreateObject("Choice").AddComponent<AccountManagePopup>();
    std::vector<std::string> ran;
    choice.openRegisterAccount = [&] { ran.push_back("register account"); };
    choice.openTwitterLogin = [&] { ran.push_back("twitter login"); };
    // Four clicks with two callbacks set: the first and the last run theirs, while the two in
    // between find none and must pass without effect.
    choice.OnClickRegisterAccount();
    choice.OnClickRegisterTwitter();
    choice.OnClickAccountLogin();
    choice.OnClickTwitterLogin();
    EXPECT_EQ(ran, (std::vector<std::string>{"register account", "twitter login"}));

    // The account panels' buttons go through the choice on the panel; the title's has no account page to register on.
    for (auto [name, registers] : {std::pair{"SettingsAccountPanel", true}, std::pair{"TitleAccountPanel", false}}) {
        AccountSettingPanel& panel = Build<AccountSettingPanel>(name);
        Frames(1);
        auto* wired = panel.GetObject().GetComponent<AccountManagePopup>();
        ASSERT_NE(wired, nullptr) << name;
        EXPECT_EQ(static_cast<bool>(wired->openRegisterAccount), registers) << name;
        EXPECT_EQ(static_cast<bool>(wired->openRegisterTwitter), registers) << name;
        EXPECT_TRUE(wired->openAccountLogin) << name;
        EXPECT_TRUE(wired->openTwitterLogin) << name;
    }
}

TEST_F(Settings, PasswordFieldsEndAtTheFirstCharacterThatIsNoLetterOrDigit) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The text is cut, not filtered: "ab#cd" gives "ab" and not "abcd", and a first character
    // outside letters and digits leaves nothing, even with a digit later on.
    for (Case c :
         {Case{"Minato2026", "Minato2026"}, Case{"ab#cd", "ab"}, Case{"パス1", ""}, Case{"a b", "a"}, Case{"", ""}}) {
        EXPECT_EQ(KeepLettersAndDigits(c.typed), c.kept) << c.typed;
    }
}

TEST_F(Settings, TheAccountPageOffersARegistrationOrAChangeOfPassword) {
    AccountPersistentData& account = *persistent->accountPersistentData;
    account.id = "123456789";
    AccountSettingPanel& panel = Build<AccountSettingPanel>("SettingsAccountPanel");
    Frames(2);
    panel.OnOpen();
    AccountSettingRoot& root = *panel.accountSettingRoot;
    EXPECT_EQ(root.playerId->text, "123456789");
    // Labels are compared by text id. With no name and no Twitter id stored, the root offers
    // registration, with ids 0043 and 0034; once both are set further down, the same labels change
    // to 0032 and 0044.
    EXPECT_EQ(root.accountName->text, "setting0031");
    EXPECT_EQ(root.accountRegisterButtonLabel->text, "setting0043");
    EXPECT_EQ(root.twitterRegisterButtonLabel->text, "setting0034");

    AccountRegister& page = *panel.accountRegister;
    panel.SwitchPage(AccountSettingPanel::ePageIndex::AccountRegister);
    // False opens the page for a registration, with the placeholder in an editable name field.
    // True opens it for a change of password, with the stored name locked.
    page.Init(false);
    EXPECT_EQ(page.accountName->Text(), AccountRegister::Placeholder);
    EXPECT_FALSE(page.accountName->readOnly);
    // The messages are texts of their own, not ids: a production build's text table would answer them with nothing.
    TextLookup::SetSource([](std::string_view key) { return key.starts_with("setting") ? std::string(key) : ""; });
    // The page shows its messages in this layer's message box, so the layer must exist before
    // OnClickConfirm() is called.
    BaseUI& layer = Build<BaseUI>("BaseUI");
    Frames(1);
    struct Case {
        const char* name;
        const char* password;
        const char* again;
        const char* message;
    };
    // A name left at the placeholder counts as not entered, just like an empty password. The
    // comparison of the two passwords is reached once both fields are filled.
    for (Case c : {Case{AccountRegister::Placeholder, "abc1", "abc1", "アカウント名とパスワードを入力してください"},
                   Case{"minato", "", "abc1", "アカウント名とパスワードを入力してください"},
                   Case{"minato", "abc1", "abc2", "パスワードが一致しません"}}) {
        // The first two cases expect the same message, so the text is cleared each time; otherwise
        // the second could pass on what the first one left behind.
        layer._messageBoxHandler->_message->SetText("");
        page.accountName->SetText(c.name);
        page.password->SetText(c.password);
        page.passwordCheck->SetText(c.again);
        page.OnClickConfirm();
        EXPECT_EQ(layer._messageBoxHandler->_message->text, c.message) << c.name << " " << c.password;
    }
    page.password->SetText("ab#cd");
    EXPECT_EQ(page.password->Text(), "ab") << "the field ends at the first character it does not take";

    account.accountName = "minato";
    account.twitterId = "tw-1";
    // The account was changed directly in the store's object, so the root has to be told to read
    // it again.
    root.LoadData();
    EXPECT_EQ(root.accountName->text, "minato");
    EXPECT_EQ(root.accountRegisterButtonLabel->text, "setting0032");
    EXPECT_EQ(root.twitterRegisterButtonLabel->text, "setting0044");
    page.Init(true);
    EXPECT_EQ(page.accountName->Text(), "minato");
    EXPECT_TRUE(page.accountName->readOnly) << "a change of password keeps the registered name";
    EXPECT_TRUE(page.IsChangePassword());
}

TEST_F(Settings, ATakenOverLoginKeepsTheOtherCredentialAndDropsTheShipVersion) {
    AccountPersistentData& account = *persistent->accountPersistentData;
    account.id = "111";
    account.token = "old-token";
    account.accountName = "old";
    account.twitterId = "tw-1";
    account.shipVersion = "v3";
    account.Save();
    // This shortcut, the login bonus id 11 and the ship version "v3" belong to the old login. All
    // three differ from their defaults, so that their reset can be seen after the takeover.
    Stored().shortCutDict.insert_or_assign(0, eScreenId::Expedition);
    Stored().Save();
    persistent->loginBonusPersistentData->loginBonus_Id1 = 11;
    persistent->loginBonusPersistentData->Save();
    temp->commonTempData->currentInputAccountName = "minato";

    proto::TokenInfo reply;
    reply.set_playerid("222");
    reply.set_token("new-token");
    // Without a Twitter request this is a login by name and password. The name comes from what was
    // typed, held in commonTempData, because the reply carries just the player id and the token.
    AccountLoginConfirm::StoreLogin(reply, std::nullopt);
    Restart();
    const AccountPersistentData& stored = *persistent->accountPersistentData;
    EXPECT_EQ(stored.id, "222");
    EXPECT_EQ(stored.token, "new-token");
    EXPECT_EQ(stored.accountName, "minato");
    EXPECT_EQ(stored.twitterId, "tw-1") << "the other kind of credential stays";
    EXPECT_EQ(stored.shipVersion, "");
    EXPECT_EQ(persistent->loginBonusPersistentData->loginBonus_Id1, 0);
    // The bar must be back at the default shortcuts, without the Expedition put into slot 0.
    EXPECT_EQ(Bar(), [] {
        std::vector<eScreenId> slots;
        for (const auto& [slot, screen] : PlayerSettingPersistentData::DefaultShortCuts()) {
            slots.push_back(screen);
        }
        return slots;
    }());

    proto::TwitterReq twitter;
    twitter.set_twitterid("tw-2");
    reply.set_playerid("333");
    // With a Twitter request the roles are swapped: the id is taken from the request, and the
    // account name stored by the first takeover is left as it was.
    AccountLoginConfirm::StoreLogin(reply, twitter);
    Restart();
    EXPECT_EQ(persistent->accountPersistentData->twitterId, "tw-2");
    EXPECT_EQ(persistent->accountPersistentData->accountName, "minato") << "the password kind stays";
}

} // namespace
} // namespace zorvan
