#include "LayoutCheck.h"

#include "core/Utf8.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/ShapeMask.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace zorvan {
namespace {

/// Overlaps thinner than this only touch.
constexpr float touching = 2;
/// Square units of cover that still pass as touching.
constexpr float slightCover = 16;
/// Units that ink may stray past an edge (antialiasing, a glyph's bearing).
constexpr float spill = 4;
/// Alpha below which nothing is seen.
constexpr float unseen = 0.02f;
/// Alpha from which a graphic hides what lies under it more than it lets it show (a glow or a sheen does not).
constexpr float hiding = 0.5f;
/// Alpha from which nothing shows through.
constexpr float opaque = 0.9f;
/// Samples along each side of an overlap, at most.
constexpr int samples = 24;

struct Box {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    static Box All() {
        return {glm::vec2(std::numeric_limits<float>::lowest()), glm::vec2(std::numeric_limits<float>::max())};
    }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    glm::vec2 Size() const { return Empty() ? glm::vec2(0) : max - min; }
    void Grow(glm::vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Grow(const Box& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Box Meet(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Box& other) const { return !Meet(other).Empty(); }
};

Box WorldBox(const RectTransform& rect) {
    glm::vec3 corners[4];
    rect.WorldCorners(corners);
    Box box;
    for (const glm::vec3& corner : corners) {
        box.Grow(glm::vec2(corner));
    }
    return box;
}

/// The sides of `inner` that stray more than `slack` past `outer`, as "the left and the bottom".
std::string SidesPast(const Box& inner, const Box& outer, float slack) {
    std::vector<std::string> sides;
    if (inner.min.x < outer.min.x - slack)
        sides.push_back("the left");
    if (inner.max.x > outer.max.x + slack)
        sides.push_back("the right");
    if (inner.max.y > outer.max.y + slack)
        sides.push_back("the top");
    if (inner.min.y < outer.min.y - slack)
        sides.push_back("the bottom");
    std::string text;
    for (size_t i = 0; i < sides.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == sides.size() ? " and " : ", ") + sides[i];
    }
    return text;
}

bool IsWithin(const Object* node, const Object* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

const Object* CommonAncestor(const Object& a, const Object& b) {
    for (const Object* node = a.Parent(); node; node = node->Parent()) {
        if (IsWithin(&b, node)) {
            return node;
        }
    }
    return nullptr;
}

/// A triangle as drawn, in canvas units, with its texture coordinates and the alpha of its corners.
struct Triangle {
    glm::vec2 corner[3];
    glm::vec2 uv[3];
    float alpha[3] = {1, 1, 1};
    const Texture* texture = nullptr;
    Box box;

    /// The alpha drawn at `point`, 0 outside.
    float AlphaAt(glm::vec2 point) const {
        glm::vec2 e0 = corner[1] - corner[0], e1 = corner[2] - corner[0], d = point - corner[0];
        float area = e0.x * e1.y - e1.x * e0.y;
        if (std::abs(area) < 1e-6f) {
            return 0;
        }
        float b1 = (d.x * e1.y - e1.x * d.y) / area;
        float b2 = (e0.x * d.y - d.x * e0.y) / area;
        float b0 = 1 - b1 - b2;
        constexpr float edge = -1e-4f;
        if (b0 < edge || b1 < edge || b2 < edge) {
            return 0;
        }
        float seen = b0 * alpha[0] + b1 * alpha[1] + b2 * alpha[2];
        if (texture && texture->pixels && seen > unseen) {
            glm::vec2 at = b0 * uv[0] + b1 * uv[1] + b2 * uv[2];
            seen *= texture->ShownAlphaAt(at.x, at.y);
        }
        return seen;
    }
};

Triangle Flat(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    Triangle triangle;
    triangle.corner[0] = a;
    triangle.corner[1] = b;
    triangle.corner[2] = c;
    for (glm::vec2 corner : triangle.corner) {
        triangle.box.Grow(corner);
    }
    return triangle;
}

/// What a graphic draws (or where it takes taps), and where it can show at all.
struct Shape {
    std::vector<Triangle> triangles;
    Box clip = Box::All();
    /// Of the triangles, inside `clip`.
    Box bounds;
    /// Of the triangles, unclipped.
    Box extent;
    /// The most alpha of any corner.
    float opacity = 0;

    void Add(const Triangle& triangle) {
        triangles.push_back(triangle);
        extent.Grow(triangle.box);
        opacity = std::max({opacity, triangle.alpha[0], triangle.alpha[1], triangle.alpha[2]});
    }
    void AddBox(const Box& box) {
        Add(Flat(box.min, {box.max.x, box.min.y}, box.max));
        Add(Flat(box.min, box.max, {box.min.x, box.max.y}));
    }
    void Close() { bounds = extent.Meet(clip); }
};

/// The items a graphic added, as triangles where anything is seen.
void AddItems(const DrawList& list, size_t first, size_t end, Shape& shape) {
    for (size_t i = first; i < end; ++i) {
        const DrawItem& item = list.Items()[i];
        if (!item.colorWrite) {
            continue;
        }
        if (item.geometry != DrawItem::Geometry::Triangles) {
            // Lines and billboards count as their bounds.
            shape.AddBox({glm::vec2(item.boundsMin), glm::vec2(item.boundsMax)});
            continue;
        }
        const auto& indices = list.Indices();
        const auto& vertices = list.Vertices();
        for (uint32_t k = item.firstIndex; k + 3 <= item.firstIndex + item.indexCount; k += 3) {
            Triangle triangle;
            float most = 0;
            for (int c = 0; c < 3; ++c) {
                const Vertex& vertex = vertices[indices[k + static_cast<uint32_t>(c)]];
                triangle.corner[c] = glm::vec2(vertex.position);
                triangle.uv[c] = vertex.uv;
                triangle.alpha[c] = vertex.color.a / 255.0f;
                most = std::max(most, triangle.alpha[c]);
                triangle.box.Grow(triangle.corner[c]);
            }
            if (most > unseen) {
                triangle.texture = item.texture.get();
                shape.Add(triangle);
            }
        }
    }
}

/// A clipping rectangle or mask above an object.
struct Clip {
    const Object* by;
    Box box;
    /// A scroll view's viewport, which clips its items on purpose.
    bool viewport;
    /// A clipping rectangle clips the pointer too; a mask does not.
    bool pointer;
};

bool IsViewport(Object& node, RectTransform* rect) {
    if (const ClipRect* clip = node.GetComponent<ClipRect>(); clip && clip->viewport) {
        return true;
    }
    for (Object* holder : {&node, node.Parent()}) {
        if (!holder) {
            continue;
        }
        for (const auto& component : holder->Components()) {
            if (auto* scroll = dynamic_cast<ScrollRect*>(component.get()); scroll && scroll->ViewRect() == rect) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Clip> ClipsAbove(const Object& object) {
    std::vector<Clip> clips;
    for (Object* node = object.Parent(); node; node = node->Parent()) {
        RectTransform* rect = node->GetComponent<RectTransform>();
        if (!rect) {
            continue;
        }
        if (ClipRect* clip = node->GetComponent<ClipRect>(); clip && clip->IsActiveAndEnabled()) {
            clips.push_back({node, WorldBox(*rect), IsViewport(*node, rect), true});
        }
        if (ShapeMask* mask = node->GetComponent<ShapeMask>(); mask && mask->IsActiveAndEnabled()) {
            clips.push_back({node, WorldBox(*rect), false, false});
        }
    }
    return clips;
}

/// One graphic as the canvases drew it.
struct Drawn {
    Graphic* graphic;
    int sortLayer;
    size_t sequence;
    size_t firstItem;
    size_t endItem;
    std::vector<Clip> clips;
    Shape shape;
    /// Where it hides what lies under it, once asked.
    std::optional<Box> hides;
};

bool Shows(const std::vector<const Triangle*>& triangles, glm::vec2 point, float alpha) {
    return std::any_of(triangles.begin(), triangles.end(),
                       [&](const Triangle* triangle) { return triangle->AlphaAt(point) >= alpha; });
}

/// Where, on a grid of samples over `box`, the triangles show at least `alpha` (and `under`, when given, shows at
/// all): the box of those samples and the square units they stand for.
struct Sample {
    Box seen;
    float area = 0;
};
Sample Sampled(const std::vector<const Triangle*>& triangles, const Box& box, float alpha,
               const std::vector<const Triangle*>* under = nullptr) {
    Sample sample;
    glm::vec2 size = box.Size();
    int across = std::clamp(static_cast<int>(std::ceil(size.x / touching)), 1, samples);
    int down = std::clamp(static_cast<int>(std::ceil(size.y / touching)), 1, samples);
    glm::vec2 cell = size / glm::vec2(across, down);
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            glm::vec2 point = box.min + (glm::vec2(x, y) + 0.5f) * cell;
            if ((!under || Shows(*under, point, unseen)) && Shows(triangles, point, alpha)) {
                sample.seen.Grow(point - cell * 0.5f);
                sample.seen.Grow(point + cell * 0.5f);
                sample.area += cell.x * cell.y;
            }
        }
    }
    return sample;
}

std::vector<const Triangle*> Near(const Shape& shape, const Box& box) {
    std::vector<const Triangle*> found;
    for (const Triangle& triangle : shape.triangles) {
        if (triangle.box.Overlaps(box)) {
            found.push_back(&triangle);
        }
    }
    return found;
}

/// Where a graphic hides what lies under it.
const Box& Hides(Drawn& entry) {
    if (!entry.hides) {
        entry.hides = Sampled(Near(entry.shape, entry.shape.bounds), entry.shape.bounds, hiding).seen;
    }
    return *entry.hides;
}

/// Square units where the target shows and the cover hides it, sampled on a grid over their overlap.
float CoveredArea(const Shape& target, const Shape& cover) {
    Box box = target.bounds.Meet(cover.bounds);
    glm::vec2 size = box.Size();
    if (size.x <= touching || size.y <= touching) {
        return 0;
    }
    std::vector<const Triangle*> under = Near(target, box), over = Near(cover, box);
    if (under.empty() || over.empty()) {
        return 0;
    }
    return Sampled(over, box, hiding, &under).area;
}

std::string Quoted(const std::string& text) {
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    return "\"" + flat + "\"";
}

/// The rectangle that a cover's material leaves open ("_Left", "_Right", "_Bottom" and "_Top", 0 to 1 across the
/// cover from its lower left), in canvas units; none for a graphic drawn whole or a cover open all over.
std::optional<Box> Opening(Graphic& graphic) {
    const Material* material = graphic.material.get();
    if (!material || !material->shader) {
        return std::nullopt;
    }
    int found = 0;
    for (const Material::Param& param : material->Params()) {
        found += param.kind == Material::ParamKind::Float &&
                 (param.name == "_Left" || param.name == "_Right" || param.name == "_Bottom" || param.name == "_Top");
    }
    if (found != 4) {
        return std::nullopt;
    }
    glm::vec2 low(material->GetFloat("_Left"), material->GetFloat("_Bottom"));
    glm::vec2 high(material->GetFloat("_Right"), material->GetFloat("_Top"));
    if (low.x <= 0 && low.y <= 0 && high.x >= 1 && high.y >= 1) {
        return std::nullopt;
    }
    Box cover = WorldBox(graphic.Rect());
    glm::vec2 size = cover.Size();
    Box opening{cover.min + low * size, cover.min + high * size};
    if (opening.Empty()) {
        return std::nullopt;
    }
    return opening;
}

/// A label or a tappable object, and what was found wrong with it.
struct Target {
    Object* object;
    /// The label's text, or empty for a tappable.
    std::string text;
    size_t rank;
    /// What it draws: a label's text, or what the graphics draw whose taps a tappable takes.
    Shape shape;
    /// A tappable's hit area.
    Box reach;
    /// What covers it, in drawing order.
    std::vector<const Drawn*> covers;
    std::vector<std::string> faults;
    /// A cover's opening, which what is drawn over it must leave clear.
    bool opening = false;

    std::string Name() const { return text.empty() ? object->Path() : Quoted(text) + " (" + object->Path() + ")"; }
};

} // namespace

std::vector<std::string> CheckLayout(World& world, glm::ivec2 screenPixels) {
    glm::vec2 size = Canvas::FitSize(screenPixels);
    const Box screen{-size / 2.0f, size / 2.0f};

    // Draw the canvases into a list of our own, learning which graphic drew which items in which order.
    DrawList list;
    std::vector<Drawn> drawn;
    CanvasRenderer::Collect(world, list, [&](Graphic& graphic, const CanvasDraw& draw, size_t first) {
        Canvas* canvas = Canvas::Of(graphic.GetObject());
        if (canvas && canvas->renderMode != Canvas::RenderMode::World) {
            drawn.push_back({&graphic, draw.sortLayer, drawn.size(), first, list.Items().size(), {}, {}});
        }
    });
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return a.sortLayer != b.sortLayer ? a.sortLayer < b.sortLayer : a.sequence < b.sequence;
    });

