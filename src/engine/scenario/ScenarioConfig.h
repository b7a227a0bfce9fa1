#pragma once

namespace zorvan {

/// How the player moves through pages: on its own after a pause once a line has typed (auto-page), or at once
/// without typing (skip).
struct ScenarioConfig {
    bool isAutoPage = false;
    bool isSkip = false;
    /// Seconds an auto-paged line stays once typed.
    float autoPageDelay = 1.5f;
};

} // namespace zorvan
