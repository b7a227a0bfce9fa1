/*
 * Groups disposables so that they can be ended together. The public methods forward to a State
 * held by shared_ptr, which Handle also passes on, so disposing that handle ends the group. Clear
 * empties the group for further use, while Dispose ends it for good, and later additions are
 * disposed on arrival. A moved-from group has no state and counts as disposed.
 */
#include "core/CompositeDisposable.h"

#include <algorithm>
#include <vector>

namespace zorvan {

class CompositeDisposable::State final : public DisposableState {
public:
    void Add(Disposable member) {
        if (disposed) {
            member.Dispose();
            return;
        }
        if (member.IsDisposed())
            return;
        // Finished members are swept out only when the list reaches pruneAt. If 16 are all live,
        // the next sweep waits for 32; if 6 remain, the limit stays at 16.
        if (members.size() >= pruneAt) {
            Prune();
            pruneAt = std::max<size_t>(16, members.size() * 2);
        }
        members.push_back(std::move(member));
    }
    // Takes the member out without calling Dispose on it.
    bool Remove(const Disposable& member) {
        auto found = std::find(members.begin(), members.end(), member);
        if (found == members.end())
            return false;
        members.erase(found);
        return true;
    }
    void Clear() {
        // Members added while the old ones are disposed stay in the group.
        auto ending = std::move(members);
        members.clear();
        for (auto& member : ending)
            member.Dispose();
    }
    void Dispose() override {
        if (disposed)
            return;
        // Set before Clear, so that a member added while the others are ending is disposed at once
        // instead of staying behind.
        disposed = true;
        Clear();
    }
    bool IsDisposed() const override { return disposed; }
    int Count() const {
        return static_cast<int>(std::count_if(members.begin(), members.end(), [](auto& m) { return !m.IsDisposed(); }));
    }

private:
    void Prune() {
        std::erase_if(members, [](const Disposable& member) { return member.IsDisposed(); });
    }

    std::vector<Disposable> members;
    size_t pruneAt = 16;
    bool disposed = false;
};

CompositeDisposable::CompositeDisposable() : state(std::make_shared<State>()) {}

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        state = std::move(other.state);
    }
    return *this;
}

void CompositeDisposable::Add(Disposable member) const {
    if (state)
        state->Add(std::move(member));
    else
        member.Dispose();
}

bool CompositeDisposable::Remove(const Disposable& member) const {
    return state && state->Remove(member);
}

void CompositeDisposable::Clear() const {
    // The local copy keeps the state alive if disposing a member destroys this group.
    if (auto keep = state)
        keep->Clear();
}

void CompositeDisposable::Dispose() const {
    if (auto keep = state)
        keep->Dispose();
}

bool CompositeDisposable::IsDisposed() const {
    return !state || state->IsDisposed();
}

int CompositeDisposable::Count() const {
    return state ? state->Count() : 0;
}

Disposable CompositeDisposable::Handle() const {
    return Disposable(state);
}

} // namespace zorvan
