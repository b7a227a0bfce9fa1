/*
 * Copies a video player's current picture into a texture shown by the image on the same object.
 * Awake checks and hands over the clip, and LateUpdate then uploads a picture whenever its serial
 * number changes. Player, image and renderer are looked up each frame, and a missing one just
 * skips that frame.
 */
#include "shell/VideoImage.h"

#include "core/Log.h"
#include "engine/canvas/Image.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "shell/ApplicationContent.h"

#include <filesystem>

namespace zorvan {

void VideoImage::Reflect(TypeBuilder<VideoImage>& type) {
    type.Field("clip", &VideoImage::clip);
}

void VideoImage::Awake() {
    // Until the first picture arrives the image would draw a plain rectangle.
    if (auto* image = GetComponent<Image>(); image && !image->sprite) {
        image->SetEnabled(false);
    }
    auto* player = GetComponent<VideoPlayer>();
    if (clip.empty() || !player) {
        return;
    }
    std::filesystem::path file = ApplicationContent::Folder() / clip;
    // A missing file is logged and the player keeps the clip it had.
    if (!std::filesystem::exists(file)) {
        Log::Error("[VideoImage] the clip {} is missing", file.string());
        return;
    }
    player->SetClip(VideoClip::FromFile(file.string()));
}

void VideoImage::LateUpdate() {
    auto* player = GetComponent<VideoPlayer>();
    auto* image = GetComponent<Image>();
    Renderer* renderer = ApplicationContent::GetRenderer();
    if (!player || !image || !renderer || !player->targetTexture) {
        return;
    }
    const VideoTexture& picture = *player->targetTexture;
    // The serial starts at 0 here, so a picture numbered 0 counts as already shown.
    if (picture.Serial() == shownSerial || picture.Width() <= 0 || picture.Height() <= 0) {
        return;
    }
    shownSerial = picture.Serial();
    // At an unchanged size the pixels go into the existing texture, which the sprite already
    // refers to. The first picture, or one of a new size, needs a new texture and sprite, and only
    // then is the image enabled.
    if (texture && texture->width == picture.Width() && texture->height == picture.Height()) {
        texture->Update(0, 0, picture.Width(), picture.Height(), picture.Pixels().data());
    } else {
        Bitmap frame;
        frame.width = picture.Width();
        frame.height = picture.Height();
        frame.pixels = picture.Pixels();
        texture = renderer->CreateTexture(frame, "video/" + GetObject().name);
        auto asset = std::make_shared<SpriteAsset>();
        asset->name = GetObject().name;
        asset->sprite.texture = texture;
        asset->pixelSize = {frame.width, frame.height};
        image->sprite = asset;
        image->SetEnabled(true);
    }
}

} // namespace zorvan
