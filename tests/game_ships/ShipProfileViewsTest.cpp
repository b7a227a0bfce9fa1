/*
 * Drives the ship picture book, the costume plates and the profile screen with its pages through
 * objects built from templates, then reads their state back. A test makes ships owned through the
 * fixture, binds a cell, page or screen, runs frames by hand and, where a picture matters, answers
 * the waiting load itself. The scene flags, the serif source and the audio repair hook are static
 * or belong to a shared instance, and what is put there captures test objects, so it is cleared
 * again before those objects die. The date test at the end needs no world and changes the process
 * time zone instead.
 */
#include "ShipsFixture.h"
#include "data/model/CommonTempData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/bank/CueSheetFile.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "game/admiral/AdmiralTypes.h"
#include "game/port/SerifAssets.h"
#include "game/ships/ShipMessagePage.h"
#include "game/ships/ShipPicBookGridAdapter.h"
#include "game/ships/ShipPicBookScreen.h"
#include "game/ships/ShipProfile.h"
#include "game/ships/ShipProfileScreen.h"
#include "game/ships/ShipSkinPlate.h"
#include "game/ships/ShipVoicePage.h"
#include "ui/animation/SceneFlags.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/KerzoToggleGroup.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace zorvan {
namespace {

/// Input open, as between screens with nothing playing.
class OpenGate final : public SceneFlags {
public:
    // The answers are fixed, so a push to the stack doesn't make this gate report an animation. A
    // test that cares whether input is shut has to look at `animationStack` itself.
    bool IsAnimating() const override { return false; }
    void SetAnimating(bool) override {}
    bool IsChangeScreenProcessing() const override { return false; }
    std::vector<bool>& animationStack() override { return stack; }

private:
    std::vector<bool> stack;
};

// Adds the profile templates and an open input gate to the ships fixture. The types have to be
// registered before a template naming them is built, and the gate is a member, so it lives through
// the whole test body.
class ProfileViews : public ShipsFixture {
protected:
    void SetUp() override {
        ShipsFixture::SetUp();
        // The profile's message page uses the inbox's title list.
        RegisterAdmiralTypes(TypeRegistry::Instance());
        ASSERT_TRUE(AddSceneFiles(templates, {"ShipProfile.xml"}));
        // The lambda hands out the address of a member of this fixture. `TearDown` replaces it
        // with an empty source first, so that nothing can reach the gate once the fixture is gone.
        SceneFlags::SetSource([this] { return &gate; });
    }
    void TearDown() override {
        SceneFlags::SetSource({});
        ShipsFixture::TearDown();
    }

    OpenGate gate;
};

// The list comes from the master data, not from the ships owned: nothing is owned here, yet 35
// records come back. Thirty of them are ids 100 to 129 from the fixture, the other five were in
// the base data. A change to either set changes this count.
TEST_F(ProfileViews, EveryMasterShipInIdOrder) {
    std::vector<int> ids;
    for (const auto& ship : ShipPicBookScreen::BuildList()) {
        ids.push_back(ship->shipId);
        EXPECT_EQ(ship->currentSkinId, ship->shipId) << "a record of the id alone";
    }
    ASSERT_EQ(ids.size(), 35u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 129);
}

// The view holds 21 ships, so at 21 both arrows stay off wherever the scroll stands. From 22 on
// the position decides: at 0 just the second flag is set, at 1 just the first, and at 0.5 both.
TEST_F(ProfileViews, ArrowsShowOnceTheBookHoldsMoreThanTheView) {
    using Arrows = ShipPicBookGridAdapter::Arrows;
    struct Case {
        size_t ships;
        float position;
        Arrows arrows;
    };
    for (Case c : {Case{21, 0, {false, false}}, Case{21, 0.5f, {false, false}}, Case{22, 0, {false, true}},
                   Case{22, 0.5f, {true, true}}, Case{22, 1, {true, false}}}) {
        EXPECT_EQ(ShipPicBookGridAdapter::ArrowsFor(c.ships, c.position), c.arrows)
            << c.ships << " ships at " << c.position;
    }
}

TEST_F(ProfileViews, AShipNotOwnedShowsHerNumberAndTakesNoTap) {
    Own(1);
    // The owned record wears 9001 while the cell below is given a fresh record of id 1. The two
    // differ so that the picture asked for shows which one the cell draws from.
    work->shipWorkData->GetShipData(1)->currentSkinId = 9001;
    auto& owned = Build<ShipPicBookHandler>("ShipPicBookCell");
    auto& missing = Build<ShipPicBookHandler>("ShipPicBookCell");
    owned.SetData(std::make_shared<ShipWorkData::ShipData>(1), true);
    missing.SetData(std::make_shared<ShipWorkData::ShipData>(7), true);
    Frames(20);

    EXPECT_TRUE(owned._shipPlate->ActiveSelf());
    EXPECT_FALSE(owned._emptyText->GetObject().ActiveSelf());
    EXPECT_FALSE(missing._shipPlate->ActiveSelf());
    ASSERT_TRUE(missing._emptyText->GetObject().ActiveSelf());
    EXPECT_EQ(missing._emptyText->text, "No.7");
    // Not finding 9001 would also hold if no picture had been asked for at all. This flag proves
    // that the ship's own icon was requested.
    bool ownLook = false;
    for (const auto& [bundle, load] : loads) {
        EXPECT_NE(bundle, "ship/9001/icon_l") << "the book shows the ship's own costume";
        ownLook = ownLook || bundle == "ship/1/icon_l";
    }
    EXPECT_TRUE(ownLook);

    // The missing ship is tapped first, while the selected id is still 0 and no profile is next.
    // After the owned ship's tap both values would be set, and an ignored tap couldn't be told
    // from one that worked.
    PointerEvent tap;
    missing.OnPointerClick(tap);
    EXPECT_EQ(temp->commonTempData->shipIdSelected, 0);
    EXPECT_NE(manager->nextScreenId, ScreenDefine::eScreenId::ShipProfile);
    owned.OnPointerClick(tap);
    EXPECT_EQ(temp->commonTempData->shipIdSelected, 1);
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::ShipProfile);
    Frames(30);
}

