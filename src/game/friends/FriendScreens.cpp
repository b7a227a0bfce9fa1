/*
 * Runs the friend, request and search screens and the popup that searches by player id. Each
 * screen queues its list request while loading, sets its mode before calling the base's
 * OnFinishLoadProcess(), and shows what the shared friend data holds. Server replies change that
 * data first, and the screen then draws its list and count from it. The search screen also has a
 * refresh button with a waiting time and, during one tutorial phase, a chain of three guidance
 * players that open and close the id popup between them.
 */
#include "game/friends/FriendScreens.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/AccountPersistentData.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputField.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "framework/rpc/Error.h"
#include "framework/rpc/RpcManager.h"
#include "game/friends/FriendPlateHandler.h"
#include "game/friends/FriendPopupManager.h"
#include "game/friends/FriendScrollRectItemsAdapter.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/friends.grpc.pb.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

namespace {

// Null while there is no work data manager, so callers test it before use.
FriendWorkData* Friends() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->friendWorkData.get() : nullptr;
}

void ShowMessage(const std::string& text) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(text);
    }
}

std::string OwnId() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent && persistent->accountPersistentData ? persistent->accountPersistentData->id : std::string();
}

/// Turns a list reply into a load step of the screen.
template <typename Source>
Observable<Signal> AsLoadStep(Source source) {
    // The reply's contents are dropped, because the screens read their lists from the friend data
    // and loading only needs to know that the step is done.
    return source.Select([](const proto::FriendsListResp&) { return Signal{}; });
}

// The limit is plain text put after the number: a count of 12 with "/60" shows 12/60. Nothing is
// capped here.
void SetCountLabel(Ref<Label>& label, size_t count, const char* limit) {
    if (Label* shown = label.Get()) {
        shown->text = std::to_string(count) + limit;
    }
}

using StateAccess::Tutorial;

// Name i is loaded into `tutorialTemplates[i]` and becomes player i of PlayTutorial(), so this is
// the order of play. The array of templates must not be longer than this one.
constexpr const char* SearchTutorialNames[] = {"CommunicationRoomTutorialPhase2_1", "CommunicationRoomTutorialPhase2_2",
                                               "CommunicationRoomTutorialPhase2_3"};

} // namespace

void FriendListScreen::Reflect(TypeBuilder<FriendListScreen>& type) {
    type.Base<FriendScreenBase>().Field("_listCount", &FriendListScreen::_listCount);
}

void FriendListScreen::AddLoadTask() {
    FriendScreenBase::AddLoadTask();
    if (FriendWorkData* friends = Friends()) {
        loadList.AddObservable(AsLoadStep(friends->GetFriendList()));
    }
}

void FriendListScreen::OnFinishLoadProcess() {
    mode = eMode::FriendList;
    FriendScreenBase::OnFinishLoadProcess();
    SetCount();
}

void FriendListScreen::SetCount() {
    FriendWorkData* friends = Friends();
    // Counts the friend data and not the plates shown, so a filter that hides players doesn't
    // lower the number.
    SetCountLabel(_listCount, friends ? friends->friendIdList.size() : 0, "/60");
}

void ConfirmationListScreen::Reflect(TypeBuilder<ConfirmationListScreen>& type) {
    type.Base<FriendScreenBase>()
        .Field("_listCount", &ConfirmationListScreen::_listCount)
        .Method("AcceptAll", &ConfirmationListScreen::AcceptAll)
        .Method("RefuseAll", &ConfirmationListScreen::RefuseAll);
}

void ConfirmationListScreen::AddLoadTask() {
    FriendScreenBase::AddLoadTask();
    if (FriendWorkData* friends = Friends()) {
        loadList.AddObservable(AsLoadStep(friends->GetConfirmList()));
    }
}

void ConfirmationListScreen::OnFinishLoadProcess() {
    mode = eMode::ConfirmationList;
    FriendScreenBase::OnFinishLoadProcess();
    SetCount();
}

void ConfirmationListScreen::SetCount() {
    FriendWorkData* friends = Friends();
    SetCountLabel(_listCount, friends ? friends->confirmationList.size() : 0, "/30");
}

