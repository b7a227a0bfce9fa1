/*
 * Carries a fleet plate through a drag, from pick-up to landing. The start registers it as the
 * shared current plate and lifts it out of its slot into the slots' container; each move follows
 * the pointer at a fixed offset; the end leaves it to the slot that took it or flies it home. The
 * plate stays current until its last glide completes, so no second drag can begin before that.
 * Start must have found the container first, or no drag begins.
 */
#include "game/fleet/ShipDeckPlateControlBase.h"

#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenPoint.h"
#include "engine/scene/Object.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

void ShipDeckPlateControlBase::Reflect(TypeBuilder<ShipDeckPlateControlBase>& type) {
    type.Field("isSupport", &ShipDeckPlateControlBase::isSupport)
        .Field("index", &ShipDeckPlateControlBase::index)
        .Field("_canvasGroup", &ShipDeckPlateControlBase::_canvasGroup);
}

namespace {

CommonTempData* Common() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->commonTempData.get() : nullptr;
}

} // namespace

// Support is tested first, so the support plate yields the friend key even when it carries a
// ship's data.
int32_t ShipDeckPlateControlBase::SlotValue() const {
    if (isSupport) {
        return DeckDefine::FriendKey;
    }
    return data ? data->shipId : DeckDefine::NoneUnitShipIdInt;
}

bool ShipDeckPlateControlBase::IsDragged() const {
    CommonTempData* common = Common();
    return common && common->currentPlate.Get() == this;
}

bool ShipDeckPlateControlBase::AnyDragged() {
    CommonTempData* common = Common();
    return common && common->currentPlate.Get() != nullptr;
}

// The check keeps the end of one plate's glide from releasing another's drag. In a swap both
// plates call this, and only the dragged one clears the entry.
void ShipDeckPlateControlBase::ClearCurrentIf(const ShipDeckPlateControlBase* plate) {
    CommonTempData* common = Common();
    if (common && common->currentPlate.Get() == plate) {
        common->currentPlate = nullptr;
    }
}

// The container is two levels up, above the slot. It has to be looked up while the plate sits in
// its slot, since a drag makes the container the direct parent.
void ShipDeckPlateControlBase::Start() {
    Object* slot = GetObject().Parent();
    _deckRoot = slot ? slot->Parent() : nullptr;
}

void ShipDeckPlateControlBase::SetRaycast(bool blocks) {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->blocksRaycasts = blocks;
    }
}

std::optional<glm::vec3> ShipDeckPlateControlBase::PointerWorld(glm::vec2 screen) const {
    Object* root = _deckRoot.Get();
    if (!root) {
        return std::nullopt;
    }
    std::optional<glm::vec2> local = ScreenToLocal(*root, screen);
    if (!local) {
        return std::nullopt;
    }
    return root->transform.TransformPoint(glm::vec3(*local, 0));
}

void ShipDeckPlateControlBase::OnBeginDrag(PointerEvent& event) {
    CommonTempData* common = Common();
    if (!common || !InputGate::IsInteractable() || common->currentPlate || !_deckRoot) {
        return;
    }
    common->currentPlate = Ref<Component>(this);
    isPosChanged = false;
    glm::vec3 position = GetObject().transform.Position();
    // The home position and parent are noted before the plate is reparented; the flight back needs
    // both, and a swap sends the other plate to this parent.
    startPos = {position.x, position.y};
    startParent = GetObject().Parent();
    SetRaycast(false);
    GetObject().SetParent(_deckRoot.Get(), true);
    GetObject().SetAsLastSibling();
    std::optional<glm::vec3> pointer = PointerWorld(event.position);
    // The offset keeps the plate from jumping to the pointer. A plate at x 100 gripped at 110 gets
    // -10, so a pointer at 150 puts it at 140.
    _deltaVector = pointer ? position - *pointer : glm::vec3(0);
}

void ShipDeckPlateControlBase::OnDrag(PointerEvent& event) {
    if (!IsDragged()) {
        return;
    }
    if (std::optional<glm::vec3> pointer = PointerWorld(event.position)) {
        GetObject().transform.SetPosition(*pointer + _deltaVector);
    }
}

void ShipDeckPlateControlBase::OnEndDrag(PointerEvent&) {
    if (!IsDragged()) {
        return;
    }
    // A plate emptied by a drop on the list keeps its raycasts off, so that its empty slot lets
    // taps through.
    if (data || isSupport) {
        SetRaycast(true);
    }
    // A slot that took the plate moves it itself; a drop on the list has already emptied it.
    if (isPosChanged) {
        return;
    }
    auto gate = InputGate::PushShared();
    Ref<ShipDeckPlateControlBase> self(this);
    Ref<Object> parent = startParent;
    // The callback holds the input gate for the length of the flight. Once the plate is back under
    // its slot, its anchored position is zeroed so that it sits exactly in place.
    Tweens::Move(GetObject(), {startPos.x, startPos.y, 0}, MoveDuration).OnComplete([self, parent, gate] {
        ShipDeckPlateControlBase* plate = self.Get();
        if (!plate) {
            return;
        }
        ClearCurrentIf(plate);
        if (Object* home = parent.Get()) {
            plate->GetObject().SetParent(home, true);
            if (RectTransform* rect = plate->GetObject().GetComponent<RectTransform>()) {
                rect->SetAnchoredPosition({0, 0});
            }
        }
    });
}

} // namespace zorvan
