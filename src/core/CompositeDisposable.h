#pragma once

#include "core/Disposable.h"

#include <memory>

namespace zorvan {

/// A group of disposables that end together: the usual owner of a screen's, popup's or battle's subscriptions.
/// `Clear` disposes the members and keeps the group usable; `Dispose` disposes them and every member added later.
/// The group owns its members, so destroying it disposes it. Members that ended by themselves are dropped from
/// time to time, so a long-lived group does not grow with finished one-shot work.
class CompositeDisposable {
public:
    CompositeDisposable();
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&&) noexcept;

    /// Adds a member; after `Dispose` the member is disposed at once.
    void Add(Disposable member) const;
    /// Takes a member out without disposing it. Returns whether it was there.
    bool Remove(const Disposable& member) const;
    /// Disposes the current members; the group stays open for new ones.
    void Clear() const;
    void Dispose() const;
    bool IsDisposed() const;
    /// Members that have not ended yet.
    int Count() const;
    Disposable Handle() const;

private:
    class State;
    std::shared_ptr<State> state;
};

} // namespace zorvan
