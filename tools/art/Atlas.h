#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace zorvan {

/// Where one picture of a bundle went: the part of its full drawing that it covers (pixels from the top left), its
/// place on a page of the bundle's atlas, and its outermost solid points, which rig points may name.
struct Cut {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int page = 0;
    int pageX = 0;
    int pageY = 0;
    /// The middle of the solid pixels in the leftmost, rightmost, top and bottom solid column or row, in drawing
    /// pixels; all zero for a picture that covers nothing.
    double left[2] = {0, 0};
    double right[2] = {0, 0};
    double top[2] = {0, 0};
    double bottom[2] = {0, 0};

    bool Empty() const { return width <= 0 || height <= 0; }
};

/// The pictures of one bundle, cut to what they cover and packed on as few pages as fit.
class AtlasBuilder {
public:
    /// Pages grow up to this many pixels a side.
    explicit AtlasBuilder(int maxSide = 2048) : maxSide(maxSide) {}
    ~AtlasBuilder();
    AtlasBuilder(const AtlasBuilder&) = delete;
    AtlasBuilder& operator=(const AtlasBuilder&) = delete;

    /// Cuts a full drawing (premultiplied ARGB) to its covered pixels and a clear pixel round them; the surface stays
    /// the caller's.
    void Add(const std::string& name, cairo_surface_t* drawing);
    /// Places every cut; false when one is larger than a page.
    bool Pack();
    const std::vector<Cut>& Cuts() const { return cuts; }
    int PageCount() const { return static_cast<int>(pageSizes.size()); }
    /// A page as PNG bytes.
    std::string PagePng(int page) const;
    /// The page file names ("parts.png", then "parts_1.png", ...) and the atlas that names the cuts on them.
    static std::string PageFile(int page);
    std::string AtlasXml() const;

private:
    int maxSide;
    std::vector<Cut> cuts;
    std::vector<cairo_surface_t*> pieces;
    std::vector<std::pair<int, int>> pageSizes;
};

} // namespace zorvan
