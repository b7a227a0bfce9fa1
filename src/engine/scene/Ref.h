#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace zorvan {

/// Raised when an empty `Ref` is used. The frame loop logs it and carries on.
class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::string& what) : std::logic_error(what) {}
};

/// Shared between a scene-owned thing and every `Ref` to it; cleared when the thing is destroyed.
struct RefBlock {
    void* target = nullptr;
};

/// Base of whatever the scene owns and others may point at: objects and components.
class Referable {
public:
    Referable() : block(std::make_shared<RefBlock>(RefBlock{this})) {}
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { block->target = nullptr; }

    const std::shared_ptr<RefBlock>& RefHandle() const { return block; }

private:
    std::shared_ptr<RefBlock> block;
};

/// A weak handle to an object or component. It reads as empty once its target is destroyed (at the end of the
/// frame in which destruction was asked for). Dereferencing an empty `Ref` throws `EmptyRefError`.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            block = static_cast<const Referable*>(target)->RefHandle();
            pointer = target;
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null once it is destroyed.
    T* Get() const { return block && block->target ? pointer : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    /// Downcast; empty when the target is not a U.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) {
            throw EmptyRefError(block ? "use of a destroyed object" : "use of an empty reference");
        }
        return *target;
    }

    std::shared_ptr<RefBlock> block;
    T* pointer = nullptr;
};

} // namespace zorvan
