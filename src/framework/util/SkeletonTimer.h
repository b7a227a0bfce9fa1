#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Reflection.h"

#include <cstdio>
#include <string>

namespace zorvan {

/// A measuring tool for skeleton characters: plays `anim` over and over, times each start to its first event,
/// and after ten measurements writes the character's name and the mean interval in milliseconds to
/// "output.txt" in the working folder, then removes the character. All timers share the one file.
class SkeletonTimer : public Component {
public:
    Ref<SkeletonPlayer> skeleton;
    std::string anim = "attack";
    double timer = 0;
    double total = 0;
    int count = 0;

    /// What an editor reset does: the skeleton of the same object, the animation "attack".
    void Reset();
    void Play();
    void Sample(double d);
    /// An event of the animation: one measurement from its start; the tenth writes the line.
    void OnEvent();

    /// The live timers, and the file they write to while any lives.
    static int fileCounter;
    static std::FILE* file;

    static void Reflect(TypeBuilder<SkeletonTimer>& type) {
        type.Field("skeleton", &SkeletonTimer::skeleton).Field("anim", &SkeletonTimer::anim);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int started = 0, evented = 0, completed = 0;
};

} // namespace zorvan
