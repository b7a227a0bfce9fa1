#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class SkillEventData;

/// Receives the skill event that spawned an effect (the unit it concerns, the attack, the shot).
class ISkillEventDataReceiver {
public:
    virtual ~ISkillEventDataReceiver() = default;
    virtual void OnReceive(const SkillEventData& data) = 0;
};

/// On every pooled battle view: counts the instance's spawn generations, so that an old handle never returns an
/// instance that someone else has spawned again, and passes skill events and trail resets to the instance.
class SpawnerHelper : public Component, public PoolReceiver {
public:
    /// 1 when made; one more at each spawn and at each return.
    int State = 1;

    void OnSpawned(Pool& pool) override { ++State; }
    void OnDespawned(Pool& pool) override { ++State; }

    void SendSkillEventData(const SkillEventData& data);
    /// Forgets the trails' points, so that a reused shell draws no streak from where it was.
    void ClearTrails();

    static void Reflect(TypeBuilder<SpawnerHelper>& type) {}

private:
    std::vector<ISkillEventDataReceiver*>& Receivers();

    bool collected = false;
    std::vector<ISkillEventDataReceiver*> receivers;
};

/// Base of pooled components that want to know the pool they came from.
class SpawnBehaviour : public Component, public PoolReceiver {
public:
    /// Null while the object is not out of a pool.
    Pool* GetPool() const { return pool; }

    void OnSpawned(Pool& from) override { pool = &from; }
    void OnDespawned(Pool& from) override { pool = nullptr; }

private:
    Pool* pool = nullptr;
};

} // namespace zorvan
