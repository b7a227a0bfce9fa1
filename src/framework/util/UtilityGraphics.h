#pragma once

#include "core/Disposable.h"
#include "engine/animation/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

class CanvasGroup;
class Image;
class Label;
class RenderTarget;
class Renderer;

/// The general helpers that touch labels, pictures, tweens and render textures.
namespace Utility {

Label& SetTextByString(Label& label, std::string text);
Label& SetTextByInt(Label& label, int value);
Label& AppendText(Label& label, int value);
Label& AppendText(Label& label, const std::string& text);

/// Hides `icon`, loads the sprite at the asset path `path` and shows it, then runs `onFinished`. A failed load is
/// logged as an error and `onFinished` does not run. Disposing stops the load.
Disposable LoadImage(Image& icon, const std::string& path, std::function<void()> onFinished);

/// Fades the image out and in again over `duration` seconds each way, linearly, without end.
Sequence FadeLoopAnimation(Image& image, float duration);
/// The same for a group: out and in from a visible group, in and out from an invisible one.
Sequence GroupFadeLoopAnimation(CanvasGroup& group, float duration);

/// Clears a render texture to transparent black and its depth, leaving the target drawn into as it was.
void ClearRenderTexture(Renderer& renderer, const std::shared_ptr<RenderTarget>& texture);

} // namespace Utility
} // namespace zorvan
