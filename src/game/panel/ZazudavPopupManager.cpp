/*
 * Opens and closes the popups of the panel and keeps at most one of them in progress. An Open
 * method gets its content ready, sets `opening`, hands the popup a finish callback and starts the
 * growth; that callback calls Opened(), which moves the state from `opening` to `currentPopup`.
 * OnClickCancel() picks the way back by `currentPopup`, and Closed() resets it once the shrink has
 * ended. Contents in the shared frame are told apart by their key, while the message box runs
 * through the same states without the frame. Callbacks may run late, so they hold a Ref to the
 * manager and test it first.
 */
#include "game/panel/ZazudavPopupManager.h"

#include "core/Log.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "game/panel/MissionPanel.h"
#include "game/panel/PresentBox.h"
#include "game/panel/ZazudavCanvas.h"
#include "game/panel/ZazudavMessageBoxPopup.h"
#include "game/port/ZazudavController.h"
#include "game/settings/PlayerSettingPopup.h"
#include "ui/HorizontalStretchPopup.h"
#include "ui/UIPopup.h"
#include "ui/WebViewController.h"

namespace zorvan {

namespace {

// Keys of the contents inside the shared frame, used to add, show and hide them. They have the
// same numbers as ePopupType; 4 is left out because MessageBox, which has that number there, is no
// child of the frame.
constexpr int InfoKey = 1;
constexpr int PresentKey = 2;
constexpr int MissionKey = 3;
constexpr int SettingKey = 5;
// Where each popup of the frame ends, from the panel's middle; the missions stand a little to the left, their
// content as far again inside the frame.
constexpr glm::vec2 InfoPosition{0, -50};
constexpr glm::vec2 PresentPosition{0, -50};
constexpr glm::vec2 MissionPosition{-100, -50};
constexpr glm::vec2 SettingPosition{0, 0};
constexpr glm::vec2 MissionContentPosition{-100, 0};
constexpr glm::vec2 SettingContentPosition{0, 0};
constexpr int NewsSortingOrder = 1050;
constexpr int ContentSortingOrder = 1010;

// Has the secretary speak a special line; without a controller instance the popup goes on
// silently.
void SayLine(ZazudavSerif::eSpecialType type) {
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->DoTalkSpecial(type);
    }
}

} // namespace

void ZazudavPopupManager::Reflect(TypeBuilder<ZazudavPopupManager>& type) {
    type.Base<PopupManager>()
        .Field("presentBoxTemplate", &ZazudavPopupManager::presentBoxTemplate)
        .Field("missionPanelTemplate", &ZazudavPopupManager::missionPanelTemplate)
        .Field("webViewTemplate", &ZazudavPopupManager::webViewTemplate)
        .Field("messageBoxTemplate", &ZazudavPopupManager::messageBoxTemplate)
        .Field("playerSettingTemplate", &ZazudavPopupManager::playerSettingTemplate)
        .Field("owner", &ZazudavPopupManager::owner);
}

// Leaves a popup without a first button as it is. The button's earlier listeners are removed
// before the new one is added, so a click runs OnClickCancel() once and nothing else, however
// often a popup passes through here.
void ZazudavPopupManager::CloseWithCancel(UIPopup& popup) {
    if (popup.buttons.empty() || !popup.buttons[0]) {
        return;
    }
    Ref<ZazudavPopupManager> self(this);
    popup.buttons[0]->onClick.RemoveAllListeners();
    popup.buttons[0]->onClick.AddListener([self] {
        if (self) {
            self->OnClickCancel();
        }
    });
}

// Returns the cached frame, or finds it through the base's `_popup`, which CreatePopupFrame()
// fills when it is still empty. The cast result is cached only on success, so after a failure the
// next call tries again. The cancel button is wired on that same first pass.
HorizontalStretchPopup* ZazudavPopupManager::Frame() {
    if (HorizontalStretchPopup* made = frame.Get()) {
        return made;
    }
    if (!_popup) {
        CreatePopupFrame();
    }
    auto* popup = dynamic_cast<HorizontalStretchPopup*>(_popup.Get());
    if (!popup) {
        Log::Error("[ZazudavPopupManager] the frame '{}' holds no stretching popup frame", _popupTemplate.name);
        return nullptr;
    }
    frame = Ref<HorizontalStretchPopup>(popup);
    CloseWithCancel(*popup);
    return popup;
}

