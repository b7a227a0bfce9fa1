#include "ui/animation/AnimationStack.h"

namespace zorvan {

namespace {

AnimationStack::Source& CurrentSource() {
    static AnimationStack::Source source;
    return source;
}

std::vector<bool>* Stack() {
    const AnimationStack::Source& source = CurrentSource();
    return source ? source() : nullptr;
}

} // namespace

void AnimationStack::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

void AnimationStack::Push() {
    if (std::vector<bool>* stack = Stack()) {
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
