/*
 * Turns a camera and a draw list into passes of merged batches that a back end executes, and keeps
 * the frame statistics. `Render` has `Build` filter the items by layer, sort them, resolve their
 * clips, generate geometry and merge it, then passes the result to `Execute`, with a second pass
 * if the camera has an outline. Passes point at the camera and at items in the list, so both must
 * stay alive and unchanged while a pass is in use. `BeginFrame` has to come before cameras that
 * draw to the window, as it supplies their target size. The rest loads textures and shaders and
 * makes the shared built-in ones.
 */
#include "engine/render/Renderer.h"

#include "core/Log.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <optional>
#include <span>
#include <sstream>

namespace zorvan {
namespace {

// Where an item lands on the target, in normalised device coordinates, widened by two pixels so that touching
// items count as overlapping. Anything the CPU cannot place (a vertex at or behind the eye, or a material whose
// shader may move vertices) covers the whole target.
struct ScreenArea {
    // The default covers everything, which is what `AreaOf` returns when it cannot place an item.
    // The reverse, min above max, is the empty area: it overlaps nothing, and `Add` replaces it
    // with the first area it receives.
    glm::vec2 min{-1e30f};
    glm::vec2 max{1e30f};

    bool Overlaps(const ScreenArea& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    void Add(const ScreenArea& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

// `pixel` is the size of one target pixel in device coordinates, so the margin follows the
// viewport: at 1000 pixels across it is 0.002, and the area grows by 0.004 on either side.
ScreenArea AreaOf(const DrawItem& item, std::span<const Vertex> vertices, const glm::mat4& viewProjection,
                  glm::vec2 pixel) {
    ScreenArea whole;
    if (item.material || vertices.empty())
        return whole;
    ScreenArea area{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const Vertex& vertex : vertices) {
        glm::vec4 clip = viewProjection * glm::vec4(vertex.position, 1.0f);
        if (clip.w <= 1e-6f)
            return whole;
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        area.min = glm::min(area.min, ndc);
        area.max = glm::max(area.max, ndc);
    }
    area.min -= 2.0f * pixel;
    area.max += 2.0f * pixel;
    return area;
}

glm::u8vec4 Pack(const Color& c) {
    return c.Bytes();
}

// Rectangles are x, y, width, height: {0, 0, 100, 100} and {80, 20, 50, 50} give {80, 20, 20, 50}.
// Disjoint ones give a zero size, never a negative one, and an empty result stays empty through
// further intersections.
glm::ivec4 Intersect(glm::ivec4 a, glm::ivec4 b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Expands a polyline into a band, two vertices a point.
void BuildLine(const DrawItem& item, const DrawList& list, const CameraView& camera, std::vector<Vertex>& vertices,
               std::vector<uint32_t>& indices) {
    const LineStyle& style = list.LineStyles()[item.lineStyle];
    // Copied because near-duplicates are removed and a loop gets an extra point, while the list is
    // const. Of a run of duplicates the first survives, with its width and colour.
    std::vector<LinePoint> points(list.LinePoints().begin() + item.first,
                                  list.LinePoints().begin() + item.first + item.count);
    // Points closer than this are one point: they would give no direction.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const LinePoint& a, const LinePoint& b) {
                                 return glm::distance(a.position, b.position) < 1e-6f;
                             }),
                 points.end());
    // A loop is closed by repeating its first point, unless the last one already lies there. Two
    // points stay an open line.
    if (style.loop && points.size() > 2 && glm::distance(points.front().position, points.back().position) > 1e-6f)
        points.push_back(points.front());
    if (points.size() < 2)
        return;

    std::vector<float> distance(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i)
        distance[i] = distance[i - 1] + glm::distance(points[i - 1].position, points[i].position);
    const float total = distance.back();
    // The repeated point counts, so the smallest closed shape, a triangle, has four entries. Its
    // ends then take their neighbours from across the seam, skipping the duplicate, so both get
    // the same mitre.
    const bool closed = style.loop && points.size() > 3;
    const bool ortho = camera.IsOrthographic();
    const glm::vec3 eye = camera.Eye(), back = -camera.Forward();

    const uint32_t base = uint32_t(vertices.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 p = points[i].position;
        glm::vec3 prev = i > 0 ? points[i - 1].position : (closed ? points[points.size() - 2].position : p);
        glm::vec3 next = i + 1 < points.size() ? points[i + 1].position : (closed ? points[1].position : p);
        glm::vec3 inDir = p - prev, outDir = next - p;
        inDir = glm::length(inDir) > 0.0f ? glm::normalize(inDir) : glm::vec3(0.0f);
        outDir = glm::length(outDir) > 0.0f ? glm::normalize(outDir) : glm::vec3(0.0f);
        // The sum of the two unit directions bisects the joint. It vanishes where the line doubles
        // back on itself, and the outgoing direction is used there; at an open end only one
        // direction is non-zero.
        glm::vec3 tangent = inDir + outDir;
        if (glm::length(tangent) < 1e-6f)
            tangent = glm::length(outDir) > 0.0f ? outDir : inDir;
        tangent = glm::normalize(tangent);

        // In perspective the band turns towards the eye at each point; in an orthographic view one
        // direction holds for the whole line.
        glm::vec3 facing = style.alignment == LineAlignment::Plane ? style.normal : (ortho ? back : eye - p);
        glm::vec3 side = glm::cross(facing, tangent);
        // The cross product vanishes when the line runs along the facing direction. The y axis
        // stands in for it, and the x axis if the line is also parallel to y, so that the
        // normalisation below never gets a zero vector.
        if (glm::length(side) < 1e-6f)
            side = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), tangent);
        if (glm::length(side) < 1e-6f)
            side = glm::vec3(1.0f, 0.0f, 0.0f);
        side = glm::normalize(side);

