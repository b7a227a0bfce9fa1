/*
 * Edits the member buffer of DeckTempData through a row of slots and a scrolling ship list, either
 * for a sortie fleet or for an expedition. Loading queues the assets; once it finishes, callbacks,
 * slots, plates and tutorials are set up, and the list is filled a frame after the forward
 * animation is started. Taps on the list and the plates end in AddToDeck or RemoveMember, which
 * fire deckChangedSubject so that cost and attribute sums are computed again from the buffer.
 * OnPressBackKey closes an open popup first and checks a sortie fleet before leaving.
 */
#include "game/fleet/DeckScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/FilterPersistentData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerTempData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "game/fleet/DeckPopupManager.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/fleet/FleetRules.h"
#include "game/fleet/ShipDeckListGridAdapter.h"
#include "game/fleet/ShipDeckPlateHandler.h"
#include "game/fleet/ShipDeckSlotBase.h"
#include "game/map/globe/EarthHandler.h"
#include "game/story/TutorialPlayer.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>

namespace zorvan {

using namespace FleetPlateCommon;
using namespace StateAccess;

void DeckScreen::Reflect(TypeBuilder<DeckScreen>& type) {
    // _harborsTemplate, tutorialPlayers and tutorialPlayer5 are left out because loading and
    // OnFinishLoadProcess fill them at run time.
    type.Base<ScreenBase>()
        .Field("gridAdapter", &DeckScreen::gridAdapter)
        .Field("slotImages", &DeckScreen::slotImages)
        .Field("_deck", &DeckScreen::_deck)
        .Field("_attrValueList", &DeckScreen::_attrValueList)
        .Field("_animationSeq", &DeckScreen::_animationSeq)
        .Field("_costPanel", &DeckScreen::_costPanel)
        .Field("_costText", &DeckScreen::_costText)
        .Field("_conditionPanel", &DeckScreen::_conditionPanel)
        .Field("_conditionButton", &DeckScreen::_conditionButton)
        .Field("_filterText", &DeckScreen::_filterText)
        .Field("_filterButton", &DeckScreen::_filterButton)
        .Field("_orderText", &DeckScreen::_orderText)
        .Field("_orderArrow", &DeckScreen::_orderArrow)
        .Field("_showTypeLabel", &DeckScreen::_showTypeLabel)
        .Field("_popupManager", &DeckScreen::_popupManager)
        .Field("_subSlotFrame", &DeckScreen::_subSlotFrame)
        .Field("_shipDeckPlateTemplate", &DeckScreen::_shipDeckPlateTemplate)
        .Method("OpenFilterPopup", &DeckScreen::OpenFilterPopup)
        .Method("SetOrder", &DeckScreen::SetOrder)
        .Method("OnClickSwitchShowType", &DeckScreen::OnClickSwitchShowType)
        .Method("OpenExpeditionConditionPopup", &DeckScreen::OpenExpeditionConditionPopup);
}

namespace {

// Hands out the shared filter object itself, so a change made through one pointer is what
// UpdateList and SetFilter read next. Null while the player's temp data is missing, which callers
// have to check.
std::shared_ptr<PlayerTempData::FilterParam> Filter() {
    TempDataManager* temp = TempDataManager::instance();
    return temp && temp->playerTempData ? temp->playerTempData->deckFilterParam : nullptr;
}

// Without player data the limit is 0, and SetCostText then shows any positive cost in red.
int32_t MaxCost() {
    WorkDataManager* work = WorkDataManager::instance();
    return work && work->playerWorkData ? work->playerWorkData->MaxCost() : 0;
}

void Message(const std::string& message) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(message);
    }
}

/// "降順" with the arrow turned over for a descending order, "昇順" otherwise.
void SetOrderText(Label* label, RectTransform* arrow, bool isDescending) {
    if (label) {
        label->SetText(TextLookup::Get(isDescending ? "common0008" : "common0009"));
    }
    if (arrow) {
        // The angle is set outright and not added, so repeated calls with the same order leave the
        // arrow where it is.
        arrow->GetObject().transform.SetLocalEulerAngles({0, 0, isDescending ? 180.0f : 0.0f});
    }
}

} // namespace