// Builds the content once and afterwards returns the one kept in `made`. C is deduced from `made`
// alone: std::type_identity_t keeps `onMade` out of deduction, which is what lets callers pass a
// plain lambda there. A null result means that the frame or the content could not be had, and
// callers must then give up before they touch `opening`.
template <typename C>
C* ZazudavPopupManager::Content(ItemTemplate& source, Ref<C>& made, int key, glm::vec2 position, int sortingOrder,
                                const std::type_identity_t<std::function<void(C&)>>& onMade) {
    HorizontalStretchPopup* popup = Frame();
    if (!popup) {
        return nullptr;
    }
    if (!made) {
        Object* built = source.Instantiate(GetObject());
        C* content = built ? built->GetComponentInChildren<C>(true) : nullptr;
        if (!content) {
            Log::Error("[ZazudavPopupManager] the popup '{}' cannot be made", source.name);
            return nullptr;
        }
        popup->AddChild(key, *built);
        // A content with a RectTransform is placed by its anchored position; one without gets the
        // same x and y as a local position with z at 0.
        if (RectTransform* rect = built->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition(position);
        } else {
            built->transform.SetLocalPosition(glm::vec3(position, 0));
        }
        // The frame's own canvas takes the order; it draws by it only where the template lets it override the
        // layer's, so the layer's popups (a reward's list, an error) still come over it.
        popup->SortingOrder(sortingOrder);
        // Stored before `onMade` runs, so the one-time setup already finds the content registered
        // in its member. Later calls skip this whole block and do not set the content up again.
        made = Ref<C>(content);
        if (onMade) {
            onMade(*content);
        }
    }
    // Handed back hidden, even when it was made earlier. The opener decides when it appears: the
    // news and settings show it before the frame grows, the presents and missions in the finish
    // callback.
    popup->SetActiveChild(key, false);
    return made.Get();
}

// Takes over from `opening`. isPopupOpen() is true while either value is set, so a popup counts as
// open from the moment its growth is asked for, and no second one can slip in between.
void ZazudavPopupManager::Opened(ePopupType type) {
    opening = false;
    currentPopup = type;
}

// Ends a popup's life: from here isPopupOpen() is false, another popup may open, and the panel
// gets its own close button back.
void ZazudavPopupManager::Closed() {
    currentPopup = ePopupType::None;
    if (ZazudavCanvas* panel = owner.Get()) {
        panel->ShowClose(true);
    }
}

void ZazudavPopupManager::OpenInfoPopup(RectTransform& origin) {
    WebViewController* page = Content(webViewTemplate, webView, InfoKey, {0, 0}, NewsSortingOrder);
    HorizontalStretchPopup* popup = frame.Get();
    if (!page || !popup || isPopupOpen()) {
        return;
    }
    // Set before the growth starts, as `currentPopup` stays None until the finish callback.
    // Without it a tap on another button during the growth would pass the isPopupOpen() test.
    opening = true;
    popup->SetTitleText("お知らせ");
    // The page's frame stands in the popup as it grows; the page itself loads once it has opened.
    popup->SetActiveChild(InfoKey, true);
    Ref<ZazudavPopupManager> self(this);
    popup->SetOnFinishOpen([self] {
        if (!self) {
            return;
        }
        SayLine(ZazudavSerif::eSpecialType::Info);
        self->Opened(ePopupType::Info);
        if (WebViewController* view = self->webView.Get()) {
            // The page takes its offset from InfoPosition, the spot where the frame has come to
            // rest, so the two constants of place must stay one.
            view->SetFrameSize(1500, 600, InfoPosition.x, InfoPosition.y);
            view->LoadURL(GameDefine::WebHost() + "/news_forgame.html");
        }
    });
    popup->SetPopupParams(origin, popup->defultSize, InfoPosition);
    if (ZazudavCanvas* panel = owner.Get()) {
        panel->ShowClose(false);
    }
    popup->Open();
}

