#pragma once

#include <glm/glm.hpp>

namespace zorvan {

/// The views' own random source: scatter, wobble and the choice of lines. It never touches the battle's seeded
/// source, so nothing drawn here can change a battle.
class ViewRandom {
public:
    /// Uniform in [0, count); 0 when `count` is not above 0.
    static int Index(int count);
    /// Uniform in [min, max].
    static float Range(float min, float max);
    /// A uniformly random point on the unit sphere.
    static glm::vec3 OnUnitSphere();
    /// Makes the sequence repeatable, for tests and screenshots.
    static void Seed(unsigned seed);
};

} // namespace zorvan
