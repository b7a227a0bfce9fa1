#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zorvan {

/// One corner of the triangles the renderer draws: a world position, a texture coordinate (0,0 the top left of the
/// picture) and a colour as four bytes, red first.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255, 255, 255, 255};
};

} // namespace zorvan
