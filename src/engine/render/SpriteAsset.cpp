/*
 * Resolves a template's text to a shared picture through the build context; the returned string is
 * the error, empty on success.
 */
#include "engine/render/SpriteAsset.h"

#include "engine/scene/BuildContext.h"

namespace zorvan {

std::string FieldCodec<std::shared_ptr<const SpriteAsset>>::Parse(std::string_view text,
                                                                  std::shared_ptr<const SpriteAsset>& out,
                                                                  BuildContext& context) {
    std::string name(TrimText(text));
    // Blank text is a valid "no picture" and needs no source.
    if (name.empty()) {
        out = nullptr;
        return {};
    }
    SpriteSource* source = context.Service<SpriteSource>();
    if (!source) {
        return "no picture source to find '" + name + "'";
    }
    out = source->FindSprite(name);
    // A failed lookup has already set `out` to null.
    return out ? std::string() : "missing picture '" + name + "'";
}

} // namespace zorvan
