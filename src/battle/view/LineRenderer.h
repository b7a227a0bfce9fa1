#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/components/WorldGraphic.h"

#include <string>
#include <vector>

namespace zorvan {

/// A line through a few world points, with a colour at each end.
class LineRenderer : public WorldGraphic {
public:
    std::vector<glm::vec3> points{glm::vec3(0), glm::vec3(1, 0, 0)};
    float width = 0.1f;
    Color startColor;
    Color endColor;
    bool flat = true;
    std::string texture;
    bool additive = false;

    void SetPosition(size_t index, glm::vec3 position);

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<LineRenderer>& type);
};

} // namespace zorvan
