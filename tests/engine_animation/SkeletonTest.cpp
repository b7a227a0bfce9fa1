/*
 * Checks skeletons from the text of a rig up to a template that names one. The first tests read
 * SkeletonData alone, with no world; the player tests then put animations on track 0, step them
 * with Advance and look at events, drawn slots and bone positions. A BoneFollower copies a bone's
 * place to another object and has to outlive the skeleton it follows. The last test registers a
 * rig as an asset, which must happen before a template that refers to it is instantiated.
 */
#include "core/Log.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorvan {
namespace {

// Times are chosen to tell the rules apart. The normal animation states 0.5 s though its last key
// is at 0.2, while attack states nothing and ends with its key at 0.6. Attack also has two event
// timelines, and the second holds the earlier event. The flash slot starts with no attachment and
// shows only between 0.4 and 0.6 s.
const char* const shipRig = R"(<Skeleton name="ship">
  <Bone name="root"/>
  <Bone name="Body" parent="root" x="1" rotation="90"/>
  <Bone name="Attack_Point" parent="Body" x="2"/>
  <Slot name="hull" bone="Body" attachment="hull"/>
  <Slot name="flash" bone="Attack_Point"/>
  <Skin name="default">
    <Attachment slot="hull" name="hull" sprite="ship/hull" size="2,1"/>
    <Attachment slot="flash" name="flash" sprite="fx/flash"/>
  </Skin>
  <Skin name="damage">
    <Attachment slot="hull" name="hull" sprite="ship/hull_damaged"/>
  </Skin>
  <Animation name="normal" duration="0.5">
    <Events><Key time="0.2" name="bob"/></Events>
  </Animation>
  <Animation name="attack">
    <Rotate bone="Body"><Key time="0" angle="0"/><Key time="0.3" angle="-90"/></Rotate>
    <Attachment slot="flash"><Key time="0.4" name="flash"/><Key time="0.6" name=""/></Attachment>
    <Events><Key time="0.1" name="aim"/><Key time="0.4" name="shoot" int="2"/></Events>
    <Events><Key time="0.05" name="sound"/></Events>
  </Animation>
</Skeleton>)";

// Parses the rig anew on each call. Reading errors are reported as test failures, but the result
// is still returned, so a caller that needs it must check for null.
std::shared_ptr<const SkeletonData> Ship() {
    std::vector<Diagnostic> errors;
    auto data = SkeletonData::Read(shipRig, "ship.rig", errors);
    for (const auto& error : errors) {
        ADD_FAILURE() << error.Text();
    }
    return data;
}

TEST(SkeletonData, LoadsHeadlessWithOrderedAnimationsDurationsAndFirstEvent) {
    auto data = Ship();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->animations.size(), 2u);
    EXPECT_EQ(data->animations[0].name, "normal");
    EXPECT_FLOAT_EQ(data->animations[0].duration, 0.5f) << "the stated length, past its last key";
    EXPECT_FLOAT_EQ(data->animations[1].duration, 0.6f) << "up to its last key";
    EXPECT_FLOAT_EQ(*data->animations[0].FirstEventTime(), 0.2f);
    EXPECT_FLOAT_EQ(*data->animations[1].FirstEventTime(), 0.1f) << "of the first event timeline, not the earliest";
    // Bones are numbered in file order from 0, so root is 0, Body 1 and Attack_Point 2; an unknown
    // name gives -1.
    EXPECT_EQ(data->FindBone("Attack_Point"), 2);
    EXPECT_EQ(data->FindBone("Damage_Point"), -1);
}

