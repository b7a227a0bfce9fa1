/*
 * Draws random numbers for the views from one shared engine, seeded from the device at first use.
 */
#include "battle/view/effects/ViewRandom.h"

#include <cmath>
#include <numbers>
#include <random>

namespace zorvan {
namespace {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

int ViewRandom::Index(int count) {
    if (count <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, count - 1)(Engine());
}

float ViewRandom::Range(float min, float max) {
    // Written as a negation so that NaN bounds also return `min`, as do equal or reversed ones.
    if (!(max > min)) {
        return min;
    }
    return std::uniform_real_distribution<float>(min, max)(Engine());
}

glm::vec3 ViewRandom::OnUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // An even z spreads points evenly over the sphere's surface; z 0.6 gives a circle of radius
    // 0.8. The max keeps rounding from passing the root a negative.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

void ViewRandom::Seed(unsigned seed) {
    Engine().seed(seed);
}

} // namespace zorvan
