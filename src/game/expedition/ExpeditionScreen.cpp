/*
 * Runs the expedition screen, which switches between a harbor list and the detail of one harbor.
 * Loading collects templates, OnFinishLoadProcess builds plates and picks the opening view, and
 * SetAndPlayAnimation plays it in. OnClickHarborIcon stores the chosen entry as the shared
 * currentData, plays the present view out and then calls ShowDetail; the back key leads from
 * detail to list and from the list out to the menu. _isDetail and _isShowDeck record what is on
 * the screen, and the closing animations depend on them. Delayed steps test a Ref to the screen,
 * since it may be gone by then.
 */
#include "game/expedition/ExpeditionScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "game/expedition/ExpeditionListScrollRectItemsAdapter.h"
#include "game/expedition/ExpeditionPlateHandler.h"
#include "game/expedition/ExpeditionPopupManager.h"
#include "game/expedition/ExpeditionRules.h"
#include "game/expedition/ExpeditionShipPlateHandler.h"
#include "game/map/globe/EarthHandler.h"
#include "game/map/globe/HarborHandler.h"
#include "game/map/result/DropPlate.h"
#include "game/story/TutorialPlayer.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <glm/common.hpp>

#include <array>

namespace zorvan {

using namespace StateAccess;

namespace {

ExpeditionWorkData* Expeditions() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->expeditionWorkData.get() : nullptr;
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

} // namespace

void ExpeditionScreen::Reflect(TypeBuilder<ExpeditionScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_list", &ExpeditionScreen::_list)
        .Field("_detail", &ExpeditionScreen::_detail)
        .Field("_listAnimation", &ExpeditionScreen::_listAnimation)
        .Field("_scrollview", &ExpeditionScreen::_scrollview)
        .Field("_inprogressText", &ExpeditionScreen::_inprogressText)
        .Field("_popupManager", &ExpeditionScreen::_popupManager)
        .Field("_detailAnimation", &ExpeditionScreen::_detailAnimation)
        .Field("_deckAnimation", &ExpeditionScreen::_deckAnimation)
        .Field("_title", &ExpeditionScreen::_title)
        .Field("_time", &ExpeditionScreen::_time)
        .Field("_dropItemNodes", &ExpeditionScreen::_dropItemNodes)
        .Field("_selectedMarks", &ExpeditionScreen::_selectedMarks)
        .Field("_timeTexts", &ExpeditionScreen::_timeTexts)
        .Field("_conditionTextList", &ExpeditionScreen::_conditionTextList)
        .Field("_conditionMask", &ExpeditionScreen::_conditionMask)
        .Field("_decks", &ExpeditionScreen::_decks)
        .Field("_upArrow", &ExpeditionScreen::_upArrow)
        .Field("_downArrow", &ExpeditionScreen::_downArrow)
        .Field("_button", &ExpeditionScreen::_button)
        .Field("_buttonText", &ExpeditionScreen::_buttonText)
        .Field("_buttonBlue", &ExpeditionScreen::_buttonBlue)
        .Field("_buttonOrange", &ExpeditionScreen::_buttonOrange)
        .Field("_timeComplete", &ExpeditionScreen::_timeComplete)
        .Field("_showDeckButton", &ExpeditionScreen::_showDeckButton)
        .Field("_itemTemplate", &ExpeditionScreen::_itemTemplate)
        .Field("_expeditionDeckPlateTemplate", &ExpeditionScreen::_expeditionDeckPlateTemplate)
        .Method("OnClickShowDeckButton", &ExpeditionScreen::OnClickShowDeckButton)
        .Method("OnClickArrowButton", &ExpeditionScreen::OnClickArrowButton)
        .Method("OnClickLeftButton", &ExpeditionScreen::OnClickLeftButton);
}

// With no scene manager the answer is false, so the screen opens on its list.
bool ExpeditionScreen::FromDeckScreen() const {
    SceneManager* manager = SceneManager::instance();
    return manager && manager->prevScreenId == eScreenId::ExpeditionDeck;
}

void ExpeditionScreen::LoadTutorial(const char* name, int slot) {
    Ref<ExpeditionScreen> self(this);
    // The load is queued with the screen's others, and the template is kept by slot, so the order
    // in which loads finish does not matter.
    loadList.AddObservable(
        ScreenAssets::LoadGuidance(name).Do([self, slot](const std::shared_ptr<TemplateAsset>& asset) {
            if (self && asset) {
                self->tutorialTemplates[slot] = asset;
            }
        }));
}

void ExpeditionScreen::AddLoadTask() {
    // The canvas stays off until SetAndPlayAnimation runs forward, which keeps a half-built screen
    // out of sight.
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
        canvas->SetEnabled(false);
    }
    Ref<ExpeditionScreen> self(this);
    loadList.AddObservable(ScreenAssets::LoadTemplate(Format(GameDefine::HARBOR_TEMPLATE_PATH, "3"))
                               .Do([self](const std::shared_ptr<TemplateAsset>& asset) {
                                   if (self) {
                                       self->_harborsTemplate = asset;
                                   }
                               }));
    const TutorialPersistentData* tutorial = Tutorial();
    // Once this tutorial is finished its templates are not queued, and without players
    // PlayTutorial does nothing.
    if (tutorial && !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::Expedition)) {
        LoadTutorial("ExpeditionTutorial_1", 0);
        LoadTutorial("ExpeditionTutorial_2", 1);
        LoadTutorial("ExpeditionTutorial_3", 2);
        LoadTutorial("ExpeditionTutorial_4", 3);
    }
}

