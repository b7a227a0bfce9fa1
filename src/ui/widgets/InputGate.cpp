#include "ui/widgets/InputGate.h"

#include "ui/animation/AnimationStack.h"

namespace zorvan {
namespace {

InputGate::Source& Installed() {
    static InputGate::Source source;
    return source;
}

} // namespace

InputGate::Block& InputGate::Block::operator=(Block&& other) noexcept {
    if (this != &other) {
        Release();
        held = other.held;
        other.held = false;
    }
    return *this;
}

void InputGate::Block::Release() {
    if (held) {
        held = false;
        AnimationStack::Pop();
    }
}

void InputGate::SetSource(Source source) {
    Installed() = std::move(source);
}

bool InputGate::IsInteractable() {
    return Installed().isInteractable && Installed().isInteractable();
}

bool InputGate::IsInteractableWhenAnimation() {
    return Installed().isInteractableWhenAnimation && Installed().isInteractableWhenAnimation();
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