// One plate is bound three times, as a reused plate would be, so each binding also has to undo
// what the last one left: tag, tint and face. The tag texts are lookup keys, because the fixture's
// lookup returns the key itself.
TEST_F(ProfileViews, ACostumePlateTagsItsStatusAndGreysOnlyACostumeNotOwned) {
    using eSkinStatus = ShipSkinPlate::eSkinStatus;
    auto& plate = Build<ShipSkinPlate>("ShipSkinPlateItem");
    plate.SetData(1, eSkinStatus::InUse);
    EXPECT_TRUE(plate.tagFrame->ActiveSelf());
    EXPECT_EQ(plate.tagLabel->text, "admiralroom0017");
    EXPECT_EQ(plate.shipSkinIcon->color.a, 0) << "clear until the face arrives";

    // Bound again before the first face arrived: only the new costume's face lands, greyed.
    plate.SetData(10101, eSkinStatus::NotGain);
    EXPECT_EQ(plate.tagLabel->text, "admiralroom0018");
    // The new face is delivered before the old one on purpose. In the other order the new face
    // would simply overwrite the old, and a plate that still listened to its first load would
    // pass.
    auto greyed = Deliver("ship/10101/face00");
    Deliver("ship/1/face00");
    EXPECT_EQ(plate.shipSkinIcon->sprite, greyed);
    EXPECT_LT(plate.shipSkinIcon->color.r, 1);
    EXPECT_EQ(plate.shipSkinIcon->color.a, 1);

    plate.SetData(10102, eSkinStatus::Normal);
    EXPECT_FALSE(plate.tagFrame->ActiveSelf());
    EXPECT_EQ(plate.tagLabel->text, "");
    Deliver("ship/10102/face00");
    // Back to full red: the grey of the costume not owned must not stay on the plate when it is
    // bound to another.
    EXPECT_EQ(plate.shipSkinIcon->color.r, 1);
}

