#pragma once

#include "engine/scenario/ScenarioRow.h"

#include <string>
#include <vector>

namespace zorvan {

/// A file that a row needs before the chapter may start.
struct ScenarioFile {
    enum class Kind { Picture, Music, Sound };
    Kind kind = Kind::Picture;
    /// A picture's package name, or a music or cue name.
    std::string name;
};

/// One row made runnable. The player calls `DoCommand` once when it reaches the row and then `Wait` every frame
/// until it returns false; then it goes on to the next row.
class ScenarioCommand {
public:
    explicit ScenarioCommand(const ScenarioRow& row) : row(row) {}
    virtual ~ScenarioCommand() = default;

    virtual void DoCommand() {}
    virtual bool Wait() { return false; }
    /// What the row loads or plays, so that downloads and the content build can see it.
    virtual std::vector<ScenarioFile> Files() const { return {}; }
    /// The labels the row may lead to.
    virtual std::vector<std::string> Targets() const { return {}; }

    const ScenarioRow& Row() const { return row; }

protected:
    ScenarioRow row;
};

} // namespace zorvan
