/*
 * Draws the battle grid as 8 by 3 flat sprites and lets the grid logic recolour them. Awake builds
 * the sprites, and Attach then gives each matching logic tile a look object through which it
 * switches between the default and movable pictures. While the entrance fade runs, the view paints
 * the sprites itself and ignores those switches. The movable range is shown and hidden through
 * GridManager's tiles, so it reaches the sprites by the same looks.
 */
#include "battle/view/BattleGridView.h"

#include "battle/units/GridBound.h"
#include "battle/units/GridMethods.h"
#include "battle/view/ViewTextures.h"
#include "core/Rx.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ColorField.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <chrono>

namespace zorvan {

namespace {
// The view that woke last; OnDestroy clears it only if it still points to the view being
// destroyed.
BattleGridView* live = nullptr;
}

class BattleGridView::TileLook final : public ITileLook {
public:
    TileLook(BattleGridView& view, Ref<SpriteRenderer> sprite) : view(view), sprite(std::move(sprite)) {}
    void UseDefaultSprite() override { Use(view.DefaultSprite, view.DefaultColor); }
    void UseMovableSprite() override { Use(view.MovableSprite, view.MovableColor); }
    Color base;

private:
    void Use(const std::string& picture, Color color) {
        // A switch made during the fade is dropped, not queued; the end of the fade resets every
        // look to the default.
        if (view.animating) {
            return;
        }
        base = color;
        if (SpriteRenderer* renderer = sprite.Get()) {
            renderer->sprite = ViewTextures::Sprite(picture);
            renderer->color = color;
        }
    }
    BattleGridView& view;
    Ref<SpriteRenderer> sprite;
};

BattleGridView::BattleGridView() = default;
BattleGridView::~BattleGridView() = default;

void BattleGridView::Reflect(TypeBuilder<BattleGridView>& type) {
    type.Field("DefaultSprite", &BattleGridView::DefaultSprite)
        .Field("DefaultColor", &BattleGridView::DefaultColor)
        .Field("MovableSprite", &BattleGridView::MovableSprite)
        .Field("MovableColor", &BattleGridView::MovableColor);
}

BattleGridView* BattleGridView::Instance() {
    return live;
}

void BattleGridView::Awake() {
    live = this;
    auto sprite = ViewTextures::Sprite(DefaultSprite);
    for (int z = 0; z < 3; ++z) {
        Object& row = GetObject().CreateChild("Row" + std::to_string(z));
        for (int x = 0; x < 8; ++x) {
            Object& tile = row.CreateChild("Tile" + std::to_string(x));
            tile.layer = GetObject().layer;
            // Flat on the water, a little inside its cell so that the cells read apart.
            tile.transform.SetLocalPosition({static_cast<float>(x), 0.01f, static_cast<float>(z)});
            tile.transform.SetLocalEulerAngles({90, 0, 0});
            auto& renderer = tile.AddComponent<SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.size = {0.94f, 0.94f};
            // Starts fully transparent, so the grid stays unseen until the fade or a look paints
            // it.
            renderer.color = Color{1, 1, 1, 0};
            renderer.sortingOrder = -10;
            tiles[{x, z}] = Ref<SpriteRenderer>(&renderer);
        }
    }
}

void BattleGridView::OnDestroy() {
    movableRange.Dispose();
    // The tiles hold raw pointers to looks owned by this view, so they must be cleared before the
    // looks go. The grid has to be alive at this point.
    if (attached) {
        for (auto& [pos, tile] : attached->Tiles) {
            tile.Look = nullptr;
        }
        // Another view may have attached itself since, and its registration must stay.
        if (attached->Looks == this) {
            attached->Looks = nullptr;
        }
    }
    if (live == this) {
        live = nullptr;
    }
}

Object* BattleGridView::TileObject(int x, int z) const {
    auto found = tiles.find({x, z});
    return found != tiles.end() && found->second ? &found->second->GetObject() : nullptr;
}

void BattleGridView::Attach(GridManagerInstance& grid) {
    attached = &grid;
    grid.Looks = this;
    for (auto& [pos, tile] : grid.Tiles) {
        auto found = tiles.find({tile.PosX, tile.PosZ});
        // Logic tiles outside the 8 by 3 area have no sprite and get no look.
        if (found == tiles.end()) {
            continue;
        }
        auto look = std::make_unique<TileLook>(*this, found->second);
        look->base = DefaultColor;
        tile.Look = look.get();
        looks.push_back(std::move(look));
    }
}

void BattleGridView::PlayFadeIn() {
    animating = true;
    // Stops an earlier fade so that two don't paint the same sprites.
    fadeTween.Kill();
    Ref<BattleGridView> self(this);
    auto paint = [self](glm::vec4 value) {
        if (!self) {
            return;
        }
        for (auto& [cell, sprite] : self->tiles) {
            if (sprite) {
                sprite->color = Color{value.r, value.g, value.b, value.a};
            }
        }
    };
    auto vec = [](Color c) { return glm::vec4(c.r, c.g, c.b, c.a); };
    // Paints the transparent start at once, without waiting for the tween's first step.
    paint(glm::vec4(0));
    Sequence entrance = Tweens::NewSequence(GetWorld());
    // The entrance takes 2 seconds: 0.5 to the movable colour, 1 of waiting and 0.5 to the default
    // colour.
    entrance.Append(Tweens::Color(glm::vec4(0), vec(MovableColor), 0.5f, paint));
    entrance.AppendWait(1.0);
    entrance.Append(Tweens::Color(vec(MovableColor), vec(DefaultColor), 0.5f, paint));
    entrance.SetOwner(*this);
    entrance.OnComplete([self] {
        if (!self) {
            return;
        }
        // Must be cleared before the loop, or the looks would ignore the reset.
        self->animating = false;
        for (auto& look : self->looks) {
            look->UseDefaultSprite();
        }
    });
    fadeTween = entrance;
}

void BattleGridView::ShowMovableRange() {
    // Cancels a pending hide, which would otherwise wipe the range just shown.
    movableRange.Dispose();
    for (FixedVector cell : ToEnumerable(GridBound::PlayerParkable)) {
        if (GridTile* tile = GridManager::Tile(cell)) {
            tile->UseMovableSprite();
        }
    }
}

void BattleGridView::HideMovableRange(FixedPoint delaySeconds) {
    movableRange.Dispose();
    // Captures nothing and finds the tiles anew when it runs.
    auto reset = [] {
        for (FixedVector cell : ToEnumerable(GridBound::PlayerParkable)) {
            if (GridTile* tile = GridManager::Tile(cell)) {
                tile->UseDefaultSprite();
            }
        }
    };
    auto span = std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(delaySeconds.ToDouble()));
    // Runs on unscaled time, so the delay doesn't stretch or shrink with the game's speed.
    movableRange = Rx::Timer(span, Scheduler::Unscaled()).Subscribe([reset](int64_t) { reset(); });
}

} // namespace zorvan
