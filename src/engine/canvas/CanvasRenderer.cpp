/*
 * Walks the object tree depth first and turns the graphics under enabled canvases into draw list
 * items. The current canvas and the group alpha are handed down by value, so siblings do not
 * affect each other, while the draw order counter is shared by the whole walk. Stencil and
 * rectangle masks are opened and closed around the children, so the list's mask calls stay nested.
 */
#include "engine/canvas/CanvasRenderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ShapeMask.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {
namespace {

struct Walk {
    DrawList& list;
    const CanvasRenderer::Watch& watch;
    int order = 0;
    int drawn = 0;

    void Visit(Object& node, Canvas* canvas, float alpha) {
        if (!node.ActiveSelf() || node.IsDestroying()) {
            return;
        }
        // A disabled canvas hides its whole subtree, nested canvases included. An enabled one
        // replaces the canvas handed down from above.
        if (Canvas* own = node.GetComponent<Canvas>()) {
            if (!own->Enabled()) {
                return;
            }
            canvas = own;
        }
        // With 0.5 handed down, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents. An
        // alpha of 0 does not end the walk, since such a group further down can make its subtree
        // visible again.
        if (CanvasGroup* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) {
            alpha = group->ignoreParentGroups ? group->Alpha() : alpha * group->Alpha();
        }
        // Decided once and kept, so that the begin, end and pop calls match even if something
        // changes while the subtree draws.
        ShapeMask* shape = node.GetComponent<ShapeMask>();
        bool masking = canvas && alpha > 0 && shape && shape->IsActiveAndEnabled();
        if (masking) {
            list.BeginStencilMask(shape->showShape, shape->alphaClip);
        }
        if (canvas && alpha > 0) {
            CanvasDraw draw{list,
                            node.transform.LocalToWorld(),
                            alpha,
                            static_cast<uint32_t>(canvas->cameraLayer),
                            canvas->EffectiveSortingOrder(),
                            &order};
            for (const auto& component : node.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->IsActiveAndEnabled()) {
                    // Taken before drawing, so it is the index of the first item this graphic
                    // adds, or the list's size if it adds none.
                    size_t first = list.Items().size();
                    node.GetWorld().Guard(*graphic, "Draw", [&] { graphic->Draw(draw); });
                    ++drawn;
                    if (watch) {
                        watch(*graphic, draw, first);
                    }
                }
            }
        }
        // The node's own graphics form the mask shape; the children drawn after this are what it
        // masks.
        if (masking) {
            list.EndMaskShape();
        }
        // Pushed after the node's own graphics, so a ClipRect cuts only its descendants, as
        // ClipRect::Visible does for the pointer.
        ClipRect* clip = node.GetComponent<ClipRect>();
        RectTransform* rect = node.GetComponent<RectTransform>();
        bool clipping = clip && clip->IsActiveAndEnabled() && rect;
        if (clipping) {
            RectTransform::Rect area = rect->GetRect();
            list.PushRectMask(node.transform.LocalToWorld(), area.min, area.Max());
        }
        for (Object* child : node.Children()) {
            Visit(*child, canvas, alpha);
        }
        if (clipping) {
            list.PopRectMask();
        }
        if (masking) {
            list.PopStencilMask();
        }
    }
};

} // namespace

int CanvasRenderer::Collect(World& world, DrawList& list, const Watch& watch) {
    Walk walk{list, watch};
    world.ForEachRoot([&](Object& root) { walk.Visit(root, nullptr, 1.0f); });
    return walk.drawn;
}

// A size of 1920 by 1080 spans -960 to 960 and -540 to 540, matching the centred units of
// Canvas::ScreenToCanvas. Only depth is cleared, which leaves the colours drawn earlier in place.
// The layer is a bit position in a 32-bit mask and must stay below 32.
CameraView CanvasRenderer::UiCamera(glm::vec2 size, uint32_t layer) {
    CameraView camera = CameraView::Orthographic(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2);
    camera.name = "UICamera";
    camera.clear = ClearMode::Depth;
    camera.layerMask = 1u << layer;
    return camera;
}

} // namespace zorvan