// Opens the present box in the shared frame. The box prepares itself in PreOpenPopup() before the
// growth, and is shown and told OnOpen() after it. The frame grows to the box's own `popUpSize`
// here, where the other contents use the frame's `defultSize`.
void ZazudavPopupManager::OpenPresentBox(RectTransform& origin, std::function<void()> onOpened) {
    PresentBox* box = Content(presentBoxTemplate, presentBox, PresentKey, {0, 0}, ContentSortingOrder,
                              [](PresentBox& made) { made.InitPresentBox(); });
    HorizontalStretchPopup* popup = frame.Get();
    if (!box || !popup || isPopupOpen()) {
        return;
    }
    opening = true;
    box->PreOpenPopup();
    popup->SetTitleText("プレゼント");
    Ref<ZazudavPopupManager> self(this);
    popup->SetOnFinishOpen([self, onOpened = std::move(onOpened)] {
        if (!self) {
            return;
        }
        self->Opened(ePopupType::PresentBox);
        if (HorizontalStretchPopup* shown = self->frame.Get()) {
            shown->SetActiveChild(PresentKey, true);
        }
        if (PresentBox* content = self->presentBox.Get()) {
            content->OnOpen();
        }
        // Runs last, so the caller's step finds the state at PresentBox and the content already
        // shown and opened.
        if (onOpened) {
            onOpened();
        }
    });
    popup->SetPopupParams(origin, box->popUpSize, PresentPosition);
    if (ZazudavCanvas* panel = owner.Get()) {
        panel->ShowClose(false);
    }
    popup->Open();
}

// Opens the missions in two waits: first for OnUpdateData() to call back, then for the frame to
// finish growing. The frame does not start to grow before the update has called back.
void ZazudavPopupManager::OpenMissionPanel(RectTransform& origin, std::function<void()> onOpened) {
    MissionPanel* missions = Content(missionPanelTemplate, missionPanel, MissionKey, MissionContentPosition,
                                     ContentSortingOrder, [](MissionPanel& made) { made.InitPanel(); });
    HorizontalStretchPopup* popup = frame.Get();
    if (!missions || !popup || isPopupOpen()) {
        return;
    }
    // Set ahead of the update, so that further taps are turned away while the data is still
    // awaited.
    opening = true;
    popup->SetTitleText("任務");
    Ref<ZazudavPopupManager> self(this);
    // The button is held by Ref because it is needed again in the update's callback, by which time
    // it may be gone.
    Ref<RectTransform> from(&origin);
    // The lambda is mutable because it moves `onOpened` on into the finish callback; a const
    // capture could only be copied.
    missions->OnUpdateData([self, from, onOpened = std::move(onOpened)]() mutable {
        HorizontalStretchPopup* shownFrame = self ? self->frame.Get() : nullptr;
        RectTransform* source = from.Get();
        if (!shownFrame || !source) {
            // Nothing to grow or nowhere to grow from: clearing `opening` lets the panel open
            // popups again. The panel's close button needs no restoring, since it is hidden
            // further down, just before the growth.
            if (self) {
                self->opening = false;
            }
            return;
        }
        shownFrame->SetOnFinishOpen([self, onOpened = std::move(onOpened)] {
            if (!self) {
                return;
            }
            self->Opened(ePopupType::MissionPanel);
            if (HorizontalStretchPopup* shown = self->frame.Get()) {
                shown->SetActiveChild(MissionKey, true);
            }
            if (MissionPanel* content = self->missionPanel.Get()) {
                content->RunOpenAnimation();
            }
            if (onOpened) {
                onOpened();
            }
        });
        shownFrame->SetPopupParams(*source, shownFrame->defultSize, MissionPosition);
        if (ZazudavCanvas* panel = self->owner.Get()) {
            panel->ShowClose(false);
        }
        shownFrame->Open();
    });
}