    // What lies under the topmost graphic that takes the pointer over the whole screen is out of reach.
    auto takesPointer = [](Graphic& graphic) {
        RectTransform& rect = graphic.Rect();
        return graphic.raycastTarget && CanvasGroup::BlocksRaycasts(graphic.GetObject()) &&
               (graphic.alphaHitTestMinimumThreshold > 0 || graphic.HitTest(rect.GetRect().Center()));
    };
    auto pointerBox = [](const Drawn& entry) {
        Box box = WorldBox(entry.graphic->Rect());
        for (const Clip& clip : entry.clips) {
            if (clip.pointer) {
                box = box.Meet(clip.box);
            }
        }
        return box;
    };
    size_t reachable = 0;
    for (size_t rank = 0; rank < drawn.size(); ++rank) {
        Drawn& entry = drawn[rank];
        entry.clips = ClipsAbove(entry.graphic->GetObject());
        entry.shape.clip = screen;
        for (const Clip& clip : entry.clips) {
            entry.shape.clip = entry.shape.clip.Meet(clip.box);
        }
        AddItems(list, entry.firstItem, entry.endItem, entry.shape);
        entry.shape.Close();
        if (entry.graphic->alphaHitTestMinimumThreshold <= 0 && takesPointer(*entry.graphic)) {
            Box reach = pointerBox(entry);
            if (reach.min.x <= screen.min.x + 1 && reach.min.y <= screen.min.y + 1 && reach.max.x >= screen.max.x - 1 &&
                reach.max.y >= screen.max.y - 1) {
                reachable = rank + 1;
            }
        }
    }