        // Mitre at the joints, so that the band keeps its width on both segments, but never more than twice.
        float half = points[i].width * 0.5f;
        if (glm::length(inDir) > 0.0f && glm::length(outDir) > 0.0f) {
            glm::vec3 segmentSide = glm::cross(facing, outDir);
            if (glm::length(segmentSide) > 1e-6f) {
                // The cosine measures how far the joint's side leans from the segment's own. A
                // right-angled turn in the facing plane gives 0.707, so a half width of 1 becomes
                // about 1.414.
                float cosine = std::abs(glm::dot(glm::normalize(segmentSide), side));
                half /= std::max(cosine, 0.5f);
            }
        }
        float u = style.textureMode == LineTextureMode::Tile ? distance[i] / std::max(style.tileLength, 1e-6f)
                                                             : (total > 0.0f ? distance[i] / total : 0.0f);
        glm::u8vec4 color = Pack(points[i].color);
        vertices.push_back({p + side * half, {u, 0.0f}, color});
        vertices.push_back({p - side * half, {u, 1.0f}, color});
    }
    // Even vertices lie on one edge of the band and odd ones on the other, so each segment is two
    // triangles over four consecutive vertices, sharing them with its neighbours.
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        uint32_t a = base + i * 2;
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
}

// Quads are spanned by the camera's right and up vectors, turned by the billboard's rotation, so
// they lie parallel to the view plane. The geometry therefore belongs to one camera and is rebuilt
// for each pass.
void BuildBillboards(const DrawItem& item, const DrawList& list, const CameraView& camera,
                     std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    const glm::vec3 right = camera.Right(), up = camera.Up();
    for (uint32_t i = 0; i < item.count; ++i) {
        const Billboard& b = list.Billboards()[item.first + i];
        const float c = std::cos(b.rotation), s = std::sin(b.rotation);
        const glm::vec3 r = (c * right + s * up) * (b.size.x * 0.5f);
        const glm::vec3 u = (-s * right + c * up) * (b.size.y * 0.5f);
        const glm::u8vec4 color = Pack(b.color);
        const uint32_t base = uint32_t(vertices.size());
        // Corners go top left, top right, bottom left, bottom right; the index order below and the
        // uv pairs rely on that.
        vertices.push_back({b.center - r + u, {b.uv.x, b.uv.y}, color});
        vertices.push_back({b.center + r + u, {b.uv.z, b.uv.y}, color});
        vertices.push_back({b.center - r - u, {b.uv.x, b.uv.w}, color});
        vertices.push_back({b.center + r - u, {b.uv.z, b.uv.w}, color});
        indices.insert(indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
}

} // namespace

// Textures and materials are compared by pointer, so two materials with equal values still split a
// batch. Scissors are compared by pixel rectangle, so items under different masks can merge if the
// rectangles agree.
bool Batch::SameState(const Batch& o) const {
    return texture == o.texture && material == o.material && blend == o.blend && depthTest == o.depthTest &&
           depthWrite == o.depthWrite && colorWrite == o.colorWrite && alphaClip == o.alphaClip &&
           stencil == o.stencil && stencilRef == o.stencilRef && scissor == o.scissor &&
           (!scissor || scissorRect == o.scissorRect);
}

void Renderer::BeginFrame(glm::ivec2 backbufferSize) {
    backbuffer = backbufferSize;
    frame = {};
    OnBeginFrame();
}

// Statistics gathered since `BeginFrame` are moved to `lastFrame` and the running ones start again
// from zero.
FrameStats Renderer::EndFrame() {
    lastFrame = frame;
    frame = {};
    return lastFrame;
}

int Renderer::PostEffectDrawCalls(const PostEffects& post) {
    if (!post.Any())
        return 0;
    int calls = 1; // the composite into the camera's target
    // Three iterations give 1 + 1 + 6 = 8 calls in all. Zero iterations are counted as one. Colour
    // grading and the outline add nothing of their own here; the outline's batches are counted in
    // `Render`.
    if (post.bloom)
        calls += 1 + 2 * std::max(post.bloom->iterations, 1);
    return calls;
}

void Renderer::Render(const CameraView& camera, const DrawList& list) {
    if (camera.target && (camera.target->width <= 0 || camera.target->height <= 0)) {
        Log::Error("[Render] Camera {} draws into the empty target {}", camera.name, camera.target->name);
        return;
    }
    // The scratch passes are members, so their vectors keep their capacity between cameras. Their
    // contents last only until the next `Render`, and a back end that needs them longer has to
    // copy.
    Build(camera, list, camera.layerMask, false, scratch);
    const RenderPass* outline = nullptr;
    if (camera.post.outline) {
        Build(camera, list, camera.post.outline->layerMask, true, outlineScratch);
        outline = &outlineScratch;
    }
    Execute(scratch, outline);

    // The outline's batches, calls and vertices are added below, but its items are not, so an item
    // drawn in both passes counts once in `items`.
    frame.passes += 1;
    frame.items += int(scratch.items.size());
    frame.batches += int(scratch.batches.size());
    frame.vertices += int(scratch.vertices.size());
    frame.drawCalls += int(scratch.batches.size()) + PostEffectDrawCalls(camera.post);
    if (outline) {
        frame.batches += int(outline->batches.size());
        frame.drawCalls += int(outline->batches.size());
        frame.vertices += int(outline->vertices.size());
    }
}

// Fills `pass` from scratch. With `occupancy` the material, blend mode and depth writes are
// dropped, while texture, alpha clip, stencil and scissor stay, so cut-out parts still shape the
// occupied pixels.
void Renderer::Build(const CameraView& camera, const DrawList& list, uint32_t layerMask, bool occupancy,
                     RenderPass& pass) {
    pass.camera = &camera;
    pass.items.clear();
    pass.vertices.clear();
    pass.indices.clear();
    pass.batches.clear();
    pass.targetSize = camera.target ? glm::ivec2(camera.target->width, camera.target->height) : backbuffer;
    const glm::vec4& vp = camera.viewport;
    pass.viewport = {
        int(std::lround(vp.x * float(pass.targetSize.x))), int(std::lround(vp.y * float(pass.targetSize.y))),
        int(std::lround(vp.z * float(pass.targetSize.x))), int(std::lround(vp.w * float(pass.targetSize.y)))};
    // An empty mask leaves a pass without batches but with its camera, target size and viewport
    // set, because `Render` executes it all the same.
    if (layerMask == 0)
        return;

    const auto& items = list.Items();
    std::vector<uint32_t> order;
    order.reserve(items.size());
    for (uint32_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // `layer` is a bit number and must be below 32: layer 3 tests the bit of value 8.
        if (!(layerMask & (1u << item.layer)) || item.count == 0)
            continue;
        if (item.geometry == DrawItem::Geometry::Triangles && item.indexCount == 0)
            continue;
        order.push_back(i);
    }
    // Depth is measured along the view direction, not as distance from the eye, and decides only
    // between items of equal sort layer and order. It is computed once per item up front, not in
    // each comparison. The stable sort keeps the list's order for ties.
    if (camera.sort == SortMode::BackToFront) {
        const glm::vec3 eye = camera.Eye(), forward = camera.Forward();
        std::vector<float> depth(items.size(), 0.0f);
        for (uint32_t i : order)
            depth[i] = glm::dot(items[i].sortCenter - eye, forward);
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const DrawItem &x = items[a], &y = items[b];
            if (x.sortLayer != y.sortLayer)
                return x.sortLayer < y.sortLayer;
            if (x.order != y.order)
                return x.order < y.order;
            return depth[a] > depth[b];
        });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const DrawItem &x = items[a], &y = items[b];
            if (x.sortLayer != y.sortLayer)
                return x.sortLayer < y.sortLayer;
            return x.order < y.order;
        });
    }

    // Each rect mask becomes a scissor rectangle in target pixels, once per pass.
    const glm::mat4 viewProjection = camera.ViewProjection();
    // Holds each mask's own rectangle without its parents, so masks with a common parent reuse its
    // entry. The walk up the chain intersects them, starting from the viewport, so the result
    // never reaches outside it.
    std::vector<std::optional<glm::ivec4>> scissors(list.RectMasks().size());
    auto scissorOf = [&](int clip) -> glm::ivec4 {
        glm::ivec4 result = pass.viewport;
        for (int c = clip; c >= 0; c = list.RectMasks()[c].parent) {
            if (!scissors[c]) {
                const RectMask& mask = list.RectMasks()[c];
                glm::vec2 lo(1e30f), hi(-1e30f);
                // All four corners are projected because the mask may be turned. The scissor is
                // then the upright box around it, which is larger than a rotated mask itself.
                for (glm::vec2 corner :
                     {mask.min, glm::vec2(mask.max.x, mask.min.y), mask.max, glm::vec2(mask.min.x, mask.max.y)}) {
                    glm::vec4 clipPos = viewProjection * mask.transform * glm::vec4(corner, 0.0f, 1.0f);
                    glm::vec2 ndc = clipPos.w != 0.0f ? glm::vec2(clipPos) / clipPos.w : glm::vec2(clipPos);
                    // Maps -1..1 onto the viewport: with x 100 and width 800, a coordinate of 0
                    // lands on pixel 500.
                    glm::vec2 px = glm::vec2(pass.viewport.x, pass.viewport.y) +
                                   (ndc * 0.5f + 0.5f) * glm::vec2(pass.viewport.z, pass.viewport.w);
                    lo = glm::min(lo, px);
                    hi = glm::max(hi, px);
                }
                glm::ivec2 a(int(std::lround(lo.x)), int(std::lround(lo.y)));
                glm::ivec2 b(int(std::lround(hi.x)), int(std::lround(hi.y)));
                scissors[c] = glm::ivec4(a, glm::max(b - a, glm::ivec2(0)));
            }
            result = Intersect(result, *scissors[c]);
        }
        return result;
    };

    // An item joins the latest batch of its state unless something drawn since that batch overlaps it on screen:
    // items that do not overlap look the same in either order, so effects and rows that alternate two looks still
    // draw in two calls. Stencil operations act on what came before them anywhere, so a batch with one is never
    // passed, and an item with one only joins the batch just before it. The search is bounded to keep it cheap.
    constexpr size_t Lookback = 16;
    // A batch under construction keeps its own index list, since an item can join an older batch
    // after newer ones have been opened.
    struct Open {
        Batch batch;
        std::vector<uint32_t> indices;
        std::vector<const DrawItem*> items;
        ScreenArea area{glm::vec2(1e30f), glm::vec2(-1e30f)};
    };
    std::vector<Open> open;
    // Device coordinates span 2, so a pixel in a viewport 800 wide is 0.0025. The lower bound of 1
    // avoids dividing by zero for an empty viewport.
    const glm::vec2 pixel(2.0f / float(std::max(pass.viewport.z, 1)), 2.0f / float(std::max(pass.viewport.w, 1)));

    const std::shared_ptr<Texture>& whiteTexture = WhiteTexture();
    for (uint32_t i : order) {
        const DrawItem& item = items[i];
        Batch batch;
        batch.texture = item.texture ? item.texture : whiteTexture;
        batch.material = occupancy ? nullptr : item.material;
        batch.blend = occupancy ? BlendMode::Alpha : item.blend;
        batch.depthTest = item.depthTest;
        batch.depthWrite = occupancy ? false : item.depthWrite;
        batch.colorWrite = item.colorWrite;
        batch.alphaClip = item.alphaClip;
        batch.stencil = item.stencil;
        batch.stencilRef = item.stencilRef;
        if (item.clip >= 0) {
            batch.scissor = true;
            batch.scissorRect = scissorOf(item.clip);
            // A fully clipped item leaves before its geometry is built, so it appears neither in
            // the pass nor in the statistics.
            if (batch.scissorRect.z <= 0 || batch.scissorRect.w <= 0)
                continue;
        }

        const uint32_t firstVertex = uint32_t(pass.vertices.size());
        const size_t firstIndex = pass.indices.size();
        switch (item.geometry) {
        case DrawItem::Geometry::Triangles: {
            pass.vertices.insert(pass.vertices.end(), list.Vertices().begin() + item.first,
                                 list.Vertices().begin() + item.first + item.count);
            // List indices count from the start of the list's vertices and are rebased onto the
            // pass: index 105 of an item starting at 100, copied to vertex 8, becomes 13.
            for (uint32_t k = 0; k < item.indexCount; ++k)
                pass.indices.push_back(list.Indices()[item.firstIndex + k] - item.first + firstVertex);
            break;
        }
        case DrawItem::Geometry::Line:
            BuildLine(item, list, camera, pass.vertices, pass.indices);
            break;
        case DrawItem::Geometry::Billboards:
            BuildBillboards(item, list, camera, pass.vertices, pass.indices);
            break;
        }
        // A line with fewer than two distinct points produces nothing and must not open an empty
        // batch.
        if (pass.indices.size() == firstIndex)
            continue;
        const ScreenArea area = AreaOf(item, std::span(pass.vertices).subspan(firstVertex), viewProjection, pixel);

        Open* into = nullptr;
        // Goes from the newest batch to the oldest. State is tested before overlap, because
        // joining a batch draws the item after that batch's own items anyway. For A1, B1, A2 with
        // A2 clear of B1, the batches are A1+A2 and B1; if A2 overlaps B1, it opens a third.
        for (size_t back = 0; back < open.size() && back < Lookback; ++back) {
            Open& candidate = open[open.size() - 1 - back];
            if (candidate.batch.SameState(batch)) {
                into = &candidate;
                break;
            }
            if (batch.stencil != StencilOp::None || candidate.batch.stencil != StencilOp::None ||
                candidate.area.Overlaps(area))
                break;
        }
        if (!into) {
            into = &open.emplace_back();
            into->batch = std::move(batch);
        }
        // Until the final loop `pass.indices` is only a work area: the item's indices move to its
        // batch and the area is cut back. Vertices stay where they were appended, as the indices
        // already refer to their final places.
        into->indices.insert(into->indices.end(), pass.indices.begin() + long(firstIndex), pass.indices.end());
        pass.indices.resize(firstIndex);
        into->items.push_back(&item);
        into->area.Add(area);
    }

    // Lays the batches end to end, so each one owns a contiguous range of indices and items.
    // `pass.items` therefore follows the batches and can differ from the sorted order.
    for (Open& each : open) {
        each.batch.firstIndex = uint32_t(pass.indices.size());
        each.batch.indexCount = uint32_t(each.indices.size());
        each.batch.firstItem = uint32_t(pass.items.size());
        each.batch.itemCount = uint32_t(each.items.size());
        pass.indices.insert(pass.indices.end(), each.indices.begin(), each.indices.end());
        pass.items.insert(pass.items.end(), each.items.begin(), each.items.end());
        pass.batches.push_back(std::move(each.batch));
    }
}

