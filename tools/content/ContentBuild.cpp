/*
 * Runs the whole content build in one pass: external tools first, then the master database, the
 * copied files, the packages and the checks over all of it. The order matters, since packages and
 * copied files may take what the tools made, and the package checks read the finished bundles. A
 * shared state keeps a hash of the inputs behind each finished step, so a step whose inputs and
 * output are unchanged is skipped. Problems gather in the report and mostly do not stop the build,
 * so one run shows as many as it can.
 */
#include "ContentBuild.h"

#include "AircraftChecks.h"
#include "AssetChecks.h"
#include "ContentLayout.h"
#include "ContentPackages.h"
#include "ContentState.h"
#include "CutInChecks.h"
#include "EnemyChecks.h"
#include "GuidanceTable.h"
#include "MasterTables.h"
#include "MotionChecks.h"
#include "RatesPages.h"
#include "ScenarioChecks.h"
#include "SkillChecks.h"
#include "TableChecks.h"
#include "TextChecks.h"
#include "ToolRunner.h"
#include "core/AtomicFile.h"
#include "core/Log.h"
#include "platform/Crypto.h"
#include "platform/Package.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace zorvan::content {
namespace fs = std::filesystem;
namespace {

/// The content hashes of every file under `folder`, by path, as one text.
std::string FolderInputs(ContentState& state, const fs::path& folder) {
    // The files are sorted because a directory walk has no fixed order, and the hash made from
    // this text must not depend on it. Paths are relative with forward slashes: renaming a file
    // changes the text, moving the whole folder does not. A missing folder gives an empty text.
    std::vector<fs::path> files;
    std::error_code code;
    for (fs::recursive_directory_iterator it(folder, code), end; it != end && !code; it.increment(code)) {
        if (it->is_regular_file(code)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    std::string inputs;
    for (const fs::path& file : files) {
        std::optional<Hash128> hash = state.FileHash(file);
        inputs += fmt::format("{} {}\n", fs::relative(file, folder, code).generic_string(),
                              hash ? hash->ToHex() : std::string("unreadable"));
    }
    return inputs;
}

// One line for each table, such as "Ship Id:0 Name:2" for two columns of kinds 0 and 2. It goes
// into the database's inputs, so a column added, moved or given another kind in code causes a
// rewrite though no table file changed.
std::string SchemaText() {
    std::string text;
    for (const TableSchema& schema : MasterSchemas()) {
        text += schema.name;
        for (const TableSchema::Column& column : schema.columns) {
            text += fmt::format(" {}:{}", column.name, static_cast<int>(column.kind));
        }
        text += "\n";
    }
    return text;
}

} // namespace

// Only an output folder that cannot be made or a layout that cannot be read ends the run early, as
// the later steps need both. Neither return saves the state.
ContentBuild::Report ContentBuild::Run() {
    auto start = std::chrono::steady_clock::now();
    Report report;
    std::vector<Diagnostic>& errors = report.errors;
    std::error_code code;
    fs::create_directories(options.out, code);
    if (code) {
        errors.push_back({options.out.string(), 0, "cannot be made: " + code.message()});
        return report;
    }
    fs::path statePath = options.out / StateFile;
    ContentState state = ContentState::Load(statePath);
    // Diagnostics name files from this folder down: with the source /work/game/content they begin
    // with "content/".
    std::string sourceName = options.source.filename().string();
    std::optional<ContentLayout> layout =
        ContentLayout::Read(options.source / LayoutFile, sourceName + "/" + std::string(LayoutFile), errors);
    if (!layout) {
        return report;
    }
    fs::path sourceRoot = fs::absolute(options.source, code).parent_path();
    fs::path work = options.out / ".work";
    fs::path artFolder = work / "art";
    fs::path soundFolder = options.out / "Sound";
    fs::path videoFolder = options.out / "Videos";

    // The tools, all at once.
    ToolRunner runner(options.jobs);
    // Reports a tool that is not found at the layout line that asked for it; the caller then
    // leaves out that step and the build goes on.
    auto tool = [&](const char* name, int line) -> std::optional<fs::path> {
        std::optional<fs::path> path = ToolRunner::Find(name, options.tools, sourceRoot);
        if (!path) {
            errors.push_back({layout->file, line, fmt::format("the tool {} is not built", name)});
        }
        return path;
    };
    auto toolHash = [&](const fs::path& path) {
        std::optional<Hash128> hash = state.FileHash(path);
        return hash ? hash->ToHex() : std::string();
    };
    if (!layout->artSource.empty()) {
        if (auto art = tool("zorvan-art", layout->artLine)) {
            // The tool's own hash is among the inputs, so a rebuilt tool runs again over unchanged
            // sources. Changing the leading text has the same effect.
            std::string inputs = Crypto::ContentHash("art 1\n" + toolHash(*art) + "\n" +
                                                     FolderInputs(state, options.source / layout->artSource))
                                     .ToHex();
            if (state.Find("art", inputs) && fs::is_directory(artFolder, code)) {
                ++report.toolsSkipped;
            } else {
                // The record goes before the tool runs and comes back only on success, so a failed
                // run is tried again by the next build. The folder is emptied so that pictures
                // whose sources are gone do not linger and reach the packages.
                state.Forget("art");
                fs::remove_all(artFolder, code);
                ++report.toolsRun;
                runner.Add({layout->file + ": art",
                            {art->string(), "--source", (options.source / layout->artSource).string(), "--out",
                             artFolder.string(), "-j", std::to_string(options.jobs)},
                            [&state, inputs](bool ok) {
                                if (ok) {
                                    state.Record("art", {inputs, ""});
                                }
                            }});
            }
        }
    }
    // Queues one sound bank or clip, unless it is up to date. A recipe without a name takes that
    // of its file: the sound recipe "battle.txt" with the folder "bgm" makes Sound/bgm/battle.acb
    // and is recorded as "sound:Sound/bgm/battle.acb". A missing tool and an unreadable recipe are
    // both reported before the recipe is given up.
    auto addRecipe = [&](const ContentLayout::Tool& recipe, bool sound) {
        fs::path recipePath = options.source / recipe.recipe;
        std::string name = recipe.name.empty() ? recipePath.stem().string() : recipe.name;
        fs::path folder = (sound ? soundFolder : videoFolder) / recipe.folder;
        fs::path output = folder / (name + (sound ? ".acb" : ".webm"));
        std::optional<fs::path> program = tool(sound ? "zorvan-soundbank" : "zorvan-clip", recipe.line);
        std::optional<Hash128> recipeHash = state.FileHash(recipePath);
        if (!program || !recipeHash) {
            if (!recipeHash) {
                errors.push_back({layout->file, recipe.line, recipe.recipe + " cannot be read"});
            }
            return;
        }
        std::string key =
            fmt::format("{}:{}", sound ? "sound" : "clip", fs::relative(output, options.out, code).generic_string());
        // The name and the minimum length come from the layout, not the recipe, so they have to be
        // hashed on their own for a change there to run the tool again.
        std::string inputs = Crypto::ContentHash(fmt::format("{} 1\n{}\n{}\n{}\n{}\n", key, toolHash(*program),
                                                             recipeHash->ToHex(), name, recipe.minLength))
                                 .ToHex();
        if (state.Find(key, inputs) && fs::is_regular_file(output, code)) {
            ++report.toolsSkipped;
            return;
        }
        state.Forget(key);
        fs::create_directories(folder, code);
        std::vector<std::string> command{program->string(), "--quiet"};
        if (sound) {
            command.insert(command.end(), {"--out", folder.string()});
            if (!recipe.name.empty()) {
                command.insert(command.end(), {"--name", recipe.name});
            }
            if (!recipe.minLength.empty()) {
                command.insert(command.end(), {"--min-length", recipe.minLength});
            }
            command.push_back(recipePath.string());
        } else {
            command.insert(command.end(), {recipePath.string(), output.string()});
        }
        ++report.toolsRun;
        std::string label = fmt::format("{}:{}", layout->file, recipe.line);
        // A tool that reports success must also have left its file; otherwise nothing is recorded
        // and the next build tries again. The state and the errors are held by reference and have
        // to outlive the runner's work, while the strings are copies.
        runner.Add({label, command, [&state, &errors, key, inputs, output, label](bool ok) {
                        std::error_code exists;
                        if (ok && !fs::is_regular_file(output, exists)) {
                            errors.push_back({label, 0, fmt::format("the tool made no {}", output.string())});
                        } else if (ok) {
                            state.Record(key, {inputs, ""});
                        }
                    }});
    };
    for (const ContentLayout::Tool& sound : layout->sounds) {
        addRecipe(sound, true);
    }
    for (const ContentLayout::Tool& clip : layout->clips) {
        addRecipe(clip, false);
    }
    // Everything below may read what the tools write, so they must all be done here. A failure is
    // reported and the build goes on with the files that are there.
    if (!runner.RunAll()) {
        errors.push_back({layout->file, 0, "a content tool failed (see above)"});
    }

    // The master database.
    std::optional<MasterTables> tables =
        MasterTables::Read(options.source / layout->tables, sourceName + "/" + layout->tables, errors);
    if (tables) {
        fs::path database = options.out / "ZorvanMasterData.db";
        std::string inputs =
            Crypto::ContentHash("tables 1\n" + SchemaText() + FolderInputs(state, options.source / layout->tables))
                .ToHex();
        // The tables are read on every run because the checks need them; only the writing is
        // skipped, when the inputs are unchanged and the file is still there.
        if (!state.Find("tables", inputs) || !fs::is_regular_file(database, code)) {
            state.Forget("tables");
            if (tables->WriteDatabase(database, errors)) {
                state.Record("tables", {inputs, ""});
                report.databaseWritten = true;
            }
        }
    }

    // The files copied as they are.
    for (const ContentLayout::CopiedFile& file : layout->copiedFiles) {
        // The prefix picks the folder the file comes from and its five characters are cut off:
        // "@art/icon.png" is icon.png in the art folder, "@out/Sound/a.acb" is a file made earlier
        // in this build, and a path without a prefix lies in the source.
        fs::path from = file.from.starts_with("@art/")   ? artFolder / file.from.substr(5)
                        : file.from.starts_with("@out/") ? options.out / file.from.substr(5)
                                                         : options.source / file.from;
        fs::path to = options.out / file.to;
        std::error_code copied;
        fs::create_directories(to.parent_path(), copied);
        if (!copied) {
            // Copies only when the source is newer than the file already there.
            fs::copy_file(from, to, fs::copy_options::update_existing, copied);
        }
        if (copied) {
            errors.push_back(
                {layout->file, file.line, fmt::format("{} cannot be copied: {}", file.from, copied.message())});
        }
    }

    // The packages and their manifest, once the tools have made what they hold.
    ContentPackages packages(*layout, {options.source, artFolder, options.out}, state, options.out / "Bundle");
    // The result decides whether the checks that open bundles run; the report's counts are taken
    // either way.
    bool packed = packages.Build(errors);
    report.packages = packages.Packages().size();
    report.packagesRebuilt = packages.RebuiltCount();
    report.manifestWritten = packages.ManifestRewritten();
    for (const ContentLayout::PackageRule& rule : layout->packages) {
        if (!rule.application) {
            continue;
        }
        // Built packages carry normalized names, so the rule's name is normalized for the search.
        // The copy below is named after the rule as written, not after the bundle's actual file
        // name.
        const std::string name = Package::NormalizeName(rule.name);
        auto built = std::find_if(packages.Packages().begin(), packages.Packages().end(),
                                  [&](const BuiltPackage& package) { return package.name == name; });
        if (built == packages.Packages().end()) {
            continue;
        }
        fs::path to = options.out / "Packages" / (rule.name + ".pkg");
        std::error_code copied;
        fs::create_directories(to.parent_path(), copied);
        if (!copied) {
            // Replaces the earlier copy whatever its age, unlike the copied files above, as the
            // bundle behind the name may be another one now.
            fs::copy_file(options.out / "Bundle" / built->actualName, to, fs::copy_options::overwrite_existing, copied);
        }
        if (copied) {
            errors.push_back({layout->file, rule.line,
                              fmt::format("{} cannot come with the application: {}", rule.name, copied.message())});
        }
    }

    // The checks.
    if (packed) {
        CheckAssets(packages.Packages(), options.out / "Bundle", errors);
    }
    // The table checks compare rows with what was really packed, so they need both the tables and
    // the packages; with either missing, they would report errors that only follow from the first
    // failure.
    if (tables && packed) {
        BuiltContent built;
        built.soundFolder = soundFolder;
        built.specialCharacters = ReadSpecialCharacters(options.source / "scenes");
        for (const BuiltPackage& package : packages.Packages()) {
            built.packages.insert(package.name);
            for (const auto& [entry, source] : package.sources) {
                built.entries[package.name].insert(entry);
            }
        }
        CheckTables(*tables, built, errors, report.warnings);
        CheckAircraftSkins(*tables, artFolder, errors);
        CheckRatesPages(*tables, *layout, options.out, errors);
        CheckScenarios(options.source / "story", sourceName + "/story", built.packages, options.source / "sound",
                       errors);
    }

    // The battle's skills, with the checks of their authoring.
    CheckSkillAssets(options.source / "battle", sourceName + "/battle", tables ? &*tables : nullptr, errors);
    CheckSkillVisuals(options.source / "scenes", sourceName + "/scenes", errors);
    CheckEnemyAssets(options.source / "battle", sourceName + "/battle", errors);
    CheckMotionTimings(options.source / "battle", sourceName + "/battle", artFolder, errors);
    if (packed) {
        CheckCutInHolds(options.source / "battle", sourceName + "/battle", options.source / "scenes",
                        sourceName + "/scenes", BuiltGraphs(packages.Packages(), options.out / "Bundle", errors),
                        errors);
    }

    // Loaded once for both the guidance and the glyph check. Without fonts the guidance is still
    // read, with null in their place, and the error is reported once further down.
    std::optional<FontSet> fonts = FontSet::LoadDefault();

    // The guidance templates, from their table, beside the scenes that come with the application.
    if (!layout->guidance.empty()) {
        std::optional<GuidanceTable> guidance = GuidanceTable::Read(
            options.source / layout->guidance, sourceName + "/" + layout->guidance, options.source / "scenes",
            sourceName + "/scenes", fonts ? &*fonts : nullptr, layout->guidanceComplete, errors, report.warnings);
        if (guidance) {
            fs::path written = options.out / "Scenes" / GuidanceTable::OutputFile;
            std::string text = guidance->WriteTemplates();
            std::error_code failed;
            // Writes only when the text differs, so an unchanged file keeps its time. A missing
            // file reads as no value, which never equals the text, and so it is written.
            if (ReadFile(written, failed) != text) {
                fs::create_directories(written.parent_path(), failed);
                if (!WriteFileAtomic(written, text, failed)) {
                    errors.push_back({written.string(), 0, "cannot be written: " + failed.message()});
                }
            }
        }
    }

    // What the texts show, with the fonts the game draws them with; the art and the recipes have tools of their own.
    std::vector<fs::path> drawnByTools;
    if (!layout->artSource.empty()) {
        drawnByTools.emplace_back(layout->artSource);
    }
    // These paths are relative to the source folder, as the layout gives them, and both text
    // checks below receive the same list.
    for (const auto* tools : {&layout->sounds, &layout->clips}) {
        for (const ContentLayout::Tool& recipe : *tools) {
            drawnByTools.emplace_back(recipe.recipe);
        }
    }
    if (fonts) {
        CheckTextGlyphs(options.source, sourceName, *fonts, drawnByTools, errors);
    } else {
        errors.push_back({layout->file, 0, "the texts cannot be checked without the game's fonts"});
    }
    CheckLabelSizes(options.source, sourceName, drawnByTools, errors);

    // Comes after the last step that records anything, and runs even when errors were found, so
    // that the steps that succeeded are not repeated by the next build.
    std::string saveError;
    if (!state.Save(statePath, saveError)) {
        errors.push_back({statePath.string(), 0, saveError});
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

} // namespace zorvan::content