    std::vector<Target> targets;
    // Labels: their text as drawn.
    for (size_t rank = reachable; rank < drawn.size(); ++rank) {
        Drawn& entry = drawn[rank];
        auto* label = dynamic_cast<Label*>(entry.graphic);
        if (!label || entry.shape.triangles.empty() || entry.shape.bounds.Empty()) {
            continue;
        }
        Target target{&label->GetObject(), label->DisplayedText(), rank, entry.shape, {}, {}, {}};
        if (target.text.empty()) {
            continue;
        }
        // What the player sees of the ink once the scroll views have clipped it, which they do on purpose.
        Box ink = entry.shape.extent;
        for (const Clip& clip : entry.clips) {
            if (clip.viewport) {
                ink = ink.Meet(clip.box);
            }
        }
        std::string past = SidesPast(entry.shape.extent, WorldBox(label->Rect()), spill);
        if (!past.empty()) {
            target.faults.push_back("runs past its rect at " + past);
        }
        if (label->Layout().truncated) {
            target.faults.push_back("is cut short: its text does not fit its rect");
        }
        for (const Clip& clip : entry.clips) {
            if (!SidesPast(ink, clip.box, spill).empty()) {
                target.faults.push_back("is clipped by " + clip.by->Path());
            }
        }
        if (std::string off = SidesPast(ink, screen, spill); !off.empty()) {
            target.faults.push_back("runs off the screen at " + off);
        }
        for (char32_t code : label->Layout().MissingGlyphs()) {
            std::string character;
            Utf8::Append(character, code);
            target.faults.push_back(fmt::format("shows a box for \"{}\" (U+{:04X}): the font has no glyph for it",
                                                character, static_cast<uint32_t>(code)));
        }
        targets.push_back(std::move(target));
    }
    // Tappables: where the graphics whose taps they take are hit, clipped as the pointer is, and what they and their
    // subtrees draw (an invisible hit area draws nothing, and the plates and pictures it lies over are not its own).
    // One that takes taps over half the screen or more is a surface to tap anywhere on (a map, a panel that closes
    // when tapped), not a button: what lies on it is checked on its own.
    std::map<Object*, size_t> tappableAt;
    for (size_t rank = reachable; rank < drawn.size(); ++rank) {
        Drawn& entry = drawn[rank];
        Object* receiver = FindHandlerObject<PointerClickHandler>(&entry.graphic->GetObject());
        if (!receiver || !takesPointer(*entry.graphic)) {
            continue;
        }
        Box reach = pointerBox(entry);
        if (reach.Empty()) {
            continue;
        }
        auto [at, added] = tappableAt.emplace(receiver, targets.size());
        if (added) {
            targets.push_back({receiver, {}, rank, {}, {}, {}, {}});
        }
        targets[at->second].reach.Grow(reach);
    }
    for (size_t rank = reachable; rank < drawn.size(); ++rank) {
        const Drawn& entry = drawn[rank];
        auto owner = tappableAt.find(FindHandlerObject<PointerClickHandler>(&entry.graphic->GetObject()));
        if (owner != tappableAt.end()) {
            for (const Triangle& triangle : entry.shape.triangles) {
                targets[owner->second].shape.Add(triangle);
            }
        }
    }
    for (const auto& [receiver, index] : tappableAt) {
        Target& target = targets[index];
        target.shape.clip = target.reach.Meet(screen);
        target.shape.Close();
        glm::vec2 onScreen = target.shape.clip.Size();
        if (target.shape.clip.Empty() || onScreen.x * onScreen.y >= screen.Size().x * screen.Size().y / 2) {
            target.shape.triangles.clear(); // wholly off the screen (put away, not misplaced), or a surface
            continue;
        }
        if (std::string off = SidesPast(target.reach, screen, touching); !off.empty()) {
            target.faults.push_back("lies partly off the screen, at " + off);
        }
    }

