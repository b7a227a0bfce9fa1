/*
 * Sends the plate buttons' calls to the friend service and brings the screen and the friend data
 * in line with the result. Delete, refuse and accept go through a confirmation popup to the shared
 * Call(); a request goes to it directly. After a success the message appears, `onDeleteItem` takes
 * the plate away and the entry leaves its list. The plate therefore has to set `onDeleteItem`
 * before the action starts.
 */
#include "core/Rx.h"
#include "data/state/WorkDataManager.h"
#include "framework/TextLookup.h"
#include "framework/rpc/Error.h"
#include "framework/rpc/RpcManager.h"
#include "game/friends/FriendScreenBase.h"
#include "protocol/player/friends.grpc.pb.h"
#include "ui/BaseUI.h"

#include <chrono>

namespace zorvan {

namespace {

using PrepareFriendCall = PrepareMethod<proto::Friends::Stub, proto::FriendReq, proto::EmptyMessage>;

// Null while there is no work data manager; callers test it and then leave the lists alone.
FriendWorkData* Friends() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->friendWorkData.get() : nullptr;
}

void ShowMessage(const char* textId) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(TextLookup::Get(textId));
    }
}

// Without a UI layer the question can't be asked, so `action` is dropped and nothing is sent.
void Confirm(const char* textId, std::function<void()> action) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowConfirmationPopup(TextLookup::Get(textId), std::move(action), {}, false);
    }
}

/// Sends `method` for `friendId` and runs `onSuccess` on the screen when the call succeeds.
void Call(FriendScreenBase& screen, PrepareFriendCall method, const std::string& friendId,
          std::function<void(FriendScreenBase&, const std::string&)> onSuccess) {
    proto::FriendReq request;
    request.set_friendid(friendId);
    Ref<FriendScreenBase> self(&screen);
    // Catch shows the failure to the player, which is why the error handler at the end is empty.
    // The subscription ends with the screen, and the Ref is tested again before `onSuccess` runs.
    RpcManager::Send(RpcManager::Factory(method, request), true)
        .Catch([](std::exception_ptr failure) { return Error::ShowCustomErrorByPopup<proto::EmptyMessage>(failure); })
        .Subscribe(
            [self, friendId, onSuccess](const proto::EmptyMessage&) {
                if (FriendScreenBase* owner = self.Get()) {
                    onSuccess(*owner, friendId);
                }
            },
            [](std::exception_ptr) {})
        .AddTo(screen.Lifetime());
}

// With no removal set, the plate stays as it is and the data still changes.
void RemovePlate(FriendScreenBase& screen) {
    if (screen.onDeleteItem) {
        screen.onDeleteItem();
    }
}

} // namespace

void FriendScreenBase::Delete(const std::string& friendId) {
    Ref<FriendScreenBase> self(this);
    Confirm("friend0006", [self, friendId] {
        if (FriendScreenBase* screen = self.Get()) {
            Call(*screen, &proto::Friends::Stub::PrepareAsyncDeleteFriend, friendId,
                 [](FriendScreenBase& owner, const std::string& id) {
                     ShowMessage("friend9004");
                     RemovePlate(owner);
                     if (FriendWorkData* friends = Friends()) {
                         friends->DeleteItemFromList(eMode::FriendList, id);
                     }
                     // Comes after the deletion, because the count is read from the list that has
                     // just lost an entry.
                     owner.SetCount();
                 });
        }
    });
}

void FriendScreenBase::Request(const std::string& friendId) {
    Call(*this, &proto::Friends::Stub::PrepareAsyncRequestFriend, friendId,
         [](FriendScreenBase& owner, const std::string& id) {
             ShowMessage("friend9001");
             RemovePlate(owner);
             FriendWorkData* friends = Friends();
             if (friends) {
                 // The list is taken from the screen's mode here, while the other actions name a
                 // fixed one.
                 friends->DeleteItemFromList(owner.mode, id);
             }
             // Tested after the deletion, so it holds when the request used up the last player.
             // With one player left, the list goes from 1 to 0 and OnSearchListEmptied() runs 1300
             // ms later, unless the screen has gone by then.
             if (friends && friends->searchList.empty() && owner.mode == eMode::SearchList) {
                 Ref<FriendScreenBase> self(&owner);
                 Rx::Timer(std::chrono::milliseconds(1300))
                     .Subscribe([self](int64_t) {
                         if (FriendScreenBase* screen = self.Get()) {
                             screen->OnSearchListEmptied();
                         }
                     })
                     .AddTo(owner.Lifetime());
             }
         });
}

void FriendScreenBase::Refuse(const std::string& friendId) {
    Ref<FriendScreenBase> self(this);
    Confirm("friend0007", [self, friendId] {
        if (FriendScreenBase* screen = self.Get()) {
            Call(*screen, &proto::Friends::Stub::PrepareAsyncRefuseFriend, friendId,
                 [](FriendScreenBase& owner, const std::string& id) {
                     ShowMessage("friend9002");
                     RemovePlate(owner);
                     if (FriendWorkData* friends = Friends()) {
                         friends->DeleteItemFromList(eMode::ConfirmationList, id);
                     }
                     owner.SetCount();
                 });
        }
    });
}

void FriendScreenBase::Accept(const std::string& friendId) {
    Ref<FriendScreenBase> self(this);
    Confirm("friend0008", [self, friendId] {
        if (FriendScreenBase* screen = self.Get()) {
            Call(*screen, &proto::Friends::Stub::PrepareAsyncAcceptFriend, friendId,
                 [](FriendScreenBase& owner, const std::string& id) {
                     ShowMessage("friend9003");
                     // The entry has to be copied to the friend list before the deletion below,
                     // since GetItem() looks for it among the requests. In the other order it
                     // would find nothing and the new friend would be missing until the list is
                     // loaded again.
                     if (FriendWorkData* friends = Friends()) {
                         if (auto entry = FriendWorkData::GetItem(friends->confirmationList, id)) {
                             friends->AddToFriendList(entry);
                         }
                     }
                     RemovePlate(owner);
                     if (FriendWorkData* friends = Friends()) {
                         friends->DeleteItemFromList(eMode::ConfirmationList, id);
                     }
                     owner.SetCount();
                 });
        }
    });
}

} // namespace zorvan
