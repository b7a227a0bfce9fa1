/*
 * Draws skeleton and figure bundles from art sources, then reads the results back through the
 * engine's own loaders, so that the art tools and the runtime are held to the same format.
 * DrawBundles is the shared route: load, compose, keep the wanted folders, render. The first test
 * uses a small rig whose coordinates can be worked out by hand, and the other two check that
 * shipped bundles hold the bones, motions, pictures and expressions looked up by name. Each test
 * draws into its own Scratch, which must outlive the reading.
 */
#include "ArtSource.h"
#include "Composer.h"
#include "Kit.h"
#include "Recipe.h"
#include "Renderer.h"
#include "engine/animation/model/LayeredModel.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    // The prefix and the process id keep this directory apart from those of other test processes
    // running meanwhile.
    fs::path dir = fs::temp_directory_path() / ("zorvan-rig-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
};

std::string Read(const fs::path& file) {
    // A file that can't be opened gives an empty string, so the failure shows up in whatever
    // parses the text.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Composes the bundles of `root` whose folder is one of `folders`, and draws them into `out`.
void DrawBundles(const fs::path& root, const fs::path& out, const std::set<std::string>& folders) {
    auto source = ArtSource::Load(root);
    auto kit = Kit::Load(root / "kit");
    auto recipe = Recipe::Load(root / "kit" / "kit.xml", root / "renders.xml");
    auto jobs = Composer(source, kit, recipe).Jobs(out);
    // Only jobs made of parts are bundles; the rest are dropped, as is any bundle not asked for.
    // Folders are compared relative to `out`, for example "7/Rig_7".
    std::erase_if(jobs, [&](const RenderJob& job) {
        return job.parts.empty() || !folders.count(fs::relative(job.out, out).string());
    });
    // A folder that no job produces makes the counts differ, so a misspelt name can't pass
    // unnoticed. The assertion leaves only this function; the calling test carries on and fails
    // when it reads the files.
    ASSERT_EQ(jobs.size(), folders.size());
    for (const auto& failure : RenderAll(jobs, 2)) {
        ADD_FAILURE() << failure;
    }
}

// A box drawn at 60..80 x 40..60 of a 100-unit frame, one pixel a unit, rigged at ten units a skeleton unit: the
// attachment sits on the box's middle, a bone on its right edge, and the atlas holds the cut.
TEST(Rig, PlacesBonesAndPicturesWhereTheFrameDrawsThem) {
    Scratch s;
    s.Write("palettes.xml", R"(<palettes><base name="default" ink="#000000"/></palettes>)");
    s.Write("ships/001.xml", R"(<ship id="7" name="試験" size="20"/>)");
    // The group "none" exists but is empty, which lets the cases below tell a blank layer from an
    // unknown one.
    s.Write("kit/parts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
<g id="box"><rect x="60" y="40" width="20" height="20" fill="#FF0000"/></g><g id="none"/></svg>)");
    s.Write("kit/kit.xml", R"(<kit expressions="Idel"><frame name="f">
  <layer name="box" part="parts.box"/><layer name="none" part="parts.none"/></frame>
  <skeleton out="{id}/Rig_{id}" frame="f" view="0 0 100 100" width="100" rig="rigs/r.xml"/></kit>)");
    s.Write("renders.xml", "<renders/>");
    // Rewrites the rig with `extra` placed after the box attachment in the default skin. Callers
    // must compose again to see the change.
    auto rig = [&](const std::string& extra) {
        s.Write("rigs/r.xml", R"(<rig unit="10"><Skeleton name="x">
  <Bone name="root" at="50 100"/><Bone name="Arm" parent="root" at="@box:right"/>
  <Slot name="box" bone="root" attachment="box"/>
  <Skin name="default"><Attachment slot="box" name="box" layers="box"/>)" +
                                  extra + R"(</Skin></Skeleton></rig>)");
    };
    rig("");
    DrawBundles(s.dir, s.dir / "out", {"7/Rig_7"});
    std::vector<Diagnostic> problems;
    auto data = SkeletonData::ReadFile((s.dir / "out/7/Rig_7/Rig_7.rig").string(), problems);
    ASSERT_TRUE(data) << (problems.empty() ? "" : problems.front().Text());
    // The skeleton takes the name of its output folder, not the "x" written in the rig.
    EXPECT_EQ(data->name, "Rig_7");
    // The box's right edge is at 80, 50 and the root at 50, 100. At ten units each that gives x =
    // (80 - 50) / 10 = 3 and, with y turned upwards, y = (100 - 50) / 10 = 5.
    const auto& arm = data->bones[data->FindBone("Arm")];
    EXPECT_NEAR(arm.x, 3, 1e-3) << "the right edge of the box, 30 units right of the origin";
    EXPECT_NEAR(arm.y, 5, 1e-3) << "half way up the box, y pointing up";
    const auto* box = data->DefaultSkin()->Find(data->FindSlot("box"), "box");
    ASSERT_TRUE(box);
    // A sprite is named by its bundle's folder and the attachment, the form in which the atlas
    // check for the shipped skeletons also builds its names.
    EXPECT_EQ(box->sprite, "7/Rig_7/box");
    // The middle of the box is at 70, 50, so x = (70 - 50) / 10 = 2 and y is 5 again.
    EXPECT_NEAR(box->x, 2, 1e-3);
    EXPECT_NEAR(box->y, 5, 1e-3);
    // 20 pixels plus one clear pixel on either side make 22, or 2.2 skeleton units. The atlas
    // rectangle below gives the same 22 in pixels.
    EXPECT_NEAR(box->size.x, 2.2, 1e-3) << "the box and a clear pixel round it";
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file((s.dir / "out/7/Rig_7/parts.atlas").c_str()));
    EXPECT_STREQ(atlas.select_node("//Sprite[@name='box']").node().attribute("rect").value(), "0,0,22,22");
    EXPECT_TRUE(fs::exists(s.dir / "out/7/Rig_7/parts.png"));

    struct Case {
        std::string attachment;
        std::string message;
    };
    // Each attachment is wrong in one way: it draws no pixels, names a slot that the skeleton
    // lacks, or uses a variable that the ship doesn't set.
    for (const Case& c : {Case{R"(<Attachment slot="box" name="gone" layers="none"/>)", "draws nothing"},
                          Case{R"(<Attachment slot="nope" name="n" layers="box"/>)", "unknown slot 'nope'"},
                          Case{R"(<Attachment slot="box" name="w" layers="box" x="{width}"/>)", "sets no \"width\""}}) {
        rig(c.attachment);
        auto source = ArtSource::Load(s.dir);
        auto kit = Kit::Load(s.dir / "kit");
        auto recipe = Recipe::Load(s.dir / "kit" / "kit.xml", s.dir / "renders.xml");
        std::vector<std::string> failures;
        try {
            // An error may be thrown or come back in RenderAll's list. Both end up in `failures`,
            // so the checks below don't depend on the stage that finds it. Exactly one is
            // expected, and it must name the rig file.
            failures = RenderAll(Composer(source, kit, recipe).Jobs(s.dir / "out"), 1);
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
        ASSERT_EQ(failures.size(), 1u) << c.attachment;
        EXPECT_NE(failures[0].find(c.message), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find("rigs/r.xml"), std::string::npos) << failures[0];
    }
    // The same blank layer that failed above is accepted once it is marked optional.
    rig(R"(<Attachment slot="box" name="gone" layers="none" optional="true"/>)");
    DrawBundles(s.dir, s.dir / "out", {"7/Rig_7"});
    data = SkeletonData::ReadFile((s.dir / "out/7/Rig_7/Rig_7.rig").string(), problems);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->DefaultSkin()->Find(data->FindSlot("box"), "gone")) << "an optional blank is left out";
}

