#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/SpriteAsset.h"

namespace zorvan {

/// A picture on a canvas: stretched to its rectangle, nine-sliced, tiled, or partly filled (a gauge or a radial
/// timer). Without a picture it draws a plain rectangle in its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const SpriteAsset> sprite;
    Type type = Type::Simple;
    /// Simple and filled pictures keep their proportions inside the rectangle.
    bool preserveAspect = false;
    /// Sliced pictures draw their middle.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    /// The part drawn, 0 to 1.
    float fillAmount = 1;
    /// Where the fill starts: for horizontal 0 left, 1 right; for vertical 0 bottom, 1 top; for radial 0 bottom,
    /// 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Scales the borders of sliced and the tiles of tiled pictures.
    float pixelsPerUnitMultiplier = 1;

    void SetFillAmount(float amount);
    /// Makes the rectangle the picture's size at 100 %.
    void SetNativeSize();

    void Draw(const CanvasDraw& draw) override;

    static void Reflect(TypeBuilder<Image>& type);

protected:
    float AlphaAt(glm::vec2 local) override;

private:
    /// The rectangle that the picture covers: all of it, or a centred part with the picture's proportions.
    RectTransform::Rect DrawRect();
    void DrawTiled(const CanvasDraw& draw, RectTransform::Rect rect, Color tint);
    void DrawFilled(const CanvasDraw& draw, RectTransform::Rect rect, Color tint);
    /// Texture coordinates (0,0 top left) of the picture's region.
    glm::vec4 UvRect() const;
};

template <>
struct EnumText<Image::Type> {
    static std::optional<Image::Type> Parse(std::string_view text);
};
template <>
struct EnumText<Image::FillMethod> {
    static std::optional<Image::FillMethod> Parse(std::string_view text);
};

} // namespace zorvan