void ExpeditionScreen::OnFinishLoadProcess() {
    const std::array<Ref<TutorialPlayer>*, 4> steps{&tutorialPlayer, &tutorialPlayer2, &tutorialPlayer3,
                                                    &tutorialPlayer4};
    for (auto& [slot, asset] : tutorialTemplates) {
        Ref<TutorialPlayer>* step = slot >= 0 && slot < static_cast<int>(steps.size()) ? steps[slot] : nullptr;
        // A step that already has its player is skipped, so a second pass through here builds none
        // twice.
        if (!step || *step || !asset) {
            continue;
        }
        if (TutorialPlayer* player = TutorialPlayer::Build(*asset, GetObject())) {
            *step = player;
        }
    }
    _earth = EarthHandler::Find(GetWorld());
    if (EarthHandler* earth = _earth.Get()) {
        earth->SetScreen(this);
    } else {
        Log::Error("[ExpeditionScreen] The scene has no globe");
    }
    if (_itemPlateList.empty()) {
        for (const Ref<RectTransform>& node : _dropItemNodes) {
            Object* built = node ? _itemTemplate.Instantiate(node->GetObject()) : nullptr;
            if (RectTransform* rect = built ? built->GetComponent<RectTransform>() : nullptr) {
                rect->SetAnchoredPosition({0, 0});
            }
            // A null is stored when a node or plate could not be had, so that index i here still
            // matches index i of _dropItemNodes.
            _itemPlateList.emplace_back(built ? built->GetComponent<DropPlate>() : nullptr);
        }
    }
    if (_shipPlateList.empty()) {
        for (const Ref<RectTransform>& node : _decks) {
            Object* built = node ? _expeditionDeckPlateTemplate.Instantiate(node->GetObject()) : nullptr;
            if (RectTransform* rect = built ? built->GetComponent<RectTransform>() : nullptr) {
                rect->SetAnchoredPosition({0, 0});
            }
            _shipPlateList.emplace_back(built ? built->GetComponent<ExpeditionShipPlateHandler>() : nullptr);
        }
    }
    // The flag keeps a repeated load from adding a second subscription, which would run ShowState
    // twice for each change.
    if (!subscribed) {
        subscribed = true;
        Ref<ExpeditionScreen> self(this);
        _state.AsObservable()
            .Subscribe([self](eExpeditionState state) {
                if (self) {
                    self->ShowState(state);
                }
            })
            .AddTo(Lifetime());
    }
    // The reset follows the subscription, so the listener is already there for it.
    _state.Set(eExpeditionState::Idle);
    // Coming back from the deck screen goes straight to the detail: the deck's override runs
    // before SetDetail builds the view, and harbor generation, the selection reset and the
    // tutorial are skipped.
    if (FromDeckScreen()) {
        if (const DeckTempData* deck = Deck()) {
            deck->OverrideExpeditionWorkData();
        }
        if (EarthHandler* earth = _earth.Get()) {
            earth->SetUnlockedHarbors();
        }
        SetDetail(true);
        return;
    }
    if (EarthHandler* earth = _earth.Get()) {
        earth->GenerateHarbors(eHarborType::Expedition, _harborsTemplate);
    }
    SwitchMode(false);
    if (CommonTempData* common = Common()) {
        common->harborIdSelected = 0;
    }
    PlayTutorial();
}

