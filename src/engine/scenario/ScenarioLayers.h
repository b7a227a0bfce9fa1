#pragma once

#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class Image;
class Object;
class RectTransform;
struct SpriteAsset;

/// The names of the graphic layers, back to front. A chapter draws its backdrop on "Background" and its
/// characters on "Characters".
struct ScenarioLayerSettings {
    std::vector<std::string> names{"Background", "Characters"};
};

/// The graphic layers of a chapter under one root: a backdrop that covers the root, and characters standing on
/// its lower edge at the left, in the middle or at the right.
class ScenarioLayers {
public:
    enum class Place { Left, Center, Right };

    /// Builds the layers anew under `root` (the old ones go).
    void Rebuild(RectTransform& root, const ScenarioLayerSettings& settings);

    void SetBackground(std::shared_ptr<const SpriteAsset> picture);
    void ShowCharacter(const std::string& key, std::shared_ptr<const SpriteAsset> picture, Place place);
    /// Changes the picture of a character on show; false when it is not on show.
    bool SetExpression(const std::string& key, std::shared_ptr<const SpriteAsset> picture);
    /// Takes the character away; an empty key takes them all.
    void HideCharacter(const std::string& key);

    Object* Layer(const std::string& name) const;
    /// The characters on show, by key.
    std::vector<std::string> Characters() const;
    static std::optional<Place> ParsePlace(std::string_view text);

private:
    Ref<RectTransform> root;
    std::map<std::string, Ref<Object>> layers;
    Ref<Image> background;
    std::map<std::string, Ref<Image>> characters;
};

} // namespace zorvan
