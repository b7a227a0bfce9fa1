#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan::Kerzo {

/// Base of the framework's managers that the application root creates. The instance is found on first use when it
/// has not woken yet, and `Init` runs once for whichever copy becomes the instance. A second copy that wakes while
/// one is registered destroys its whole object, silently.
template <typename T>
class SingletonComponent : public Component {
public:
    /// The registered manager, looked up among the live components of the loaded scenes when none is registered;
    /// null when there is none.
    static T* instance() {
        if (!_instance) {
            World* world = World::Current();
            T* found = world ? world->template FindObjectOfType<T>() : nullptr;
            _instance = found;
            if (found) {
                static_cast<SingletonComponent*>(found)->Init();
            }
        }
        return _instance.Get();
    }

protected:
    SingletonComponent() = default;

    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            Init();
        } else if (_instance.Get() != static_cast<T*>(this)) {
            GetWorld().Destroy(GetObject());
        }
    }

    /// The manager's own set-up; runs exactly once, for the copy that becomes the instance.
    virtual void Init() = 0;

private:
    static inline Ref<T> _instance;
};

} // namespace zorvan::Kerzo
