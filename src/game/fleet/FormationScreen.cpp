/*
 * Runs the formation screen, where the player edits a fleet and then either stores it (deck mode)
 * or stores it and starts a map. AddLoadTask fetches tutorial guidance, and OnFinishLoadProcess
 * prepares the edit buffer, wires the confirm button, creates the plates and fills them a frame
 * later. The buffer and the chosen fleet live in the shared DeckTempData, so edits can outlast a
 * trip to another screen. OnClickSaveDeck sends the buffer, and its reply leads on to StartMap.
 * The screen object is reused between visits, so set-up has to undo what the last visit left.
 */
#include "game/fleet/FormationScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/fleet/DeckWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "framework/rpc/RpcManager.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/fleet/FleetRules.h"
#include "game/fleet/ShipFormationPlateHandler.h"
#include "game/fleet/ShipFormationPlateSlotHandler.h"
#include "game/fleet/TeamSelectToggleHandler.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/battle/battle.grpc.pb.h"
#include "protocol/player/deck.grpc.pb.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/CommonButton.h"

namespace zorvan {

using namespace FleetPlateCommon;
using namespace StateAccess;

void FormationScreen::Reflect(TypeBuilder<FormationScreen>& type) {
    // OnClickSwitchInfo is exposed by name, while the confirm button gets its listener in code
    // because its action depends on the mode.
    type.Base<ScreenBase>()
        .Field("_formationPlate", &FormationScreen::_formationPlate)
        .Field("_toggleList", &FormationScreen::_toggleList)
        .Field("_slotHandlers", &FormationScreen::_slotHandlers)
        .Field("_confirmButton", &FormationScreen::_confirmButton)
        .Field("_confirmLabel", &FormationScreen::_confirmLabel)
        .Field("_attrValueList", &FormationScreen::_attrValueList)
        .Field("_switchButtonImage", &FormationScreen::_switchButtonImage)
        .Field("_switchInfoButtonSprites", &FormationScreen::_switchInfoButtonSprites)
        .Field("_animationSeq", &FormationScreen::_animationSeq)
        .Method("OnClickSwitchInfo", &FormationScreen::OnClickSwitchInfo);
}

namespace {

// Missing deck data counts as not being in deck mode.
bool IsDeckMode() {
    DeckTempData* deck = Deck();
    return deck && deck->formationScreenMode == DeckTempData::eFormationScreenMode::Deck;
}

} // namespace

// The edits survive only a direct return from the screen this one led to, with the buffer
// untouched in between. If it led to screen 12 at generation 3, coming back from 12 at generation
// 3 keeps the buffer; coming from another screen, or at generation 4, does not. 0 in
// formationLedTo means that no trip is marked.
bool FormationScreen::KeepsBuffer(eScreenId prevScreenId, const DeckTempData& deck) {
    return deck.members && deck.formationLedTo != 0 && static_cast<int32_t>(prevScreenId) == deck.formationLedTo &&
           deck.formationLedGeneration == deck.bufferGeneration;
}

// Has to be called before leaving for a screen whose return should keep the edits; without the
// mark the next visit reloads the stored fleet.
void FormationScreen::LeadTo(eScreenId screenId) {
    if (DeckTempData* deck = Deck()) {
        deck->formationLedTo = static_cast<int32_t>(screenId);
        deck->formationLedGeneration = deck->bufferGeneration;
    }
}

// For components below the screen, which find it by climbing their parents. Outside a formation
// screen nothing is marked.
void FormationScreen::LeadFrom(Component& inside, eScreenId screenId) {
    if (FormationScreen* screen = inside.GetObject().GetComponentInParent<FormationScreen>()) {
        screen->LeadTo(screenId);
    }
}

void FormationScreen::AddLoadTask() {
    // Stays hidden while loading; PlayScreenSequence activates it again on the way in.
    GetObject().SetActive(false);
    // Cleared because the screen is reused: otherwise the guidance of an earlier phase would be
    // built again.
    tutorialTemplate = nullptr;
    const char* name = nullptr;
    // The number in the guidance name does not follow the phase: phase4 loads TutorialPhase11.
    // OnFinishLoadProcess switches on the phase again, so the two have to be kept in step.
    switch (TutorialPhase()) {
    case eTutorialPhase::phase4:
        name = "TutorialPhase11";
        break;
    case eTutorialPhase::phase5:
        name = "TutorialPhase14";
        break;
    case eTutorialPhase::phase14:
        name = "TutorialPhase41";
        break;
    default:
        break;
    }
    if (!name) {
        return;
    }
    Ref<FormationScreen> self(this);
    // A guidance that is not there is skipped: the screen works without it.
    loadList.AddObservable(ScreenAssets::LoadGuidance(name)
                               .Select([self](const std::shared_ptr<TemplateAsset>& asset) {
                                   if (self) {
                                       self->tutorialTemplate = asset;
                                   }
                                   return Signal{};
                               })
                               .LastOrNone());
}

void FormationScreen::OnFinishLoadProcess() {
    DeckTempData* deck = Deck();
    SceneManager* manager = SceneManager::instance();
    if (!deck) {
        return;
    }
    eScreenId prev = manager ? manager->prevScreenId : eScreenId::Blank;
    // Must be read before formationLedTo is cleared on the next step. Clearing it makes the mark
    // good for one return only.
    const bool kept = KeepsBuffer(prev, *deck);
    deck->formationLedTo = 0;
    if (!kept) {
        deck->CloneToTempFromWorkData();
    }
    const bool deckMode = IsDeckMode();
    if (deckMode) {
        // In deck mode the flag comes from a comparison with the stored fleet, also after a trip.
        // In the other mode a kept buffer keeps its flag as well, and only a fresh load resets it.
        isModified.Set(deck->IsModified());
    } else if (!kept) {
        isModified.Set(false);
    }
    // Ends the subscription of the last visit, which would otherwise still drive the button in a
    // visit that does not use it.
    modifiedToButton.Dispose();
    Ref<FormationScreen> self(this);
    if (deckMode) {
        // In deck mode the button follows isModified, so it is off until something changes and
        // goes off again when a save sets the flag to false.
        modifiedToButton = isModified.Subscribe([self](bool modified) {
            if (FormationScreen* screen = self.Get()) {
                if (Kerzo::CommonButton* button = screen->_confirmButton.Get()) {
                    button->SetInteractable(modified);
                }
            }
        });
        modifiedToButton.AddTo(Lifetime());
    } else if (Kerzo::CommonButton* button = _confirmButton.Get()) {
        // Starting a map must be possible with an unchanged fleet, so here the button does not
        // depend on edits.
        button->SetInteractable(true);
    }
    if (Label* label = _confirmLabel.Get()) {
        label->SetText(TextLookup::Get(deckMode ? "formation0001" : "formation0002"));
    }
    if (Kerzo::CommonButton* button = _confirmButton.Get()) {
        // Without this a second visit would add a second listener, and one tap would save twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, deckMode] {
            if (FormationScreen* screen = self.Get()) {
                // Outside deck mode the save carries on to StartMap.
                screen->OnClickSaveDeck(!deckMode);
            }
        });
    }
    // Plates have to exist before the delayed SetDeck, which gives up at the first slot without
    // one.
    CreateDeck();
    InitTeamToggle();
    Rx::NextFrame()
        .Take(1)
        .Subscribe([self](int64_t) {
            if (FormationScreen* screen = self.Get()) {
                screen->SetDeck();
                screen->SwitchInfo();
            }
        })
        .AddTo(Lifetime());

    // The player of an earlier visit is destroyed first, so two guidances do not run at once.
    if (TutorialPlayer* old = tutorialPlayer.Get()) {
        GetWorld().Destroy(old->GetObject());
    }
    tutorialPlayer = nullptr;
    Object* built = tutorialTemplate ? tutorialTemplate->Instantiate(GetWorld(), &GetObject()) : nullptr;
    TutorialPlayer* player = built ? built->GetComponent<TutorialPlayer>() : nullptr;
    if (!player) {
        return;
    }
    player->Init();
    tutorialPlayer = player;
    switch (TutorialPhase()) {
    case eTutorialPhase::phase4:
        player->onFinish = [self] {
            FormationScreen* screen = self.Get();
            // The finish of this guidance taps the fourth slot for the player, index 3, so at
            // least four handlers are needed.
            if (!screen || screen->_slotHandlers.size() < 4) {
                return;
            }
            if (ShipFormationPlateSlotHandler* slot = screen->_slotHandlers[3].Get()) {
                PointerEvent tap;
                slot->OnPointerClick(tap);
            }
        };
        break;
    case eTutorialPhase::phase5:
        // Ending this guidance has the same effect as confirming with a map start: save, then
        // StartMap.
        player->onFinish = [self] {
            if (FormationScreen* screen = self.Get()) {
                screen->OnClickSaveDeck(true);
            }
        };
        break;
    default:
        player->onFinish = nullptr;
        break;
    }
    // Started after onFinish is set, so the end of the list finds its handler.
    player->PlayList();
}

