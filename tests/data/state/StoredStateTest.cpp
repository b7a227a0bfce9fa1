/*
 * Checks what the persistent data keeps across a restart of the game, including restarts after a
 * save was cut short or a store was damaged. The usual path is to change fields, call the matching
 * save method, let `Restart` reopen both preference stores from disk and load again, and then
 * compare. The account lives in the protected store and the settings in the plain one, and the two
 * commit separately, so a crash may leave one new and the other old. Defaults, clamping of stored
 * values and the effect of clearing are checked by the same route.
 */
#include "StateFixture.h"
#include "core/AtomicFile.h"
#include "core/FileFaults.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace zorvan {
namespace {

// Treats the account, settings and tutorial as three records that are saved one by one. A test
// writes a `Snapshot`, restarts and reads another, so a comparison covers values that really came
// back from the stores.
class StoredState : public StateFixture {
protected:
    // These accessors go through `persistent` on each call, so they reach the current objects
    // after a `Restart` has initialised it again; a reference kept from before would not be sure
    // to.
    AccountPersistentData& account() { return *persistent->accountPersistentData; }
    PlayerSettingPersistentData& settings() { return *persistent->playerSettingPersistentData; }
    TutorialPersistentData& tutorial() { return *persistent->tutorialPersistentData; }

    // Reads in binary so that the bytes compare exactly with what is on disk. A file that cannot
    // be opened gives an empty string.
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Everything one test stores, read from a fresh load.
    struct Snapshot {
        // The members are filled by position, here in `Read` and in the tests' braces, so their
        // order is part of the contract. The defaulted comparison covers all of them.
        std::string id, token, masterDataVersion;
        int32_t bgmVolume, shortCut3;
        eTutorialPhase phase;
        bool hasChangedName;
        bool operator==(const Snapshot&) const = default;
    };
    // `at(3)` throws if shortcut slot 3 is absent; a first start already fills it, with 800.
    Snapshot Read() {
        return {account().id,
                account().token,
                account().masterDataVersion,
                settings().bgmVolume,
                static_cast<int32_t>(settings().shortCutDict.at(3)),
                tutorial().currentPhase,
                tutorial().hasChangedName};
    }
    /// One commit per record.
    void Write(const Snapshot& state) {
        // The account is saved first, then the settings, then the tutorial. The crash test relies
        // on this order when it looks for a new id beside an old volume.
        account().id = state.id;
        account().token = state.token;
        account().masterDataVersion = state.masterDataVersion;
        account().Save();
        settings().bgmVolume = state.bgmVolume;
        settings().shortCutDict.insert_or_assign(3, static_cast<ScreenDefine::eScreenId>(state.shortCut3));
        settings().Save();
        tutorial().currentPhase = state.phase;
        tutorial().hasChangedName = state.hasChangedName;
        tutorial().Save();
    }
    /// Each record of `now` is whole: its own values are all those of `before` or all those of `after`.
    static void ExpectWholeRecords(const Snapshot& now, const Snapshot& before, const Snapshot& after,
                                   const std::string& where) {
        // The three records are judged apart from each other. "new-id" with "old-token" fails,
        // since both belong to the account, while "new-id" with the old volume 40 passes, since
        // they belong to different records.
        EXPECT_TRUE(
            (now.id == before.id && now.token == before.token && now.masterDataVersion == before.masterDataVersion) ||
            (now.id == after.id && now.token == after.token && now.masterDataVersion == after.masterDataVersion))
            << where << ": " << now.id << " " << now.token << " " << now.masterDataVersion;
        EXPECT_TRUE((now.bgmVolume == before.bgmVolume && now.shortCut3 == before.shortCut3) ||
                    (now.bgmVolume == after.bgmVolume && now.shortCut3 == after.shortCut3))
            << where;
        EXPECT_TRUE((now.phase == before.phase && now.hasChangedName == before.hasChangedName) ||
                    (now.phase == after.phase && now.hasChangedName == after.hasChangedName))
            << where;
    }
};

TEST_F(StoredState, SettingsAccountAndTutorialSurviveARestart) {
    const Snapshot fresh = Read();
    // On empty stores the strings are blank, the volume is 50 and shortcut 3 is 800. `saved` below
    // differs from this in all seven values, so a value that was not stored would show up.
    EXPECT_EQ(fresh, (Snapshot{"", "", "", 50, 800, eTutorialPhase::phase0, false}));

    const Snapshot saved{"p-1234", "secret-token-5678", "v42", 70, 900, eTutorialPhase::phase5, true};
    Write(saved);
    account().SaveIAPInfo({1, 5001, "{\"Store\":\"GooglePlay\"}"});
    Restart();
    EXPECT_EQ(Read(), saved);
    ASSERT_TRUE(account().restoredIAPInfo);
    EXPECT_EQ(account().restoredIAPInfo->shopTableId, 5001);

    // Neither the token nor its key is readable on disk.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        // The raw bytes of the files in the folder are searched, the plain store included. Key
        // names are looked for as well as the token, so a sealed value under a readable name would
        // still fail.
        std::string bytes = FileText(entry.path());
        EXPECT_EQ(bytes.find("secret-token-5678"), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("ACCOUNT_DATA_TOKEN"), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("TUTORIAL_PHASE_KEY"), std::string::npos) << entry.path();
    }
}

