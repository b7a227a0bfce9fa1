/*
 * Records the values, completion or error of an observable in plain fields that a test can check
 * afterwards.
 */
#pragma once

#include "core/Observable.h"

#include <exception>
#include <vector>

namespace zorvan::testing {

/// What a subscriber heard.
template <typename T>
struct Outcome {
    std::vector<T> values;
    bool completed = false;
    std::exception_ptr error;
    bool Ended() const { return completed || error; }

    // The callbacks hold this object's address, so it must stay in place while the subscription
    // lives.
    Disposable Watch(const Observable<T>& source) {
        return source.Subscribe([this](const T& value) { values.push_back(value); },
                                [this](std::exception_ptr e) { error = e; }, [this] { completed = true; });
    }
};

} // namespace zorvan::testing
