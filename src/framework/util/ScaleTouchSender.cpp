/*
 * Records finger positions by pointer id and compares the distance between two fingers with the
 * one measured when the count reached two. The size of the map decides whether a drag is measured.
 */
#include "framework/util/ScaleTouchSender.h"

#include "core/Log.h"

#include <glm/geometric.hpp>

namespace zorvan {

// Needs two entries in `touches`, so callers check the size first.
float ScaleTouchSender::Distance() const {
    return glm::distance(touches.begin()->second, std::next(touches.begin())->second);
}

void ScaleTouchSender::OnPointerDown(PointerEvent& event) {
    touches[event.pointerId] = event.position;
    // The gesture starts once a second finger is down.
    if (touches.size() == 2) {
        cachedDistance = Distance();
    }
}

void ScaleTouchSender::OnPointerUp(PointerEvent& event) {
    touches.erase(event.pointerId);
}

void ScaleTouchSender::OnDrag(PointerEvent& event) {
    auto touch = touches.find(event.pointerId);
    if (touch == touches.end()) {
        return;
    }
    touch->second = event.position;
    if (touches.size() != 2) {
        return;
    }
    // The starting distance stays fixed during the drag: from 100, both 150 and a following 120
    // log "Zoom +++".
    currentDistance = Distance();
    Log::Info("{}", currentDistance > cachedDistance ? "Zoom +++" : "Zoom ---");
}

} // namespace zorvan