// Repeats the same save with the simulated crash one file operation later each time, until the
// save gets through uncut. That last round ends the loop and must read back as `after` in full.
TEST_F(StoredState, AKillInTheMiddleOfASaveLeavesTheOldOrTheNewState) {
    const Snapshot before{"old-id", "old-token", "v1", 40, 800, eTutorialPhase::phase2, false};
    const Snapshot after{"new-id", "new-token", "v2", 90, 603, eTutorialPhase::End, true};
    // Three saves, one commit each: the walk cuts every file operation of the sequence in turn.
    int step = 1;
    bool sawOld = false;
    bool sawMixOfStores = false;
    for (;; ++step) {
        // Puts the old state back before the fault is armed, so that a new value found later can
        // only come from the save that was cut.
        Write(before);
        Restart();
        ASSERT_EQ(Read(), before) << "step " << step;
        FileFaults::CrashAt(step);
        Write(after);
        const bool crashed = FileFaults::Crashed();
        // The fault is lifted before `Restart`, so the load runs undisturbed. The error count is
        // reset because errors logged by the cut save would otherwise fail the test in `TearDown`.
        FileFaults::Clear();
        Log::ResetErrorCount();
        Restart();
        const Snapshot now = Read();
        if (!crashed) {
            EXPECT_EQ(now, after);
            break;
        }
        ExpectWholeRecords(now, before, after, fmt::format("step {}", step));
        sawOld = sawOld || now == before;
        // True when the crash fell after the account's commit and before that of the settings: id
        // "new-id" with volume 40.
        sawMixOfStores = sawMixOfStores || (now.id == after.id && now.bgmVolume == before.bgmVolume);
    }
    EXPECT_GE(step, 9) << "three commits of at least three steps each";
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawMixOfStores) << "the stores commit one after the other";
}

