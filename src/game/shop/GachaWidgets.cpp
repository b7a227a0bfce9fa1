/*
 * Runs the small controls of a gacha screen and the climbing reveal of its exhibit picture. The
 * toggles and tabs keep no choice of their own beyond the on state: a tap or a change is passed to
 * the callback they were given, and the screen acts on it. The reveal works through one material,
 * into which a phase and the picture's place in its texture are written separately. The phase is
 * written on waking and whenever SetValue is called, while the place is checked each frame,
 * because the image's sprite can change at any time.
 */
#include "game/shop/GachaWidgets.h"

#include "data/model/ZorvanUtility.h"
#include "engine/canvas/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "game/shop/ShopLooks.h"
#include "shell/ApplicationContent.h"
#include "ui/widgets/KerzoToggle.h"

namespace zorvan {

namespace {

/// The front rises from below the feet to above the head as "_Phase" goes from 0 to 1; under it the picture shows,
/// on it a thin light. "_Region" maps the texture's coordinates onto the picture.
constexpr const char* RevealFragment = R"(uniform float _Phase;
uniform vec4 _Region;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    // Texture rows run from the top; the reveal climbs from the picture's foot.
    float h = 1.0 - (v_uv.y - _Region.y) * _Region.w;
    float front = _Phase * 1.2 - 0.1;
    float shown = 1.0 - smoothstep(front - 0.04, front + 0.04, h);
    float line = (1.0 - smoothstep(0.0, 0.05, abs(h - front))) * step(0.001, _Phase) * step(_Phase, 0.999);
    c.rgb = mix(c.rgb, vec3(0.75, 0.95, 1.0), line * 0.85);
    c.a *= max(shown, line);
    if (c.a < u_alphaClip)
        discard;
    o_color = c;
}
)";

/// A material of its own for each picture; the shader is made once per renderer. With nothing that draws, the
/// material has the standard shader and the picture shows whole.
std::shared_ptr<Material> RevealMaterial() {
    static Renderer* madeBy = nullptr;
    static std::shared_ptr<Shader> shader;
    Renderer* renderer = ApplicationContent::GetRenderer();
    // A shader belongs to the renderer that made it, so a changed renderer gets a new one. With no
    // renderer the shader stays null.
    if (renderer != madeBy) {
        madeBy = renderer;
        shader = renderer ? renderer->CreateShader("ShipExhibition", ShaderSource{{}, RevealFragment}) : nullptr;
    }
    auto material = std::make_shared<Material>(shader, "ShipExhibition");
    material->SetVector("_Region", {0, 0, 1, 1});
    return material;
}

} // namespace

void TimesToggle::Reflect(TypeBuilder<TimesToggle>& type) {
    type.Base<Toggle>().Field("_times", &TimesToggle::_times).Field("label", &TimesToggle::label);
}

// May be called again: the count and callback are replaced, a label already set is kept, and the
// listener is added only once.
void TimesToggle::Init(int times, std::function<void(int)> onClickTimes) {
    if (Image* image = GetObject().GetComponent<Image>()) {
        image->alphaHitTestMinimumThreshold = 0.1f;
    }
    _times = times;
    _onClickTimes = std::move(onClickTimes);
    if (!label) {
        label = Ref<Label>(GetObject().GetComponentInChildren<Label>(true));
    }
    // The listener hears only later changes, so the present state is painted here.
    Paint(IsOn());
    if (!listening) {
        listening = true;
        Ref<TimesToggle> self(this);
        onValueChanged.AddListener([self](bool on) {
            if (TimesToggle* toggle = self.Get()) {
                toggle->Paint(on);
            }
        });
    }
}

void TimesToggle::Paint(bool on) {
    ShopLooks::Paint(label.Get(), on ? 6 : 4);
}

// A tap on a toggle that is already on is reported too, so the callback must cope with the count
// it already has.
void TimesToggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable() && _onClickTimes) {
        _onClickTimes(_times);
    }
}

