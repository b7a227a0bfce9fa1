/*
 * Exercises loading typed assets out of packages: plain entries, atlases, data files, templates,
 * manifests, skeletons and folders on disk. Packages are built in memory from pairs of entry name
 * and bytes, and each fixture test gets a fresh catalog whose complaints collect in one list.
 * Assets are then asked for in two ways: straight from a package object, or by full path through
 * FindSprite once a package is mounted. The type registry and the skeleton shelf are process-wide,
 * so what is put there outlasts a single test.
 */
#include "engine/assets/AssetCatalog.h"

#include "core/AtomicFile.h"
#include "core/TempFolder.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/video/VideoClip.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// The smallest data asset. Because the field is an integer, speed="7" reads while speed="fast" has
// to be refused.
struct Tuning : CloneableData<Tuning> {
    int speed = 0;
    static void Reflect(TypeBuilder<Tuning>& type) { type.Field("speed", &Tuning::speed); }
};

// A data asset that refers to pictures. In XML each Item value is a full path such as
// "Help/Map/1", and loading turns it into a sprite, so a path that leads nowhere fails the whole
// asset.
struct Pages : CloneableData<Pages> {
    std::vector<std::shared_ptr<const SpriteAsset>> images;
    static void Reflect(TypeBuilder<Pages>& type) { type.Field("images", &Pages::images); }
};

// Lets a template refer to a picture. The shared pointer is what keeps the sprite usable after the
// package it came from is gone.
class Picture : public Component {
public:
    std::shared_ptr<const SpriteAsset> sprite;
    static void Reflect(TypeBuilder<Picture>& type) { type.Field("sprite", &Picture::sprite); }
};

// Saves a one-colour bitmap and reads the file back, since SavePng writes to a path. A failed read
// gives an empty string, so it would show only where the bytes are later decoded.
std::string Png(int width, int height) {
    testing::TempFolder folder;
    Bitmap bitmap(width, height, Color{1, 0, 0, 1});
    EXPECT_TRUE(bitmap.SavePng((folder / "p.png").string()));
    std::error_code error;
    return ReadFile(folder / "p.png", error).value_or("");
}

// Writes the entries to an archive in memory and parses that archive again, so tests go through
// the real package format without needing a file on disk.
std::shared_ptr<AssetPackage> Pack(const std::string& name, std::vector<std::pair<std::string, std::string>> entries) {
    PackageWriter writer;
    for (auto& [entry, bytes] : entries) {
        // EXPECT and not ASSERT: the fatal macros return without a value, which a function
        // returning a pointer cannot do.
        EXPECT_TRUE(writer.Add(entry, bytes));
    }
    std::string error;
    std::optional<Package> package =
        Package::FromBytes(std::make_shared<const std::string>(writer.Finish()), name, error);
    EXPECT_TRUE(package) << error;
    return AssetPackage::FromPackage(name, std::move(*package));
}

// Made for a 32 by 16 page: the gold frame starts at x 16 and is 16 wide and 16 high, so it ends
// exactly at the page's edge. The page is written "Common_0.png" while the tests pack
// "common_0.png", so the reference must also match without regard to case.
const char* atlasText = R"(<Atlas>
  <Page file="Common_0.png">
    <Sprite name="Button_Main" rect="0,0,16,8" border="4,2,4,2"/>
    <Sprite name="item_frame_gold" rect="16,0,16,16" pivot="0.5,0"/>
  </Page>
</Atlas>)";

struct AssetCatalogTest : ::testing::Test {
    // The registry lives as long as the process, so the types must not be registered again if the
    // suite is run repeatedly. Checking one name is enough because the three are registered
    // together.
    static void SetUpTestSuite() {
        auto& registry = TypeRegistry::Instance();
        if (!registry.Find("Tuning")) {
            registry.Register<Tuning>("Tuning");
            registry.Register<Pages>("Pages");
            registry.Register<Picture>("Picture");
        }
    }