// Expected order is the ship's own look first, under the ship's id, then the costumes as they were
// inserted, 10102 before 10101, unsorted. The dictionary is cleared beforehand, so the plate for
// id 1 doesn't come from it. A value of false gives `NotGain`; an owned look is `InUse` if it is
// the current one and `Normal` otherwise.
TEST_F(ProfileViews, TheCostumePageMakesItsPlatesAFrameLaterAndDropsTheOldOnes) {
    using eSkinStatus = ShipSkinPlate::eSkinStatus;
    ASSERT_TRUE(templates.AddText(R"(<Templates><Template name="VoicePage"><Object name="Page"><RectTransform/>
        <ShipVoicePage skinPlateTemplate="ShipSkinPlateItem" skinPlateRoot="Plates"/>
        <Object name="Plates"><RectTransform/></Object></Object></Template></Templates>)",
                                  "voice page"));
    auto& page = Build<ShipVoicePage>("VoicePage");
    Own(1);
    auto ship = work->shipWorkData->GetShipData(1);
    ship->skinDict.clear();
    ship->skinDict.insert({10102, true});
    ship->skinDict.insert({10101, false});
    ship->currentSkinId = 10102;
    // Reads the children of the plate root rather than `page.plates`, so an old plate left hanging
    // in the scene would show up as an extra entry after the second binding.
    auto statuses = [&page] {
        std::vector<std::pair<int32_t, eSkinStatus>> seen;
        for (Object* plate : page.skinPlateRoot->Children()) {
            if (auto* skin = plate->GetComponent<ShipSkinPlate>()) {
                seen.emplace_back(skin->SkinId, skin->currentStatus);
            }
        }
        return seen;
    };
    page.SetData(ship);
    EXPECT_TRUE(statuses().empty()) << "nothing before the next frame";
    Frames(1);
    using Seen = std::vector<std::pair<int32_t, eSkinStatus>>;
    EXPECT_EQ(statuses(), (Seen{{1, eSkinStatus::Normal}, {10102, eSkinStatus::InUse}, {10101, eSkinStatus::NotGain}}));

    ship->currentSkinId = 1;
    page.SetData(ship);
    Frames(2);
    EXPECT_EQ(statuses(), (Seen{{1, eSkinStatus::InUse}, {10102, eSkinStatus::Normal}, {10101, eSkinStatus::NotGain}}));
    EXPECT_EQ(page.plates.size(), 3u);
}

TEST_F(ProfileViews, LeavingTheProfileTheBubbleGoesBeforeThePage) {
    auto& screen = Build<ShipProfileScreen>("Screens/AdmiralRoom/ShipProfile");
    ShipProfile* profile = screen.profilePage.Get();
    ASSERT_TRUE(profile && profile->serifAnimation && profile->uiAnimation);
    profile->GetObject().SetActive(true);
    // The line is put straight into the dictionary, so the tap finds something to show without any
    // serif being loaded first.
    profile->lines.serifDict[1].serif = {ZazudavSerif::SerifBase{"Common_01", "line", {}, false}};
    profile->OnTapVoice(1);
    Frames(60);
    ASSERT_TRUE(profile->isShowingSerif());

    screen.SetAndPlayAnimation(false, {});
    Frames(1);
    EXPECT_TRUE(profile->serifAnimation->isPlaying());
    EXPECT_FALSE(profile->uiAnimation->isPlaying()) << "the page waits for the bubble";
    // Waits for the bubble's animation to end, whatever its length, but at most 90 frames. If it
    // never ended, the loop would still stop and the check on the page's animation would decide.
    for (int frame = 0; frame < 90 && profile->serifAnimation->isPlaying(); ++frame) {
        Frames(1);
    }
    Frames(1);
    EXPECT_TRUE(profile->uiAnimation->isPlaying());
}

// Input waits for the page's lines, and no longer than the page lives.
TEST_F(ProfileViews, ThePageFreesInputWhenItGoesBeforeItsLines) {
    Own(1);
    auto& screen = Build<ShipProfileScreen>("Screens/AdmiralRoom/ShipProfile");
    ShipProfile* page = screen.profilePage.Get();
    ASSERT_TRUE(page);
    page->GetObject().SetActive(true);
    page->SetData(work->shipWorkData->GetShipData(1));
    EXPECT_EQ(gate.animationStack().size(), 1u) << "shut while the lines load";
    // Destroys the page while its entry is still on the stack. An entry left behind would keep
    // input shut with no page remaining to remove it.
    world->Destroy(page->GetObject());
    Frames(1);
    EXPECT_TRUE(gate.animationStack().empty());
}

// The scene keeps the screen: shown again after it ended, its tabs still switch the pages.
TEST_F(ProfileViews, TheTabsSwitchPagesOnEveryShowing) {
    using ePageIndex = ShipProfileScreen::ePageIndex;
    Own(1);
    temp->commonTempData->shipIdSelected = 1;
    auto& screen = Build<ShipProfileScreen>("Screens/AdmiralRoom/ShipProfile");
    ASSERT_TRUE(screen.toggleGroup);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Set back to `Profile` in each round. Otherwise the second round would start on
        // `Message`, left from the first, and would pass even if the tab no longer did anything.
        screen.currentPageIndex = ePageIndex::Profile;
        screen.OnFinishLoad();
        Frames(30);
        screen.toggleGroup->onValueChanged.OnNext(1);
        Frames(60);
        EXPECT_EQ(screen.currentPageIndex, ePageIndex::Message);
        screen.EndScreen({}, false);
    }
}