    // What covers each: a later graphic outside its own family that draws over it.
    for (Target& target : targets) {
        if (target.shape.triangles.empty()) {
            continue;
        }
        bool tappable = target.text.empty();
        for (size_t rank = target.rank + 1; rank < drawn.size(); ++rank) {
            Drawn& cover = drawn[rank];
            const Object* over = &cover.graphic->GetObject();
            if (cover.shape.triangles.empty() || !cover.shape.bounds.Overlaps(target.shape.bounds) ||
                IsWithin(over, target.object) || IsWithin(target.object, over)) {
                continue;
            }
            if (tappable) {
                Box grown{target.reach.min - spill, target.reach.max + spill};
                const Box& hides = Hides(cover);
                if (hides.Meet(grown).Size() == hides.Size()) {
                    continue; // it sits on the tappable, which is its plate
                }
            } else if (cover.shape.opacity < opaque) {
                // A see-through graphic over the whole card that holds both it and the label shades the card as a
                // state of it (received, locked); it hides nothing in particular.
                const Object* card = CommonAncestor(*target.object, *over);
                RectTransform* rect = card ? card->GetComponent<RectTransform>() : nullptr;
                Box whole = rect ? WorldBox(*rect).Meet(cover.shape.clip) : Box{};
                if (!whole.Empty() && cover.shape.bounds.min.x <= whole.min.x + spill &&
                    cover.shape.bounds.min.y <= whole.min.y + spill &&
                    cover.shape.bounds.max.x >= whole.max.x - spill &&
                    cover.shape.bounds.max.y >= whole.max.y - spill) {
                    continue;
                }
            }
            if (CoveredArea(target.shape, cover.shape) > slightCover) {
                target.covers.push_back(&cover);
            }
        }
    }