void BannerSwitchButtonGroup::Reflect(TypeBuilder<BannerSwitchButtonGroup>& type) {
    type.Base<Kerzo::KerzoToggleGroup>();
}

void BannerSwitchButtonGroup::GenerateButtons(const std::vector<Entry>& list) {
    for (size_t index = 0; index < 4 && index < contents.size(); ++index) {
        Kerzo::KerzoToggle* tab = contents[index].Get();
        if (!tab) {
            continue;
        }
        // With two entries, tabs 0 and 1 are shown and tabs 2 and 3 hidden. Entries past the
        // fourth are ignored, and a missing tab drops its entry instead of passing it to the next
        // one.
        if (index >= list.size()) {
            tab->GetObject().SetActive(false);
            continue;
        }
        tab->GetObject().SetActive(true);
        if (Object* jp = tab->GetObject().Find("JPMASK/JP")) {
            if (Label* text = jp->GetComponent<Label>()) {
                text->SetText(ZorvanUtility::GetString(list[index].first));
            }
        }
        if (Object* en = tab->GetObject().Find("ENMASK/EN")) {
            if (Label* text = en->GetComponent<Label>()) {
                text->SetText(ZorvanUtility::GetStringEN(list[index].first));
            }
        }
        RegisterOnClick(index, list[index]);
    }
}

void BannerSwitchButtonGroup::RegisterOnClick(size_t index, const Entry& entry) {
    Kerzo::KerzoToggle* tab = contents[index].Get();
    if (!tab) {
        return;
    }
    // Copies the entry, so the subscription stays valid after the caller's list is gone.
    auto [kind, action] = entry;
    disposeList.push_back(tab->onValueChanged.AsObservable().Subscribe([kind, action](Kerzo::KerzoToggle*) {
        if (action) {
            action(kind);
        }
    }));
}

void ShipExhibitionShaderHelper::Reflect(TypeBuilder<ShipExhibitionShaderHelper>& type) {
    type.Field("percentage", &ShipExhibitionShaderHelper::percentage);
}

void ShipExhibitionShaderHelper::Awake() {
    Image* image = GetObject().GetComponent<Image>();
    // A material already on the image wins over the `material` field, and a new one is made only
    // when both are empty.
    if (image && image->material) {
        material = image->material;
    }
    if (!material) {
        material = RevealMaterial();
    }
    if (image) {
        image->material = material;
    }
    SetValue();
}

void ShipExhibitionShaderHelper::LateUpdate() {
    FitRegion();
}

void ShipExhibitionShaderHelper::SetValue() {
    if (material) {
        // Changing `percentage` has no effect until this runs. A phase of 0.5 puts the front at
        // 0.5 * 1.2 - 0.1 = 0.5 of the height; 0 puts it at -0.1, far enough below the feet to
        // hide the soft edge.
        material->SetFloat(valueHash, percentage);
    }
}

void ShipExhibitionShaderHelper::FitRegion() {
    Image* image = GetObject().GetComponent<Image>();
    const SpriteAsset* sprite = image ? image->sprite.get() : nullptr;
    if (!material || sprite == fitted) {
        return;
    }
    fitted = sprite;
    const Texture* texture = sprite ? sprite->sprite.texture.get() : nullptr;
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        material->SetVector("_Region", {0, 0, 1, 1});
        return;
    }
    glm::vec2 size(texture->width, texture->height);
    // The rect is x, y, width and height in pixels. A rect of {512, 256, 1024, 512} in a 2048 by
    // 1024 texture gives {0.25, 0.25, 2, 2}.
    glm::vec4 rect = sprite->sprite.rect;
    // A sprite without a usable rect counts as the whole texture, which also avoids a division by
    // zero below.
    if (rect.z <= 0 || rect.w <= 0) {
        rect = {0, 0, size.x, size.y};
    }
    // The region's top left in texture coordinates, and one over its width and height.
    material->SetVector("_Region", {rect.x / size.x, rect.y / size.y, size.x / rect.z, size.y / rect.w});
}

} // namespace zorvan