fs::path ArtRoot() {
    return fs::path(std::getenv("ZORVAN_SOURCE_DIR")) / "content" / "art";
}

// The shipped battle skeletons give the battle what it reads from them: its bones, motions, the damage skin, and
// the moment the shot leaves, which sets the ship's attack delay.
TEST(Rig, ShippedBattleSkeletonsCarryTheMotionsAndShotTimes) {
    Scratch s;
    // Two ships and one enemy, 9001, which differs from them in having no damage skin and in
    // facing left.
    DrawBundles(ArtRoot(), s.dir, {"Ship/1/OssaUnits_1", "Ship/96/OssaUnits_96", "Ship/9001/OssaUnits_9001"});
    struct Case {
        const char* folder;
        float attack;
        float throwing;
        bool damageSkin;
    };
    for (const Case& c :
         {Case{"Ship/1/OssaUnits_1", 0.2f, 0.36f, true}, Case{"Ship/96/OssaUnits_96", 0.4f, 0.36f, true},
          Case{"Ship/9001/OssaUnits_9001", 0.3f, 0.4f, false}}) {
        std::vector<Diagnostic> problems;
        auto name = fs::path(c.folder).filename().string();
        // The rig file repeats the folder's last name: Ship/1/OssaUnits_1/OssaUnits_1.rig.
        auto data = SkeletonData::ReadFile((s.dir / c.folder / (name + ".rig")).string(), problems);
        ASSERT_TRUE(data) << c.folder;
        for (const char* bone : {"Attack_Point", "Body", "Damage_Point"}) {
            // Lookups give an index, and a negative one means that the name is unknown.
            EXPECT_GE(data->FindBone(bone), 0) << c.folder << " " << bone;
        }
        for (const char* motion : {"normal", "damage", "Antiaircraft", "attack", "throw", "wreck"}) {
            EXPECT_TRUE(data->FindAnimation(motion)) << c.folder << " " << motion;
        }
        // An animation without events gives -1 here, which matches none of the expected times and
        // so fails with a readable number.
        EXPECT_FLOAT_EQ(data->FindAnimation("attack")->FirstEventTime().value_or(-1), c.attack) << c.folder;
        EXPECT_FLOAT_EQ(data->FindAnimation("throw")->FirstEventTime().value_or(-1), c.throwing) << c.folder;
        EXPECT_FALSE(data->FindAnimation("normal")->FirstEventTime()) << "an idle loop sets no delay";
        EXPECT_EQ(data->FindSkin("damage") != nullptr, c.damageSkin) << c.folder;

        // Every picture that an attachment names is in the folder's atlas.
        pugi::xml_document atlas;
        ASSERT_TRUE(atlas.load_file((s.dir / c.folder / "parts.atlas").c_str()));
        std::set<std::string> cut;
        for (auto sprite : atlas.select_nodes("//Sprite")) {
            // Atlas entries carry the bare picture name while attachments carry the folder too, so
            // the folder is put in front before comparing.
            cut.insert(std::string(c.folder) + "/" + sprite.node().attribute("name").value());
        }
        for (const auto& skin : data->skins) {
            for (const auto& slot : skin.slots) {
                for (const auto& attachment : slot) {
                    EXPECT_TRUE(cut.count(attachment.sprite)) << attachment.sprite;
                }
            }
        }
        // Ships fight to their right and enemies to their left: the guns' muzzle is on that side.
        float muzzle = 0;
        // Adds up the local x offsets from the muzzle bone to the root, whose parent is negative
        // and ends the loop. Rotation and scale are not counted, so only the side is judged, not
        // the exact place.
        for (int bone = data->FindBone("Attack_Point"); bone >= 0; bone = data->bones[bone].parent) {
            muzzle += data->bones[bone].x;
        }
        // The damage skin flag doubles as the side here: the two ships have it and need a positive
        // sum, the enemy lacks it and must not have one.
        EXPECT_EQ(muzzle > 0, c.damageSkin) << c.folder;
    }
}