void ConfirmationListScreen::AcceptAll() {
    FriendWorkData* friends = Friends();
    if (!friends) {
        return;
    }
    Ref<ConfirmationListScreen> self(this);
    // The handler edits no list itself. It counts on the friend data being up to date when the
    // reply arrives, and draws the list and the count from it.
    friends->AcceptAll()
        .Subscribe(
            [self](const proto::AcceptAllResp& reply) {
                if (ConfirmationListScreen* screen = self.Get()) {
                    screen->UpdateList();
                    screen->SetCount();
                }
                // A successful reply can still say that some requests were left over, so the
                // warning comes after the screen has been renewed.
                std::optional<std::string> warning = AcceptAllWarning(reply.errortype());
                if (BaseUI* layer = BaseUI::instance(); layer && warning) {
                    layer->ShowErrorPopup("Warning", *warning);
                }
            },
            [](std::exception_ptr failure) {
                Log::Warning("[ConfirmationList] accepting every request failed: {}", ExceptionMessage(failure));
            })
        .AddTo(Lifetime());
}

// Type 1 says that the friend slots are full, type 2 that another player's are, so some requests
// could not be accepted. Other values give no text and so no popup.
std::optional<std::string> ConfirmationListScreen::AcceptAllWarning(int32_t errorType) {
    switch (errorType) {
    case 1:
        return "戦友枠が上限に達したのため、許可できない申請があります。";
    case 2:
        return "戦友枠の上限に達したユーザーがいるのため、許可できない申請があります。";
    default:
        return std::nullopt;
    }
}

void ConfirmationListScreen::RefuseAll() {
    FriendWorkData* friends = Friends();
    if (!friends) {
        return;
    }
    Ref<ConfirmationListScreen> self(this);
    // The screen changes only on a reply; a failure is logged and leaves the requests on show.
    friends->RefuseAll()
        .Subscribe(
            [self](const proto::EmptyMessage&) {
                if (ConfirmationListScreen* screen = self.Get()) {
                    screen->UpdateList();
                    screen->SetCount();
                }
            },
            [](std::exception_ptr failure) {
                Log::Warning("[ConfirmationList] refusing every request failed: {}", ExceptionMessage(failure));
            })
        .AddTo(Lifetime());
}

void SearchListScreen::Reflect(TypeBuilder<SearchListScreen>& type) {
    type.Base<FriendScreenBase>()
        .Field("_searchIdButtonTr", &SearchListScreen::_searchIdButtonTr)
        .Method("OpenSearchIdPopup", &SearchListScreen::OpenSearchIdPopup)
        .Method("OnClickRefresh", &SearchListScreen::OnClickRefresh);
}

