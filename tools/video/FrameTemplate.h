#pragma once

#include "Expression.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan::clip {

/// A clip recipe: an SVG picture whose text holds ${expression} holes, filled anew for every frame from the time
/// `t` (seconds), the progress `p` (0..1), the frame number `frame` and the recipe's own <let> values.
///
///   <clip width="1920" height="1080" fps="30" length="2.5" codec="vp9">
///     <let name="rise" value="outCubic(t / 0.8)"/>
///     <svg viewBox="0 0 1920 1080"> ... <circle r="${200 * rise}"/> ... </svg>
///   </clip>
///
/// Inside the picture, <repeat count="N" var="i"> writes its content N times, with "@i" replaced by 0 to N-1.
class FrameTemplate {
public:
    /// Throws `std::runtime_error` with the file and line of a fault.
    explicit FrameTemplate(const std::string& path);

    int width = 0;
    int height = 0;
    int fps = 30;
    double length = 1;
    std::string codec = "vp9";
    int quality = 30;

    int FrameCount() const;
    /// The SVG text of one frame.
    std::string Text(int frame) const;
    /// Draws one frame as BGRA bytes (premultiplied, opaque where the picture is), width x height x 4.
    void Draw(int frame, std::vector<uint8_t>& bgra) const;

private:
    struct Let {
        std::string name;
        Expression value;
    };
    struct Piece {
        std::string text;
        std::vector<Expression> hole; // empty for plain text, else one expression
    };
    std::string path;
    std::vector<Let> lets;
    std::vector<Piece> pieces;
};

} // namespace zorvan::clip