// Gives each slot a plate and a link back to this screen. Only a slot without a plate gets a new
// one, but InitSubject runs on every visit for old and new plates alike.
void FormationScreen::CreateDeck() {
    for (size_t i = 0; i < _slotHandlers.size(); ++i) {
        ShipFormationPlateSlotHandler* slot = _slotHandlers[i].Get();
        if (!slot) {
            continue;
        }
        slot->screen = this;
        // The screen is kept between visits: a slot keeps the plate it was given the first time.
        auto* plate = dynamic_cast<ShipFormationPlateHandler*>(slot->Plate());
        if (!plate) {
            Object* built = _formationPlate.Instantiate(slot->GetObject());
            plate = built ? built->GetComponent<ShipFormationPlateHandler>() : nullptr;
            if (!plate) {
                continue;
            }
            built->transform.SetLocalPosition({0, 0, 0});
        }
        plate->InitSubject();
    }
}

void FormationScreen::InitTeamToggle() {
    DeckTempData* deck = Deck();
    Ref<FormationScreen> self(this);
    for (size_t i = 0; i < _toggleList.size(); ++i) {
        TeamSelectToggleHandler* toggle = _toggleList[i].Get();
        if (!toggle) {
            continue;
        }
        // Fleet ids count from 1: the toggle at index 2 stands for fleet 3.
        const int32_t id = static_cast<int32_t>(i) + 1;
        toggle->Init(id, [self](int32_t index) {
            if (FormationScreen* screen = self.Get()) {
                screen->SwitchTeam(index);
            }
        });
        // The state is set silently and OnValueChanged is then called by hand, so it runs for
        // every toggle, including those whose state did not change.
        toggle->SetIsOnWithoutNotify(deck && deck->currentDeckId == id);
        toggle->OnValueChanged(toggle->IsOn());
        // The tabs' cut corners overlap their neighbours: only the drawn part of a tab takes its taps.
        if (Image* image = toggle->GetObject().GetComponent<Image>()) {
            image->alphaHitTestMinimumThreshold = 0.1f;
        }
    }
}

