/*
 * Shows one slot of the edited ship and lets its piece be dragged away. The screen calls `SetData`
 * with the slot first, which empties the view, and then with a uuid if a piece is held. Taps go to
 * the screen, long presses to the popup manager. A drag sets the shared flag that the drop areas
 * read, moves the piece's object under the screen so that it is drawn on top, and at its end
 * returns that object to the slot, whatever became of the piece.
 */
#include "game/equipment/EquipmentEditSlot.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/model/EquipSlotClass.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenPoint.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "game/equipment/EquipEditPopupManager.h"
#include "game/equipment/EquipIcon.h"
#include "game/equipment/EquipmentEditScreen.h"
#include "ui/items/ItemSprites.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

EquipTempData* Equip() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->equipTempData.get() : nullptr;
}

void Show(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) {
        target->SetActive(shown);
    }
}

Ref<Object> FrameObject(const Ref<Image>& image) {
    // An unset image gives an empty `Ref`, which `Show` passes over, so callers need no test of
    // their own.
    return image ? Ref<Object>(&image->GetObject()) : Ref<Object>();
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

} // namespace

void EquipmentEditSlot::Reflect(TypeBuilder<EquipmentEditSlot>& type) {
    type.Field("selectMark", &EquipmentEditSlot::selectMark)
        .Field("slotContents", &EquipmentEditSlot::slotContents)
        .Field("slotTypeLabel", &EquipmentEditSlot::slotTypeLabel)
        .Field("slotTypeENLabel", &EquipmentEditSlot::slotTypeENLabel)
        .Field("equipFrame", &EquipmentEditSlot::equipFrame)
        .Field("equipRarityFrame", &EquipmentEditSlot::equipRarityFrame)
        .Field("equipIcon", &EquipmentEditSlot::equipIcon)
        .Field("defaultTr", &EquipmentEditSlot::defaultTr)
        .Field("equipTr", &EquipmentEditSlot::equipTr)
        .Field("equipLevelFrame", &EquipmentEditSlot::equipLevelFrame)
        .Field("equipLevelLabel", &EquipmentEditSlot::equipLevelLabel)
        .Field("costLabel", &EquipmentEditSlot::costLabel)
        .Method("Click", &EquipmentEditSlot::Click)
        .Method("LongClick", &EquipmentEditSlot::LongClick);
}

void EquipmentEditSlot::Awake() {
    // A list already set through the reflected field is kept; only an empty one is gathered from
    // the default look.
    if (slotContents.empty()) {
        SetSlotContent();
    }
}

void EquipmentEditSlot::SetSlotContent() {
    // Cleared first, so a repeated call does not list the same graphics twice.
    slotContents.clear();
    if (Object* look = defaultTr.Get()) {
        for (Graphic* graphic : look->GetComponentsInChildren<Graphic>(true)) {
            slotContents.emplace_back(graphic);
        }
    }
}

void EquipmentEditSlot::SetData(const ShipWorkData::ShipData::SlotInfo& slot) {
    currentState = eState::Empty;
    equipData = nullptr;
    Show(FrameObject(equipFrame), false);
    Show(FrameObject(equipRarityFrame), false);
    Show(equipTr, false);
    Show(defaultTr, true);
    // Kept as a bare pointer, so the slot must outlive this view's use of it. `Click` hands it
    // back to the screen, which finds the slot by this very address.
    slotInfo = &slot;
    // One class shows its full names. Two are joined, as in "A/B", with the short English forms.
    // Any other count leaves both labels as they were; for a count of zero the screen hides the
    // whole view.
    if (slot.slotList.size() == 1) {
        SetText(slotTypeLabel, EquipSlotClass::GetStringJP(slot.slotList[0]));
        SetText(slotTypeENLabel, EquipSlotClass::GetStringEN(slot.slotList[0]));
    } else if (slot.slotList.size() == 2) {
        SetText(slotTypeLabel, fmt::format("{}/{}", EquipSlotClass::GetStringJP(slot.slotList[0]),
                                           EquipSlotClass::GetStringJP(slot.slotList[1])));
        SetText(slotTypeENLabel, fmt::format("{}/{}", EquipSlotClass::GetShortStringEN(slot.slotList[0]),
                                             EquipSlotClass::GetShortStringEN(slot.slotList[1])));
    }
}

