#pragma once

#include "engine/scene/Reflection.h"

#include <string>
#include <vector>

namespace zorvan {

/// One loading tip: a short title and a sentence or two.
struct Tip {
    std::string title;
    std::string content;
    static void Reflect(TypeBuilder<Tip>& type);
};

/// The loading tips (the data asset "Tips"), shown on the loading plate during screen changes.
struct Tips : CloneableData<Tips> {
    std::vector<Tip> tips;

    /// One tip chosen uniformly at random; an empty tip when the list is empty.
    Tip GetTip() const;

    static void Reflect(TypeBuilder<Tips>& type);
};

} // namespace zorvan