// The secretary's figure: her six expressions, and a blink that swaps the eyes for closed lids.
TEST(Rig, ShippedFigureBlinksAndChangesItsFace) {
    Scratch s;
    DrawBundles(ArtRoot(), s.dir, {"Ship/1/LayeredModel_1"});
    std::vector<Diagnostic> problems;
    auto data = LayeredModelData::Read(Read(s.dir / "Ship/1/LayeredModel_1/LayeredModel_1.figure"), "figure", problems);
    ASSERT_TRUE(data) << (problems.empty() ? "" : problems.front().Text());
    for (const char* expression : {"Idel", "Happy", "Shy", "Sad", "Reluctant", "Anger"}) {
        EXPECT_GE(data->FindExpression(expression), 0) << expression;
    }
    EXPECT_GE(data->blinkParameter, 0);
    EXPECT_GE(data->breathParameter, 0);
    for (const char* motion : {"idle", "greeting", "tap"}) {
        EXPECT_GE(data->FindMotion(motion), 0) << motion;
    }

    // No world frame is run. The model moves only through the Advance calls below, which keeps the
    // fade independent of real time.
    ManualClock clock;
    World world(clock);
    auto& model = world.CreateObject("Secretary").AddComponent<LayeredModel>();
    model.model = data;
    // Automatic blinking would change the eyes as well; switched off, they follow only the eyeOpen
    // value set here.
    model.autoBlink = false;
    model.Reset();
    // Gives the highest opacity at which a picture is drawn, or 0 if it isn't among the draw
    // items, so hidden and absent pictures count alike.
    auto shown = [&](const std::string& picture) {
        float opacity = 0;
        for (const auto& item : model.DrawItems()) {
            if (item.sprite == "Ship/1/LayeredModel_1/" + picture) {
                opacity = std::max(opacity, item.opacity);
            }
        }
        return opacity;
    };
    EXPECT_FLOAT_EQ(shown("eyes_Idel"), 1);
    EXPECT_FLOAT_EQ(shown("blink"), 0);
    EXPECT_FLOAT_EQ(shown("face_Happy"), 0);
    model.SetParameter("eyeOpen", 0);
    // Advancing by zero applies the new parameter without letting any time pass.
    model.Advance(0);
    EXPECT_FLOAT_EQ(shown("eyes_Idel"), 0) << "shut eyes hide the open ones";
    EXPECT_FLOAT_EQ(shown("blink"), 1);
    model.SetParameter("eyeOpen", 1);
    model.SetExpression("Happy");
    // A step of 1 is enough to finish the fade between expressions, so the old face is fully gone
    // rather than half mixed in.
    model.Advance(1);
    EXPECT_FLOAT_EQ(shown("face_Happy"), 1);
    EXPECT_FLOAT_EQ(shown("eyes_Happy"), 1);
    EXPECT_FLOAT_EQ(shown("face_Idel"), 0) << "one face at a time once the fade is over";
}

} // namespace
} // namespace zorvan
