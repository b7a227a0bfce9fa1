#pragma once

#include "core/CompositeDisposable.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zorvan {

class Object;
class World;

/// Behaviour attached to an object. The scene owns it; the hooks run on the game thread in this order:
/// `Awake` (inside the call that created it, once its object is active), `OnEnable`, `Start` (before the first
/// update after it was enabled), then per frame `FixedUpdate`, `Update` and `LateUpdate`; `OnDisable` when it or its
/// object turns off, and `OnDestroy` once, at the end of the frame in which it was destroyed.
class Component : public Referable {
public:
    ~Component() override = default;

    Object& GetObject() const { return *owner; }
    World& GetWorld() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    /// True from the call to destroy until the end of the frame, when the component goes away.
    bool IsDestroying() const { return destroying; }

    template <typename T>
    T* GetComponent() const;

    /// Subscriptions, timers, tweens and routines that end with this component: disposed right after `OnDestroy`.
    /// `subscription.AddTo(component.Lifetime())`.
    CompositeDisposable& Lifetime() { return lifetime; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    /// After the object moved to another parent.
    virtual void OnTransformParentChanged() {}

private:
    friend class Object;
    friend class World;

    Object* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool destroying = false;
    CompositeDisposable lifetime;
};

} // namespace zorvan
