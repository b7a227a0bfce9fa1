#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace zorvan {

// The records of the attack pipeline travel as shared pointers: observers edit them, hooks and views keep them.
class AttackInfo;
class DamageInfo;
class HealInfo;
class BulletInfo;
class AttackSnapshot;
class AircraftLogic;
class TorpedoLogic;
class BulletColliderLogic;
class UnitLogic;
class WeaponLogic;
class ActiveSkill;
class PassiveSkill;
class SkillLogic;

using AttackInfoPtr = std::shared_ptr<AttackInfo>;
using DamageInfoPtr = std::shared_ptr<DamageInfo>;
using HealInfoPtr = std::shared_ptr<HealInfo>;
using BulletInfoPtr = std::shared_ptr<BulletInfo>;

/// An operation that a class does not offer, such as cloning a search key.
class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const std::string& message) : std::logic_error(message) {}
};

} // namespace zorvan