void EquipmentEditSlot::SetData(const std::string& uuid) {
    WorkDataManager* work = WorkDataManager::instance();
    equipData = work && work->equipmentWorkData ? work->equipmentWorkData->GetEquipmentData(uuid) : nullptr;
    if (!equipData || !equipData->masterdata) {
        // The slot keeps its empty look.
        Log::Warning("[EquipmentEditSlot] no piece or master row for {}", uuid);
        equipData = nullptr;
        return;
    }
    const Equipment& row = *equipData->masterdata;
    currentState = eState::Equiped;
    Show(FrameObject(equipFrame), true);
    Show(FrameObject(equipRarityFrame), true);
    Show(defaultTr, false);
    Show(equipTr, true);
    if (Image* frame = equipFrame.Get()) {
        ItemSprites::SetRaritySprite(*frame, row.Rarity, ZorvanUtility::eRaritySpriteType::Background);
    }
    if (Image* frame = equipRarityFrame.Get()) {
        ItemSprites::SetRaritySprite(*frame, row.Rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
    }
    SetText(costLabel, Format(TextLookup::Get("equip0006"), row.Weight));
    if (Image* icon = equipIcon.Get()) {
        iconLoad.Set(EquipIcon::Load(*icon, row.ImageId));
    }
    // A piece at level 0 shows no level frame; from level 1 on it does, with the number as plain
    // text.
    Show(equipLevelFrame, equipData->Lv > 0);
    SetText(equipLevelLabel, std::to_string(equipData->Lv));
}

void EquipmentEditSlot::Refresh() {
    if (equipData) {
        SetData(equipData->Uuid);
    }
}

void EquipmentEditSlot::SetSelected(bool isSelected) {
    Show(selectMark, isSelected);
    const auto& colors = GameDefine::FontColors();
    // Entry 6 colours the selected slot, entry 4 the others. If the palette lacks the entry the
    // colours stay, though the mark has already been switched.
    auto colour = colors.find(isSelected ? 6 : 4);
    if (colour == colors.end()) {
        return;
    }
    for (const auto& content : slotContents) {
        if (Graphic* graphic = content.Get()) {
            const glm::vec4& c = colour->second;
            graphic->color = {c.r, c.g, c.b, c.a};
        }
    }
}

bool EquipmentEditSlot::IsSelected() const {
    // The mark's active state is the only record of the selection. A slot without a mark therefore
    // never counts as selected and cannot be dragged.
    Object* mark = selectMark.Get();
    return mark && mark->ActiveSelf();
}

void EquipmentEditSlot::Click() {
    // A tap on the selected slot stops before the sound and before the screen would fill its grid
    // again for the same slot.
    if (IsSelected()) {
        return;
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
    if (EquipmentEditScreen* screen = GetWorld().FindObjectOfType<EquipmentEditScreen>()) {
        screen->SelectSlot(slotInfo);
    }
}

void EquipmentEditSlot::LongClick() {
    if (currentState != eState::Equiped || !equipData) {
        return;
    }
    if (EquipEditPopupManager* popups = GetWorld().FindObjectOfType<EquipEditPopupManager>()) {
        popups->OpenEquipmentDetailPopup(equipData, this);
    }
}

std::optional<glm::vec3> EquipmentEditSlot::PointerWorld(glm::vec2 screen) const {
    // The screen point is first brought into the slot's own plane and from there to world space,
    // where it can be set against object positions. There is no result when the first step fails.
    std::optional<glm::vec2> local = ScreenToLocal(GetObject(), screen);
    if (!local) {
        return std::nullopt;
    }
    return GetObject().transform.TransformPoint(glm::vec3(*local, 0));
}

void EquipmentEditSlot::OnBeginDrag(PointerEvent& event) {
    Object* moving = equipTr.Get();
    // Only the selected slot's piece may be lifted, which matches the drop area: taking off works
    // on the selected slot.
    if (currentState != eState::Equiped || !IsSelected() || !moving) {
        return;
    }
    if (EquipTempData* equip = Equip()) {
        equip->isDragging = true;
    }
    // The piece lets the pointer through, so that the pool under it takes the drop.
    if (CanvasGroup* group = moving->GetComponent<CanvasGroup>()) {
        group->blocksRaycasts = false;
    }
    std::optional<glm::vec3> pointer = PointerWorld(event.position);
    // The offset keeps the piece from jumping to the pointer. With the slot at (100, 50) and the
    // press at (90, 40) it is (10, 10); a pointer moved to (200, 40) then puts the piece at (210,
    // 50).
    deltaVector = pointer ? GetObject().transform.Position() - *pointer : glm::vec3(0);
    Lift(*moving);
}

void EquipmentEditSlot::Lift(Object& moving) {
    // The slots are drawn before the grid, so a piece left under its slot would pass beneath the grid's panel and
    // plates; it moves under the screen, above them all, keeping its size, until the drag ends.
    auto* screen = GetObject().GetComponentInParent<EquipmentEditScreen>();
    RectTransform* rect = moving.GetComponent<RectTransform>();
    // A piece that is not a direct child of the slot stays where it is; the drag still moves it,
    // only without the change of parent.
    if (!screen || !rect || moving.Parent() != &GetObject()) {
        return;
    }
    // Saved before the anchors are touched, because `PutBack` needs the layout as it was at rest.
    restingRect = {rect->anchorMin, rect->anchorMax, rect->sizeDelta, rect->anchoredPosition, moving.SiblingIndex()};
    // The size is read while the old anchors still hold. Stretched across a parent 200 wide with a
    // size delta of -20, the piece is 180 wide; with both anchors at the centre the delta must
    // itself be 180.
    glm::vec2 size = rect->Size();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    moving.SetParent(&screen->GetObject(), true);
    moving.SetAsLastSibling();
}

void EquipmentEditSlot::PutBack(Object& moving) {
    // Skipped when the piece was never lifted, as its parent and its place among the siblings are
    // then still right.
    if (moving.Parent() != &GetObject()) {
        moving.SetParent(&GetObject(), false);
        if (restingRect) {
            // Restores the drawing order within the slot, since a new child would otherwise end up
            // above its siblings.
            moving.SetSiblingIndex(restingRect->siblingIndex);
        }
        moving.transform.SetLocalScale({1, 1, 1});
    }
    if (RectTransform* rect = moving.GetComponent<RectTransform>(); rect && restingRect) {
        rect->SetAnchorMin(restingRect->anchorMin);
        rect->SetAnchorMax(restingRect->anchorMax);
        rect->SetSizeDelta(restingRect->sizeDelta);
        rect->SetAnchoredPosition(restingRect->anchoredPosition);
    }
    // Dropped after use, so that a later drag that lifts nothing does not apply this old layout.
    restingRect.reset();
}

void EquipmentEditSlot::OnDrag(PointerEvent& event) {
    Object* moving = equipTr.Get();
    EquipTempData* equip = Equip();
    // The flag is set only by a drag that passed the tests at its start, so the moves of a refused
    // drag end here.
    if (currentState != eState::Equiped || !IsSelected() || !moving || !equip || !equip->isDragging) {
        return;
    }
    if (std::optional<glm::vec3> pointer = PointerWorld(event.position)) {
        moving->transform.SetPosition(*pointer + deltaVector);
    }
}

void EquipmentEditSlot::OnEndDrag(PointerEvent&) {
    // The slot's state is not tested here, unlike in the other drag handlers: the drop may already
    // have emptied the slot, and the flag, the raycasts and the piece's place must be restored all
    // the same.
    if (EquipTempData* equip = Equip()) {
        equip->isDragging = false;
    }
    Object* moving = equipTr.Get();
    if (!moving) {
        return;
    }
    if (CanvasGroup* group = moving->GetComponent<CanvasGroup>()) {
        group->blocksRaycasts = true;
    }
    PutBack(*moving);
    // Puts the piece back at the slot's origin, which the offset taken at the start of the next
    // drag counts on.
    moving->transform.SetLocalPosition({0, 0, 0});
}

} // namespace zorvan