// A missing fleet buffer counts as formation mode, so a true result does not prove that the buffer
// exists.
bool DeckScreen::IsFormationMode() const {
    DeckTempData* deck = Deck();
    return !deck || deck->deckScreenMode == DeckTempData::eDeckScreenMode::Formation;
}

void DeckScreen::AddLoadTask() {
    // The screen object outlives a visit. Hiding it and dropping the guidance of the last visit
    // comes before anything is queued, so OnFinishLoadProcess builds only what this visit loaded.
    GetObject().SetActive(false);
    tutorialTemplates.clear();
    expeditionTutorialTemplate = nullptr;
    // The load callbacks hold a Ref and test it, since an asset may arrive after the screen is
    // gone.
    Ref<DeckScreen> self(this);
    SceneManager* manager = SceneManager::instance();
    if (manager && manager->prevScreenId == eScreenId::ShipDetail) {
        loadList.AddObservable(ScreenAssets::LoadTemplate(Format(GameDefine::HARBOR_TEMPLATE_PATH, "3"))
                                   .Do([self](const std::shared_ptr<TemplateAsset>& asset) {
                                       if (self) {
                                           self->_harborsTemplate = asset;
                                       }
                                   }));
    }
    // A guidance that is not there is skipped: the screen works without it.
    auto guidance = [this, self](const char* name, std::function<void(std::shared_ptr<TemplateAsset>)> keep) {
        loadList.AddObservable(ScreenAssets::LoadGuidance(name)
                                   .Select([self, keep](const std::shared_ptr<TemplateAsset>& asset) {
                                       // This test also covers the keep functions below, which use
                                       // self without checking it again.
                                       if (self) {
                                           keep(asset);
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone());
    };
    if (TutorialPhase() == eTutorialPhase::phase4) {
        for (const auto& [key, name] : {std::pair{0, "TutorialPhase12"}, std::pair{1, "TutorialPhase13"}}) {
            // A structured binding cannot be captured directly before C++20, so the key goes into
            // a plain variable first.
            const int32_t at = key;
            guidance(name, [self, at](std::shared_ptr<TemplateAsset> asset) { self->tutorialTemplates[at] = asset; });
        }
    } else if (ExpeditionGuidanceDue()) {
        guidance("ExpeditionTutorial_5",
                 [self](std::shared_ptr<TemplateAsset> asset) { self->expeditionTutorialTemplate = asset; });
    }
}

// The previous screen alone does not decide it, because the ship detail can also lead back to the
// formation mode of this screen, where no expedition harbors are wanted.
bool DeckScreen::BackFromDetailToExpedition() const {
    SceneManager* manager = SceneManager::instance();
    return manager && manager->nextScreenId == eScreenId::ExpeditionDeck &&
           manager->prevScreenId == eScreenId::ShipDetail;
}

void DeckScreen::RebuildHarbors() {
    EarthHandler* earth = EarthHandler::Find(GetWorld());
    // A missing globe is logged and skipped; the rest of the screen is still set up by the caller.
    if (!earth) {
        Log::Warning("[DeckScreen] No globe behind the expedition's members");
        return;
    }
    earth->SetScreen(this);
    earth->HideHarbors();
    earth->_harborType = eHarborType::Expedition;
    earth->GenerateHarbors(_harborsTemplate);
    earth->SetUnlockedHarbors();
    // Taps on them do nothing here; they stand ready for the expedition screen, which shows them again. Their name
    // plates would show through this screen's bars, as the expedition screen keeps them hidden on its way here.
    earth->SetUnlockedHarbors({});
}

void DeckScreen::OnFinishLoadProcess() {
    // Must come before InitMenu and InitDeck: InitMenu picks the label text from this flag, so
    // each visit starts with the attribute view off and a label that agrees.
    if (CommonTempData* common = Common()) {
        common->isShowAttr = false;
    }
    // The screen is kept between visits, so the old subscription is dropped first. Otherwise one
    // change would compute the cost and sums once for every visit so far.
    deckChanged.Dispose();
    Ref<DeckScreen> self(this);
    deckChanged = deckChangedSubject.Subscribe([self](Signal) {
        if (DeckScreen* screen = self.Get()) {
            screen->SetCostText();
            screen->SetTeamAttr();
        }
    });
    deckChanged.AddTo(Lifetime());
    if (ShipDeckListGridAdapter* list = gridAdapter.Get()) {
        list->onAdd = [self](int32_t shipId) {
            if (DeckScreen* screen = self.Get()) {
                screen->AddToDeck(shipId);
            }
        };
        list->onRemove = [self](int32_t shipId) {
            if (DeckScreen* screen = self.Get()) {
                screen->RemoveMember(shipId);
            }
        };
    }
    if (BackFromDetailToExpedition()) {
        RebuildHarbors();
    }
    // The order of the children under _deck fixes the slot numbers: the first child with a slot
    // component becomes slot 1, the next one slot 2. Children without the component take no
    // number. InitDeck relies on this list, so it has to be filled before that call.
    _slots.clear();
    if (Object* deck = _deck.Get()) {
        for (Object* child : deck->Children()) {
            if (ShipDeckSlotBase* slot = child->GetComponent<ShipDeckSlotBase>()) {
                _slots.emplace_back(slot);
            }
        }
    }
    InitMenu();
    InitDeck();
    SetFilter();
    if (auto filter = Filter()) {
        SetOrderText(_orderText.Get(), _orderArrow.Get(), filter->isDescending);
    }

    // Players built on an earlier visit are destroyed before new ones are made, since clearing the
    // map alone would leave their objects in the world.
    for (auto& [key, player] : tutorialPlayers) {
        if (TutorialPlayer* old = player.Get()) {
            GetWorld().Destroy(old->GetObject());
        }
    }
    tutorialPlayers.clear();
    if (TutorialPlayer* old = tutorialPlayer5.Get()) {
        GetWorld().Destroy(old->GetObject());
    }
    tutorialPlayer5 = nullptr;
    // Gives null when there is no asset, it cannot be instantiated or the component is missing.
    // Init has run by the time a caller sets onFinish or starts playing.
    auto build = [this](const std::shared_ptr<TemplateAsset>& asset) -> TutorialPlayer* {
        Object* built = asset ? asset->Instantiate(GetWorld(), &GetObject()) : nullptr;
        TutorialPlayer* player = built ? built->GetComponent<TutorialPlayer>() : nullptr;
        if (player) {
            player->Init();
        }
        return player;
    };
    for (const auto& [key, asset] : tutorialTemplates) {
        if (TutorialPlayer* player = build(asset)) {
            tutorialPlayers[key] = player;
        }
    }
    // Key 1 is started from the onFinish of key 0, so the two guidances play one after the other.
    // The expedition guidance is considered only when key 0 was not built.
    auto first = tutorialPlayers.find(0);
    if (first != tutorialPlayers.end() && first->second) {
        first->second->onFinish = [self] {
            DeckScreen* screen = self.Get();
            if (!screen) {
                return;
            }
            screen->RemoveMember(1);
            auto next = screen->tutorialPlayers.find(1);
            if (next != screen->tutorialPlayers.end() && next->second) {
                next->second->PlayList();
            }
        };
        first->second->PlayList();
    } else if (TutorialPlayer* expedition = build(expeditionTutorialTemplate)) {
        tutorialPlayer5 = expedition;
        // The mark is saved when the guidance ends and not when it starts, so breaking it off
        // halfway does not count as having finished it.
        expedition->onFinish = [] {
            if (TutorialPersistentData* tutorial = Tutorial()) {
                tutorial->SaveScreenForceTutorial(eScreenForceTutorial::Expedition);
            }
        };
        expedition->PlayList();
    }
}

bool DeckScreen::ExpeditionGuidanceDue() const {
    // Handed over by the expedition screen's guidance; it goes on only in the expedition's member selection, and
    // only until the server has the bit.
    const TutorialPersistentData* tutorial = Tutorial();
    // IsFormationMode is true without a fleet buffer, so missing fleet data rules the guidance out
    // as well.
    return tutorial && tutorial->expeditionTutorialPhase == 1 && !IsFormationMode() &&
           !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::Expedition);
}

void DeckScreen::InitMenu() {
    const bool formation = IsFormationMode();
    // The two panels exclude each other: a sortie fleet has a cost limit to show, an expedition
    // has conditions.
    Shown(_costPanel, formation);
    Shown(_conditionPanel, !formation);
    if (formation) {
        SetCostText();
    }
    SetShowTypeText();
}

void DeckScreen::InitDeck() {
    DeckTempData* deck = Deck();
    if (IsFormationMode()) {
        // This many images, counted from the front of slotImages, get the sub-member frame. The
        // loop also stops at the end of the list, so a shorter one does no harm.
        const auto subSlots = static_cast<size_t>(DeckDefine::AllMemberCnt - DeckDefine::StartingMemberCnt);
        for (size_t i = 0; i < subSlots && i < slotImages.size(); ++i) {
            if (Image* image = slotImages[i].Get()) {
                image->sprite = _subSlotFrame;
            }
        }
    }
    // Cleared before the early return, so that without a buffer AddToDeck and
    // OnClickSwitchShowType find no plates from an earlier visit.
    _handlers.clear();
    if (!deck || !deck->members) {
        return;
    }
    Ref<DeckScreen> self(this);
    const auto count = static_cast<int32_t>(deck->members->size());
    // Slots count from 1 while _slots counts from 0. The smaller of the two sizes ends the loop:
    // with eight members and six holders, slots 1 to 6 get a plate and the last two members get
    // none.
    for (int32_t slot = 1; slot <= count && static_cast<size_t>(slot) <= _slots.size(); ++slot) {
        ShipDeckSlotBase* holder = _slots[static_cast<size_t>(slot - 1)].Get();
        if (!holder) {
            continue;
        }
        // The screen is kept between visits: a slot keeps the plate it was given the first time.
        auto* plate = dynamic_cast<ShipDeckPlateHandler*>(holder->Plate());
        if (!plate) {
            Object* built = _shipDeckPlateTemplate.Instantiate(holder->GetObject());
            plate = built ? built->GetComponent<ShipDeckPlateHandler>() : nullptr;
            if (!plate) {
                continue;
            }
        }
        int32_t value = DeckDefine::MemberAt(*deck->members, slot);
        // Written on every pass, because a kept plate may have shown a support ship on the last
        // visit and an own ship now.
        plate->isSupport = value == DeckDefine::FriendKey;
        plate->SetData(FleetRules::GetShipData(value), true);
        plate->index = slot;
        // Assigning replaces the handler of the previous visit, so a kept plate still reports a
        // click once.
        plate->onClick = [self](int32_t shipId) {
            if (DeckScreen* screen = self.Get()) {
                screen->RemoveMember(shipId);
            }
        };
        _handlers.emplace_back(plate);
    }
    SetTeamAttr();
}

void DeckScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    PlayScreenSequence(GetObject(), _animationSeq.Get(), forward);
    if (forward) {
        Ref<DeckScreen> self(this);
        // The list is filled on the next frame and not inside this call. Take(1) makes that happen
        // once, and playing backward does not fill it again.
        Rx::NextFrame()
            .Take(1)
            .Subscribe([self](int64_t) {
                if (DeckScreen* screen = self.Get()) {
                    screen->UpdateList();
                }
            })
            .AddTo(Lifetime());
    }
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

void DeckScreen::UpdateList() {
    TempDataManager* temp = TempDataManager::instance();
    auto filter = Filter();
    ShipDeckListGridAdapter* list = gridAdapter.Get();
    if (!temp || !temp->playerTempData || !filter || !list) {
        return;
    }
    auto ships = temp->playerTempData->GetShipList(*filter);
    WorkDataManager* work = WorkDataManager::instance();
    // This is the sort key; a null entry or missing work data counts as 0. The sort is stable, so
    // ships of equal state keep the order GetShipList gave them: states 2, 0, 1, 0 become 0, 0, 1,
    // 2, with the two zeros in their former order.
    auto state = [work](const std::shared_ptr<ShipWorkData::ShipData>& ship) {
        return work && ship ? static_cast<int>(work->GetShipState(ship->shipId)) : 0;
    };
    // Idle ships first, then those on the map in progress, then those away on an expedition.
    std::stable_sort(ships.begin(), ships.end(),
                     [&state](const auto& a, const auto& b) { return state(a) < state(b); });
    list->SetScrollList(std::move(ships));
}

void DeckScreen::SetFilter() {
    auto filter = Filter();
    Label* label = _filterText.Get();
    if (!filter || !label) {
        return;
    }
    // There is no default case, so a sort value other than these four leaves the label as it was.
    switch (filter->sort) {
    case PlayerTempData::eSort::Rarity:
        label->SetText(TextLookup::Get("property0056"));
        break;
    case PlayerTempData::eSort::Level:
        label->SetText(TextLookup::Get("property0057"));
        break;
    case PlayerTempData::eSort::Cost:
        label->SetText(TextLookup::Get("property0058"));
        break;
    case PlayerTempData::eSort::GainTime:
        label->SetText(TextLookup::Get("property0059"));
        break;
    }
}

void DeckScreen::OpenFilterPopup() {
    DeckPopupManager* popups = _popupManager.Get();
    RectTransform* origin = _filterButton.Get();
    auto filter = Filter();
    if (!popups || !origin || !filter) {
        return;
    }
    Ref<DeckScreen> self(this);
    // The callback asks for the screen and the filter again when it runs, as either may be gone by
    // then. Label and list are refreshed first; saving the sort is skipped if the persistent data
    // is missing.
    popups->OpenFilterPopup(
        [self] {
            DeckScreen* screen = self.Get();
            if (!screen) {
                return;
            }
            screen->SetFilter();
            screen->UpdateList();
            PersistentDataManager* persistent = PersistentDataManager::instance();
            auto param = Filter();
            if (persistent && persistent->filterPersistentData && param) {
                persistent->filterPersistentData->SaveDeckListSort(static_cast<int32_t>(param->sort));
            }
        },
        *origin, filter);
}

void DeckScreen::OpenExpeditionConditionPopup() {
    DeckPopupManager* popups = _popupManager.Get();
    RectTransform* origin = _conditionButton.Get();
    CommonTempData* common = Common();
    if (!popups || !origin) {
        return;
    }
    std::vector<std::string> texts;
    // Without texts the popup still opens, with an empty list that leaves every condition label
    // blank and masked.
    if (common && common->expeditionConditionTexts) {
        texts = *common->expeditionConditionTexts;
    }
    popups->OpenExpeditionConditionPopup(texts, *origin);
}

void DeckScreen::SetOrder() {
    auto filter = Filter();
    if (!filter) {
        return;
    }
    // The filter has to change first, because the order text, the arrow and the list are all
    // derived from it.
    filter->SetOrder();
    SetOrderText(_orderText.Get(), _orderArrow.Get(), filter->isDescending);
    UpdateList();
}

void DeckScreen::OnClickSwitchShowType() {
    CommonTempData* common = Common();
    if (!common) {
        return;
    }
    // The flag lives in shared temp data and SetShowTypeText reads it back at the end, so it is
    // flipped before anything is redrawn. Without that data the whole switch is skipped, which
    // keeps list, plates and label in step.
    common->isShowAttr = !common->isShowAttr;
    if (ShipDeckListGridAdapter* list = gridAdapter.Get()) {
        list->SwitchShowType();
    }
    for (const auto& handler : _handlers) {
        if (ShipDeckPlateHandler* plate = handler.Get()) {
            plate->SwitchShowType();
        }
    }
    SetShowTypeText();
}

void DeckScreen::SetShowTypeText() {
    CommonTempData* common = Common();
    if (Label* label = _showTypeLabel.Get()) {
        label->SetText(TextLookup::Get(common && common->isShowAttr ? "setting0025" : "setting0026"));
    }
}

void DeckScreen::AddToDeck(int32_t shipId) {
    DeckTempData* deck = Deck();
    if (!deck || !deck->members) {
        return;
    }
    int32_t slot = 0;
    // The rule function works on the buffer directly and reports the slot through its last
    // argument, which is used here only after Added. The two refusals return early, so no plate is
    // redrawn and no change is announced.
    switch (FleetRules::AddToDeck(*deck->members, shipId, slot)) {
    case FleetRules::eAddResult::AlreadyMember:
        Message("すでにチームメンバーになっております。");
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    case FleetRules::eAddResult::Full:
        Message("チームメンバーが最大人数に達しました");
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    case FleetRules::eAddResult::Added:
        break;
    }
    // Only the plate of the filled slot is redrawn: for slot 3 that is the one whose index is 3.
    // If that slot has no plate, the buffer keeps the ship all the same.
    for (const auto& handler : _handlers) {
        ShipDeckPlateHandler* plate = handler.Get();
        if (plate && plate->index == slot) {
            plate->SetData(FleetRules::GetShipData(shipId), true);
        }
    }
    // Subscribers read the buffer, so this has to come after the ship was added.
    deckChangedSubject.OnNext(Signal{});
    PlaySE(SoundDefine::eSE::ClickOK);
}

// Does not write to the member buffer. The totals are computed from that buffer, so a caller that
// has not emptied the slot beforehand gets sums that still include the ship.
void DeckScreen::RemoveMember(int32_t shipId) {
    if (ShipDeckListGridAdapter* list = gridAdapter.Get()) {
        list->SetSelected(shipId);
    }
    deckChangedSubject.OnNext(Signal{});
    PlaySE(SoundDefine::eSE::ClickOK);
}

void DeckScreen::SetCostText() {
    DeckTempData* deck = Deck();
    Label* label = _costText.Get();
    // deckChangedSubject leads here in both modes, so the expedition case is turned away here and
    // not by the caller.
    if (!IsFormationMode() || !deck || !deck->members || !label) {
        return;
    }
    int32_t cost = FleetRules::GetCost(*deck->members);
    int32_t max = MaxCost();
    // Only a cost above the limit turns red, and only the first number does: 52 of 50 gives
    // "<color=red>52</color>/50", while 50 of 50 stays plain "50/50".
    std::string shown = cost > max ? Format("<color=red>{0}</color>", cost) : Format("{0}", cost);
    label->SetText(Format("{0}/{1}", shown, max));
}

void DeckScreen::SetTeamAttr() {
    DeckTempData* deck = Deck();
    if (!deck || !deck->members) {
        return;
    }
    auto sums = FleetRules::TeamAttrSum(*deck->members);
    // Label i shows sum i, and the shorter of the two lists ends the loop, so surplus labels keep
    // their text.
    for (size_t i = 0; i < _attrValueList.size() && i < sums.size(); ++i) {
        if (Label* label = _attrValueList[i].Get()) {
            label->SetText(Format("{0}", sums[i]));
        }
    }
}

void DeckScreen::OnPressBackKey() {
    // A press that closed a popup is used up; leaving the screen takes another one.
    if (DeckPopupManager* popups = _popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    // An expedition's members are left without the cost and starter checks below, which apply to a
    // sortie fleet only.
    if (!IsFormationMode()) {
        BackTo(eScreenId::Expedition, true);
        return;
    }
    DeckTempData* deck = Deck();
    // With no buffer there is nothing to check, and the player must still be able to leave.
    if (!deck || !deck->members) {
        BackTo(eScreenId::Formation, true);
        return;
    }
    // The checks run in this order and stop at the first failure, so a fleet that is both too
    // costly and without a starter is told about the cost first.
    if (FleetRules::IsCostOver(*deck->members, MaxCost())) {
        ShowError("deck0001");
        return;
    }
    if (!FleetRules::HasStartingMember(*deck->members)) {
        ShowError("formation9001");
        return;
    }
    TutorialPersistentData* tutorial = Tutorial();
    if (tutorial && tutorial->currentPhase == eTutorialPhase::phase4) {
        int members = 0;
        for (const auto& [slot, value] : *deck->members) {
            // Only values above 0 count as members. Slots holding 12, 0, 7 and 31 give 3, which is
            // below 4 and keeps the player here.
            members += value > 0 ? 1 : 0;
        }
        if (members < 4) {
            ShowError("deck0002");
            return;
        }
        // The phase moves on only after every check has passed, and it is saved before leaving.
        // From then on AddLoadTask no longer loads the phase 4 guidance.
        tutorial->currentPhase = eTutorialPhase::phase5;
        tutorial->Save();
    }
    BackTo(eScreenId::Formation, true);
}

} // namespace zorvan
