#include "data/Tips.h"

#include <random>

namespace zorvan {

void Tip::Reflect(TypeBuilder<Tip>& type) {
    type.Field("title", &Tip::title).Field("content", &Tip::content);
}

void Tips::Reflect(TypeBuilder<Tips>& type) {
    type.Field("tips", &Tips::tips);
}

Tip Tips::GetTip() const {
    if (tips.empty()) {
        return {};
    }
    // Presentation only: any unseeded source will do, and the battle's random source must not be touched.
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, tips.size() - 1);
    return tips[pick(engine)];
}

} // namespace zorvan
