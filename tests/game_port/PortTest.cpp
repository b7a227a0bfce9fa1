/*
 * Tests the parts of the home port, from functions on plain values to panels built from templates.
 * The hour, weather and period checks need no world, while the login bonus panels, resource bars,
 * arrival and switch row are objects in the fixture's world, where frames let grids and animations
 * move on. A weather reply passes through ParseReply into the shared temp data, and the
 * secretary's line pool is chosen from there. The arrival test watches the AnimationStack, whose
 * count has to return to zero once a port's buttons are in or the port is gone.
 */
#include "PortFixture.h"
#include "data/master/LoginBonus.h"
#include "data/model/CommonTempData.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/port/LoginBonusGridAdapter.h"
#include "game/port/LoginBonusPanels.h"
#include "game/port/LoginBonusPlate.h"
#include "game/port/MenuHandler.h"
#include "game/port/PortButtonAnimationPlayer.h"
#include "game/port/PortScreen.h"
#include "game/port/PortWeather.h"
#include "game/port/ResourcesUI.h"
#include "shell/SceneManagerFlags.h"
#include "ui/animation/AnimationStack.h"

#include <fstream>
#include <set>
#include <sstream>

namespace zorvan {

// This has to stay outside the unnamed namespace below; inside it, the declaration would name a
// different function, local to this file, and the link would fail.
std::string LoginBonusPeriodText(const LoginBonus& bonus);

namespace {

// Both ends belong to the day: 6 and 17 are day, 5 and 18 are night, so the day lasts until 17:59.
TEST(PortScreen, IsDayFromSixToSeventeenHundredHours) {
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(PortScreen::IsDayHour(hour), hour >= 6 && hour <= 17) << hour;
    }
}

TEST(PortWeather, CodesBecomeConditions) {
    // The values sit on the edges of the ranges: 300 to 321 and 500 to 599 are rain, 600 to 699
    // snow, 803 to 899 clouds. The other codes listed, such as 322 just past the first rain range
    // or 900 past the clouds, fall back to sunny.
    const std::pair<int, const char*> cases[] = {
        {721, "sunny"}, {800, "sunny"}, {802, "sunny"}, {803, "clouds"}, {899, "clouds"},
        {300, "rain"},  {321, "rain"},  {500, "rain"},  {599, "rain"},   {322, "sunny"},
        {200, "sunny"}, {701, "sunny"}, {600, "snow"},  {699, "snow"},   {900, "sunny"},
    };
    for (const auto& [code, condition] : cases) {
        EXPECT_EQ(PortWeather::ConditionOf(code), condition) << code;
    }
}

TEST(PortWeather, ReadsTheReplyAndRefusesOneWithoutItsFields) {
    struct Case {
        const char* temp;
        const char* speed;
        int celsius;
        int wind;
    };
    // The reply's temperature is in kelvin, and the fraction is cut off after 273.15 is
    // subtracted: 300.0 gives 26.85 and so 26. Cutting goes toward zero, which is why 272.65, half
    // a degree below freezing, reads 0 and not -1. The wind is cut the same way, 14.9 to 14.
    const Case cases[] = {
        {"300.0", "14.9", 26, 14}, {"273.15", "0", 0, 0}, {"272.65", "1", 0, 1}, {"263.15", "15", -10, 15}};
    for (const Case& c : cases) {
        std::string reply = std::string(R"({"weather":[{"id":500}],"wind":{"speed":)") + c.speed +
                            R"(},"main":{"temp":)" + c.temp + "}}";
        std::optional<Weather> weather = PortWeather::ParseReply(reply);
        ASSERT_TRUE(weather) << reply;
        EXPECT_EQ(weather->weather, "rain");
        EXPECT_EQ(weather->temperature, c.celsius) << c.temp;
        EXPECT_EQ(weather->wind, c.wind) << c.speed;
    }
    // In turn: no text, an array where an object is needed, an empty weather list, no wind, and a
    // speed that is text. Each has to give an empty result without throwing, since the reply comes
    // from outside the game.
    for (const char* broken : {"", "[]", R"({"weather":[],"wind":{"speed":1},"main":{"temp":280}})",
                               R"({"weather":[{"id":800}],"main":{"temp":280}})",
                               R"({"weather":[{"id":800}],"wind":{"speed":"x"},"main":{"temp":280}})"}) {
        EXPECT_FALSE(PortWeather::ParseReply(broken)) << broken;
    }
}

TEST(PortWeather, TheLoggedAddressCarriesNeitherPlaceNorKey) {
    std::string url = PortWeather::QueryUrl("https://weather.test", 35.7f, 139.77f, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(url, "https://weather.test/data/2.5/weather?lat=35.7&lon=139.77&APPID=0123456789abcdef0123456789abcdef");
    // Latitude, longitude and key all stand after the question mark, so the address is cut there
    // before it is logged.
    EXPECT_EQ(PortWeather::LoggableUrl(url), "https://weather.test/data/2.5/weather");
}

class PortWeatherLines : public PortFixture {};

TEST_F(PortWeatherLines, RainWithAStrongWindBringsBothLinesIntoThePool) {
    ZazudavSerif serif;
    serif.common = {Common("plain")};
    // One line for each condition, so the pool shows exactly which conditions the weather met.
    for (const char* kind : {"sunny", "rain", "wind", "above30", "below5"}) {
        ZazudavSerif::WeatherSerif line;
        line.content = kind;
        line.weatherType = kind;
        serif.weather.push_back(line);
    }
    serif.Init();
    // 290.15 K is 17 degrees, which meets neither above30 nor below5, and a wind of 15 counts as
    // strong. Rain and wind are separate conditions, so one doesn't push out the other.
    temp->commonTempData->weather =
        *PortWeather::ParseReply(R"({"weather":[{"id":500}],"wind":{"speed":15},"main":{"temp":290.15}})");
    serif.MakeTempList(eTalkingPhase::Level1, false);
    std::set<std::string> pool;
    // The pool holds references into the asset, which Line turns into the lines themselves.
    // Gathering them in a set ignores their order and any repeats.
    for (const auto& ref : serif.tempList) {
        pool.insert(serif.Line(ref).content);
    }
    EXPECT_EQ(pool, (std::set<std::string>{"plain", "rain", "wind"}));
}

class LoginBonusPanel : public PortFixture {
protected:
    // Every day has the same award, so bonusId is what tells which day a plate was given.
    std::vector<LoginBonusData> Month() {
        std::vector<LoginBonusData> days;
        for (int day = 1; day <= 30; ++day) {
            LoginBonusData entry(GameDefine::eAwardType::Item, 1201, 1000);
            entry.bonusId = day;
            days.push_back(entry);
        }
        return days;
    }
    // The asset holds only the address of the fixture's template library, so it must not be used
    // after the fixture is gone.
    std::shared_ptr<TemplateAsset> Plate() {
        return std::make_shared<TemplateAsset>(TemplateAsset{"ZorvanPrefabs/LoginBonus/LoginBonusPlate", &templates});
    }
};

// Days count from 1 and indices from 0: day 12 is index 11, and the eleven days before it, indices
// 0 to 10, carry the mark. Today's own plate is not marked.
TEST_F(LoginBonusPanel, DayTwelveOfAMonthMarksElevenDaysAndStartsAtToday) {
    LoginBonusDaily& panel = Build<LoginBonusDaily>("ZorvanPrefabs/LoginBonus/LoginBonus_Daily");
    Frame();
    panel.CreateList(Month(), 12, Plate());
    Frames(2);
    LoginBonusGridAdapter& grid = *panel._adapter.Get();
    EXPECT_EQ(grid.TodayIndex(), 11);
    std::vector<ListHolder*> shown = grid.grid->VisibleHolders();
    // Index 11 is in the second row, which begins at index 6.
    ASSERT_FALSE(shown.empty());
    // The grid scrolls by rows of six: today's row starts the view.
    EXPECT_EQ(shown.front()->itemIndex, 6) << "the grid starts at today's row";
    EXPECT_TRUE(grid.grid->HolderAt(11));
    // The view began at index 6, so the first six plates had no holder to look at. Scrolling to
    // the top brings in all eleven marked days.
    grid.grid->ScrollTo(0);
    Frames(2);
    int marked = 0;
    for (ListHolder* holder : grid.grid->VisibleHolders()) {
        auto* plate = holder->root->GetComponent<LoginBonusPlate>();
        bool mark = plate->_receivedMark->GetObject().ActiveSelf();
        EXPECT_EQ(mark, holder->itemIndex < 11) << holder->itemIndex;
        marked += mark ? 1 : 0;
        EXPECT_EQ(plate->_dayText->text, std::to_string(holder->itemIndex + 1) + "日目");
    }
    EXPECT_EQ(marked, 11);
}

TEST_F(LoginBonusPanel, TheSpecialPanelMarksItsDaysAndPlaysTodayOnceIn) {
    LoginBonusSpecial& panel = Build<LoginBonusSpecial>("ZorvanPrefabs/LoginBonus/LoginBonus_Special");
    Frame();
    std::vector<LoginBonusData> month = Month();
    // The special panel gets the first seven days, with day 3 as today.
    std::vector<LoginBonusData> week(month.begin(), month.begin() + 7);
    panel.CreateList(week, 3, Plate());
    int shown = 0;
    panel.SetAction([&] { ++shown; });
    ASSERT_TRUE(panel._plateToday);
    EXPECT_EQ(panel._plateToday->data->bonusId, 3);
    panel.PlayIn();
    Frames(30);
    EXPECT_TRUE(panel._plateToday->_todayFrame->GetObject().ActiveSelf());
    // The click starts the way out. The action has to run once and the panel has to be hidden by
    // its end, hence the frames before both checks.
    panel.OnClick();
    Frames(30);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

TEST_F(LoginBonusPanel, TodaysStampDropsInAndRestsOnItsDay) {
    // The animator is read from the source tree, so ZORVAN_SOURCE_DIR must be set when this test
    // runs.
    std::ifstream file(std::string(std::getenv("ZORVAN_SOURCE_DIR")) + "/content/animators/LoginBonusStamp.animator");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Diagnostic> errors;
    std::shared_ptr<const AnimatorGraph> graph = AnimatorGraph::Read(text.str(), "LoginBonusStamp.animator", errors);
    ASSERT_TRUE(graph);
    LoginBonusPlate& plate = Build<LoginBonusPlate>("ZorvanPrefabs/LoginBonus/LoginBonusPlate");
    // Index 2 is day 3, the same day that is then passed as today, so this plate is the one to be
    // stamped.
    plate.SetData(Month()[2]);
    plate.SetReceiveEffect(false, 3);
    Object& stamp = plate._receivedEffect->GetObject();
    EXPECT_FALSE(stamp.ActiveSelf());
    // The stamp gets its graph before it is played, and stays hidden until then.
    plate._receivedEffect->graph = graph;
    plate.PlayReceiveEffect();
    // Two frames are early enough to catch the stamp still larger than 1.2; thirty more let it
    // reach full opacity and a scale of 1.
    Frames(2);
    EXPECT_GT(stamp.transform.LocalScale().x, 1.2f) << "it drops in large";
    Frames(30);
    EXPECT_FLOAT_EQ(stamp.GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(stamp.transform.LocalScale().x, 1.0f) << "and rests at its size";
    EXPECT_TRUE(plate._todayFrame->GetObject().ActiveSelf());
}

TEST(LoginBonusPeriod, ShowsBothDatesOnlyWhenBothParse) {
    LoginBonus bonus;
    bonus.StartTime = "2026/12/01 00:00:00";
    bonus.EndTime = "2027/01/31 23:59:59";
    EXPECT_EQ(LoginBonusPeriodText(bonus), "期間：<#ffff00>2026/12/01 ～ 2027/01/31</color>");
    // With one date missing the whole text is empty, so half a period is never shown.
    bonus.EndTime = "";
    EXPECT_EQ(LoginBonusPeriodText(bonus), "");
}

class ExtraResources : public PortFixture {};

TEST_F(ExtraResources, BarsAndLabelsAtAndAboveTheMaximum) {
    struct Case {
        int value;
        int max;
        const char* label1;
        const char* label2;
        float fill2;
        bool stopped;
    };
    // The first pair stops at the maximum and the second takes the excess: 60 of 40 shows 40/40
    // and 20/100000, which fills 20 / 100000 = 0.0002 of the second bar. The status says stopped
    // from the maximum on, so 40 of 40 counts already.
    const Case cases[] = {
        {10, 40, "10/40", "0/100000", 0, false},
        {40, 40, "40/40", "0/100000", 0, true},
        {60, 40, "40/40", "20/100000", 0.0002f, true},
    };
    for (const Case& c : cases) {
        // Each case has a panel of its own, so a text or fill left by the case before can't pass
        // for a result.
        Object& panel = world->CreateObject("Panel");
        Image& bar1 = panel.CreateChild("Bar1").AddComponent<Image>();
        Image& bar2 = panel.CreateChild("Bar2").AddComponent<Image>();
        Label& label1 = panel.CreateChild("Label1").AddComponent<Label>();
        Label& label2 = panel.CreateChild("Label2").AddComponent<Label>();
        Label& status = panel.CreateChild("Status").AddComponent<Label>();
        ExtraResourcesUI::Show(c.value, c.max, &bar1, &bar2, &label1, &label2, &status);
        EXPECT_EQ(label1.text, c.label1);
        EXPECT_EQ(label2.text, c.label2);
        EXPECT_FLOAT_EQ(bar1.fillAmount, std::min(1.0f, static_cast<float>(c.value) / c.max));
        EXPECT_NEAR(bar2.fillAmount, c.fill2, 1e-6f);
        EXPECT_EQ(status.text.find("稼働停止") != std::string::npos, c.stopped) << status.text;
    }
}

/// A port whose arrival the test runs by hand, without its pictures.
class ArrivingPort : public PortScreen {
public:
    using PortScreen::OnFinishLoadProcess;
};

class PortArrival : public PortFixture {
protected:
    void SetUp() override {
        PortFixture::SetUp();
        // The test answers the scene flags through SceneManagerFlags::Live. TearDown clears that
        // source before the fixture goes, so later tests don't ask it.
        SceneFlags::SetSource(&SceneManagerFlags::Live);
    }
    void TearDown() override {
        SceneFlags::SetSource({});
        PortFixture::TearDown();
    }
};

TEST_F(PortArrival, InputWaitsForTheFirstButtonAndNeverOutlivesThePort) {
    ArrivingPort& bare = world->CreateObject("Port").AddComponent<ArrivingPort>();
    // Nothing would ever report an end here, so holding input would lock it for good.
    bare.OnFinishLoadProcess();
    EXPECT_EQ(AnimationStack::Count(), 0u) << "a port without buttons holds no input";
    world->Destroy(bare.GetObject());
    Frame();

    Object& root = world->CreateObject("Port");
    ArrivingPort& port = root.AddComponent<ArrivingPort>();
    PortButtonAnimationPlayer& button = root.CreateChild("Hub").AddComponent<PortButtonAnimationPlayer>();
    // The port looks at its buttons when the load finishes, so the list is filled before that
    // call.
    port.buttonAnimationPlayers = {Ref<PortButtonAnimationPlayer>(&button)};
    port.OnFinishLoadProcess();
    EXPECT_EQ(AnimationStack::Count(), 1u);
    // Called by hand in place of the animation, so the test doesn't depend on its length.
    button.OnInAnimationFinished();
    EXPECT_EQ(AnimationStack::Count(), 0u) << "the first button's end frees input";

    // Arriving again takes a new hold on input. This time the button never finishes, and
    // destroying the port has to release the hold instead.
    port.OnFinishLoadProcess();
    EXPECT_EQ(AnimationStack::Count(), 1u);
    world->Destroy(root);
    Frame();
    EXPECT_EQ(AnimationStack::Count(), 0u) << "a port gone before its buttons are in frees input";
}

class RoomMenu : public PortFixture {};

TEST_F(RoomMenu, TheSwitchRowRunsAnActionOnlyWhenTheChoiceChanges) {
    Object& row = world->CreateObject("Row");
    MenuButtonHandler& handler = row.AddComponent<MenuButtonHandler>();
    auto unselected = std::make_shared<SpriteAsset>();
    auto selected = std::make_shared<SpriteAsset>();
    // The order counts: the first sprite is for buttons not chosen, the second for the chosen one.
    handler._buttonSprites = {unselected, selected};
    std::vector<Label*> captions;
    for (int i = 0; i < 3; ++i) {
        Object& slot = row.CreateChild("Switch" + std::to_string(i));
        slot.AddComponent<Image>();
        handler._buttons.emplace_back(&slot.AddComponent<Button>());
        // The handler isn't given these captions; it has to find each one below its button, unlike
        // the English texts, which are listed.
        captions.push_back(&slot.CreateChild("Label").AddComponent<Label>());
        handler._buttonEnTexts.emplace_back(&slot.CreateChild("English").AddComponent<Label>());
    }
    std::vector<int> ran;
    // Three buttons but two actions: index 2 can be chosen and has nothing to run.
    handler.Init({[&] { ran.push_back(0); }, [&] { ran.push_back(1); }});
    handler.OnClickSwitchButton(1);
    handler.OnClickSwitchButton(1);
    handler.OnClickSwitchButton(2);
    EXPECT_EQ(ran, (std::vector<int>{1})) << "the chosen index again runs nothing; an index without action neither";
    // The choice moves to 2 although no action ran, so the highlighting follows the tap and not
    // the action.
    EXPECT_EQ(handler.currentIndex, 2);
    for (int i = 0; i < 3; ++i) {
        bool chosen = i == 2;
        EXPECT_EQ(handler._buttonImages[i]->sprite, chosen ? selected : unselected) << i;
        // Only red is compared: 0 on the chosen button and 1 on the others tells the dark text
        // from the light.
        EXPECT_EQ(captions[i]->color.r, chosen ? 0.0f : 1.0f) << i;
        EXPECT_EQ(handler._buttonEnTexts[i]->color.r, chosen ? 0.0f : 1.0f) << i;
    }
}

} // namespace
} // namespace zorvan
