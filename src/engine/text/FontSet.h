#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <optional>

namespace zorvan {

/// The regular and bold faces that labels draw with.
struct FontSet {
    std::shared_ptr<Font> regular;
    /// The regular face when there is no bold one.
    std::shared_ptr<Font> bold;

    /// M PLUS 1 Regular and Bold, found through `FontLocator`. Logs an error and gives nothing when the regular
    /// face cannot be found or read.
    static std::optional<FontSet> LoadDefault();
    /// From two files; `boldPath` may be empty.
    static std::optional<FontSet> Load(const std::string& regularPath, const std::string& boldPath);

    const Font& Pick(bool wantBold) const { return wantBold && bold ? *bold : *regular; }
};

} // namespace zorvan
