/*
 * Walks one folder without entering its subfolders, parses each .animator file and puts the graphs
 * that read well on the shared shelf; a file that fails leaves a diagnostic and the others still
 * load.
 */
#include "CutInGraphs.h"

#include "core/AtomicFile.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/AssetCatalog.h"

namespace zorvan {

void LoadCutInGraphs(const std::filesystem::path& source, std::vector<Diagnostic>& errors) {
    std::filesystem::path folder = source / "content" / "anim" / "Battle";
    std::error_code code;
    // With an error code, a missing folder gives an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (entry.path().extension() != ".animator") {
            continue;
        }
        std::optional<std::string> text = ReadFile(entry.path(), code);
        if (!text) {
            errors.push_back({entry.path().string(), 0, "cannot be read: " + code.message()});
            continue;
        }
        if (auto graph = AnimatorGraph::Read(*text, entry.path().filename().string(), errors)) {
            AnimatorGraphShelf::Instance().Add(AssetCatalog::FullName("Battle/CutIn", entry.path().stem().string()),
                                               graph);
        }
    }
    if (code) {
        errors.push_back({folder.string(), 0, "cannot be read: " + code.message()});
    }
}

} // namespace zorvan
