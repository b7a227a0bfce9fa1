#pragma once

#include <string>

namespace zorvan {

/// What a skill, add-on or enemy asks the battle's loader to fetch before the battle starts. The loader keeps each
/// key once; requests for keys it has do nothing.
class AssetRequests {
public:
    virtual ~AssetRequests() = default;
    virtual void LoadSkillVisual(const std::string& name) = 0;
    virtual void LoadEnemyUnit(int enemyId) = 0;
    virtual void LoadEffect(const std::string& name, int poolCount) = 0;
    virtual void LoadAircraftSkeleton(const std::string& skeleton) = 0;
};

} // namespace zorvan