TEST(SkeletonData, BrokenFilesNameFileAndLine) {
    struct Case {
        std::string body;
        std::string message;
    };
    std::vector<Case> cases{
        {"<Bone name=\"root\"/>\n<Bone name=\"a\" parent=\"b\"/>", "rig:2: unknown parent bone 'b'"},
        {"<Bone name=\"root\"/>\n<Slot name=\"s\" bone=\"root\" attachment=\"x\"/>", "rig:2: no skin has"},
        {"<Bone name=\"root\"/><Animation name=\"a\"><Rotate bone=\"root\"><Key time=\"1\"/>\n<Key time=\"0.5\"/>"
         "</Rotate></Animation>",
         "rig:2: keys must come in time order"},
        {"<Bone name=\"root\"/><Animation name=\"a\"><Rotate bone=\"root\">\n<Key time=\"0\" curve=\"wobbly\"/>"
         "</Rotate></Animation>",
         "rig:2: unknown curve"},
        {"<Bone name=\"root\"/>\n<Animation name=\"a\"><Rotate bone=\"hand\"/></Animation>", "rig:2: unknown bone"},
        {"<Bone name=\"root\"/><Bone name=\"x\" parent=\"root\" x=\"far\"/>", "is not a number"},
    };
    for (const Case& c : cases) {
        std::vector<Diagnostic> errors;
        EXPECT_EQ(SkeletonData::Read("<Skeleton name=\"s\">" + c.body + "</Skeleton>", "rig", errors), nullptr);
        ASSERT_FALSE(errors.empty()) << c.body;
        EXPECT_NE(errors.front().Text().find(c.message), std::string::npos) << errors.front().Text();
    }
}

struct SkeletonPlayerTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    Object& ship = world.CreateObject("Ship");
    SkeletonPlayer& player = ship.AddComponent<SkeletonPlayer>();

    void SetUp() override {
        Log::ResetErrorCount();
        // The skeleton has to be in place before Initialize, which sets the player up from it.
        player.skeleton = Ship();
        player.Initialize();
    }
};

TEST_F(SkeletonPlayerTest, UnknownSkinFailsClearlyAndKeepsTheSkin) {
    player.SetSkin("damage");
    try {
        player.SetSkin("burnt");
        // FAIL returns from the test at once, so the checks below run only if the exception came.
        // An exception of another type would leave the try block and fail the test as well.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "skin 'burnt' not found in skeleton 'ship'");
    }
    EXPECT_EQ(player.DrawItems().front().sprite, "ship/hull_damaged");
    // initialSkin takes effect in Initialize. When that throws, the player is left invalid, and
    // even the known animation attack is refused until a later Initialize succeeds.
    player.initialSkin = "burnt";
    EXPECT_THROW(player.Initialize(), std::invalid_argument);
    EXPECT_FALSE(player.Valid());
    EXPECT_THROW(player.SetAnimation(0, "attack", false), std::invalid_argument);
    player.initialSkin = "";
    player.Initialize();
    EXPECT_THROW(player.SetAnimation(0, "dance", false), std::invalid_argument);
}

TEST_F(SkeletonPlayerTest, EventsFireOncePerPassAndTrackZeroCompletes) {
    std::vector<std::string> heard;
    int completions = 0;
    player.onEvent.AddListener(
        [&](const SkeletonTrack&, const SkeletonData::Event& event) { heard.push_back(event.name); });
    player.onComplete.AddListener([&](const SkeletonTrack&) { ++completions; });
    player.SetAnimation(0, "normal", true);
    // The event at 0.2 s is passed at 0.2, 0.7 and 1.2 s; the next would come at 1.7, after the
    // 1.6 s run here.
    for (int frame = 0; frame < 48; ++frame) {
        player.Advance(1 / 30.0f); // 1.6 s: passes end at 0.5, 1.0 and 1.5
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"bob", "bob", "bob"}));
    EXPECT_EQ(completions, 3);

    heard.clear();
    completions = 0;
    // The returned track is kept so that it can still be asked after the animation has ended.
    auto track = player.SetAnimation(0, "attack", false);
    // This step passes sound at 0.05 and aim at 0.1 together. They are heard by time, although
    // sound stands in the later timeline.
    player.Advance(0.35f);
    EXPECT_FALSE(player.Track(0)->IsComplete());
    player.Advance(1.0f);
    // An extra second after the end shows that a finished animation neither completes again nor
    // repeats its events.
    player.Advance(1.0f);
    EXPECT_TRUE(track->IsComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound", "aim", "shoot"}));
}