// Uses a real process and SIGKILL in place of the simulated crash, so the cut can fall at moments
// that are not the start or end of a file operation.
TEST_F(StoredState, AWriterKilledAtAnyMomentLeavesWholeRecords) {
    const Snapshot before{"old-id", "old-token", "v1", 40, 800, eTutorialPhase::phase2, false};
    const Snapshot after{"new-id", "new-token", "v2", 90, 603, eTutorialPhase::End, true};
    Write(before);
    // The fixed seed repeats the same delays from run to run; where the writer stands when the
    // signal arrives still varies.
    std::mt19937 random(11);
    int changed = 0;
    for (int round = 0; round < 30; ++round) {
        // The pipe carries one byte from the writer, telling that its first save is complete.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child leaves by `_exit` or by the signal, never by returning, so it does not run the
        // fixture's teardown or go on with the remaining tests.
        if (writer == 0) {
            // The writer saves the two states in turn until it is killed, telling once the first save is done.
            ::close(ready[0]);
            for (int i = 0; i < 200000; ++i) {
                // Even turns write `after`, so the new state has been stored once before the
                // parent is told to go on.
                Write(i % 2 == 0 ? after : before);
                if (i == 0) {
                    (void)!::write(ready[1], "x", 1);
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        // `read` blocks until the byte arrives. Since the parent has closed its own write end, a
        // writer that dies early gives 0 here and not an endless wait.
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "round " << round;
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        // Waiting for the child to be gone ensures that nothing writes to the folder while
        // `Restart` reads it. The status also proves that the signal ended it, not the end of its
        // 200000 turns.
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer ended before it was killed";

        Restart();
        const Snapshot now = Read();
        ExpectWholeRecords(now, before, after, fmt::format("round {}", round));
        changed += now == before ? 0 : 1;
        // A ".damaged" file is what a load leaves behind when it sets an unreadable store aside,
        // so finding none means that the kill did not leave such a store.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos)
                << "round " << round << ": " << entry.path();
        }
    }
    EXPECT_GT(changed, 0) << "the writer's saves were seen";
}

// Cuts the protected store short and checks that the unreadable state is remembered over several
// starts, whatever else is saved meanwhile. The error count is not reset here, so `TearDown` also
// requires that loading the cut file logs no error.
TEST_F(StoredState, AnUnreadableAccountIsAskedAboutUntilALoginIsStored) {
    account().SaveIdToken("p-77", "token-77");
    const std::filesystem::path sealed = folder.path / "account.sealed";
    const std::string whole = FileText(sealed);
    {
        // The enclosing block closes the stream, which brings the 40 bytes to disk before
        // `Restart` opens the file.
        std::ofstream cut(sealed, std::ios::binary | std::ios::trunc);
        cut << whole.substr(0, 40);
    }
    Restart();
    EXPECT_TRUE(account().StoreUnreadable());
    EXPECT_EQ(account().token, "");
    // The start saves other values (the terms read, the data version) and the player quits at the question.
    account().SaveReadAgreement();
    account().SaveMasterdataVersion("v3");
    account().Save();
    // Two more starts show that the state outlasts the saves above and is not used up by being
    // read once.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_TRUE(account().StoreUnreadable()) << "start " << start;
        EXPECT_EQ(account().token, "");
    }
    // The copy holds the same 40 bytes that were found. No second copy appears, so the later
    // starts did not set the store aside again.
    EXPECT_EQ(FileText(folder.path / "account.sealed.damaged-1"), whole.substr(0, 40)) << "the lost store is kept";
    EXPECT_FALSE(std::filesystem::exists(folder.path / "account.sealed.damaged-2"));

    // A new account, or a handover, stores a login: the question is settled.
    account().SaveIdToken("p-78", "token-78");
    Restart();
    EXPECT_FALSE(account().StoreUnreadable());
    EXPECT_EQ(account().id, "p-78");
}

TEST_F(StoredState, AccountSavesKeepThePurchaseUntilItIsSettled) {
    // The receipt holds quotes and a line break, which must be escaped in the stored JSON and come
    // back unchanged.
    RestoredIAPInfo purchase{1, 6002, "line \"one\"\nsecond"};
    account().SaveIAPInfo(purchase);
    EXPECT_EQ(preferences->secure.GetString(AccountPersistentData::RESTORED_IAP_INFO),
              R"({"shopId":1,"shopTableId":6002,"receipt":"line \"one\"\nsecond"})");
    account().id = "someone";
    // Neither of the two saves may drop the purchase, which is stored under its own key.
    account().Save();
    account().Save();
    Restart();
    ASSERT_TRUE(account().restoredIAPInfo);
    EXPECT_EQ(*account().restoredIAPInfo, purchase);

    account().ClearIAPInfo();
    Restart();
    EXPECT_FALSE(account().restoredIAPInfo);
    EXPECT_EQ(account().id, "someone") << "clearing the purchase saves the account";

    work->shipWorkData->AddShip(Ship(1));
    work->shipWorkData->AddShip(Ship(2));
    // Without a value the version is taken from the ships held, here "2" after adding ships 1 and
    // 2. An empty string counts as a value and is stored as it is.
    account().SaveShipVersion(std::nullopt);
    EXPECT_EQ(preferences->secure.GetString(AccountPersistentData::SHIP_VERSION), "2");
    account().SaveShipVersion(std::string());
    EXPECT_EQ(preferences->secure.GetString(AccountPersistentData::SHIP_VERSION), "");

    // Gives `Clear` an agreement, a resource version and a purchase to erase, so that the checks
    // below do not pass on values that were never set.
    account().SaveReadAgreement();
    account().resVersion = 9;
    account().SaveResVersion();
    account().SaveIAPInfo(purchase);
    account().Clear();
    Restart();
    EXPECT_EQ(account().id, "");
    EXPECT_EQ(account().resVersion, 0);
    EXPECT_FALSE(account().readAgreement);
    EXPECT_FALSE(account().restoredIAPInfo);
    // The fallback "unset" tells a missing key from an empty one: the key is still there, holding
    // an empty string.
    EXPECT_EQ(preferences->secure.GetString(AccountPersistentData::RESTORED_IAP_INFO, "unset"), "");
    EXPECT_TRUE(preferences->plain.GetString(AccountPersistentData::ACCOUNT_DATA_ID, "none") == "none")
        << "the account lives only in the protected store";
}

