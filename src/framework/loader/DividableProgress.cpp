/*
 * Links child progress values to their parent by passing on weighted changes, not absolute values.
 */
#include "framework/loader/DividableProgress.h"

namespace zorvan::J {

void DividableProgress::Dispose() {
    if (cancel) {
        cancel->Dispose();
    }
    held.Dispose();
    inner.Dispose();
}

std::shared_ptr<DividableProgress> DividableProgress::Divide(float weight) {
    if (!cancel) {
        cancel.emplace();
    }
    auto child = Make();
    auto last = std::make_shared<float>(0.0f);
    cancel->Add(child->Subscribe([parent = shared_from_this(), last, weight](float current) {
        // With weight 0.5, a child going from 0.2 to 0.6 moves the parent by 0.2.
        parent->ReportDelta((current - *last) * weight);
        *last = current;
    }));
    return child;
}

} // namespace zorvan::J
