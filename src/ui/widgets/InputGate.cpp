#include "ui/widgets/InputGate.h"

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
    if (!held) {
        return;
    }
    held = false;
    if (Installed().pop) {
        Installed().pop();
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
    Block block;
    if (Installed().push) {
        Installed().push();
        block.held = true;
    }
    return block;
}

std::shared_ptr<InputGate::Block> InputGate::PushShared() {
    return std::make_shared<Block>(Push());
}

} // namespace zorvan
