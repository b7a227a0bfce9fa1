#pragma once

#include "framework/rpc/RpcManager.h"
#include "platform/Crypto.h"

#include <optional>
#include <string>

namespace zorvan {

/// The factory of a call that spends or grants, made once per purchase: every start of it, a retry too, carries the
/// same random id in the header "requestid", so that the server answers a repeat of a purchase it has made with the
/// answer it kept instead of making it again. A call that belongs to a step of the first-play tutorial names it.
template <typename Stub, typename Request, typename Reply>
CallFactory<Reply> PurchaseFactory(PrepareMethod<Stub, Request, Reply> method, Request request,
                                   std::optional<int> tutorialStep = std::nullopt) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (uint8_t byte : Crypto::RandomBytes(16)) {
        id.push_back(digits[byte >> 4]);
        id.push_back(digits[byte & 0xf]);
    }
    CallFactory<Reply> factory = [method, request = std::move(request), id, tutorialStep] {
        std::shared_ptr<RpcChannel> open = RpcManager::Channel();
        if (!open) {
            throw InvalidOperationError("The remote-call manager does not exist.");
        }
        CallOptions options = tutorialStep ? RpcManager::TutorialOptions(*tutorialStep) : RpcManager::Options();
        if (options.headers) {
            options.headers->emplace_back("requestid", id);
        }
        return UnaryCall<Reply>::Start(open, method, request, options);
    };
    return factory;
}

/// `Send` of `PurchaseFactory`.
template <typename Stub, typename Request, typename Reply>
Observable<Reply> PurchaseCall(PrepareMethod<Stub, Request, Reply> method, Request request,
                               std::optional<int> tutorialStep = std::nullopt) {
    return RpcManager::Send(PurchaseFactory(method, std::move(request), tutorialStep));
}

} // namespace zorvan
