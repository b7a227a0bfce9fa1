/*
 * Keeps a queue of ageing points and draws it as a line whose width and colour follow each point's
 * age. `Update` stores the head that `Draw` later adds, so it runs first in a frame.
 */
#include "engine/render/Trail.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace zorvan {

void Trail::Update(glm::vec3 head, float deltaTime) {
    for (Point& p : points)
        p.age += deltaTime;
    // New points join at the back with age 0 and all age together, so the expired ones are at the
    // front.
    while (!points.empty() && points.front().age >= settings.time)
        points.pop_front();
    headPosition = head;
    hasHead = settings.emitting;
    if (!settings.emitting)
        return;
    if (points.empty() || glm::distance(points.back().position, head) >= settings.minVertexDistance)
        points.push_back({head, 0.0f});
}

void Trail::Clear() {
    points.clear();
    hasHead = false;
}

void Trail::Draw(DrawList& list, const ItemStyle& style) const {
    std::vector<LinePoint> line;
    line.reserve(points.size() + 1);
    auto at = [&](glm::vec3 position, float age) {
        // Age 0.25 of a 0.5 second life gives t = 0.5, halfway between start and end style.
        float t = settings.time > 0.0f ? std::clamp(age / settings.time, 0.0f, 1.0f) : 1.0f;
        line.push_back({position, settings.startWidth + (settings.endWidth - settings.startWidth) * t,
                        Color::Lerp(settings.startColor, settings.endColor, t)});
    };
    for (const Point& p : points)
        at(p.position, p.age);
    // Joins the ribbon to the head between dropped points; skipping an equal position avoids a
    // zero-length segment.
    if (hasHead && (points.empty() || points.back().position != headPosition))
        at(headPosition, 0.0f);
    if (line.size() < 2)
        return;
    // Drawn head first, so the texture starts at the head.
    std::reverse(line.begin(), line.end());
    list.AddLine(line, settings.line, glm::mat4(1.0f), style, ItemKind::Trail);
}

} // namespace zorvan
