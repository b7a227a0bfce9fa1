#pragma once

#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

/// The row of one to five rarity stars.
class RarityController : public Component {
public:
    static constexpr int MAX_RARITY = 5;

    /// Five stars in order; by default the objects of every image on this object and below it.
    std::vector<Ref<Object>> starList;

    /// Shows stars 0 to rarity - 1 and hides the others: 0 or less shows none, 5 or more all five.
    void SetRarity(int rarity);

    static void Reflect(TypeBuilder<RarityController>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
