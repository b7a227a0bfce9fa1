/*
 * Proves that drawing a battle leaves its outcome alone. A first run without views records a hash
 * of the battle state per frame; then the same stage and seed are played at two drawing rates with
 * AllEffects hooked into the battle's manager, and the hashes must match frame by frame.
 * AllEffects turns each unit's bullet, torpedo, aircraft and damage events into effects. All that
 * one pass builds is torn down before the next, since the world and the effects root are shared by
 * both.
 */
#include "EffectsFixture.h"
#include "battle/flow/PreloadManager.h"
#include "battle/sample/SampleMaster.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BattleState.h"
#include "battle/units/BattleViews.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/BulletVisual.h"
#include "battle/view/effects/DamageText.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/HpBar.h"
#include "battle/view/effects/TorpedoVisual.h"
#include "battle/view/effects/ViewMath.h"
#include "engine/scene/DataAsset.h"
#include "sample/BattleRun.h"

namespace zorvan {
namespace {

/// Every effect view on every unit of a sample battle, as the unit views will make them.
class AllEffects : public BattleViews {
public:
    AllEffects(World& world, Object& hud) : world(world), hud(hud) {}

    void CreateUnitVisual(UnitLogic& unit, bool isFriend) override {
        Object& object = world.CreateObject("Unit");
        object.transform.SetPosition(ToVec3(unit.Pos()));
        auto& view = object.AddComponent<FakeUnitView>();
        view.unit = &unit;
        // Registers the view under its unit's id, so that effects can find it from the unit alone.
        UnitVisualLinks::Add(unit.UnitId, view);
        if (Object* bar = EffectPool::SpawnCore("HpBar", &hud)) {
            bar->GetComponent<HpBar>()->Init(view, isFriend);
        }
        // The handlers run long after this call has returned, so they capture copies of plain
        // pointers and no local by reference.
        UnitLogic* self = &unit;
        Object* numbers = &hud;
        unit.BulletSubject.Subscribe([](const BulletInfoPtr& bullet) { BulletVisual::CreateVisual(bullet); })
            .AddTo(watches);
        unit.TorpedoSubject.Subscribe([](const std::shared_ptr<TorpedoLogic>& t) { TorpedoVisual::Create(t); })
            .AddTo(watches);
        unit.AircraftSubject
            .Subscribe(
                [self](const std::shared_ptr<AircraftLogic>& a) { AircraftGroupVisual::Create(a, nullptr, self); })
            .AddTo(watches);
        unit.TakeDamageSubject
            .Subscribe([numbers](const DamageInfoPtr& info) {
                // Hits that did damage, as the unit views show them.
                if (info->IsDot() || !info->IsHit() || info->Damage <= 0) {
                    return;
                }
                if (Object* text = EffectPool::SpawnCore("DamageText", numbers)) {
                    text->GetComponent<DamageText>()->InitDamage(*info, {0, 0, 0});
                }
            })
            .AddTo(watches);
    }

private:
    World& world;
    Object& hud;
    CompositeDisposable watches;
};

class Purity : public EffectsFixture {};

TEST_F(Purity, TheViewsChangeNothingOfTheBattleAtThirtyOrSixtyFramesASecond) {
    ContentFolder content(std::string(ZORVAN_EFFECTS_SOURCE) + "/content/battle");
    std::vector<std::string> plain;
    RunOptions options;
    options.stage = "1";
    options.seed = 5;
    options.frameHashes = true;
    options.maxFrames = 400;
    options.onFrameHash = [&](int, const std::string& hash) { plain.push_back(hash); };
    RunBattle(content, options);
    // A short reference run would make the comparison nearly empty, so more than 100 frames are
    // required; maxFrames ends it at 400.
    ASSERT_GT(plain.size(), 100u);
    Log::ResetErrorCount();
    LoadCutInGraph();
    ASSERT_TRUE(templates.AddFile(std::string(ZORVAN_EFFECTS_SOURCE) + "/content/scenes/BattleEffects.xml"));
    for (int fps : {30, 60}) {
        BattleMaster::Use(&SampleMaster::Rows());
        std::vector<Diagnostic> diagnostics;
        auto fleet = ReadDataAssetAs<GameData>(*content.Read("Battle/Dummy/Default"), "fleet", diagnostics);
        ASSERT_TRUE(fleet);
        // The stage name here and the seed below must equal the options of the plain run, or the
        // hashes would part for reasons that have nothing to do with the views.
        fleet->ConfigName = "1";
        fleet->IsDummy = true;
        LsRand::SetSeed(5);
        session = std::make_unique<BattleSession>(fleet);
        UsePool();
        Object& hud = world.CreateObject("Hud");
        AllEffects views(world, hud);
        // Set before Start, so that units created from then on get their effects. The manager
        // keeps the address of a local, which is why the session is reset while views still
        // exists.
        session->Manager.Views = &views;
        PreloadManager preload(session->Assets, [&](const std::string& path) { return content.Read(path); });
        preload.LoadAll(*fleet);
        session->Start();
        std::vector<std::string> shown;
        while (!session->Finished() && session->Clock.FramesPlayed() < static_cast<int>(plain.size())) {
            // A battle frame is 0.1 s, so it takes about three steps at 30 frames a second and six
            // at 60. A hash is taken only when the count has moved, and after Render, so that a
            // change made by drawing is caught too.
            int before = session->Clock.FramesPlayed();
            session->Clock.FixedStep(1.0f / float(fps));
            Render(1.0 / fps);
            if (session->Clock.FramesPlayed() != before) {
                shown.push_back(BattleStateHash());
            }
        }
        // Equal sizes are settled first, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(shown.size(), plain.size()) << fps;
        for (size_t i = 0; i < shown.size(); ++i) {
            ASSERT_EQ(shown[i], plain[i]) << "frame " << i + 1 << " at " << fps << " frames a second";
        }
        // Without live effects at the end, matching hashes would prove nothing.
        EXPECT_GT(pool->SpawnedCount(), 0);
        // The roots are gathered first, since destroying them during the walk would change what is
        // being walked.
        std::vector<Object*> roots;
        world.ForEachRoot([&](Object& root) { roots.push_back(&root); });
        for (Object* root : roots) {
            if (root != &effects) {
                world.Destroy(*root);
            }
        }
        // Views point at units of the session, so the objects, the pool and the links go first and
        // the session last.
        pool.reset();
        world.RunFrame();
        UnitVisualLinks::Clear();
        session.reset();
    }
}

} // namespace
} // namespace zorvan