void SearchListScreen::AddLoadTask() {
    FriendScreenBase::AddLoadTask();
    FriendWorkData* friends = Friends();
    // Players found earlier are kept, so coming back to the screen shows them again without a new
    // request.
    if (friends && friends->searchList.empty()) {
        loadList.AddObservable(AsLoadStep(friends->GetSearchList()));
    }
    TutorialPersistentData* tutorial = Tutorial();
    if (!tutorial || tutorial->idSearchTutorialPhase != 1) {
        return;
    }
    Ref<SearchListScreen> self(this);
    // The loads end after this loop, so each handler captures its own `i` to find its slot. A slot
    // that stays empty makes PlayTutorial() give up the guidance.
    for (size_t i = 0; i < tutorialTemplates.size(); ++i) {
        loadList.AddObservable(ScreenAssets::LoadGuidance(SearchTutorialNames[i])
                                   .Select([self, i](const std::shared_ptr<TemplateAsset>& asset) {
                                       if (SearchListScreen* screen = self.Get()) {
                                           screen->tutorialTemplates[i] = asset;
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone());
    }
}

void SearchListScreen::OnFinishLoadProcess() {
    mode = eMode::SearchList;
    FriendScreenBase::OnFinishLoadProcess();
    TutorialPersistentData* tutorial = Tutorial();
    // Comes after the base has built the list, which the last part of the guidance needs for its
    // plate.
    if (tutorial && tutorial->idSearchTutorialPhase == 1) {
        PlayTutorial();
    }
}

// Builds the guidance players, links them through their `onFinish` handlers and starts the first.
// The order is: first part, id popup opens, second part, popup closes, third part, detail of the
// first plate.
void SearchListScreen::PlayTutorial() {
    Ref<TutorialPlayer>* players[] = {&tutorialPlayer2, &tutorialPlayer3, &tutorialPlayer4};
    for (size_t i = 0; i < tutorialTemplates.size(); ++i) {
        // Skips a missing template and a player that is already there, so a repeated call doesn't
        // build a second copy.
        if (!tutorialTemplates[i] || *players[i]) {
            continue;
        }
        Object* built = tutorialTemplates[i]->Instantiate(GetWorld(), &GetObject());
        *players[i] = built ? built->GetComponent<TutorialPlayer>() : nullptr;
        if (TutorialPlayer* player = players[i]->Get()) {
            player->Init();
        }
    }
    TutorialPlayer* first = tutorialPlayer2.Get();
    TutorialPlayer* second = tutorialPlayer3.Get();
    TutorialPlayer* third = tutorialPlayer4.Get();
    // One missing player would break the chain midway. Without the second, for example, the first
    // would open the id popup and the guidance would never close it.
    if (!first || !second || !third) {
        Log::Warning("[SearchList] the search guidance is missing; the screen is left to the player");
        return;
    }
    Ref<SearchListScreen> self(this);
    // Runs `step` on the screen after a delay. The timer ends with the screen's lifetime and the
    // Ref is tested when it fires, so a screen closed within the 200 ms gets no further step.
    auto after = [self](int milliseconds, std::function<void(SearchListScreen&)> step) {
        if (SearchListScreen* screen = self.Get()) {
            Rx::Timer(std::chrono::milliseconds(milliseconds))
                .Subscribe([self, step](int64_t) {
                    if (SearchListScreen* shown = self.Get()) {
                        step(*shown);
                    }
                })
                .AddTo(screen->Lifetime());
        }
    };
    first->onFinish = [self, after] {
        if (SearchListScreen* screen = self.Get()) {
            screen->OpenSearchIdPopup();
            // The second part starts 200 ms after the popup was told to open, not in the same
            // moment.
            after(200, [](SearchListScreen& shown) {
                if (TutorialPlayer* player = shown.tutorialPlayer3.Get()) {
                    player->PlayList();
                }
            });
        }
    };
    second->onFinish = [self, after] {
        if (SearchListScreen* screen = self.Get()) {
            if (FriendPopupManager* popups = screen->_popupManager.Get()) {
                popups->CloseSearchIdPopup();
            }
            after(200, [](SearchListScreen& shown) {
                if (TutorialPlayer* player = shown.tutorialPlayer4.Get()) {
                    player->PlayList();
                }
            });
        }
    };
    third->onFinish = [self] {
        if (TutorialPersistentData* tutorial = Tutorial()) {
            // This screen moves the phase on only here. Leaving before the third part ends keeps
            // it at 1, and the next visit starts the guidance from the beginning.
            tutorial->idSearchTutorialPhase = 2;
        }
        SearchListScreen* screen = self.Get();
        FriendScrollRectItemsAdapter* list = screen ? screen->_listAdapter.Get() : nullptr;
        FriendPlateHandler* plate = list ? list->FirstPlate() : nullptr;
        // An empty list has no first plate, and the guidance then ends without showing a detail.
        if (plate) {
            plate->OnLongClick();
        }
    };
    // Started last, once all three handlers are set; a part that ended without its handler would
    // stop the chain.
    first->PlayList();
}

void SearchListScreen::OpenSearchIdPopup() {
    FriendPopupManager* popups = _popupManager.Get();
    RectTransform* origin = _searchIdButtonTr.Get();
    if (popups && origin) {
        popups->OpenSearchIdPopup(*this, *origin);
    }
}

void SearchListScreen::SearchId(const std::string& id) {
    // The player's own id is answered here with a message and isn't sent to the server.
    if (id == OwnId()) {
        ShowMessage(TextLookup::Get("friend0014"));
        return;
    }
    proto::FriendReq request;
    request.set_friendid(id);
    Ref<SearchListScreen> self(this);
    // Catch shows a failed search in a message box, so the error handler at the end is empty. The
    // id popup stays open then, and the player can correct the id.
    RpcManager::Send(RpcManager::Factory(&proto::Friends::Stub::PrepareAsyncSearchFriend, request), true)
        .Catch(
            [](std::exception_ptr failure) { return Error::ShowCustomErrorByMessageBox<proto::FriendShip>(failure); })
        .Subscribe(
            [self](const proto::FriendShip& found) {
                SearchListScreen* screen = self.Get();
                FriendWorkData* friends = Friends();
                if (!screen || !friends) {
                    return;
                }
                if (FriendPopupManager* popups = screen->_popupManager.Get()) {
                    popups->CloseSearchIdPopup();
                }
                // The player found is wrapped in a list reply of one entry so that AddList() can
                // turn it into a friend list. That list replaces the earlier recommendations. A
                // later UpdateList() without an argument, as after a change of order, applies the
                // filter to it again.
                proto::FriendsListResp one;
                *one.add_ships() = found;
                friends->searchList = friends->AddList(one);
                // The one player found is shown as the server gave it, whatever the list's filter says.
                screen->UpdateList(friends->searchList);
            },
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void SearchListScreen::OnClickRefresh() {
    TempDataManager* temp = TempDataManager::instance();
    CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
    FriendWorkData* friends = Friends();
    if (!common || !friends) {
        return;
    }
    // While the gate is shut a press only shows a message, and no request goes out.
    if (!common->canRefresh) {
        ShowMessage(TextLookup::Get("friend0013"));
        return;
    }
    Ref<SearchListScreen> self(this);
    friends->GetSearchList()
        .Subscribe(
            [self](const proto::FriendsListResp&) {
                if (SearchListScreen* screen = self.Get()) {
                    screen->UpdateList();
                }
            },
            [](std::exception_ptr failure) {
                Log::Warning("[SearchList] the recommendations stay as they were: {}", ExceptionMessage(failure));
            })
        .AddTo(Lifetime());
    // The gate shuts when the request is sent and not when the reply comes, so a second press in
    // between is turned away. A failed request costs the same wait.
    common->canRefresh = false;
    // The gate outlives the screen: it is shared with the support list.
    Rx::Timer(std::chrono::milliseconds(RefreshGateMilliseconds)).Subscribe([](int64_t) {
        // The temp data is looked up when the timer fires, as it may be gone or replaced by then.
        if (TempDataManager* data = TempDataManager::instance(); data && data->commonTempData) {
            data->commonTempData->canRefresh = true;
        }
    });
}

void SearchIdPopup::Reflect(TypeBuilder<SearchIdPopup>& type) {
    type.Field("_selfId", &SearchIdPopup::_selfId)
        .Field("_input", &SearchIdPopup::_input)
        .Method("CopyId", &SearchIdPopup::CopyId)
        .Method("OnClickSearch", &SearchIdPopup::OnClickSearch);
}

void SearchIdPopup::SetId() {
    if (Label* label = _selfId.Get()) {
        label->text = OwnId();
    }
}

void SearchIdPopup::CopyId() {
    // Copies the id from the account data, so it doesn't matter whether SetId() has filled the
    // label.
    Clipboard::SetText(OwnId());
    ShowMessage(TextLookup::Get("setting0045"));
}

void SearchIdPopup::OnClickSearch() {
    InputField* input = _input.Get();
    SearchListScreen* screen = _screen.Get();
    if (!input || !screen) {
        return;
    }
    std::string id = input->Text();
    // remove() moves the kept characters forward and erase() cuts off the rest, so "123\r" becomes
    // "123". A carriage return left in would be sent with the id and would also keep SearchId()
    // from recognising the player's own.
    id.erase(std::remove(id.begin(), id.end(), '\r'), id.end());
    screen->SearchId(id);
}

} // namespace zorvan