// Draws the edit buffer on the plates and refreshes the sums. Handler i shows slot i + 1, so the
// order of _slotHandlers is the order of the slots. It has to run after each change of the buffer,
// or the plates and _teamAttr go stale.
void FormationScreen::SetDeck() {
    DeckTempData* deck = Deck();
    if (!deck || !deck->members) {
        return;
    }
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        auto at = static_cast<size_t>(slot - 1);
        ShipFormationPlateSlotHandler* handler = at < _slotHandlers.size() ? _slotHandlers[at].Get() : nullptr;
        auto* plate = handler ? dynamic_cast<ShipFormationPlateHandler*>(handler->Plate()) : nullptr;
        if (!plate) {
            Log::Error("Hasn't plate as child");
            return;
        }
        int32_t value = DeckDefine::MemberAt(*deck->members, slot);
        plate->isSupport = value == DeckDefine::FriendKey;
        plate->index = slot;
        plate->SetData(FleetRules::GetShipData(value), true);
        plate->SetAttrInfo();
    }
    // Kept in a field because StartMap sends entries 4 to 6 along with the request; the loop below
    // shows as many as there are labels.
    _teamAttr = FleetRules::TeamAttrSum(*deck->members);
    for (size_t i = 0; i < _attrValueList.size() && i < _teamAttr.size(); ++i) {
        if (Label* label = _attrValueList[i].Get()) {
            label->SetText(Format("{0}", _teamAttr[i]));
        }
    }
}

