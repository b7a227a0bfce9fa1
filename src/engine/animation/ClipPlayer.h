#pragma once

#include "engine/animation/AnimClip.h"
#include "engine/animation/ClipSampler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

/// Plays one clip on its object, without states: from the start when told to (or when it starts), once or in a
/// loop as the clip says. Its events fire like an animator's.
class ClipPlayer : public Component {
public:
    std::shared_ptr<const AnimClip> clip;
    bool playOnStart = true;
    float speed = 1;
    bool unscaledTime = false;

    /// From the start of the clip.
    void Play();
    /// Stops where it is.
    void Stop() { playing = false; }
    /// Plays on from where `Stop` left it.
    void Resume() { playing = clip != nullptr; }
    bool IsPlaying() const { return playing; }
    float Position() const { return time; }
    float Length() const { return clip ? clip->length : 0; }
    void Advance(float seconds);

    Delegate<const AnimClip::ClipEvent&> onClipEvent;
    /// When a clip that does not loop reaches its end.
    Delegate<> onFinished;

    static void Reflect(TypeBuilder<ClipPlayer>& type);

protected:
    void Start() override;
    void Update() override;

private:
    void Fire(float from, float to, bool inclusive);

    ClipSampler sampler;
    float time = 0;
    bool playing = false;
    bool fresh = false;
    uint64_t run = 0;
};

} // namespace zorvan
