/*
 * Turns presses, taps and drags on a unit, and taps on the water, into selections and move orders
 * given to UIManager. Init must set `Logic` before the touch methods run. A drag goes from
 * OnTransformStarted through OnTransformed, which keeps the target cell, to OnTransformCompleted,
 * which orders the move and, with a friendly unit on that cell, the opposite move too. The range
 * overlays and their fade are static and shared by all senders, so showing one unit's range
 * replaces another's.
 */
#include "battle/view/UnitTapSender.h"

#include "battle/units/GameManager.h"
#include "battle/units/GridCollider.h"
#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/WeaponLogic.h"
#include "battle/view/BattleTouch.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/DragLine.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/GridRenderer.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitSwap.h"
#include "battle/view/UnitVisual.h"
#include "core/Rx.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace zorvan {

namespace {

using Serif = ZazudavSerif::eBattleSerifType;

struct Shared {
    Ref<GridRenderer> move;
    Ref<GridRenderer> attack;
    Tween tween;
};

Shared& Overlays() {
    static Shared shared;
    return shared;
}

GridRenderer* MakeOverlay(Ref<GridRenderer>& slot, const char* name) {
    // An overlay that still exists is reused; a slot whose object is gone is filled anew.
    if (GridRenderer* existing = slot.Get()) {
        return existing;
    }
    BattleViewAssets* assets = BattleViewAssets::Instance();
    std::string path = assets ? assets->Core(name) : std::string();
    // Without assets the path is empty, and this test then keeps `assets` from being dereferenced.
    Object* made = path.empty() ? nullptr : assets->Templates().Instantiate(assets->GetWorld(), path);
    GridRenderer* renderer = made ? made->GetComponent<GridRenderer>() : nullptr;
    slot = renderer ? Ref<GridRenderer>(renderer) : Ref<GridRenderer>();
    return renderer;
}

FixedVector ToFixed(glm::vec3 v) {
    // Height is dropped, since cells are told apart on the x and z plane alone.
    return {FixedPoint::FromFloat(v.x), FixedPoint(), FixedPoint::FromFloat(v.z)};
}

void PlayLine(UnitLogic* unit, Serif serif) {
    if (unit && unit->Status) {
        EffectSeams::PlayVoice(unit->Status->ShipId, static_cast<int>(serif), false);
    }
}

} // namespace

GridRenderer* UnitTapSender::GridMove() {
    return Overlays().move.Get();
}

GridRenderer* UnitTapSender::GridAttack() {
    return Overlays().attack.Get();
}

void UnitTapSender::ResetShared() {
    // The fade has to be stopped while its handle is still held; the assignment below replaces
    // that handle.
    Overlays().tween.Kill();
    Overlays() = Shared{};
}

void UnitTapSender::Init(UnitVisual& visual) {
    Logic = visual.Logic();
}

bool UnitTapSender::Draggable() const {
    return Logic && Logic->TeamId() == GameManager::PlayerTeamId;
}

void UnitTapSender::OnPressed() {
    UnitLogic* selected = UIManager::CurrentUnit();
    // Compared before SelectUnit changes the selection, so the voice line plays only when the
    // press picks a different unit.
    if (!selected || selected->UnitId != Logic->UnitId) {
        PlayLine(Logic, Serif::Select);
    }
    UIManager::SelectUnit(Logic->UnitId, true);
}

void UnitTapSender::OnTapped() {
    if (IsAlive(Logic) && !Logic->IsMoving) {
        ShowGridRange(*Logic, std::nullopt);
        // The range stands for 0.7 s and fades over 0.3 s, one second in all.
        HideGridRange(0.7f, 0.3f);
    }
}

void UnitTapSender::ShowGridRange(UnitLogic& unit, std::optional<FixedVector> myPos) {
    Shared& shared = Overlays();
    // A fade left running would go on lowering the alpha and finally switch off the overlays shown
    // here.
    shared.tween.Kill();
    shared.tween = Tween();
    GridRenderer* move = MakeOverlay(shared.move, "GridMove");
    GridRenderer* attack = MakeOverlay(shared.attack, "GridAttack");
    FixedVector pos = myPos ? *myPos : unit.Pos();
    if (move) {
        GridCollider tile = ToCollider(pos);
        tile.ExtendHitBox(FixedPoint(1));
        move->Set(&tile);
    }
    if (attack) {
        if (unit.DefaultWeapon) {
            GridCollider reach = unit.DefaultWeapon->RangeWorldCollider(pos);
            reach.ExtendHitBox(FixedPoint::Half);
            attack->Set(&reach);
        } else {
            // A unit without a weapon clears the reach, or the tiles of the unit shown before
            // would stay.
            attack->Set(nullptr);
        }
    }
    SetGridAlpha(0.5f);
    for (GridRenderer* overlay : {move, attack}) {
        if (overlay) {
            overlay->GetObject().SetActive(true);
        }
    }
}

void UnitTapSender::HideGridRange(float delay, float duration) {
    Shared& shared = Overlays();
    shared.tween.Kill();
    GridRenderer* move = shared.move.Get();
    GridRenderer* attack = shared.attack.Get();
    if (!move && !attack) {
        shared.tween = Tween();
        return;
    }
    // Starting from the present alpha keeps a second hide, called halfway through a fade, from
    // flashing back to full strength.
    float from = move ? move->Alpha() : attack->Alpha();
    shared.tween = Tweens::Float(from, 0.0f, duration, [](float a) { SetGridAlpha(a); })
                       .SetDelay(delay)
                       .SetUnscaled()
                       .OnComplete([] {
                           // The overlays are looked up again when the fade ends, not captured at
                           // its start, so one destroyed meanwhile is skipped.
                           for (GridRenderer* overlay : {GridMove(), GridAttack()}) {
                               if (overlay) {
                                   overlay->GetObject().SetActive(false);
                               }
                           }
                       });
}

