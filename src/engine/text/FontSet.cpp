#include "engine/text/FontSet.h"

#include "core/Log.h"
#include "engine/text/FontLocator.h"

namespace zorvan {

std::optional<FontSet> FontSet::Load(const std::string& regularPath, const std::string& boldPath) {
    FontSet set;
    set.regular = Font::Load(regularPath);
    if (!set.regular)
        return std::nullopt;
    set.bold = boldPath.empty() ? nullptr : Font::Load(boldPath);
    if (!set.bold)
        set.bold = set.regular;
    return set;
}

std::optional<FontSet> FontSet::LoadDefault() {
    auto regular = FontLocator::Find("M PLUS 1", false, "Mplus1-Regular.otf");
    if (!regular) {
        Log::Error("[Text] The font M PLUS 1 (Mplus1-Regular.otf) is not installed: install the package fonts-mplus "
                   "or set ZORVAN_FONT_DIR");
        return std::nullopt;
    }
    auto bold = FontLocator::Find("M PLUS 1", true, "Mplus1-Bold.otf");
    if (!bold)
        Log::Warning("[Text] No Mplus1-Bold.otf; bold text uses the regular face");
    return Load(*regular, bold.value_or(std::string()));
}

} // namespace zorvan