    // Declared before the catalog, which is given its address as the sink, so the list is
    // destroyed after the catalog.
    std::vector<Diagnostic> problems;
    NullRenderer renderer;
    TemplateLibrary templates{TypeRegistry::Instance()};
    // Takes the addresses of the renderer and the template library. Both must stay declared above
    // it, as members are built in this order and destroyed in reverse.
    AssetCatalog catalog{{&renderer, &templates, nullptr}};
    ManualClock clock;
    World world{clock};

    void SetUp() override { catalog.SetDiagnosticsSink(&problems); }
};

TEST_F(AssetCatalogTest, NamesIgnoreCaseAndDefaultToTheLastSegment) {
    // Norm lowers the case and turns backslashes into slashes. DefaultAsset keeps only what
    // follows the last separator of that result, or the whole name if it has none.
    EXPECT_EQ(AssetNames::Norm("Ship\\1/Chara00"), "ship/1/chara00");
    EXPECT_EQ(AssetNames::DefaultAsset("Ship/1/Chara00"), "chara00");
    EXPECT_EQ(AssetNames::DefaultAsset("ui\\ItemFrames"), "itemframes");
    EXPECT_EQ(AssetNames::DefaultAsset("BaseUI"), "baseui");

    auto package = Pack("Ship/1/Chara00", {{"Chara00.png", Png(40, 50)}});
    EXPECT_EQ(package->Name(), "ship/1/chara00");
    auto sprite = catalog.Load<const SpriteAsset>(*package, AssetNames::DefaultAsset("Ship/1/Chara00"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pixelSize, glm::vec2(40, 50));
    // Compares pointers, not contents: another spelling of the name must give the object already
    // made.
    EXPECT_EQ(catalog.Load<const SpriteAsset>(*package, "CHARA00"), sprite) << "one object per entry";
    auto texture = catalog.Load<Texture>(*package, "chara00");
    ASSERT_TRUE(texture);
    EXPECT_EQ(sprite->sprite.texture, texture);
    // AnyAsset sets no type, and for a PNG entry the answer is then the texture, not the sprite
    // made over it.
    EXPECT_EQ(catalog.Load(*package, "chara00", typeid(AnyAsset))->Type(), std::type_index(typeid(Texture)));
    // An unknown name and an entry of the wrong type both give null without a diagnostic, which
    // the empty list at the end confirms.
    EXPECT_FALSE(catalog.Load(*package, "chara01", typeid(AnyAsset)));
    EXPECT_FALSE(catalog.Load(*package, "chara00", typeid(VideoClip)));
    EXPECT_TRUE(problems.empty());
}

// The suffix goes only if it is an underscore followed by this very hash, with hex digits in
// either case. The last three rows must come back unchanged: one has no suffix, one has a zero
// hash, and one would be left with an empty name.
TEST(ParcelManifestNames, TheNameAskedForDropsTheHashTheActualNameEndsIn) {
    const Hash128 hash = *Hash128::FromHex("0123456789abcdef0123456789abcdef");
    struct Case {
        std::string actual;
        Hash128 hash;
        std::string base;
    };
    const Case cases[] = {
        {"battle/data/config_0123456789abcdef0123456789abcdef", hash, "battle/data/config"},
        {"Ship/1/Face00_0123456789ABCDEF0123456789ABCDEF", hash, "Ship/1/Face00"},
        {"baseui", hash, "baseui"},
        {"baseui_0123456789abcdef0123456789abcdef", Hash128{}, "baseui_0123456789abcdef0123456789abcdef"},
        {"_0123456789abcdef0123456789abcdef", hash, "_0123456789abcdef0123456789abcdef"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParcelManifest::BaseName(c.actual, c.hash), c.base) << c.actual;
    }
}

TEST_F(AssetCatalogTest, AtlasGivesItsSpritesAsSubAssets) {
    auto package = Pack("UI/Common", {{"common.atlas", atlasText}, {"common_0.png", Png(32, 16)}});
    // Asking by the atlas name with the sprite type gives the sprites alone, in the order the
    // atlas lists them.
    std::vector<std::shared_ptr<AssetObject>> sprites = catalog.LoadMulti(*package, "common", typeid(SpriteAsset));
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "Button_Main") << "sprite names keep their case";
    auto button = sprites[0]->As<const SpriteAsset>();
    EXPECT_EQ(button->sprite.border, glm::vec4(4, 2, 4, 2));
    EXPECT_EQ(button->pixelSize, glm::vec2(16, 8));
    // A sprite is found by its own name, although no entry of the package is called that.
    auto gold = catalog.Load<const SpriteAsset>(*package, "ITEM_FRAME_GOLD");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->sprite.pivot, glm::vec2(0.5f, 0));
    EXPECT_EQ(gold->sprite.texture, button->sprite.texture) << "sprites of a page share its texture";
    EXPECT_FALSE(catalog.Load<const SpriteAsset>(*package, "common_0")) << "a page is no sprite of its own";
    EXPECT_EQ(catalog.LoadMulti(*package, "common", typeid(AnyAsset)).size(), 3u) << "the atlas and its sprites";

    // FindSprite looks through mounted packages. The path is the package name followed by the
    // asset name, and the result must be the object that the direct load gave.
    catalog.Mount(package);
    EXPECT_EQ(catalog.FindSprite("UI/Common/button_main"), button);
    EXPECT_FALSE(catalog.FindSprite("UI/Common/missing"));
    EXPECT_TRUE(problems.empty());
}

TEST_F(AssetCatalogTest, ABuiltInPackageAnswersWhileNoDownloadedOneIsMounted) {
    catalog.MountBuiltIn(Pack("UI/Common", {{"common.atlas", atlasText}, {"common_0.png", Png(32, 16)}}));
    EXPECT_TRUE(catalog.HasBuiltIn("ui/COMMON"));
    auto builtIn = catalog.FindSprite("ui/common/item_frame_gold");
    ASSERT_TRUE(builtIn) << "found before anything is mounted";
    {
        // Same package name as the built-in one, in another case. The sprite "other" exists only
        // here, so finding it shows which package answered.
        auto downloaded = Pack("ui/common", {{"item_frame_gold.png", Png(4, 4)}, {"other.png", Png(2, 2)}});
        catalog.Mount(downloaded);
        auto other = catalog.FindSprite("ui/common/other");
        ASSERT_TRUE(other) << "the downloaded package comes first";
        EXPECT_EQ(other->pixelSize, glm::vec2(2, 2));
        // Leaving this scope also drops the local references to the package and its sprite, so the
        // lookups below cannot succeed through something the test still holds.
        catalog.Unmount("ui/common");
    }
    EXPECT_FALSE(catalog.FindSprite("ui/common/other"));
    EXPECT_TRUE(catalog.FindSprite("ui/common/button_main")) << "the built-in one is back once the other is gone";
    EXPECT_TRUE(problems.empty());
}

// A data asset's pictures come from its own package, loaded or not, and from mounted ones; a missing one is refused.
TEST_F(AssetCatalogTest, DataAssetsNamePictures) {
    auto common = Pack("UI/Common", {{"common.atlas", atlasText}, {"common_0.png", Png(32, 16)}});
    catalog.Mount(common);
    // This package is never mounted, so items 1 and 2 can be found only because a package's own
    // entries are tried for its data assets. The third item comes from the mounted one.
    auto package = Pack("Help/Map", {{"Map.xml", R"(<Pages><images>
        <Item value="Help/Map/1"/><Item value="Help/Map/2"/><Item value="UI/Common/Button_Main"/>
      </images></Pages>)"},
                                     {"1.png", Png(8, 4)},
                                     {"2.png", Png(6, 4)}});
    auto pages = catalog.Load<Pages>(*package, "map");
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->images.size(), 3u);
    EXPECT_EQ(pages->images[0]->pixelSize, glm::vec2(8, 4));
    EXPECT_EQ(pages->images[1]->pixelSize, glm::vec2(6, 4));
    EXPECT_EQ(pages->images[2], catalog.FindSprite("UI/Common/button_main"));
    EXPECT_TRUE(problems.empty());

    // The package has no entry 9. One bad reference refuses the whole asset: the load gives null
    // and a single diagnostic quotes the path as it was written.
    auto broken = Pack("Help/Port", {{"Port.xml", R"(<Pages><images><Item value="Help/Port/9"/></images></Pages>)"}});
    EXPECT_FALSE(catalog.Load<Pages>(*broken, "port"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("missing picture 'Help/Port/9'"), std::string::npos) << problems[0].message;
}

TEST_F(AssetCatalogTest, LoadedAssetsOutliveTheirPackages) {
    // Declared outside the block so that these two references are what survives when the packages
    // go out of scope.
    std::shared_ptr<const SpriteAsset> icon;
    std::shared_ptr<TemplateAsset> panel;
    {
        auto common = Pack("ui/common", {{"common.atlas", atlasText}, {"common_0.png", Png(32, 16)}});
        auto screen = Pack("ZorvanPrefabs/Panel", {{"panel.xml", R"(<Templates>
  <Template name="Panel"><Object name="Panel"><Picture sprite="ui/common/Button_Main"/></Object></Template>
  <Template name="Other"><Object name="Other"/></Template>
</Templates>)"},
                                                   {"tuning.xml", R"(<Tuning speed="7"/>)"},
                                                   {"lines.txt", "こんにちは"}});
        auto ship = Pack("ship/1/icon_s", {{"icon_s.png", Png(8, 8)}});
        catalog.Mount(common);
        catalog.Mount(ship);
        icon = catalog.FindSprite("Ship/1/Icon_S");
        ASSERT_TRUE(icon);
        panel = catalog.Load<TemplateAsset>(*screen, "panel");
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->name, "Panel");
        // Each template in a file can be asked for by its own name, though the entry is called
        // "panel". LoadMulti by the entry name gives both.
        EXPECT_EQ(catalog.Load<TemplateAsset>(*screen, "OTHER")->name, "Other");
        EXPECT_EQ(catalog.LoadMulti(*screen, "panel", typeid(TemplateAsset)).size(), 2u);
        // Asks for the general data type, as a caller would who does not know the concrete one,
        // and narrows it afterwards.
        auto tuning = catalog.Load(*screen, "Tuning", typeid(DataObject));
        ASSERT_TRUE(tuning);
        EXPECT_EQ(tuning->As<Tuning>()->speed, 7);
        EXPECT_EQ(catalog.Load<TextAsset>(*screen, "lines")->text, "こんにちは");
    }
    // Every package is gone: what was loaded, and the pictures the template names, are still there.
    EXPECT_EQ(icon->pixelSize, glm::vec2(8, 8));
    // The same pointer as before, so the sprite still held is handed out again without its
    // package.
    EXPECT_EQ(catalog.FindSprite("ship/1/icon_s"), icon);
    // The template was only loaded, not built, while its packages existed. Building it now shows
    // that it holds the sprite itself and not just a path to look up.
    Object* built = panel->Instantiate(world);
    ASSERT_NE(built, nullptr);
    auto picture = built->GetComponent<Picture>()->sprite;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "Button_Main");
    ASSERT_TRUE(picture->sprite.texture);
    // The width of the whole page, 32, not the 16 of the button: the sprite keeps its shared
    // texture alive.
    EXPECT_EQ(picture->sprite.texture->width, 32);
    EXPECT_TRUE(problems.empty());
}

TEST_F(AssetCatalogTest, ManifestClipsSkeletonsAndAddedReaders) {
    std::vector<std::string> errors;
    auto manifest = ParcelManifest::Build(
        {{"baseui_1", Hash128{{0, 0, 0, 1}}, {"ui/common_2"}}, {"ui/common_2", Hash128{{0, 0, 0, 2}}, {}}}, errors);
    ASSERT_TRUE(manifest);
    // The manifest is stored under the entry name it defines for itself, and is later asked for by
    // type like other assets.
    auto package = Pack("Parcels", {{std::string(ParcelManifest::EntryName), manifest->Write()},
                                    {"splash.webm", "not really a clip"},
                                    {"notes.xyz", "?"}});
    auto loaded = catalog.Load<ParcelManifest>(*package, "ParcelManifest");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Dependencies("baseui_1"), std::vector<std::string>{"ui/common_2"});
    auto clip = catalog.Load<VideoClip>(*package, "Splash");
    ASSERT_TRUE(clip);
    // The clip's bytes are passed on as they are, so text that is no video still loads.
    EXPECT_EQ(*clip->bytes, "not really a clip");

    // No reader is known for this extension yet. Unlike a missing name, this is reported, and it
    // stays the only problem up to the end of the test.
    EXPECT_FALSE(catalog.Load(*package, "notes", typeid(AnyAsset)));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].Text().find("parcels/notes.xyz"), std::string::npos);
    // A reader turns one entry into a list of named objects. Using the stem as the name is what
    // lets "notes" find the result.
    catalog.AddReader(".xyz", [](const AssetCatalog::EntryBytes& input, std::vector<Diagnostic>&) {
        return std::vector{AssetObject::Make(input.stem, std::make_shared<TextAsset>(TextAsset{"xyz", *input.bytes}))};
    });
    // A new package is used, so the test makes no claim about entries that had failed before the
    // reader was added.
    auto other = Pack("Notes", {{"notes.xyz", "?"}});
    EXPECT_EQ(catalog.Load<TextAsset>(*other, "notes")->text, "?");

    // A skeleton goes on its shelf under its full name, and the pictures it hangs on its slots are kept.
    std::shared_ptr<const SkeletonData> skeleton;
    {
        auto hull = Pack("Ship/1001/Hull", {{"hull.png", Png(4, 2)}});
        // The skin names its picture by full path, so the hull has to be mounted before the
        // skeleton is loaded.
        catalog.Mount(hull);
        auto figure = Pack("Ship/1001/OssaUnits_1001", {{"ossaunits_1001.rig", R"(<Skeleton name="ship1001">
  <Bone name="root"/>
  <Slot name="hull" bone="root" attachment="hull"/>
  <Skin name="default"><Attachment slot="hull" name="hull" sprite="ship/1001/hull" size="2,1"/></Skin>
  <Animation name="idle"><Events><Key time="0.4" name="shoot"/></Events></Animation>
</Skeleton>)"}});
        skeleton = catalog.Load<const SkeletonData>(*figure, "OssaUnits_1001");
        ASSERT_TRUE(skeleton);
    }
    EXPECT_EQ(SkeletonShelf::Instance().Find("ship/1001/ossaunits_1001"), skeleton);
    // Both packages have left their scope here, and the test itself kept only the skeleton, which
    // must therefore be holding the picture.
    auto hull = catalog.FindSprite("Ship/1001/Hull");
    ASSERT_TRUE(hull) << "kept after its package went";
    EXPECT_EQ(hull->pixelSize, glm::vec2(4, 2));
    EXPECT_EQ(problems.size(), 1u) << problems.back().Text();
}

// Each entry fails in its own way: undecodable bytes, a 99 wide rectangle on an 8 wide page, a
// page file that is absent, and a word where a number belongs. None may throw or give a half-made
// asset; the caller gets null or an empty list.
TEST_F(AssetCatalogTest, BrokenEntriesNameTheirPackageAndEntry) {
    auto package = Pack("ui/broken", {{"bad.png", "not a picture"},
                                      {"past.atlas", R"(<Atlas><Page file="past_0.png">
  <Sprite name="wide" rect="0,0,99,4"/></Page></Atlas>)"},
                                      {"past_0.png", Png(8, 8)},
                                      {"lost.atlas", R"(<Atlas><Page file="nowhere.png"/></Atlas>)"},
                                      {"tuning.xml", R"(<Tuning speed="fast"/>)"}});
    EXPECT_FALSE(catalog.Load<const SpriteAsset>(*package, "bad"));
    EXPECT_FALSE(catalog.Load<const SpriteAsset>(*package, "wide"));
    EXPECT_TRUE(catalog.LoadMulti(*package, "lost", typeid(SpriteAsset)).empty());
    EXPECT_FALSE(catalog.Load(*package, "tuning", typeid(DataObject)));
    // The messages are joined so that the check depends on neither their order nor their number.
    // The ":1" expected after tuning.xml is the line of the fault.
    std::string all;
    for (const Diagnostic& problem : problems) {
        all += problem.Text() + "\n";
    }
    for (const char* expected : {"ui/broken/bad.png", "'wide' reaches past", "'nowhere.png' is not in the package",
                                 "ui/broken/tuning.xml:1"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    }
}

TEST_F(AssetCatalogTest, FolderIsAPackageForDevelopment) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder / "Pages");
    std::error_code error;
    // Mixed case and an upper-case extension on disk, to show that a folder lists its entries in
    // the same lowered form as an archive.
    ASSERT_TRUE(WriteFileAtomic(folder / "Pages" / "Map_1.PNG", Png(4, 4), error));
    std::string why;
    auto package = AssetPackage::FromFolder("LaneMap", folder.path, why);
    ASSERT_TRUE(package) << why;
    EXPECT_EQ(package->Entries(), std::vector<std::string>{"pages/map_1.png"});
    // An entry in a subfolder answers to its bare stem as well as to its path without the
    // extension.
    EXPECT_TRUE(catalog.Load<const SpriteAsset>(*package, "map_1"));
    EXPECT_TRUE(catalog.Load<const SpriteAsset>(*package, "Pages/Map_1"));
}