// Makes the message box on first use and keeps it. Init() runs once, before the box is stored and
// its button is wired to the cancel.
ZazudavMessageBoxPopup* ZazudavPopupManager::MessageBox() {
    if (ZazudavMessageBoxPopup* made = messageBoxPopup.Get()) {
        return made;
    }
    Object* built = messageBoxTemplate.Instantiate(GetObject());
    ZazudavMessageBoxPopup* popup = built ? built->GetComponent<ZazudavMessageBoxPopup>() : nullptr;
    if (!popup) {
        Log::Error("[ZazudavPopupManager] the inbox '{}' cannot be made", messageBoxTemplate.name);
        // An instance without the expected component is destroyed, so repeated tries do not pile
        // up useless objects under the manager.
        if (built) {
            built->GetWorld().Destroy(*built);
        }
        return nullptr;
    }
    popup->Init();
    messageBoxPopup = Ref<ZazudavMessageBoxPopup>(popup);
    CloseWithCancel(*popup);
    return popup;
}

// Refuses before it makes or touches anything, then follows the same steps as the frame's popups,
// but on a popup of its own: the start size and place are written to the box directly instead of
// through SetPopupParams().
void ZazudavPopupManager::OpenMessageBox(RectTransform& origin) {
    if (isPopupOpen()) {
        return;
    }
    ZazudavMessageBoxPopup* box = MessageBox();
    if (!box) {
        return;
    }
    opening = true;
    Ref<ZazudavPopupManager> self(this);
    box->SetOnFinishOpen([self] {
        if (!self) {
            return;
        }
        self->Opened(ePopupType::MessageBox);
        if (ZazudavMessageBoxPopup* shown = self->messageBoxPopup.Get()) {
            // The list is filled after the growth has ended, and afresh at each opening, since the
            // box itself is kept between openings.
            shown->SetContent();
        }
    });
    box->originSize = origin.GetRect().size;
    // The button sits in the panel's board, the box under this manager: start from the button's place as the box
    // sees it.
    box->from = box->GetObject().transform.InverseTransformPoint(origin.GetObject().transform.Position());
    if (ZazudavCanvas* panel = owner.Get()) {
        panel->ShowClose(false);
    }
    box->Open();
}

// Opens the settings in the shared frame. No `onMade` is passed, so the content gets no extra
// setup when it is made.
void ZazudavPopupManager::OpenPlayerSettingPopup(RectTransform& origin) {
    PlayerSettingPopup* settings =
        Content(playerSettingTemplate, playerSettingPopup, SettingKey, SettingContentPosition, ContentSortingOrder);
    HorizontalStretchPopup* popup = frame.Get();
    if (!settings || !popup || isPopupOpen()) {
        return;
    }
    opening = true;
    popup->SetTitleText("設定");
    // The content stands in the frame from the start; its tabs and page come in once the frame is open.
    popup->SetActiveChild(SettingKey, true);
    Ref<ZazudavPopupManager> self(this);
    popup->SetOnFinishOpen([self] {
        if (!self) {
            return;
        }
        SayLine(ZazudavSerif::eSpecialType::Setting);
        self->Opened(ePopupType::PlayerSetting);
        if (PlayerSettingPopup* content = self->playerSettingPopup.Get()) {
            content->PlayAnimation();
        }
    });
    popup->SetPopupParams(origin, popup->defultSize, SettingPosition);
    if (ZazudavCanvas* panel = owner.Get()) {
        panel->ShowClose(false);
    }
    popup->Open();
}

// Hides the content first, so the frame shrinks without it, and finishes in the callback. With no
// frame there is no shrink to wait for: the state is reset at once and `afterClose` is not run.
void ZazudavPopupManager::CloseFrame(int key, std::function<void()> afterClose) {
    HorizontalStretchPopup* popup = frame.Get();
    if (!popup) {
        Closed();
        return;
    }
    popup->SetActiveChild(key, false);
    Ref<ZazudavPopupManager> self(this);
    popup->SetOnFinishClose([self, afterClose = std::move(afterClose)] {
        // Runs before Closed(), so during `afterClose` the state still names the popup and
        // isPopupOpen() is still true. Anything that needs the panel free has to wait until
        // Closed() has run.
        if (afterClose) {
            afterClose();
        }
        if (self) {
            self->Closed();
        }
    });
    popup->Close();
}