void ExpeditionScreen::PlayTutorial() {
    TutorialPlayer* first = tutorialPlayer.Get();
    TutorialPlayer* second = tutorialPlayer2.Get();
    TutorialPlayer* third = tutorialPlayer3.Get();
    TutorialPlayer* fourth = tutorialPlayer4.Get();
    // The steps are chained by their callbacks, so the tutorial runs with all four players or not
    // at all.
    if (!first || !second || !third || !fourth) {
        return;
    }
    Ref<ExpeditionScreen> self(this);
    Ref<TutorialPlayer> secondRef(second);
    Ref<TutorialPlayer> thirdRef(third);
    Ref<TutorialPlayer> fourthRef(fourth);
    first->onFinish = [self, secondRef] {
        ExpeditionListScrollRectItemsAdapter* list = self ? self->_scrollview.Get() : nullptr;
        ListHolder* holder = list ? list->HolderAt(0) : nullptr;
        Object* root = holder ? holder->root.Get() : nullptr;
        if (ExpeditionPlateHandler* plate = root ? root->GetComponent<ExpeditionPlateHandler>() : nullptr) {
            // The row is tapped through its own handler, so a locked harbor or a scene that is not
            // interactable still ignores it. The wait that follows runs in any case and keeps the
            // chain going.
            PointerEvent tap;
            plate->OnPointerClick(tap);
        }
        Tweens::Wait(0.6f).OnComplete([secondRef] {
            if (TutorialPlayer* next = secondRef.Get()) {
                next->PlayList();
            }
        });
    };
    // The second step ends by pressing the arrow one way and the third by pressing it the other,
    // each before the next step's player starts.
    second->onFinish = [self, thirdRef] {
        if (self) {
            self->OnClickArrowButton(true);
        }
        if (TutorialPlayer* next = thirdRef.Get()) {
            next->PlayList();
        }
    };
    third->onFinish = [self, fourthRef] {
        if (self) {
            self->OnClickArrowButton(false);
        }
        if (TutorialPlayer* next = fourthRef.Get()) {
            next->PlayList();
        }
    };
    fourth->onFinish = [self] {
        if (self) {
            self->OnClickDeckGroup();
        }
        if (TutorialPersistentData* tutorial = Tutorial()) {
            tutorial->expeditionTutorialPhase = 1;
        }
    };
    // Started last, when the four callbacks are in place.
    first->PlayList();
}

void ExpeditionScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    // The base class takes over onFinish, so it is not tied to the animations started below.
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
    if (forward) {
        if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
            canvas->SetEnabled(true);
        }
        if (FromDeckScreen()) {
            if (UITweenSequence* detail = _detailAnimation.Get()) {
                detail->Play();
            }
            if (UIAnimationProcessController* deck = _deckAnimation.Get()) {
                deck->PlayAnimation();
            }
            // This path bypasses ShowDetail, so the flags and the button are set here.
            _isDetail = true;
            _isShowDeck = true;
            if (Object* button = _showDeckButton.Get()) {
                button->SetActive(false);
            }
        } else {
            PlayListAnimation();
        }
        PlaySE(SoundDefine::eSE::UIOpen);
        return;
    }
    // Leaving plays out what is on the screen: the list, or the detail and, if open, its deck.
    if (!_isDetail) {
        PlayListReverseAnimation({});
        return;
    }
    if (_isShowDeck) {
        if (UIAnimationProcessController* deck = _deckAnimation.Get()) {
            deck->PlayReverseAnimation();
        }
    }
    if (UITweenSequence* detail = _detailAnimation.Get()) {
        detail->PlayReverse();
    }
}

