/*
 * Gives a camera an off-screen render target with depth and keeps a shared handle to it in
 * `outPut`.
 */
#include "game/map/globe/EarthRenderCameraHelper.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "shell/ApplicationContent.h"

namespace zorvan {

void EarthRenderCameraHelper::Reflect(TypeBuilder<EarthRenderCameraHelper>& type) {
    type.Field("targetCamera", &EarthRenderCameraHelper::targetCamera);
}

void EarthRenderCameraHelper::Init() {
    Renderer* renderer = ApplicationContent::GetRenderer();
    if (!renderer) {
        return;
    }
    RenderTargetOptions options;
    options.depthStencil = true;
    // The target is made before the camera is looked up, so `outPut` is filled even when
    // `targetCamera` is empty.
    outPut = renderer->CreateRenderTarget(Width, Height, "Earth.Render", options);
    if (Camera* camera = targetCamera.Get()) {
        camera->targetTexture = outPut;
    }
}

} // namespace zorvan