TEST_F(StoredState, SettingsDefaultsAndTheirOwnWriters) {
    std::vector<NotificationSwitches> copied;
    // The sink is set before `Restart` so that it catches the one call made while loading. It is
    // static and refers to the local `copied`, so it has to be replaced before the test returns,
    // as the last line does.
    PlayerSettingPersistentData::SetNotificationSink([&](const NotificationSwitches& s) { copied.push_back(s); });
    Restart();
    PlayerSettingPersistentData& s = settings();
    EXPECT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied.back(), NotificationSwitches{});
    EXPECT_EQ(s.voiceVolume, 50);
    EXPECT_FALSE(s.seMute);
    EXPECT_TRUE(s.isShowCuttin);
    EXPECT_TRUE(s.BattleLog());
    EXPECT_EQ(s.battleMode, 2);
    EXPECT_EQ(s.cdnNode, 0);
    EXPECT_EQ(s.screenResolutionMode, PlayerSettingPersistentData::eScreenResolutionMode::Low) << "1920 x 1080";
    EXPECT_EQ(s.shortCutDict.at(0), ScreenDefine::eScreenId::Port);
    EXPECT_EQ(s.shortCutDict.at(7), ScreenDefine::eScreenId::Formation);

    // A rank of 1500 picks High and the high frame rate. The mode is then set to Standard, so a
    // second ranking that took effect would be visible.
    s.RankGraphics(1500);
    EXPECT_EQ(s.battleGraphicMode(), PlayerSettingPersistentData::eBattleGraphicMode::High);
    EXPECT_TRUE(s.battleHighFps);
    s.battleGraphicMode(PlayerSettingPersistentData::eBattleGraphicMode::Standard);
    s.RankGraphics(4096);
    EXPECT_EQ(s.battleGraphicMode(), PlayerSettingPersistentData::eBattleGraphicMode::Standard)
        << "the rank is applied once";

    // Three fields change but `Save` stores just one of them: after the restart the node is 0 and
    // the mode 2 again, while the push switch stays off.
    s.cdnNode = 1;
    s.battleMode = 0;
    s.isAllowPushSP = false;
    s.Save();
    EXPECT_FALSE(copied.back().isAllowPushSP);
    Restart();
    EXPECT_EQ(settings().cdnNode, 0) << "Save leaves the node and the mode to their writers";
    EXPECT_EQ(settings().battleMode, 2);
    EXPECT_FALSE(settings().isAllowPushSP);

    settings().cdnNode = 1;
    settings().SaveCDNNode();
    settings().SetBattleMode(1);
    // This setter does not commit on its own; the `Save` two lines below carries it to disk.
    settings().BattleLog(false);
    settings().shortCutDict.insert_or_assign(2, ScreenDefine::eScreenId::Title);
    settings().Save();
    Restart();
    EXPECT_EQ(settings().cdnNode, 1);
    EXPECT_EQ(settings().battleMode, 1);
    EXPECT_FALSE(settings().BattleLog()) << "committed with the next commit";
    EXPECT_EQ(settings().shortCutDict.at(2), ScreenDefine::eScreenId::Title);
    // No `Save` follows, so `ClearShortCut` has to bring the default slots back by itself.
    settings().ClearShortCut();
    Restart();
    EXPECT_EQ(settings().shortCutDict, PlayerSettingPersistentData::DefaultShortCuts());
    PlayerSettingPersistentData::SetNotificationSink({});
}

