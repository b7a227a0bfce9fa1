#pragma once

#include "battle/units/GridManager.h"
#include "core/Disposable.h"
#include "engine/animation/Tween.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class SpriteRenderer;

/// How the grid looks: a tile on the water for each cell, made when it wakes, flashed in at the battle's start (up
/// to the movable look, a second held, then down to the normal look), and lit over the player's parkable cells
/// while a ship is dragged. Each look is a picture and a colour. It never touches the grid's simulation.
class BattleGridView : public Component, public IGridLooks {
public:
    /// Names of the view pictures (`ViewTextures`) of the normal and the movable look.
    std::string DefaultSprite = "tile";
    Color DefaultColor{1, 1, 1, 0.16f};
    std::string MovableSprite = "tileLit";
    Color MovableColor{0, 1, 1, 0.42f};

    BattleGridView();
    ~BattleGridView() override;

    static BattleGridView* Instance();

    /// The tile object of a cell, or null.
    Object* TileObject(int x, int z) const;
    /// Joins the live grid's tiles.
    void Attach(GridManagerInstance& grid);

    bool Animating() const override { return animating; }
    void PlayFadeIn() override;
    void ShowMovableRange() override;
    void HideMovableRange(FixedPoint delaySeconds) override;

    static void Reflect(TypeBuilder<BattleGridView>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class TileLook;

    std::map<std::pair<int, int>, Ref<SpriteRenderer>> tiles;
    std::vector<std::unique_ptr<TileLook>> looks;
    GridManagerInstance* attached = nullptr;
    bool animating = false;
    Disposable movableRange;
    Tween fadeTween;
};

} // namespace zorvan