TEST_F(SkeletonPlayerTest, BonesPoseAndFollowersTrackThem) {
    // Body stands at x 1 turned 90 degrees, so its child two along its x axis sits at (1, 2).
    int attack = player.FindBone("Attack_Point");
    EXPECT_NEAR(player.BoneWorldPosition(attack).x, 1, 1e-5f);
    EXPECT_NEAR(player.BoneWorldPosition(attack).y, 2, 1e-5f);

    Object& anchor = world.CreateObject("AttackAnchor");
    auto& follower = anchor.AddComponent<BoneFollower>();
    // A failed Bind returns false and leaves the follower free to be bound again.
    EXPECT_FALSE(follower.Bind(player, "Damage_Point"));
    ASSERT_TRUE(follower.Bind(player, "Attack_Point"));
    ship.transform.SetPosition({5, 0, 3});
    player.SetAnimation(0, "attack", false);
    // Key angles are added to the bone's own rotation, so 90 - 90 gives 0. The attack point then
    // lies at 1 + 2 = 3 along x, and at 8 with the ship standing at x 5.
    player.Advance(0.3f); // Body turned back to 0 degrees
    // Called by hand, since no world frame runs between the step and the check.
    follower.Follow();
    EXPECT_NEAR(anchor.transform.Position().x, 8, 1e-4f);
    EXPECT_NEAR(anchor.transform.Position().z, 3, 1e-4f);

    player.Advance(0.15f);
    auto items = player.DrawItems();
    ASSERT_EQ(items.size(), 2u) << "the flash shows from 0.4 s";
    EXPECT_EQ(items[1].sprite, "fx/flash");
    // The track is now at 0.75 s, past the key at 0.6 that takes the flash away, so only the hull
    // is left.
    player.Advance(0.3f);
    EXPECT_EQ(player.DrawItems().size(), 1u);

    // From the end of the next frame the fixture's ship and player references are dead; only the
    // follower, which sits on another object, may still be used.
    world.Destroy(ship);
    world.RunFrame();
    follower.Follow(); // its skeleton went away: it stays where it is
    EXPECT_FALSE(follower.Valid());
}

TEST_F(SkeletonPlayerTest, FrozenSkeletonsKeepTheirPose) {
    world.time.targetFrameRate = 30;
    player.SetAnimation(0, "attack", false);
    // Two frames, because a world's first frame runs at time 0 and would not move the track.
    world.RunFrame();
    world.RunFrame();
    float time = player.Track(0)->time;
    EXPECT_GT(time, 0);
    player.frozen = true;
    world.RunFrame();
    world.RunFrame();
    // Compared exactly: a frozen track must not advance even by a rounding error.
    EXPECT_EQ(player.Track(0)->time, time);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(SkeletonTemplates, TemplatesNameLoadedSkeletonsAndFailOnUnknownOnes) {
    Log::ResetErrorCount();
    RegisterAnimationTypes(TypeRegistry::Instance());
    std::vector<Diagnostic> errors;
    // The third argument is the name that templates use. It is written here with capitals and in
    // the template without them.
    ASSERT_TRUE(AddAnimationAsset("Ship/1001/ship.rig", shipRig, "Ship/1001/Body", errors));
    // A path with an extension that is not an animation asset's is refused.
    EXPECT_FALSE(AddAnimationAsset("ship.txt", shipRig, "x", errors));

    ManualClock clock;
    World world(clock);
    TemplateLibrary templates(TypeRegistry::Instance());
    // The text is accepted although Broken names a skeleton that does not exist; the name is
    // looked up only when the template is checked or built. In Body, the follower's skeleton path
    // leads from AttackAnchor to its parent object, which holds the player.
    ASSERT_TRUE(templates.AddText(R"(<Templates><Template name="Body"><Object name="Body">
        <SkeletonPlayer skeleton="ship/1001/body" initialSkin="damage" animation="normal"/>
        <Object name="AttackAnchor"><BoneFollower skeleton=".." bone="Attack_Point"/></Object>
      </Object></Template>
      <Template name="Broken"><Object name="Body">
        <SkeletonPlayer skeleton="ship/9999/body"/></Object></Template></Templates>)",
                                  "body.xml"));
    Object* body = templates.Instantiate(world, "Body");
    ASSERT_NE(body, nullptr);
    auto* player = body->GetComponent<SkeletonPlayer>();
    ASSERT_TRUE(player->Valid()) << "names ignore case";
    EXPECT_EQ(player->Track(0)->Name(), "normal");
    EXPECT_EQ(player->DrawItems().front().sprite, "ship/hull_damaged");

    auto diagnostics = templates.Check(world, "Broken");
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_NE(diagnostics.front().Text().find("body.xml:6:"), std::string::npos) << diagnostics.front().Text();
    EXPECT_NE(diagnostics.front().Text().find("no skeleton named 'ship/9999/body'"), std::string::npos);
    // Check hands its findings back as diagnostics and logs no error.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan
