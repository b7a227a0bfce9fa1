#include "ui/CommonUIAssets.h"

#include "framework/loader/LoaderFixture.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct CommonUIAssetsTest : testing::LoaderFixture {
    void SetUp() override {
        LoaderFixture::SetUp();
        Publish({{"ui/common", "common", {}}, {"ui/icons", "icons", {}}});
        Await(J::AssetLoader::LoadManifest(ManifestUrl()));
        world.CreateObject("Root").AddComponent<CommonUIAssets>();
        Frames();
    }
    int References(const std::string& package) const {
        const auto& caches = loader->BundleCaches();
        auto found = caches.find(actual.at(package));
        return found != caches.end() ? found->second->RefCount : 0;
    }
};

// Two builders that ask at once (the title's popups and the base layer) end up with each package held once, and
// both packages outlive the next scene change.
TEST_F(CommonUIAssetsTest, OverlappingLoadsHoldEachPackageOnce) {
    int done = 0;
    Disposable first = CommonUIAssets::Load().Subscribe([&](const Signal&) { ++done; });
    Disposable second = CommonUIAssets::Load().Subscribe([&](const Signal&) { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 2; }));
    EXPECT_TRUE(CommonUIAssets::IsLoaded());
    EXPECT_EQ(References("ui/common"), 1);
    EXPECT_EQ(References("ui/icons"), 1);

    world.RegisterScene("Next", [](World&, Scene&) {});
    world.LoadScene("Next");
    Frames();
    EXPECT_EQ(References("ui/common"), 1);
    EXPECT_EQ(References("ui/icons"), 1);
    EXPECT_EQ(Await(CommonUIAssets::Load()).size(), 1u) << "once held, a load answers at once";
}

} // namespace
} // namespace zorvan