// The walk from a goes to c, then to d and b, and b leads back to a. The result is b, c, d: sorted
// by place in the list, not by when each was reached, and without the starting name even in a
// cycle.
TEST(ParcelManifest, FollowsDependenciesToTheEndInListOrder) {
    std::vector<std::string> errors;
    auto manifest = ParcelManifest::Build({{"a", Hash128{{0, 0, 0, 1}}, {"c"}},
                                           {"b", Hash128{{0, 0, 0, 2}}, {"a"}},
                                           {"c", Hash128{{0, 0, 0, 3}}, {"d", "b"}},
                                           {"d", Hash128{{0, 0, 0, 4}}, {}},
                                           {"e", Hash128{}, {}}},
                                          errors);
    // The message is evaluated only if the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(manifest) << errors.front();
    EXPECT_EQ(manifest->Dependencies("a"), (std::vector<std::string>{"b", "c", "d"})) << "a cycle leaves a out";
    EXPECT_EQ(manifest->Dependencies("b"), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(manifest->Dependencies("d").empty());
    EXPECT_TRUE(manifest->Dependencies("unknown").empty());
    EXPECT_EQ(manifest->HashOf("d"), (Hash128{{0, 0, 0, 4}}));
    // An unknown name is no error: it has no dependencies and a zero hash.
    EXPECT_TRUE(manifest->HashOf("unknown").IsZero());

    std::vector<Diagnostic> diagnostics;
    // A round trip through the written form must keep the names, their order and the links.
    auto back = ParcelManifest::Read(manifest->Write(), "Parcels", diagnostics);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Names(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(back->Dependencies("c"), manifest->Dependencies("c"));

    // Both faults are collected in one call, the duplicate first, and no manifest is returned. The
    // count of two also relies on the successful build above having left no errors.
    EXPECT_FALSE(ParcelManifest::Build({{"a", {}, {"missing"}}, {"b", {}, {}}, {"b", {}, {}}}, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("listed twice"), std::string::npos);
    EXPECT_NE(errors[1].find("missing"), std::string::npos);

    EXPECT_FALSE(
        ParcelManifest::Read("<ParcelManifest>\n<Parcel name=\"a\" hash=\"12\"/></ParcelManifest>", "m", diagnostics));
    EXPECT_EQ(diagnostics.back().line, 2);
}

} // namespace
} // namespace zorvan
