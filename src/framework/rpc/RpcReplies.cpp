// The instances of `RpcManager::Send` that RpcManager.h declares.

#include "framework/rpc/RpcManager.h"
#include "protocol/battle/battle.pb.h"
#include "protocol/common/common.pb.h"
#include "protocol/player/friends.pb.h"
#include "protocol/player/profile.pb.h"
#include "protocol/player/special_auth.pb.h"
#include "protocol/player/store.pb.h"

namespace zorvan {

// Compiles `Send` once for each reply type listed here, as explicit instantiation definitions with
// no logic of their own. Each line fixes the reply type through the `Observable` it returns and
// the `CallFactory` it takes; the protocol headers above supply those message types. A program may
// hold only one such definition per type, so a type must not be repeated here or instantiated this
// way in another source. The body of `Send` must be visible at this point, because the compiler
// generates the code from it.
template Observable<proto::AllStoreResp> RpcManager::Send(CallFactory<proto::AllStoreResp> factory, bool retry);
template Observable<proto::BattleFinishedResp> RpcManager::Send(CallFactory<proto::BattleFinishedResp> factory,
                                                                bool retry);
template Observable<proto::BattleStartResp> RpcManager::Send(CallFactory<proto::BattleStartResp> factory, bool retry);
template Observable<proto::EmptyMessage> RpcManager::Send(CallFactory<proto::EmptyMessage> factory, bool retry);
template Observable<proto::FriendsListResp> RpcManager::Send(CallFactory<proto::FriendsListResp> factory, bool retry);
template Observable<proto::GameStartResp> RpcManager::Send(CallFactory<proto::GameStartResp> factory, bool retry);
template Observable<proto::InitData> RpcManager::Send(CallFactory<proto::InitData> factory, bool retry);
template Observable<proto::ItemEntity> RpcManager::Send(CallFactory<proto::ItemEntity> factory, bool retry);
template Observable<proto::MapInfoResp> RpcManager::Send(CallFactory<proto::MapInfoResp> factory, bool retry);
template Observable<proto::PlayerStatusResp> RpcManager::Send(CallFactory<proto::PlayerStatusResp> factory, bool retry);
template Observable<proto::ShipStatus> RpcManager::Send(CallFactory<proto::ShipStatus> factory, bool retry);

} // namespace zorvan