// Her voice banks are asked for whatever the device holds: a file missing from it goes to the sound catalogue and is
// fetched again at the next start, as a damaged one is.
TEST_F(ProfileViews, HerVoiceBanksMissingFromTheDeviceAreFetchedAgain) {
    const std::filesystem::path sound = std::filesystem::path(GameDefine::PersistentDataPath()) / "Sound";
    std::vector<std::string> fetchedAgain;
    // Collects the files reported as unreadable, relative to the sound folder, so they compare
    // with names such as "Voice/1.acb". The lambda refers to locals of this test, which is why the
    // hook is emptied at the end.
    AudioEngine::Instance().SetRepair([&](const UnreadableCueSheet& sheet) {
        for (const std::string& file : sheet.files) {
            fetchedAgain.push_back(std::filesystem::path(file).lexically_relative(sound).generic_string());
        }
        return true;
    });
    auto serif = std::make_shared<ZazudavSerif>();
    serif->cueSheetName = "Voice/1";
    SerifAssets::SetSource([serif](int32_t) { return Rx::Return(serif); });
    Own(1);
    CueSheetContent bank;
    bank.bankWaves.push_back(std::make_shared<Wave>());
    bank.cues = {{0, "Common_01"}};
    struct Case {
        const char* what;
        std::vector<std::string> onDevice;
        std::vector<std::string> fetchedAgain;
        std::string normal, battle;
    };
    // With nothing on the device, each bank is reported by its .acb alone and both sheet names
    // stay empty. In the second case both banks are written and the battle bank then loses its
    // .awb: just that file is reported, and the normal bank still loads under "Voice/1".
    for (const Case& c :
         {Case{"none", {}, {"Voice/1.acb", "BattleVoice/1.acb"}, "", ""},
          Case{"battle bank only", {"Voice/1.acb", "BattleVoice/1.acb"}, {"BattleVoice/1.awb"}, "Voice/1", ""}}) {
        SCOPED_TRACE(c.what);
        // Clears what the previous round or an earlier run wrote, since a leftover bank would
        // count as present.
        std::filesystem::remove_all(sound);
        for (const std::string& sheet : c.onDevice) {
            const std::filesystem::path acb = sound / sheet;
            std::filesystem::create_directories(acb.parent_path());
            ASSERT_EQ(
                WriteCueSheetFiles(bank, acb.string(), std::filesystem::path(acb).replace_extension(".awb").string()),
                "");
        }
        if (!c.onDevice.empty()) {
            std::filesystem::remove(sound / "BattleVoice/1.awb");
        }
        fetchedAgain.clear();
        auto& screen = Build<ShipProfileScreen>("Screens/AdmiralRoom/ShipProfile");
        ShipProfile* profile = screen.profilePage.Get();
        ASSERT_TRUE(profile);
        profile->SetData(work->shipWorkData->GetShipData(1));
        Frames(2);
        EXPECT_TRUE(profile->hasVoice);
        EXPECT_EQ(fetchedAgain, c.fetchedAgain);
        EXPECT_EQ(profile->normalCueSheetName, c.normal);
        EXPECT_EQ(profile->battleCueSheetName, c.battle);
        world->Destroy(screen.GetObject());
        Frames(2);
    }
    // The second round loaded this sheet into the shared audio engine, which outlives the test, so
    // it is taken out by hand.
    AudioEngine::Instance().RemoveCueSheet("Voice/1");
    AudioEngine::Instance().SetRepair({});
    SerifAssets::SetSource({});
}

// 1546300800 is midnight UTC on 1 January 2019, and the other value is one second earlier. POSIX
// zone signs run backwards: JST-9 is nine hours ahead, where local time would already give
// 2019/01/01 for the earlier value, and PST8 is eight hours behind, where it would still give
// 2018/12/31 for the later one.
TEST(ShipMessageDays, TheDaySentIsTheUtcDayWhereverTheDeviceIs) {
    const char* kept = std::getenv("TZ");
    // Copied at once, because `setenv` may invalidate the text that `getenv` points to. Afterwards
    // `kept` just tells whether the variable was set, as unset and empty are restored differently.
    std::string before = kept ? kept : "";
    for (const char* zone : {"UTC0", "JST-9", "PST8"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(ShipMessageTitleItem::SentDay(1546300799), "2018/12/31") << zone;
        EXPECT_EQ(ShipMessageTitleItem::SentDay(1546300800), "2019/01/01") << zone;
    }
    if (kept) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace
} // namespace zorvan
