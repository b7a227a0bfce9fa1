#pragma once

#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan::content {

/// The whole content build: art, sound banks and clips through their tools, the master database from the tables,
/// the asset packages with their manifest, then the checks. Each step is skipped when the content hash of what
/// it reads matches the last build's and its output is there. The output folder is laid out as the local content
/// node serves it:
///
///     ZorvanMasterData.db          the master database
///     Bundle/Parcels               the manifest package
///     Bundle/<name>_<hash>         the asset packages
///     Sound/<name>.acb, .awb       the sound banks ("Voice/1.acb" and so on in folders)
///     Videos/<name>.webm           the clips
///     .work/, .content-state.json  the build's own files
class ContentBuild {
public:
    struct Options {
        std::filesystem::path source;
        std::filesystem::path out;
        /// Where the tools are; empty looks in the release build, then beside this program.
        std::filesystem::path tools;
        int jobs = 4;
    };

    /// What one run did.
    struct Report {
        std::vector<Diagnostic> errors;
        std::vector<Diagnostic> warnings;
        int toolsRun = 0;
        int toolsSkipped = 0;
        bool databaseWritten = false;
        size_t packages = 0;
        size_t packagesRebuilt = 0;
        bool manifestWritten = false;
        double seconds = 0;
    };

    explicit ContentBuild(Options options) : options(std::move(options)) {}
    Report Run();

    static constexpr std::string_view LayoutFile = "packages.xml";
    static constexpr std::string_view StateFile = ".content-state.json";

private:
    Options options;
};

} // namespace zorvan::content