void UnitTapSender::SetGridAlpha(float value) {
    for (GridRenderer* overlay : {GridMove(), GridAttack()}) {
        if (overlay) {
            overlay->SetAlpha(value);
        }
    }
}

void UnitTapSender::OnTransformStarted() {
    if (!BattleTouch::InputAccepted()) {
        return;
    }
    UIManager::SelectUnit(Logic->UnitId, false);
    GridManager::ShowMovableRange();
    targetPos.reset();
    cancel.Dispose();
    Ref<UnitTapSender> self(this);
    // The partner is checked every frame as well as on finger moves, because ships can enter,
    // leave or die on the target cell while the finger rests. Disposing the old handle first keeps
    // a single subscription.
    cancel = Rx::EveryFrame(Scheduler::Unscaled()).Subscribe([self](int64_t) {
        if (self) {
            self->UpdateSwapUnit();
        }
    });
}

void UnitTapSender::OnTransformed(glm::vec2 screen) {
    if (!BattleTouch::InputAccepted() || !IsAlive(Logic)) {
        // With no target, a release at this point orders nothing.
        targetPos.reset();
        HideDragLine(0, 0.3f);
        HideGridRange(0, 0.3f);
        return;
    }
    std::optional<glm::vec3> hit = BattleTouch::WaterPoint(screen);
    if (!hit) {
        return;
    }
    // A finger beyond the allowed area still gets a cell at its edge, whereas a tap on the water
    // out there is ignored.
    FixedVector cell = ClampInParkableBound(RoundToCell(ToFixed(*hit)), Logic->Side());
    // The overlays are rebuilt only when the cell changes, while the line below follows the exact
    // point on each move.
    if (!targetPos || *targetPos != cell) {
        targetPos = cell;
        UpdateSwapUnit();
        ShowGridRange(*Logic, cell);
    }
    ShowDragLine({hit->x, 0.02f, hit->z});
}

void UnitTapSender::UpdateSwapUnit() {
    if (!IsAlive(Logic)) {
        return;
    }
    UnitLogic* candidate = nullptr;
    if (targetPos) {
        GridTile* tile = GridManager::Tile(*targetPos);
        // Only a living unit of the same team, other than the dragged one, can be a partner.
        if (tile && IsAlive(tile->Unit) && tile->Unit->TeamId() == Logic->TeamId() &&
            tile->Unit->UnitId != Logic->UnitId) {
            candidate = tile->Unit;
        }
    }
    // The marker hears of changes only, including the change to null that clears it.
    if (candidate != swapUnit) {
        swapUnit = candidate;
        if (UnitSwap* marker = UIManager::UnitSwap()) {
            marker->SetTarget(candidate);
        }
    }
}

void UnitTapSender::OnTransformCompleted() {
    if (!BattleTouch::InputAccepted()) {
        return;
    }
    if (targetPos && IsAlive(Logic)) {
        // Dropping a resting ship on its own cell is no order. For a moving ship the same cell
        // does count, as it differs from where the ship was heading.
        bool onOwnTile = !Logic->IsMoving && *targetPos == RoundToCell(Logic->Pos());
        if (!onOwnTile) {
            UIManager::MoveUnit(Logic->UnitId, *targetPos, false);
            PlayLine(Logic, Serif::Move);
            if (IsAlive(swapUnit)) {
                // The partner is sent to where the dragged ship is now, not to that ship's earlier
                // destination.
                UIManager::MoveUnit(swapUnit->UnitId, Logic->Pos(), false);
                if (UnitSwap* marker = UIManager::UnitSwap()) {
                    marker->Swap();
                }
            }
        }
    }
    HideDragLine(0, 0.3f);
    HideGridRange(0, 0.3f);
    GridManager::HideMovableRange(FixedPoint());
    cancel.Dispose();
}

void UnitTapSender::ShowDragLine(glm::vec3 point) {
    // The line is made on the first drag and kept for later ones. If making it fails, the next
    // call tries again.
    if (!dragLine) {
        BattleViewAssets* assets = BattleViewAssets::Instance();
        std::string path = assets ? assets->Core("UnitDragLine") : std::string();
        Object* made = path.empty() ? nullptr : assets->Templates().Instantiate(GetWorld(), path, &GetObject());
        DragLine* line = made ? made->GetComponent<DragLine>() : nullptr;
        if (!line) {
            return;
        }
        dragLine = Ref<DragLine>(line);
        line->SetStart(GetObject());
    }
    dragLine->SetEnd(point);
    dragLine->Show();
}

void UnitTapSender::HideDragLine(float delay, float duration) {
    if (DragLine* line = dragLine.Get()) {
        line->Hide(delay, duration);
    }
}

void WaterTapSender::OnTapped(glm::vec3 world) {
    if (!BattleTouch::InputAccepted()) {
        return;
    }
    UnitLogic* unit = UIManager::CurrentUnit();
    if (!IsAlive(unit)) {
        return;
    }
    FixedVector pos = RoundToCell(ToFixed(world));
    if (InParkableBound(pos, unit->Side())) {
        UIManager::MoveUnit(unit->UnitId, pos, false);
        PlayLine(unit, Serif::Move);
    }
}

} // namespace zorvan
