// zorvan-content: builds the game's content from its sources (see ContentBuild.h) and checks it.

#include "ContentBuild.h"
#include "ContentTypes.h"
#include "core/Log.h"
#include "engine/scene/Reflection.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>

// Reads the options, runs one build and prints what it found. The exit code is 1 when the report
// holds an error; warnings alone leave it at 0.
int main(int argc, char** argv) {
    using namespace zorvan;
    CLI::App app{"Builds and checks the game's content"};
    content::ContentBuild::Options options;
    bool quiet = false;
    app.add_option("--source", options.source, "content source folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "output folder, laid out as the content node serves it")->required();
    app.add_option("--tools", options.tools, "folder of zorvan-art, zorvan-soundbank and zorvan-clip");
    app.add_option("-j,--jobs", options.jobs, "tools run at once")->check(CLI::Range(1, 64));
    app.add_flag("--quiet", quiet, "print only problems");
    // Returns from `main` on bad options or a help request, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Packages store entry times as calendar time; one zone for the whole build keeps them stable.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ value; `localtime_r` need not reread it by itself.
    tzset();

    content::RegisterContentTypes(TypeRegistry::Instance());
    content::ContentBuild::Report report = content::ContentBuild(options).Run();
    // Warnings go first, which leaves the errors next to the summary.
    for (const Diagnostic& warning : report.warnings) {
        Log::Warning("{}", warning.Text());
    }
    for (const Diagnostic& error : report.errors) {
        Log::Error("{}", error.Text());
    }
    // The quiet flag drops the summary of a build without errors; warnings are printed either way,
    // and an error brings the summary back.
    if (!quiet || !report.errors.empty()) {
        Log::Info("content: {} tools run, {} up to date; database {}; {} packages, {} rebuilt; manifest {}; {} "
                  "errors, {} warnings; {:.1f} s",
                  report.toolsRun, report.toolsSkipped, report.databaseWritten ? "written" : "up to date",
                  report.packages, report.packagesRebuilt, report.manifestWritten ? "written" : "up to date",
                  report.errors.size(), report.warnings.size(), report.seconds);
    }
    return report.errors.empty() ? 0 : 1;
}