// Returns null if the image cannot be loaded. Nothing is cached here: loading the same path twice
// creates two textures, and items using them will not merge.
std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& path, TextureOptions options) {
    auto image = Bitmap::Load(path);
    if (!image)
        return nullptr;
    return CreateTexture(*image, path, options);
}

std::shared_ptr<Texture> Renderer::LoadTexture(std::span<const uint8_t> bytes, const std::string& name,
                                               TextureOptions options) {
    auto image = Bitmap::Decode(bytes, name);
    if (!image)
        return nullptr;
    return CreateTexture(*image, name, options);
}

std::shared_ptr<Shader> Renderer::LoadShader(const std::string& path) {
    // Binary mode hands the text to the parser with its line ends unchanged. Failing to open and
    // failing to parse are both logged and give null.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[Render] Cannot open shader {}", path);
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto source = ShaderSource::Parse(text.str());
    if (!source) {
        Log::Error("[Render] Shader {} has no @fragment section or an unknown @ marker", path);
        return nullptr;
    }
    return CreateShader(path, *source);
}

// Made on first use, since a virtual `CreateTexture` cannot reach the back end from the base class
// constructor. If creation gives null, the next call tries again.
const std::shared_ptr<Texture>& Renderer::WhiteTexture() {
    if (!white)
        white = CreateTexture(Bitmap(1, 1, Color{1, 1, 1, 1}), "white");
    return white;
}

