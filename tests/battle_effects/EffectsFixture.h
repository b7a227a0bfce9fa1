#pragma once

#include "battle/units/BattleFixture.h"
#include "battle/view/effects/BattleEffectTypes.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "battle/view/effects/ViewRandom.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "sample/CutInGraphs.h"

#include <map>
#include <string>
#include <vector>

namespace zorvan {

/// Any picture name finds a plain white picture.
struct BlankSprites : SpriteSource {
    std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override {
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->name = name;
        return sprite;
    }
};

/// A unit's view reduced to what the effects ask: a place, two anchors and a gate that can be shut.
class FakeUnitView : public Component, public UnitVisualLink {
public:
    UnitLogic* unit = nullptr;
    bool gateOpen = true;
    int gateAsks = 0;
    Object* damage = nullptr;

    Component& ViewComponent() override { return *this; }
    UnitLogic* Logic() const override { return unit; }
    Object& DamageAnchor() override { return damage ? *damage : GetObject(); }
    Object& HpAnchor() override { return GetObject(); }
    bool CanPlayVFX(UnitVFX, DamageType, bool) override {
        ++gateAsks;
        return gateOpen;
    }
};

/// A battle with a world around it: the effect templates of the content, a pool and the battle's view context.
/// Rendered frames run the world and the visualize phases; simulated frames run the battle.
class EffectsFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        RegisterBattleEffectTypes(TypeRegistry::Instance());
        templates.Provide<SpriteSource>(&sprites);
        ViewRandom::Seed(7);
        // Time moves only by the frames' own lengths.
        world.time.targetFrameRate = 0;
    }
    void TearDown() override {
        // The views leave the battle's loop before the battle goes.
        std::vector<Object*> roots;
        world.ForEachRoot([&](Object& root) { roots.push_back(&root); });
        for (Object* root : roots) {
            world.Destroy(*root);
        }
        world.RunFrame();
        UnitVisualLinks::Clear();
        BattleViewContext::Reset();
        pool.reset();
        BattleFixture::TearDown();
    }

    /// Loads the shipped cut-in animations, which the cut-in templates play.
    static void LoadCutInGraph() {
        std::vector<Diagnostic> errors;
        LoadCutInGraphs(ZORVAN_EFFECTS_SOURCE, errors);
        ASSERT_TRUE(errors.empty()) << errors.front().Text();
    }
    /// Loads the shipped effect templates and points the view context at them.
    void UseContentTemplates() {
        LoadCutInGraph();
        ASSERT_TRUE(templates.AddFile(std::string(ZORVAN_EFFECTS_SOURCE) + "/content/scenes/BattleEffects.xml"));
        UsePool();
    }
    void AddTemplates(const std::string& xml) {
        ASSERT_TRUE(templates.AddText(xml, "test.xml"));
        UsePool();
    }
    void UsePool() {
        Session();
        if (!pool) {
            pool = std::make_unique<Pool>(world, templates, "Effects");
        }
        BattleViewContext& context = BattleViewContext::Current();
        context.Templates = &templates;
        context.EffectPool = pool.get();
        context.EffectRoot = Ref<Object>(&effects);
    }

    /// A rendered frame of `seconds`: the world's frame, then the battle's visualize phases.
    void Render(double seconds = 1.0 / 30.0) {
        clock.Advance(seconds);
        world.RunFrame();
        Session().Clock.RenderedFrame();
        Session().Clock.LateRenderedFrame();
    }
    void Renders(int count, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) {
            Render(seconds);
        }
    }

    FakeUnitView& ViewOf(UnitLogic& unit, glm::vec3 position) {
        Object& object = world.CreateObject("Unit");
        object.transform.SetPosition(position);
        auto& view = object.AddComponent<FakeUnitView>();
        view.unit = &unit;
        UnitVisualLinks::Add(unit.UnitId, view);
        return view;
    }

    /// The spawned instances of an effect under the effect root, active ones only.
    int Shown(const std::string& name) {
        int count = 0;
        for (Object* child : effects.Children()) {
            count += child->ActiveSelf() && child->name == name ? 1 : 0;
        }
        return count;
    }

    ManualClock clock;
    World world{clock};
    BlankSprites sprites;
    TemplateLibrary templates{TypeRegistry::Instance()};
    Object& effects = world.CreateObject("Effects");
    std::unique_ptr<Pool> pool;
};

} // namespace zorvan
