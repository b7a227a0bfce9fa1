#pragma once

#include <filesystem>
#include <string>

namespace zorvan {

/// The development start of a battle without the map: the sample fleet against a sample stage, with the sample
/// master rows and the views' packages read straight from the application's built content. After the result the
/// same stage starts again.
class DevelopmentBattle {
public:
    /// Sets up the next battle scene; false, with `error` set, when the sample content or the stage is missing.
    static bool Prepare(const std::string& stage, const std::filesystem::path& content, std::string& error);
};

} // namespace zorvan