void FormationScreen::SwitchTeam(int32_t index) {
    DeckTempData* deck = Deck();
    if (!deck) {
        return;
    }
    // Set before the clone, which takes no id of its own. The buffer is then refilled from the
    // stored data, so unsaved edits to the fleet being left are not carried over.
    deck->currentDeckId = index;
    deck->CloneToTempFromWorkData();
    SetDeck();
    // The fleet just loaded is the stored one: nothing is changed yet.
    isModified.Set(deck->IsModified());
}

void FormationScreen::OnClickSwitchInfo() {
    DeckTempData* deck = Deck();
    if (!deck) {
        return;
    }
    // The mode is stored in the shared deck data and not on the screen, so the next visit opens
    // with the same view.
    deck->infoMode = deck->infoMode == DeckTempData::eInfoMode::Attr ? DeckTempData::eInfoMode::Equipment
                                                                     : DeckTempData::eInfoMode::Attr;
    SwitchInfo();
}

void FormationScreen::SwitchInfo() {
    DeckTempData* deck = Deck();
    if (!deck) {
        return;
    }
    // The mode's numeric value picks the sprite, so the sprite list has to follow the order of
    // eInfoMode. A mode beyond the list leaves the picture as it is.
    auto picture = static_cast<size_t>(deck->infoMode);
    if (Image* image = _switchButtonImage.Get(); image && picture < _switchInfoButtonSprites.size()) {
        image->sprite = _switchInfoButtonSprites[picture];
    }
    for (const auto& slot : _slotHandlers) {
        if (ShipFormationPlateSlotHandler* handler = slot.Get()) {
            handler->SwitchInfo();
        }
    }
}

// Saves the edit buffer, and with `isSetStartPointAndTeam` goes on to start the map. The fleet is
// checked first, so one without an own ship in a starting slot is refused before anything is sent.
void FormationScreen::OnClickSaveDeck(bool isSetStartPointAndTeam) {
    DeckTempData* deck = Deck();
    if (!deck || !deck->members) {
        return;
    }
    if (!FleetRules::HasStartingMember(*deck->members)) {
        ShowError("formation9001");
        return;
    }
    Ref<FormationScreen> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Deck::Stub::PrepareAsyncSaveDeck, deck->ParseDataToProto()), true)
        .Subscribe([self, isSetStartPointAndTeam](const proto::EmptyMessage&) {
            // Looked up again, as the state may have changed while the request was under way.
            DeckTempData* saved = Deck();
            if (!saved) {
                return;
            }
            // The stored fleet is overwritten only after the server has replied, so a failed save
            // leaves it as it was and the edits still count as changes.
            saved->OverrideWorkData();
            FormationScreen* screen = self.Get();
            if (IsDeckMode()) {
                if (BaseUI* layer = BaseUI::instance()) {
                    layer->ShowMessageBox("変更しました。");
                }
                if (screen) {
                    screen->isModified.Set(false);
                }
            }
            // The start waits for the reply to the save, because the request in StartMap names the
            // fleet by id and not by its members. It also needs the screen itself, whose _teamAttr
            // it reads.
            if (isSetStartPointAndTeam && screen) {
                screen->StartMap();
            }
        })
        .AddTo(Lifetime());
}