std::shared_ptr<Shader> Renderer::HollowMaskShader() {
    if (!hollow)
        hollow = CreateShader("HollowMask", ShaderSource{{}, HollowMaskFragment()});
    return hollow;
}

// The uniform names must match those set in `CreateHollowMaskMaterial`. The comparisons are
// strict, so a fragment exactly on the edge of the opening is still drawn. Discarded fragments
// write no colour or depth, so what lies behind the opening stays visible.
const char* Renderer::HollowMaskFragment() {
    return R"(uniform float _Left;
uniform float _Right;
uniform float _Bottom;
uniform float _Top;
void main() {
    // Texture rows run from the top; the open rectangle is measured from the bottom.
    vec2 p = vec2(v_uv.x, 1.0 - v_uv.y);
    if (p.x > _Left && p.x < _Right && p.y > _Bottom && p.y < _Top)
        discard;
    vec4 c = texture(u_texture, v_uv) * v_color;
    if (c.a < u_alphaClip)
        discard;
    o_color = c;
}
)";
}

// Each call makes a new material on the shared shader, so every mask can have its own opening. The
// starting values open the full 0..1 square, so the mask shows next to nothing until the caller
// narrows them.
std::shared_ptr<Material> Renderer::CreateHollowMaskMaterial() {
    auto material = std::make_shared<Material>(HollowMaskShader(), "HollowMask");
    material->SetFloat("_Top", 1.0f);
    material->SetFloat("_Right", 1.0f);
    material->SetFloat("_Left", 0.0f);
    material->SetFloat("_Bottom", 0.0f);
    return material;
}

} // namespace zorvan