void ExpeditionScreen::PlayListAnimation() {
    ExpeditionWorkData* expeditions = Expeditions();
    if (Label* count = _inprogressText.Get()) {
        // Tasks waiting for collection count here as well, so two running and one complete read
        // 3/4.
        const int32_t busy = expeditions ? ExpeditionRules::BusyCount(expeditions->expeditionList) : 0;
        count->SetText(Format("{0}/{1}", busy, ExpeditionRules::RunningLimit));
    }
    if (UITweenSequence* list = _listAnimation.Get()) {
        list->Play();
    }
    Ref<ExpeditionScreen> self(this);
    Tweens::Wait(0.1f).SetOwner(*this).OnComplete([self] {
        if (self) {
            self->InitList();
        }
    });
}

void ExpeditionScreen::InitList() {
    ExpeditionWorkData* expeditions = Expeditions();
    if (!expeditions) {
        return;
    }
    if (expeditions->expeditionList.empty()) {
        Log::Warning("[ExpeditionScreen] There are no expedition harbors to list");
    }
    auto ordered = ExpeditionRules::Ordered(expeditions->expeditionList);
    Ref<ExpeditionScreen> self(this);
    // The ordered entries are captured by value, so a change to expeditionList before the deferred
    // SetList runs does not alter which entries it shows.
    Tweens::Wait(0).SetOwner(*this).OnComplete([self, ordered] {
        if (ExpeditionListScrollRectItemsAdapter* list = self ? self->_scrollview.Get() : nullptr) {
            list->SetList(ordered);
        }
    });
}

void ExpeditionScreen::PlayListReverseAnimation(std::function<void()> onComplete) {
    if (ExpeditionListScrollRectItemsAdapter* list = _scrollview.Get()) {
        list->PlayReverseAnimation();
    }
    Ref<ExpeditionScreen> self(this);
    // Rows leave first and the panel follows 0.1 seconds later. onComplete passes to the panel's
    // sequence, or runs at once if there is none, so that callers such as OnClickHarborIcon still
    // go on.
    Tweens::Wait(0.1f).SetOwner(*this).OnComplete([self, onComplete] {
        UITweenSequence* list = self ? self->_listAnimation.Get() : nullptr;
        if (!list) {
            if (onComplete) {
                onComplete();
            }
            return;
        }
        list->PlayReverse(onComplete);
    });
}

void ExpeditionScreen::SwitchMode(bool isShowDetail) {
    // Flag and panels change together; the closing animations read the flag, so it must match the
    // active panel.
    _isDetail = isShowDetail;
    if (Object* detail = _detail.Get()) {
        detail->SetActive(isShowDetail);
    }
    if (Object* list = _list.Get()) {
        list->SetActive(!isShowDetail);
    }
}

// Tests whether a visible panel overlaps the plate, by comparing axis-aligned boxes in world
// coordinates and ignoring depth.
bool ExpeditionScreen::CoversPlate(const RectTransform& plate) const {
    auto bounds = [](const RectTransform& rect) {
        glm::vec3 corners[4];
        rect.WorldCorners(corners);
        glm::vec2 low(corners[0]);
        glm::vec2 high(corners[0]);
        // All four corners are compared, so a rotated or mirrored rect still gets a full box
        // around it.
        for (const glm::vec3& corner : corners) {
            low = glm::min(low, glm::vec2(corner));
            high = glm::max(high, glm::vec2(corner));
        }
        return std::pair{low, high};
    };
    const auto [plateLow, plateHigh] = bounds(plate);
    // The list, or the detail's card and fleet, whichever stands on the screen now.
    Object* detail = _detail.Get();
    const std::array<const Object*, 3> panels{_list.Get(), detail ? detail->Find("Card") : nullptr,
                                              detail ? detail->Find("Deck") : nullptr};
    for (const Object* panel : panels) {
        const auto* rect = panel ? panel->GetComponent<RectTransform>() : nullptr;
        // A panel may be active yet faded out; below 0.05 effective alpha it does not count as
        // covering.
        if (!rect || !panel->ActiveInHierarchy() || CanvasGroup::EffectiveAlpha(*panel) < 0.05f) {
            continue;
        }
        const auto [low, high] = bounds(*rect);
        // Boxes overlap only if they do so on both axes. The comparisons are strict: a plate from
        // x 0 to 100 and a panel starting at 100 merely touch and do not count.
        if (plateLow.x < high.x && low.x < plateHigh.x && plateLow.y < high.y && low.y < plateHigh.y) {
            return true;
        }
    }
    return false;
}

