/*
 * Fills the toggles of the filter popup from the shared sort and filter state, writes the choice
 * back on confirmation, and opens the popup inside its stretching frame. Open builds the frame and
 * the content when their references are empty, runs Init at each opening and wires the two
 * buttons: the left one runs OnClickOK and then closes, the right one only closes. The kind row
 * works with member indexes while the state holds kinds, so the helpers here translate in both
 * directions through the ToggleEquipType on each member.
 */
#include "game/equipment/EquipmentFilterPopup.h"

#include "core/Log.h"
#include "data/state/FilterPersistentData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "data/state/ships/EquipmentKindChoice.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/scene/Object.h"
#include "framework/TextLookup.h"
#include "ui/StretchFromOriginPopup.h"
#include "ui/widgets/FilterToggles.h"
#include "ui/widgets/KerzoMultiSelectToggleGroup.h"
#include "ui/widgets/KerzoToggle.h"

namespace zorvan {

namespace {

/// The frame's size once it has grown.
constexpr glm::vec2 FrameSize{1150, 520};
// The frame knows the content by this key, so AddChild, SetActiveChild and currentKey have to
// agree on it.
constexpr int ContentKey = 1;

// Null while the temp data does not exist; Init and OnClickOK then change nothing.
EquipTempData::EquipSortOrderData* Param() {
    TempDataManager* temp = TempDataManager::instance();
    return temp && temp->equipTempData ? &temp->equipTempData->sortOrderData : nullptr;
}

/// The kind that the member `index` of the kind row stands for, read from the toggle's value holder; -1 for a member
/// that carries none.
int KindOf(const Kerzo::KerzoMultiSelectToggleGroup& kinds, int index) {
    // An index outside the row or an empty member gives -1, which KindsOf drops from its result.
    if (index < 0 || static_cast<size_t>(index) >= kinds.contents.size() || !kinds.contents[index]) {
        return -1;
    }
    const ToggleEquipType* holder = kinds.contents[index]->GetComponent<ToggleEquipType>();
    return holder ? static_cast<int>(holder->equipType) : -1;
}

/// The members of the kind row whose holders carry the kinds in `values`.
std::vector<int> MembersOf(const Kerzo::KerzoMultiSelectToggleGroup& kinds, const std::vector<int>& values) {
    // The result follows the order of `values`. The inner loop stops at the first member that
    // carries the kind, and a kind that no member carries is left out.
    std::vector<int> members;
    for (int value : values) {
        for (size_t i = 0; i < kinds.contents.size(); ++i) {
            if (KindOf(kinds, static_cast<int>(i)) == value) {
                members.push_back(static_cast<int>(i));
                break;
            }
        }
    }
    return members;
}

/// The kinds that the chosen members of the kind row stand for.
std::vector<int> KindsOf(const Kerzo::KerzoMultiSelectToggleGroup& kinds, const std::vector<int>& members) {
    std::vector<int> values;
    for (int member : members) {
        if (int kind = KindOf(kinds, member); kind >= 0) {
            values.push_back(kind);
        }
    }
    return values;
}

} // namespace

void EquipmentFilterPopup::Reflect(TypeBuilder<EquipmentFilterPopup>& type) {
    type.Base<FilterPopupBase>()
        .Field("equipTypes", &EquipmentFilterPopup::equipTypes)
        .Field("equipInUseGroup", &EquipmentFilterPopup::equipInUseGroup)
        .Field("equipInUseToggleList", &EquipmentFilterPopup::equipInUseToggleList);
}

void EquipmentFilterPopup::Init() {
    EquipTempData::EquipSortOrderData* param = Param();
    if (!param) {
        return;
    }
    if (Kerzo::KerzoMultiSelectToggleGroup* kinds = equipTypes.Get()) {
        kinds->SetOn(MembersOf(*kinds, EquipmentKindChoice::Shown(param->equipType)));
        // Init runs at each opening while the row itself is kept, so the subscription of the
        // earlier opening is dropped to leave one handler on it.
        dispose.Dispose();
        Ref<Kerzo::KerzoMultiSelectToggleGroup> group(kinds);
        dispose = kinds->onValuesChanged.Subscribe([group](const std::vector<int>& chosen) {
            Kerzo::KerzoMultiSelectToggleGroup* owner = group.Get();
            if (!owner) {
                return;
            }
            std::vector<int> values = KindsOf(*owner, chosen);
            std::vector<int> shown = EquipmentKindChoice::AfterTap(values);
            // AfterTap decides which kinds may stay on together. The row is set again only where
            // that differs from what is on, as an unconditional SetOn could lead straight back
            // into this handler.
            if (shown != values) {
                owner->SetOn(MembersOf(*owner, shown));
            }
        });
        dispose.AddTo(Lifetime());
    }
    // The sort toggles are first turned off without notice, so that a choice left from an
    // unconfirmed opening does not survive. Then the toggle whose holder carries the stored key is
    // turned on.
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        if (toggle) {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        const ToggleEquipOrder* order = toggle ? toggle->GetComponent<ToggleEquipOrder>() : nullptr;
        if (order && order->equipOrder == param->firstType) {
            toggle->SetIsOn(true);
            break;
        }
    }
    for (const Ref<Toggle>& toggle : equipInUseToggleList) {
        const ToggleEquipInUseFilter* inUse = toggle ? toggle->GetComponent<ToggleEquipInUseFilter>() : nullptr;
        if (inUse && inUse->inUse == param->inUse) {
            toggle->SetIsOn(true);
            break;
        }
    }
}

// The sort key and the in-use filter keep their stored values when no toggle is on or the toggle
// has no holder. The kinds are taken whenever the row exists.
void EquipmentFilterPopup::OnClickOK() {
    EquipTempData::EquipSortOrderData* param = Param();
    if (!param) {
        return;
    }
    const Toggle* sort = ChosenSort();
    if (const ToggleEquipOrder* order = sort ? sort->GetComponent<ToggleEquipOrder>() : nullptr) {
        param->firstType = order->equipOrder;
        PersistentDataManager* persistent = PersistentDataManager::instance();
        if (persistent && persistent->filterPersistentData) {
            persistent->filterPersistentData->SaveEquipmentSort(static_cast<int32_t>(order->equipOrder));
        }
    }
    const Toggle* inUse = equipInUseGroup ? equipInUseGroup->FirstActiveToggle() : nullptr;
    if (const ToggleEquipInUseFilter* value = inUse ? inUse->GetComponent<ToggleEquipInUseFilter>() : nullptr) {
        param->inUse = value->inUse;
    }
    if (Kerzo::KerzoMultiSelectToggleGroup* kinds = equipTypes.Get()) {
        // The row is read only now, so closing with the other button leaves the stored kinds alone
        // and the next Init shows them again.
        param->equipType = EquipmentKindChoice::Kept(KindsOf(*kinds, kinds->currentActiveIndexs));
    }
}

// The caller's `frame` and `content` references are filled here, which is how a later call finds
// the objects again. If the content fails, null is returned but the frame stays in its reference,
// and the next call tries only the content anew.
EquipmentFilterPopup* EquipmentFilterPopup::Open(Ref<StretchFromOriginPopup>& frame, Ref<EquipmentFilterPopup>& content,
                                                 const ItemTemplate& frameTemplate, const ItemTemplate& contentTemplate,
                                                 Object& parent, const RectTransform& origin,
                                                 std::function<void()> onOpened, std::function<void()> onClosed) {
    if (!frame) {
        Object* built = frameTemplate.Instantiate(parent);
        frame = built ? built->GetComponent<StretchFromOriginPopup>() : nullptr;
        if (StretchFromOriginPopup* made = frame.Get()) {
            made->Init();
        }
    }
    StretchFromOriginPopup* shown = frame.Get();
    if (!shown) {
        Log::Warning("EquipmentFilterPopup: the filter frame cannot be made");
        return nullptr;
    }
    if (!content) {
        Object* built = contentTemplate.Instantiate(parent);
        content = built ? built->GetComponent<EquipmentFilterPopup>() : nullptr;
        if (!content) {
            Log::Warning("EquipmentFilterPopup: the filter content cannot be made");
            return nullptr;
        }
        // A content that was kept from an earlier call is already in the frame, so only a new one
        // is added.
        shown->AddChild(ContentKey, *built);
    }
    EquipmentFilterPopup* popup = content.Get();
    // The content stays hidden while the frame grows; the callback for the finished opening shows
    // it.
    shown->SetActiveChild(ContentKey, false);
    popup->Init();
    Ref<StretchFromOriginPopup> frameRef(shown);
    Ref<EquipmentFilterPopup> contentRef(popup);
    auto close = [frameRef, onClosed] {
        // Nothing happens unless the frame is open. `onClosed` is handed over before Close, so
        // that it is in place when the closing ends.
        if (StretchFromOriginPopup* owner = frameRef.Get(); owner && owner->isOpen) {
            owner->SetOnFinishClose(onClosed);
            owner->Close();
        }
    };
    shown->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0003"),
                                          [contentRef, close] {
                                              // The choice is stored before the frame closes, so
                                              // that `onClosed` already finds the new sort and
                                              // filter.
                                              if (EquipmentFilterPopup* chosen = contentRef.Get()) {
                                                  chosen->OnClickOK();
                                              }
                                              close();
                                          }),
                      UIPopup::ButtonData(UIPopup::eButtonType::Right, TextLookup::Get("common0004"), close)});
    shown->SetOnFinishOpen([frameRef, onOpened] {
        if (StretchFromOriginPopup* owner = frameRef.Get()) {
            owner->SetActiveChild(ContentKey, true);
            owner->currentKey = ContentKey;
        }
        if (onOpened) {
            onOpened();
        }
    });
    shown->SetTitleText(TextLookup::Get("common0035"));
    shown->SetPopupParams(origin, FrameSize);
    shown->Open();
    return popup;
}

} // namespace zorvan
