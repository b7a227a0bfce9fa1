#pragma once

#include "core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/TypeName.h"

namespace zorvan::J {

/// Base of the managers that register when their object wakes: the first copy to wake is the instance; a later copy,
/// while that one lives, logs a warning and removes only its own component. The instance is not cleared when it is
/// destroyed: it reads as absent, and the next copy that wakes takes its place.
template <typename T>
class SingletonComponent : public Component {
public:
    /// The registered instance, or null when none lives.
    static T* Instance() { return instance.Get(); }

protected:
    SingletonComponent() = default;

    void Awake() override {
        T* current = instance.Get();
        if (current && current != static_cast<T*>(this)) {
            Log::Warning("Destroy {} on {} since there is one on {}.", TypeNameOf<T>(), GetObject().name,
                         current->GetObject().name);
            GetWorld().Destroy(*this);
            return;
        }
        instance = static_cast<T*>(this);
        SingletonAwake();
    }

    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) {
            SingletonOnDestroy();
        }
    }

    /// Set-up of the copy that becomes the instance.
    virtual void SingletonAwake() {}
    /// Clean-up when the registered instance is destroyed.
    virtual void SingletonOnDestroy() {}

private:
    static inline Ref<T> instance;
};

} // namespace zorvan::J
