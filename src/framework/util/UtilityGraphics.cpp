/*
 * Small helpers that set label text, load a sprite into an image, build endless fades and clear a
 * render target. The label helpers return the label for chaining. LoadImage and the fades hand
 * their running work back to the caller as a Disposable or a Sequence.
 */
#include "framework/util/UtilityGraphics.h"

#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"
#include "engine/text/Label.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan::Utility {

Label& SetTextByString(Label& label, std::string text) {
    label.SetText(std::move(text));
    return label;
}

Label& SetTextByInt(Label& label, int value) {
    return SetTextByString(label, std::to_string(value));
}

Label& AppendText(Label& label, int value) {
    return AppendText(label, std::to_string(value));
}

Label& AppendText(Label& label, const std::string& text) {
    label.SetText(label.text + text);
    return label;
}

Disposable LoadImage(Image& icon, const std::string& path, std::function<void()> onFinished) {
    // Transparent until the sprite arrives. A failed load leaves it so, since only the success
    // branch makes it opaque, and any earlier tint gives way to white.
    icon.color = Color{1, 1, 1, 0};
    Ref<Image> target(&icon);
    return J::AssetLoader::Load<SpriteAsset>(path).Subscribe(
        [target, onFinished](const std::shared_ptr<SpriteAsset>& sprite) {
            // The image may be destroyed while the load runs; then the sprite is dropped and the
            // callback does not run either.
            Image* image = target.Get();
            if (!image) {
                return;
            }
            image->sprite = sprite;
            image->color = Color{1, 1, 1, 1};
            if (onFinished) {
                onFinished();
            }
        },
        [path](std::exception_ptr) { Log::Error("Load image failed: {}", path); });
}

Sequence FadeLoopAnimation(Image& image, float duration) {
    Sequence sequence = Tweens::NewSequence(image.GetWorld());
    // Starts from the present alpha, so an image that is already transparent spends the first half
    // without a visible change.
    sequence.Append(Tweens::Fade(image, 0, duration).SetEase(Ease::Linear));
    sequence.Append(Tweens::Fade(image, 1, duration).SetEase(Ease::Linear));
    sequence.SetLoops(-1);
    return sequence;
}

Sequence GroupFadeLoopAnimation(CanvasGroup& group, float duration) {
    // Read once, while the sequence is built, to make the first half a visible change. An alpha of
    // 0 fades to 1 and then to 0; any other, even 0.3, fades to 0 and then to 1.
    const bool visible = group.Alpha() != 0;
    Sequence sequence = Tweens::NewSequence(group.GetWorld());
    sequence.Append(Tweens::Fade(group, visible ? 0.0f : 1.0f, duration).SetEase(Ease::Linear));
    sequence.Append(Tweens::Fade(group, visible ? 1.0f : 0.0f, duration).SetEase(Ease::Linear));
    sequence.SetLoops(-1);
    return sequence;
}

void ClearRenderTexture(Renderer& renderer, const std::shared_ptr<RenderTarget>& texture) {
    renderer.Clear(texture, Color{0, 0, 0, 0});
}

} // namespace zorvan::Utility
