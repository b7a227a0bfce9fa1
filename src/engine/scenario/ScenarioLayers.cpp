/*
 * Keeps a chapter's picture layers as child objects of one root and turns each change of picture
 * into an edit of an image on them. `Rebuild` comes first: it fills the layer map and the backdrop
 * that the other methods look up, and without these they change nothing. Characters are kept by
 * key, so showing one again reuses its figure.
 */
#include "engine/scenario/ScenarioLayers.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

namespace {

// Anchor across the layer as a share of its width, indexed by `Place` in declared order, so the
// two must change together. On a layer 1000 wide, `Left` stands at 240 and `Right` at 760.
constexpr float PlaceX[] = {0.24f, 0.5f, 0.76f};

RectTransform& Stretched(Object& object) {
    auto& rect = object.GetOrAddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

/// Sizes a character to its picture, standing on the lower edge.
void Fit(Image& image, const std::shared_ptr<const SpriteAsset>& picture) {
    image.sprite = picture;
    // A null picture hides the figure through zero alpha; its object, key and last size stay, so a
    // later picture brings it back.
    image.color = picture ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
    if (auto* rect = image.GetObject().GetComponent<RectTransform>(); rect && picture) {
        rect->SetSizeDelta(picture->NativeSize());
    }
}

} // namespace

std::optional<ScenarioLayers::Place> ScenarioLayers::ParsePlace(std::string_view text) {
    if (text == "Left") {
        return Place::Left;
    }
    if (text == "Center") {
        return Place::Center;
    }
    if (text == "Right") {
        return Place::Right;
    }
    return std::nullopt;
}

void ScenarioLayers::Rebuild(RectTransform& newRoot, const ScenarioLayerSettings& settings) {
    for (auto& [name, layer] : layers) {
        if (Object* object = layer.Get()) {
            object->GetWorld().Destroy(*object);
        }
    }
    layers.clear();
    // Figures are only forgotten here, as they were created as children of the "Characters" layer
    // destroyed above.
    characters.clear();
    background = nullptr;
    root = &newRoot;
    for (const std::string& name : settings.names) {
        Object& layer = newRoot.GetObject().CreateChild(name);
        Stretched(layer);
        layers[name] = &layer;
    }
    // If the settings name no "Background", the backdrop stays null and `SetBackground` does
    // nothing. It starts transparent until a picture is set.
    if (Object* back = Layer("Background")) {
        auto& image = back->AddComponent<Image>();
        image.raycastTarget = false;
        image.color = Color{1, 1, 1, 0};
        background = &image;
    }
}

Object* ScenarioLayers::Layer(const std::string& name) const {
    auto found = layers.find(name);
    return found == layers.end() ? nullptr : found->second.Get();
}

void ScenarioLayers::SetBackground(std::shared_ptr<const SpriteAsset> picture) {
    if (Image* image = background.Get()) {
        image->sprite = picture;
        image->color = picture ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
    }
}

void ScenarioLayers::ShowCharacter(const std::string& key, std::shared_ptr<const SpriteAsset> picture, Place place) {
    Object* layer = Layer("Characters");
    if (!layer) {
        return;
    }
    Image* image = nullptr;
    if (auto found = characters.find(key); found != characters.end()) {
        image = found->second.Get();
    }
    // Also reached when the key is known but its image is gone; the new figure then replaces the
    // stale entry.
    if (!image) {
        Object& figure = layer->CreateChild(key);
        figure.AddComponent<RectTransform>();
        image = &figure.AddComponent<Image>();
        image->raycastTarget = false;
        image->preserveAspect = true;
        characters[key] = image;
    }
    auto* rect = image->GetObject().GetComponent<RectTransform>();
    const float x = PlaceX[static_cast<int>(place)];
    rect->SetAnchorMin({x, 0});
    rect->SetAnchorMax({x, 0});
    // The pivot at the middle of the lower edge puts the feet on the anchor: a picture 400 wide
    // reaches 200 to either side.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    // Showing a character, even one already on show, brings it in front of the others;
    // `SetExpression` leaves the order alone.
    image->GetObject().SetAsLastSibling();
    Fit(*image, picture);
}

bool ScenarioLayers::SetExpression(const std::string& key, std::shared_ptr<const SpriteAsset> picture) {
    auto found = characters.find(key);
    Image* image = found == characters.end() ? nullptr : found->second.Get();
    if (!image) {
        return false;
    }
    Fit(*image, picture);
    return true;
}

void ScenarioLayers::HideCharacter(const std::string& key) {
    for (auto it = characters.begin(); it != characters.end();) {
        if (!key.empty() && it->first != key) {
            ++it;
            continue;
        }
        if (Image* image = it->second.Get()) {
            image->GetWorld().Destroy(image->GetObject());
        }
        // `erase` returns the following entry, so the loop moves on either here or at `++it`, not
        // at both.
        it = characters.erase(it);
    }
}

// Keys come in the map's sorted order, not the order of appearance, and entries whose image is
// gone are left out.
std::vector<std::string> ScenarioLayers::Characters() const {
    std::vector<std::string> keys;
    for (const auto& [key, image] : characters) {
        if (image) {
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace zorvan
