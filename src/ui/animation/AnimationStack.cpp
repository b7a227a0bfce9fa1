/*
 * Looks up the current scene flags afresh on each call and holds no stack of its own, so the
 * entries belong to those flags.
 */
#include "ui/animation/AnimationStack.h"

#include "ui/animation/SceneFlags.h"

namespace zorvan {
namespace {

std::vector<bool>* Stack() {
    SceneFlags* flags = SceneFlags::Current();
    return flags ? &flags->animationStack() : nullptr;
}

} // namespace

void AnimationStack::Push() {
    if (std::vector<bool>* stack = Stack()) {
        // The stored value is never read here; only the number of entries counts.
        stack->push_back(true);
    }
}

bool AnimationStack::Pop() {
    std::vector<bool>* stack = Stack();
    if (!stack || stack->empty()) {
        return false;
    }
    stack->pop_back();
    return true;
}

size_t AnimationStack::Count() {
    std::vector<bool>* stack = Stack();
    return stack ? stack->size() : 0;
}

} // namespace zorvan