void ExpeditionScreen::OnClickPlate(const std::shared_ptr<ExpeditionWorkData::ExpeditionData>& data) {
    EarthHandler* earth = _earth.Get();
    if (!earth || !data) {
        return;
    }
    for (const Ref<HarborHandler>& entry : earth->harborList) {
        if (HarborHandler* harbor = entry.Get(); harbor && harbor->harborId == data->harborId) {
            // A tap on a row only focuses the harbor's marker on the globe; currentData and the
            // view are not changed in this method.
            harbor->FocusToHarbor();
            return;
        }
    }
    Log::Warning("[ExpeditionScreen] No marker for harbor {}", data->harborId);
}

void ExpeditionScreen::OnClickHarborIcon(int32_t harborId) {
    ExpeditionWorkData* expeditions = Expeditions();
    if (!expeditions) {
        return;
    }
    // A harbor without an entry leaves none picked, so that its detail does not show the harbor before it.
    _pickedHarborId = harborId;
    expeditions->currentData = nullptr;
    for (const auto& entry : expeditions->expeditionList) {
        // Entries are matched by deck id, which is compared with the harbor id plus 100: harbor 7
        // picks the entry with deck 107. The loop has no break, so the last match would win.
        if (entry && entry->deckId == harborId + 100) {
            expeditions->currentData = entry;
        }
    }
    Ref<ExpeditionScreen> self(this);
    // Handed to the closing animation as its end callback, so the detail is rebuilt only after the
    // present view has played out.
    auto show = [self] {
        if (self) {
            self->ShowDetail();
        }
    };
    if (!_isDetail) {
        PlayListReverseAnimation(show);
        return;
    }
    // _isShowDeck stays set here, since ShowDetail sets it again at the end.
    if (_isShowDeck) {
        if (UIAnimationProcessController* deck = _deckAnimation.Get()) {
            deck->PlayReverseAnimation();
        }
    }
    if (UITweenSequence* detail = _detailAnimation.Get()) {
        detail->PlayReverse(show);
    } else {
        show();
    }
}

void ExpeditionScreen::ShowDetail() {
    // The detail is filled before its animations start. The argument is false here and true on the
    // way back from the deck screen.
    SetDetail(false);
    if (UITweenSequence* detail = _detailAnimation.Get()) {
        detail->Play();
    }
    if (UIAnimationProcessController* deck = _deckAnimation.Get()) {
        deck->PlayAnimation();
    }
    PlaySE(SoundDefine::eSE::UIOpen);
    _isShowDeck = true;
    if (Object* button = _showDeckButton.Get()) {
        button->SetActive(false);
    }
}

void ExpeditionScreen::OnPressBackKey() {
    if (!_isDetail) {
        BackTo(eScreenId::OperationMenu, true);
        return;
    }
    if (_isShowDeck) {
        if (UIAnimationProcessController* deck = _deckAnimation.Get()) {
            deck->PlayReverseAnimation();
        }
        // Cleared at once, so that leaving the screen from here on does not play the deck out a
        // second time.
        _isShowDeck = false;
    }
    Ref<ExpeditionScreen> self(this);
    // The panels are switched only when the detail has played out; doing it earlier would hide the
    // detail in mid-animation.
    auto toList = [self] {
        if (!self) {
            return;
        }
        self->SwitchMode(false);
        self->PlayListAnimation();
        PlaySE(SoundDefine::eSE::UIOpen);
    };
    if (UITweenSequence* detail = _detailAnimation.Get()) {
        detail->PlayReverse(toList);
    } else {
        toList();
    }
}

void ExpeditionScreen::OnApplicationFocus(bool focused) {
    // In list mode the plates refresh their own time on focus, so only the detail needs work here.
    if (!focused || !_isDetail) {
        return;
    }
    Ref<ExpeditionScreen> self(this);
    Tweens::Wait(0).SetOwner(*this).OnComplete([self] {
        // currentData is read when the delayed step runs, since it may have been changed or
        // cleared after the focus event.
        ExpeditionWorkData* expeditions = Expeditions();
        if (self && expeditions && expeditions->currentData) {
            self->SetTime(expeditions->currentData->completeTime);
        }
    });
}

} // namespace zorvan
