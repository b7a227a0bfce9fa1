/*
 * Builds a sphere textured with the world chart and draws it with lighting worked out per vertex
 * on the CPU. `Start` loads the chart if none is set, and `Draw` does nothing until there is a
 * texture. The mesh is kept between draws, with `built` holding the segment count it was made for,
 * while its colours are renewed on each draw because the light moves relative to the turning
 * globe.
 */
#include "game/map/globe/GlobeRenderer.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "framework/loader/AssetLoader.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace zorvan {

void GlobeRenderer::Reflect(TypeBuilder<GlobeRenderer>& type) {
    type.Base<WorldGraphic>()
        .Field("sprite", &GlobeRenderer::sprite)
        .Field("chartPath", &GlobeRenderer::chartPath)
        .Field("radius", &GlobeRenderer::radius)
        .Field("segments", &GlobeRenderer::segments)
        .Field("lightDirection", &GlobeRenderer::lightDirection)
        .Field("dayColor", &GlobeRenderer::dayColor)
        .Field("nightColor", &GlobeRenderer::nightColor);
}

glm::vec3 GlobeRenderer::SurfacePoint(float latitude, float longitude, float radius) {
    // The pivot turns about x by the latitude, then about y by the longitude.
    float lat = glm::radians(latitude);
    float lon = glm::radians(longitude);
    // Latitude 0, longitude 0 is the front point (0, 0, -radius); longitude 90 lies at (-radius,
    // 0, 0) and latitude 90 at (0, radius, 0).
    return {-radius * std::cos(lat) * std::sin(lon), radius * std::sin(lat), -radius * std::cos(lat) * std::cos(lon)};
}

// The picture's centre (0.5, 0.5) gives (0, 0), and its top left corner gives (90, 180).
glm::vec2 GlobeRenderer::ChartAngles(float u, float v) {
    // Turning about y moves the front to the left, so east on the chart is the smaller angle.
    return {90 - v * 180, 180 - u * 360};
}

void GlobeRenderer::Start() {
    if (sprite || chartPath.empty()) {
        return;
    }
    Ref<GlobeRenderer> self(this);
    std::string path = chartPath;
    J::AssetLoader::Load<SpriteAsset>(path)
        .Subscribe(
            [self](const std::shared_ptr<SpriteAsset>& loaded) {
                if (self) {
                    self->sprite = loaded;
                    // Zero never equals the clamped segment count, so the next draw rebuilds the
                    // mesh with the new sprite's texture coordinates.
                    self->built = 0;
                }
            },
            [path](std::exception_ptr) { Log::Error("[GlobeRenderer] The chart {} could not be loaded", path); })
        .AddTo(Lifetime());
}

void GlobeRenderer::Build() {
    // This clamp must match the one in `Draw`, or the mesh would be rebuilt on each draw whenever
    // `segments` is out of range.
    int count = std::clamp(segments, 8, 128);
    vertices.clear();
    normals.clear();
    indices.clear();
    glm::vec4 rect{0, 0, 1, 1};
    if (sprite && sprite->sprite.texture) {
        const Texture& texture = *sprite->sprite.texture;
        rect = sprite->sprite.rect;
        // A rect without a size stands for the whole texture.
        if (rect.z <= 0 || rect.w <= 0) {
            rect = {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
        }
        // From pixels to the 0 to 1 range of texture coordinates.
        rect /= glm::vec4(texture.width, texture.height, texture.width, texture.height);
    }
    const int rows = count / 2;
    for (int row = 0; row <= rows; ++row) {
        float v = static_cast<float>(row) / rows;
        // The last column lies on the first one but takes the picture's other edge. Sharing the
        // vertices would squeeze the whole chart backwards into the last strip. With 64 segments
        // this makes 65 by 33 vertices.
        for (int column = 0; column <= count; ++column) {
            float u = static_cast<float>(column) / count;
            glm::vec2 angles = ChartAngles(u, v);
            glm::vec3 point = SurfacePoint(angles.x, angles.y, radius);
            vertices.push_back({point, {rect.x + u * rect.z, rect.y + v * rect.w}, {255, 255, 255, 255}});
            // The sphere is centred on its own origin, so a point divided by the radius is its
            // unit normal.
            normals.push_back(radius > 0 ? point / radius : glm::vec3(0, 0, -1));
        }
    }
    const auto stride = static_cast<uint32_t>(count + 1);
    for (uint32_t row = 0; row < static_cast<uint32_t>(rows); ++row) {
        for (uint32_t column = 0; column < static_cast<uint32_t>(count); ++column) {
            uint32_t a = row * stride + column;
            uint32_t b = a + stride;
            // Two triangles per cell, with `b` one row below `a`. At the poles one of the two has
            // no area.
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    built = count;
}

void GlobeRenderer::Draw(DrawList& list) {
    if (!sprite || !sprite->sprite.texture) {
        return;
    }
    if (built != std::clamp(segments, 8, 128) || vertices.empty()) {
        Build();
    }
    // Light in the globe's own space, so that the day side stays put while the globe turns under it.
    glm::quat rotation = GetObject().transform.Rotation();
    // `lightDirection` must not be zero, since a zero vector can't be normalized.
    glm::vec3 light = glm::normalize(glm::inverse(rotation) * glm::normalize(lightDirection));
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The offset carries light past the day's edge: a normal at right angles to the light gets
        // 0.35, full day starts at a dot product of 0.8125 and full night at -0.4375.
        float lit = std::clamp(glm::dot(normals[i], light) * 0.8f + 0.35f, 0.0f, 1.0f);
        glm::vec4 mixed = glm::mix(glm::vec4(nightColor.r, nightColor.g, nightColor.b, nightColor.a),
                                   glm::vec4(dayColor.r, dayColor.g, dayColor.b, dayColor.a), lit);
        vertices[i].color = Color{mixed.r, mixed.g, mixed.b, mixed.a}.Bytes();
    }
    ItemStyle style = Style("Globe");
    style.depthTest = true;
    // Writing depth lets the sphere's near side hide its far side and things behind it, whatever
    // the triangle order.
    style.depthWrite = true;
    list.AddMesh(vertices, indices, GetObject().transform.LocalToWorld(), sprite->sprite.texture, style);
}

} // namespace zorvan