    // A label covered says more than its button covered by the same: the button keeps only the rest.
    for (const Target& target : targets) {
        if (target.text.empty() || target.covers.empty()) {
            continue;
        }
        auto receiver = tappableAt.find(FindHandlerObject<PointerClickHandler>(target.object));
        if (receiver == tappableAt.end()) {
            continue;
        }
        auto& others = targets[receiver->second].covers;
        auto told = [&](const Drawn* cover) {
            return std::any_of(target.covers.begin(), target.covers.end(), [&](const Drawn* mine) {
                return IsWithin(&cover->graphic->GetObject(), &mine->graphic->GetObject());
            });
        };
        others.erase(std::remove_if(others.begin(), others.end(), told), others.end());
    }

    // A guidance's opening shows what it points at: what is drawn over the cover and hides part of the opening
    // (its words, a bubble) hides the very thing the player is asked to tap. An arrow's tip may touch its edge, a
    // frame may run round it, and a mark may lie wholly on it.
    for (size_t rank = reachable > 0 ? reachable - 1 : 0; rank < drawn.size(); ++rank) {
        std::optional<Box> opening = Opening(*drawn[rank].graphic);
        if (!opening) {
            continue;
        }
        Box inside{opening->min + touching * 4, opening->max - touching * 4};
        if (inside.Empty()) {
            continue;
        }
        Target hole{&drawn[rank].graphic->GetObject(), {}, rank, {}, inside, {}, {}};
        hole.shape.AddBox(inside);
        hole.shape.clip = screen;
        hole.shape.Close();
        Box grown{opening->min - spill, opening->max + spill};
        for (size_t above = rank + 1; above < drawn.size(); ++above) {
            Drawn& cover = drawn[above];
            if (cover.shape.triangles.empty() || !cover.shape.bounds.Overlaps(inside)) {
                continue;
            }
            const Box& hides = Hides(cover);
            if (hides.Meet(grown).Size() == hides.Size()) {
                continue; // wholly inside: a mark on what it points at, as a drag's hint
            }
            glm::vec2 centre = (opening->min + opening->max) * 0.5f;
            if (cover.shape.bounds.Meet(*opening).Size() == opening->Size() &&
                !Shows(Near(cover.shape, {centre, centre}), centre, hiding)) {
                continue; // around it and clear in the middle: a frame that shows where it is
            }
            if (CoveredArea(hole.shape, cover.shape) > slightCover) {
                hole.covers.push_back(&cover);
            }
        }
        if (!hole.covers.empty()) {
            hole.opening = true;
            targets.push_back(std::move(hole));
        }
    }

    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) { return a.rank < b.rank; });
    std::vector<std::string> faults;
    for (Target& target : targets) {
        // Name the outermost of the graphics that cover it: a bubble, not also its tail and its text.
        std::vector<const Object*> names;
        for (const Drawn* cover : target.covers) {
            const Object* object = &cover->graphic->GetObject();
            bool inner = std::any_of(target.covers.begin(), target.covers.end(), [&](const Drawn* other) {
                const Object* outer = &other->graphic->GetObject();
                return outer != object && IsWithin(object, outer);
            });
            if (!inner && std::find(names.begin(), names.end(), object) == names.end()) {
                names.push_back(object);
            }
        }
        if (!names.empty()) {
            std::string list;
            for (size_t i = 0; i < names.size(); ++i) {
                list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i]->Path();
            }
            target.faults.insert(target.faults.begin(),
                                 (target.opening ? "leaves its opening covered by " : "is covered by ") + list);
        }
        for (const std::string& fault : target.faults) {
            faults.push_back(target.Name() + " " + fault);
        }
    }
    return faults;
}

} // namespace zorvan
