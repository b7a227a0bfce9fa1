/*
 * Copies each new picture from the object's video player into a fresh texture and shows it as the
 * sprite of the image beside it.
 */
#include "VideoPicture.h"

#include "engine/canvas/Image.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"

namespace zorvan {

void VideoPicture::LateUpdate() {
    auto* player = GetComponent<VideoPlayer>();
    auto* image = GetComponent<Image>();
    if (!player || !image || !renderer || !player->targetTexture) {
        return;
    }
    const VideoTexture& picture = *player->targetTexture;
    // An unchanged serial means the picture is already shown, which saves a texture upload. A
    // picture without a size returns before its serial is recorded, so it is tried again next
    // time.
    if (picture.Serial() == shownSerial || picture.Width() <= 0 || picture.Height() <= 0) {
        return;
    }
    shownSerial = picture.Serial();
    Bitmap frame;
    frame.width = picture.Width();
    frame.height = picture.Height();
    frame.pixels = picture.Pixels();
    auto asset = std::make_shared<SpriteAsset>();
    asset->name = "video";
    asset->sprite.texture = renderer->CreateTexture(frame, "gallery/video");
    asset->pixelSize = {frame.width, frame.height};
    image->sprite = asset;
    // White at full alpha shows the frame untinted, whatever colour the image had before.
    image->color = {1, 1, 1, 1};
}

} // namespace zorvan
