/*
 * Turns an ordinary progress sink into one that can be divided into shares.
 */
#include "framework/loader/ProgressExtensions.h"

namespace zorvan::J::ExtensionMethods {

std::shared_ptr<DividableProgress> ToDividableProgress(const ProgressPtr& progress) {
    if (!progress) {
        return nullptr;
    }
    if (auto dividable = std::dynamic_pointer_cast<DividableProgress>(progress)) {
        return dividable;
    }
    auto made = DividableProgress::Make();
    // The new object holds the subscription, and the callback in turn keeps the original sink
    // alive.
    made->Hold(made->Subscribe([progress](float value) { progress->Report(value); }));
    return made;
}

} // namespace zorvan::J::ExtensionMethods