TEST_F(StoredState, GraphicModeAndResolutionRules) {
    using Mode = PlayerSettingPersistentData::eBattleGraphicMode;
    PlayerSettingPersistentData s(preferences->plain);
    struct Case {
        bool bloom, grading;
        Mode reads;
    };
    // The order of the cases matters. Bloom without grading reads Ultra here because it follows a
    // case that read Ultra; on the unused object below the same flags read Standard.
    for (Case c : {Case{false, false, Mode::Standard}, Case{false, true, Mode::High}, Case{true, true, Mode::Ultra},
                   Case{true, false, Mode::Ultra}}) {
        s.battleBloom = c.bloom;
        s.battleColorGrading = c.grading;
        EXPECT_EQ(s.battleGraphicMode(), c.reads) << c.bloom << c.grading;
    }
    PlayerSettingPersistentData fresh(preferences->plain);
    fresh.battleBloom = true;
    EXPECT_EQ(fresh.battleGraphicMode(), Mode::Standard) << "bloom alone reads the last mode written";
    // Writing a mode sets both flags to match it: High turns bloom off and grading on, as in the
    // second case above.
    fresh.battleGraphicMode(Mode::High);
    EXPECT_FALSE(fresh.battleBloom);
    EXPECT_TRUE(fresh.battleColorGrading);

    using Resolution = PlayerSettingPersistentData::eScreenResolutionMode;
    // The mode follows the screen size given, so the second call replaces Custom with Low.
    fresh.Initialize(2048, 1536);
    EXPECT_EQ(fresh.screenResolutionMode, Resolution::Custom);
    fresh.Initialize(1920, 1080);
    EXPECT_EQ(fresh.screenResolutionMode, Resolution::Low);
}

TEST_F(StoredState, SortChoicesAreClampedWhenRead) {
    FilterPersistentData& filter = *persistent->filterPersistentData;
    EXPECT_EQ(temp->playerTempData->shipListFilterParam->sort, PlayerTempData::eSort::Rarity);
    // Out-of-range choices are accepted when saved and corrected on loading: 7 becomes 4 and -1
    // becomes 0, while 2 and 3 pass unchanged.
    filter.SaveShipSort(7);
    filter.SaveEquipmentSort(-1);
    filter.SaveFriendSort(2);
    filter.SaveDeckListSort(3);
    Restart();
    FilterPersistentData& loaded = *persistent->filterPersistentData;
    EXPECT_EQ(loaded.shipSort, 4);
    EXPECT_EQ(loaded.EquipmentSort, 0);
    // Loading also carries the choices into the temp data, where 2 stands for LastLogin in the
    // friend list and 3 for Cost in the deck list.
    EXPECT_EQ(temp->friendTempData->sort, FriendTempData::eSort::LastLogin);
    EXPECT_EQ(temp->playerTempData->deckFilterParam->sort, PlayerTempData::eSort::Cost);
    EXPECT_EQ(temp->playerTempData->shipListFilterParam->sort, PlayerTempData::eSort::GainTime);
    EXPECT_EQ(temp->equipTempData->sortOrderData.firstType, EquipTempData::eFirstType::Rarity);

    loaded.Clear();
    EXPECT_EQ(loaded.shipSort, 4) << "the fields keep their values until the next load";
    Restart();
    // With the stored choice gone the ship sort falls back to 1, not to the lower bound 0.
    EXPECT_EQ(persistent->filterPersistentData->shipSort, 1);
}

