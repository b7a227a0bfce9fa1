#pragma once

namespace zorvan {

/// A screen that plays guidance of the first-play tutorial's second phase when a guidance popup asks it to.
class TutorialPhaseScreen {
public:
    virtual ~TutorialPhaseScreen() = default;
    virtual void ShowTutorialPhase2() = 0;
};

} // namespace zorvan