// Second half of a confirm in start mode: refuses a fleet with a busy ship, sends the start point
// and fleet, and on the reply stores the map and changes screen.
void FormationScreen::StartMap() {
    DeckTempData* deck = Deck();
    TempDataManager* temp = TempDataManager::instance();
    if (!deck || !deck->members || !temp || !temp->mapTempData) {
        return;
    }
    if (FleetRules::HasShipLocked(*deck->members)) {
        ShowError("formation9002");
        return;
    }
    // A reference to the request held in the map data, so fields set elsewhere are sent too and
    // the values written here remain there afterwards.
    proto::SetStarPointAndTeamReq& request = temp->mapTempData->setStartPointAndTeamReq;
    request.set_deckid(deck->currentDeckId);
    request.set_aaval(_teamAttr[4]);
    request.set_radorval(_teamAttr[5]);
    request.set_airsupremacyval(_teamAttr[6]);
    // Stays empty without tutorial data, and the request is then sent without a step.
    std::optional<int> step;
    if (TutorialPersistentData* tutorial = Tutorial()) {
        step = tutorial->GetTutorialStep(eTutorialCall::SetStartPointAndTeam);
    }
    RpcManager::Send(RpcManager::Factory(&proto::Battle::Stub::PrepareAsyncSetStartPointAndTeam, request, step), true)
        .Subscribe(
            [](const proto::MapInfoResp& reply) {
                WorkDataManager* work = WorkDataManager::instance();
                DeckTempData* started = Deck();
                if (work && work->deckWorkData && started) {
                    work->deckWorkData->SetCompleteTime(started->currentDeckId, true);
                }
                if (work && work->mapWorkData && work->shipWorkData) {
                    // Built before the change of screen at the end, so the new map is in place by
                    // the time the map screen is asked for.
                    work->mapWorkData->nextMapInfo = std::make_shared<MapInfo>(reply, *work->shipWorkData);
                }
                if (TutorialPersistentData* tutorial = Tutorial()) {
                    // A started map moves the tutorial on, 5 to 6 or 14 to 15, and saves it at
                    // once. Any other phase is left alone.
                    if (tutorial->currentPhase == eTutorialPhase::phase5) {
                        tutorial->currentPhase = eTutorialPhase::phase6;
                        tutorial->Save();
                    } else if (tutorial->currentPhase == eTutorialPhase::phase14) {
                        tutorial->currentPhase = eTutorialPhase::phase15;
                        tutorial->Save();
                    }
                }
                TempDataManager* now = TempDataManager::instance();
                bool event = now && now->mapTempData && now->mapTempData->IsEvent();
                if (SceneManager* manager = SceneManager::instance()) {
                    manager->ChangeScreen(event ? eScreenId::EventMap : eScreenId::Map, false, false);
                }
            },
            // An ended sortie (2005) is dealt with where the map is shown; other failures have shown their popup.
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void FormationScreen::BaseBack() {
    SceneManager* manager = SceneManager::instance();
    // With no screen left on the stack there is nothing to go back to, so the maintenance room
    // menu is opened instead.
    if (manager && manager->screenStack.empty()) {
        manager->ChangeScreen(eScreenId::MaintenanceRoomMenu, false, true);
        return;
    }
    ScreenBase::OnPressBackKey();
}

void FormationScreen::OnPressBackKey() {
    TutorialPersistentData* tutorial = Tutorial();
    // During the tutorial the back key only gives the error sound, so the guided steps cannot be
    // left halfway.
    if (tutorial && !tutorial->isTutorialFinished()) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    // Leaves at once when nothing is changed; otherwise the player is asked first, and the second
    // callback is empty, so declining keeps the screen and its edits.
    if (!isModified.Value()) {
        BaseBack();
        return;
    }
    Ref<FormationScreen> self(this);
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowConfirmationPopup(
            TextLookup::Get("formation9003"),
            [self] {
                if (FormationScreen* screen = self.Get()) {
                    screen->ScreenBase::OnPressBackKey();
                }
            },
            {}, false);
    }
}

// The screen's own sequence starts first; `onFinish` goes to the base alone, as PlayScreenSequence
// does not report an end.
void FormationScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    PlayScreenSequence(GetObject(), _animationSeq.Get(), forward);
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

} // namespace zorvan