// The table pairs a key and a stored number with the number expected in the field that the member
// pointer names. Volumes are held to 0 to 100 and to multiples of ten: 101 reads as 100, 64 as 60,
// and 70 stays.
TEST_F(StoredState, SettingsOutOfRangeAreClampedWhenRead) {
    using Mode = PlayerSettingPersistentData::eScreenResolutionMode;
    struct Case {
        std::string_view key;
        int32_t stored;
        int32_t reads;
        int32_t PlayerSettingPersistentData::*field;
    };
    using S = PlayerSettingPersistentData;
    const Case cases[] = {
        {S::VOICE_VOLUME, 2147483647, 100, &S::voiceVolume},
        {S::SE_VOLUME, -50, 0, &S::seVolume},
        {S::BGM_VOLUME, 101, 100, &S::bgmVolume},
        {S::BGM_VOLUME, 64, 60, &S::bgmVolume},
        {S::SE_VOLUME, 70, 70, &S::seVolume},
        {S::BATTLE_MODE, 9, 2, &S::battleMode},
        {S::BATTLE_MODE, -1, 0, &S::battleMode},
        {S::CDN_NODE, -3, 0, &S::cdnNode},
        {S::CDN_NODE, 1, 1, &S::cdnNode},
    };
    for (const Case& c : cases) {
        // Writes straight into the plain store, past the settings' own writers, and commits so
        // that `Restart` finds the number on disk.
        preferences->plain.SetInt(c.key, c.stored);
        preferences->plain.Save();
        Restart();
        EXPECT_EQ(settings().*c.field, c.reads) << c.key << " stored as " << c.stored;
    }
    // Low and Custom are the ends of the range: -2 is raised to Low and 7 lowered to Custom, while
    // 1 is valid and reads as High.
    for (auto [stored, reads] : {std::pair{7, Mode::Custom}, std::pair{-2, Mode::Low}, std::pair{1, Mode::High}}) {
        preferences->plain.SetInt(S::SCREEN_RESOLUTION_KEY, stored);
        preferences->plain.Save();
        Restart();
        EXPECT_EQ(settings().screenResolutionMode, reads) << stored;
    }
}

TEST_F(StoredState, ShowGirlAndLoginBonusRecords) {
    ShowGirlPersistentData& girls = *persistent->showGirlPersistentData;
    EXPECT_EQ(girls.lastUpdateTime, Start) << "a first start stores the time of its draw";
    std::vector<int32_t> keys;
    for (const auto& [screenId, shipId] : girls.lastShowGirlList) {
        keys.push_back(screenId);
    }
    // Compares the sequence too, so the list has to keep its screens in this order.
    EXPECT_EQ(keys, (std::vector<int32_t>{900, 500, 600, 800, -1}));
    // Moving the clock also runs a frame, without which the client clock would still give `Start`
    // and the update would store the old time.
    SetNow(Start + 60);
    girls.OnUpdateShowGirl({{500, 3}, {-1, 4}});
    Restart();
    EXPECT_EQ(persistent->showGirlPersistentData->lastUpdateTime, Start + 60);
    EXPECT_EQ(persistent->showGirlPersistentData->lastShowGirlList.at(500), 3);
    EXPECT_EQ(persistent->showGirlPersistentData->lastShowGirlList.at(-1), 4);
    persistent->showGirlPersistentData->Clear();
    // The list is stored with one key per screen, the screen id forming the end of the name.
    EXPECT_FALSE(preferences->plain.HasKey("SHOW_GIRL_LAST_LIST_500"));

    LoginBonusPersistentData& bonus = *persistent->loginBonusPersistentData;
    bonus.loginBonus_Id2 = 7;
    bonus.Save();
    // `Reset` leaves the field at 7 and acts on the stored value, so the 0 appears after the next
    // load.
    bonus.Reset();
    EXPECT_EQ(bonus.loginBonus_Id2, 7);
    Restart();
    EXPECT_EQ(persistent->loginBonusPersistentData->loginBonus_Id2, 0);
}

} // namespace
} // namespace zorvan
