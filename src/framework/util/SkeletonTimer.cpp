/*
 * Measures how long a skeleton animation takes from its start to its event by replaying it and
 * averaging ten samples. Start hooks three player signals and requests the first play after one
 * second; the start signal stores the clock, the event signal takes a sample, and the completion
 * signal plays again. The tenth sample writes a line and destroys the object, whose OnDestroy
 * unhooks the listeners. The output file is shared by the timers, opened when none is open and
 * closed by the last one to go.
 */
#include "framework/util/SkeletonTimer.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <chrono>

namespace zorvan {

int SkeletonTimer::fileCounter = 0;
std::FILE* SkeletonTimer::file = nullptr;

void SkeletonTimer::Reset() {
    skeleton = GetObject().GetComponent<SkeletonPlayer>();
    anim = "attack";
}

void SkeletonTimer::Start() {
    if (!file) {
        Log::Info("start");
        file = std::fopen("output.txt", "w");
    }
    ++fileCounter;
    if (SkeletonPlayer* player = skeleton.Get()) {
        Ref<SkeletonTimer> self(this);
        started = player->onStart.AddListener([self](const SkeletonTrack&) {
            if (self) {
                self->timer = self->GetWorld().time.realtimeSinceStartup;
            }
        });
        evented = player->onEvent.AddListener([self](const SkeletonTrack&, const SkeletonData::Event&) {
            if (self) {
                self->OnEvent();
            }
        });
        completed = player->onComplete.AddListener([self](const SkeletonTrack&) {
            if (self) {
                self->Play();
            }
        });
    }
    Ref<SkeletonTimer> self(this);
    Rx::Timer(std::chrono::duration_cast<Scheduler::Duration>(std::chrono::seconds(1)))
        .Subscribe([self](int64_t) {
            if (self) {
                self->Play();
            }
        })
        .AddTo(Lifetime());
}

void SkeletonTimer::Play() {
    if (SkeletonPlayer* player = skeleton.Get()) {
        player->SetAnimation(0, anim, false);
    }
}

void SkeletonTimer::Sample(double d) {
    total += d;
    ++count;
}

void SkeletonTimer::OnEvent() {
    Sample(GetWorld().time.realtimeSinceStartup - timer);
    // Only the tenth sample gets past this, so a further event before the object is gone writes no
    // second line.
    if (count != 10) {
        return;
    }
    std::string name = GetObject().name;
    // Drops leading zeros: "00120" becomes "120", and a name of zeros alone becomes empty.
    name.erase(0, name.find_first_not_of('0'));
    if (file) {
        // The sum is in seconds: 2.5 over ten samples prints 250.
        std::fputs(fmt::format("{}\t{:.0f}\n", name, total * 1000 / count).c_str(), file);
    }
    GetWorld().Destroy(GetObject());
}

void SkeletonTimer::OnDestroy() {
    if (SkeletonPlayer* player = skeleton.Get()) {
        player->onStart.RemoveListener(started);
        player->onEvent.RemoveListener(evented);
        player->onComplete.RemoveListener(completed);
    }
    if (--fileCounter == 0 && file) {
        std::fclose(file);
        file = nullptr;
        Log::Info("end");
    }
}

} // namespace zorvan
