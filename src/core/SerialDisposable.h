#pragma once

#include "core/Disposable.h"

#include <memory>

namespace zorvan {

/// Holds one replaceable disposable: setting a new one disposes the previous one. Disposing the holder disposes the
/// current one, and anything set afterwards is disposed at once. The holder owns what it holds, so destroying it
/// disposes it too; `Handle()` gives a plain handle to the holder, for example to put it in a group.
class SerialDisposable {
public:
    SerialDisposable();
    ~SerialDisposable();
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    SerialDisposable(SerialDisposable&&) noexcept = default;
    SerialDisposable& operator=(SerialDisposable&&) noexcept;

    void Set(Disposable next) const;
    /// The held disposable (empty when none or after disposal).
    Disposable Current() const;
    void Dispose() const;
    bool IsDisposed() const;
    Disposable Handle() const;

private:
    class State;
    std::shared_ptr<State> state;
};

} // namespace zorvan
