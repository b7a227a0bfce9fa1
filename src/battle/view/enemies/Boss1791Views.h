#pragma once

#include "battle/view/SkillVisual.h"

#include <glm/vec2.hpp>

#include <string>

namespace zorvan {

class Skill179101;
class Skill179201;
class Skill179301;
class Skill179302;

/// The bombing run along a row: a flare on the boss, the warned row, the run's start and one hit or miss per
/// struck cell.
class Visual179101 : public SkillVisual {
public:
    std::string CastEffect;
    std::string WarnEffect;
    std::string ReleaseEffect;
    std::string HitEffect;
    std::string MissEffect;

    static void Reflect(TypeBuilder<Visual179101>& type);

protected:
    void OnInit() override;

private:
    Skill179101* skill = nullptr;
};

/// The torpedo bombers against a column: a flare on the boss and the warned column.
class Visual179201 : public SkillVisual {
public:
    std::string CastEffect;
    std::string WarnEffect;

    static void Reflect(TypeBuilder<Visual179201>& type);

protected:
    void OnInit() override;

private:
    Skill179201* skill = nullptr;
};

/// The missile cross: a flare on the boss, the warned cell, and missiles that bend onto each struck cell.
class Visual179301 : public SkillVisual {
public:
    std::string CastEffect;
    std::string WarnEffect;
    std::string MissileEffect;
    std::string HitEffect;
    int MissileCount = 1;
    /// Ranges (min, max) of the missiles' launch velocity; x points ahead of the boss.
    glm::vec2 InitSpeedX{0};
    glm::vec2 InitSpeedY{0};
    glm::vec2 InitSpeedZ{0};

    static void Reflect(TypeBuilder<Visual179301>& type);

protected:
    void OnInit() override;

private:
    void OnLaunch(FixedVector target, FixedPoint time);

    Skill179301* skill = nullptr;
};

/// The bomber squadron: an aiming mark that follows the target and a flash where each aircraft appears.
class Visual179302 : public SkillVisual {
public:
    std::string AimingEffect;
    std::string SpawnEffect;

    static void Reflect(TypeBuilder<Visual179302>& type);

protected:
    void OnInit() override;

private:
    Skill179302* skill = nullptr;
};

void RegisterBoss1791ViewTypes(TypeRegistry& registry);

} // namespace zorvan
