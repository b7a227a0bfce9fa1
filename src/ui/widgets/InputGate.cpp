/*
 * Tells widgets whether input is open, and shuts it through move-only blocks that each own one
 * animation-stack entry.
 */
#include "ui/widgets/InputGate.h"

#include "framework/rpc/RpcManager.h"
#include "ui/animation/AnimationStack.h"
#include "ui/animation/SceneFlags.h"

namespace zorvan {

InputGate::Block& InputGate::Block::operator=(Block&& other) noexcept {
    if (this != &other) {
        // The entry already held goes first; overwriting it would leave an entry on the stack that
        // nobody pops.
        Release();
        held = other.held;
        other.held = false;
    }
    return *this;
}

void InputGate::Block::Release() {
    if (held) {
        // Cleared before the pop, so a repeated call cannot pop another holder's entry.
        held = false;
        AnimationStack::Pop();
    }
}

bool InputGate::IsInteractable() {
    return IsInteractable(SceneFlags::Current());
}

bool InputGate::IsInteractableWhenAnimation() {
    return IsInteractableWhenAnimation(SceneFlags::Current());
}

bool InputGate::IsInteractable(SceneFlags* flags) {
    // The middle test also rejects null, so it must precede the `flags` dereference.
    return !RpcManager::IsConnecting() && IsInteractableWhenAnimation(flags) && !flags->IsChangeScreenProcessing();
}

bool InputGate::IsInteractableWhenAnimation(SceneFlags* flags) {
    return flags && !flags->IsAnimating() && flags->animationStack().empty();
}

InputGate::Block InputGate::Push() {
    AnimationStack::Push();
    Block block;
    block.held = true;
    return block;
}

std::shared_ptr<InputGate::Block> InputGate::PushShared() {
    return std::make_shared<Block>(Push());
}

} // namespace zorvan
