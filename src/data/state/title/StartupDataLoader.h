#pragma once

#include "core/Observable.h"
#include "core/Routine.h"
#include "core/Signal.h"
#include "protocol/player/profile.pb.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

/// Turns a login's start-up data into the work data, the server clock offset and the few stored values it
/// carries: the only place where the work data is built from scratch. Four steps, run one per frame so that the
/// screen keeps drawing while a large account loads.
class StartupDataLoader {
public:
    explicit StartupDataLoader(proto::InitData data) : data(std::move(data)) {}

    /// Clock offset; fresh work data; messages; items and counters with the recovery started; name, level and
    /// experience; the login bonuses.
    void Step1();
    /// Ships, equipment, friend ids, maps.
    void Step2();
    /// Fleets and expeditions, stories, the tutorial state. When the screen tutorials must be cleared, the stream
    /// that does it, to be waited for before the next step.
    std::optional<Observable<Signal>> Step3();
    /// The sound catalogue of the owned ships, and `shipVersion`.
    void Step4();

    /// The number of owned ships as decimal text, once step 4 has run.
    std::string shipVersion;

    /// The four steps, a frame after each, with the progress reported after each (0.3, 0.5, 0.7, 1).
    static Routine Run(std::shared_ptr<StartupDataLoader> loader, std::function<void(double)> progress);

private:
    void LoadLoginBonuses();

    proto::InitData data;
};

} // namespace zorvan