// Chooses the closing steps by `currentPopup`. The state is not reset here but in Closed(), after
// the popup has shrunk, so nothing else can open during the closing.
void ZazudavPopupManager::OnClickCancel() {
    Ref<ZazudavPopupManager> self(this);
    switch (currentPopup) {
    case ePopupType::None:
        // During a growth `currentPopup` is still None and `opening` is true, so a cancel is
        // ignored until the finish callback has run.
        if (HorizontalStretchPopup* popup = frame.Get(); popup && popup->isOpen && !opening) {
            popup->SetActiveChild(0, false);
            popup->Close();
        }
        break;
    case ePopupType::Info:
        // The page is hidden before the frame begins to shrink around it.
        if (WebViewController* view = webView.Get()) {
            view->Hide();
        }
        CloseFrame(InfoKey, {});
        break;
    case ePopupType::PresentBox:
        if (PresentBox* box = presentBox.Get()) {
            // Three steps in a chain: the box's own closing, then the shrink of the frame, then
            // the tutorial step. Each starts from the callback of the one before, and each tests
            // the manager again.
            box->OnClose([self] {
                if (self) {
                    self->CloseFrame(PresentKey, [self] {
                        if (self) {
                            self->ContinueTutorialAfterPresents();
                        }
                    });
                }
            });
        }
        if (ZazudavCanvas* panel = owner.Get()) {
            // Called right after the closing has been started, without waiting for its callbacks.
            panel->RefreshPresentBadge();
        }
        break;
    case ePopupType::MissionPanel:
        if (MissionPanel* missions = missionPanel.Get()) {
            missions->OnClose([self] {
                if (!self) {
                    return;
                }
                self->CloseFrame(MissionKey, [self] {
                    if (self) {
                        self->ContinueTutorialAfterMissions();
                    }
                });
                ZazudavCanvas* panel = self->owner.Get();
                // The count is refreshed whenever the panel is there. At 0 the secretary's
                // `missionMark` is switched off and `upTri` on; at 1 or more both stay as they
                // are.
                if (panel && panel->RefreshMissionCount() == 0) {
                    if (ZazudavController* secretary = ZazudavController::instance()) {
                        if (Object* mark = secretary->missionMark.Get()) {
                            mark->SetActive(false);
                        }
                        if (Object* arrow = secretary->upTri.Get()) {
                            arrow->SetActive(true);
                        }
                    }
                }
            });
        }
        break;
    case ePopupType::MessageBox:
        if (ZazudavMessageBoxPopup* box = messageBoxPopup.Get()) {
            // The message box shrinks by itself and does not pass through CloseFrame(), so it
            // needs its own callback to reach Closed(). It is set before Close() so that it is in
            // place when the shrink ends.
            box->SetOnFinishClose([self] {
                if (self) {
                    self->Closed();
                }
            });
            if (ZazudavCanvas* panel = owner.Get()) {
                panel->RefreshMessageBadge();
            }
            box->Close();
        } else {
            // The box no longer exists, so no callback would come; the state is reset directly, or
            // the manager would count as open for good.
            Closed();
        }
        break;
    case ePopupType::PlayerSetting:
        if (PlayerSettingPopup* settings = playerSettingPopup.Get()) {
            // Hiding the content lets its shown page store what the player chose.
            settings->PlayReverseAnimation([self] {
                if (self) {
                    self->CloseFrame(SettingKey, {});
                }
            });
        } else {
            // Without the content there is no reverse animation to wait for, and the frame is
            // closed straight away.
            CloseFrame(SettingKey, {});
        }
        break;
    }
}

} // namespace zorvan
