#pragma once

#include "engine/scene/BuildContext.h"
#include "engine/text/FontSet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvan::content {

/// The guidance table: one row per step of every guidance template, in play order, over all the `*.csv` files of
/// one folder (read in name order, each with the header below). The rows of one template stand together; rows of
/// one conversation step share its step number, one row per line.
///
///   template,step,kind,actor,text,target,hole,arrow,delay,flags
///   TutorialPhase2,1,talk,Tessaly,研究所へ向かいましょう,,,,,
///   TutorialPhase2,2,hole,,ここをタップ,Screens/Main/Port:Hub/ResearchCenter,0.1 0.3 0.6 0.4,400 700,,useTouchArea
///
/// `kind` is `hole` (a dark cover with one opening, waiting for a tap), `talk` (a line of a conversation, said by
/// the `actor` `Player` or `Tessaly`) or `flick` (the drag on the secretary icon). A hole step's `target` is the
/// template the screen is built from and the object's path below its root; its `hole` (left right top bottom, 0 to
/// 1 of the screen at 4:3) is the fallback when the object is not found, and `arrow` is at x y on the 1920 by 1440
/// reference canvas. `delay` is in seconds; `flags` are any of `useTouchArea longPress skipArrow HideSerifFrame`
/// (hole) and `noGreyMask` (talk: the screen stays undimmed).
struct GuidanceTable {
    struct Line {
        int actor = 0;
        std::string text;
    };
    struct Step {
        std::string kind;
        std::string file;
        int line = 0;
        std::string text;
        /// The object the hole is fitted to, as the scene's root object name and the path below it.
        std::string target;
        float hole[4]{0, 1, 1, 0};
        float arrow[2]{0, 0};
        float delay = 0;
        std::vector<std::string> flags;
        std::vector<Line> lines;
        bool Has(std::string_view flag) const;
    };
    struct Template {
        std::string name;
        std::string file;
        int line = 0;
        std::vector<Step> steps;
    };
    std::vector<Template> templates;
    /// The skeleton's root object, as XML.
    std::string skeleton;

    /// The header every file of the table starts with.
    /// The scene file the templates are written to, under the output's "Scenes".
    static constexpr const char* OutputFile = "GuidanceTable.xml";
    static constexpr std::string_view Header = "template,step,kind,actor,text,target,hole,arrow,delay,flags";

    /// Reads and checks the folder's files against the scene templates of `scenes` (where targets and the
    /// bubbles' labels are looked up) and the fonts the bubbles are drawn with. Errors name the file and line; a
    /// template that a screen loads but the table lacks is an error when `complete`, else a warning.
    static std::optional<GuidanceTable> Read(const std::filesystem::path& folder, const std::string& shownFolder,
                                             const std::filesystem::path& scenes, const std::string& shownScenes,
                                             const FontSet* fonts, bool complete, std::vector<Diagnostic>& errors,
                                             std::vector<Diagnostic>& warnings);

    /// The templates as one scene file, each built on the skeleton "ZorvanPrefabs/Tutorial/Guide".
    std::string WriteTemplates() const;
};

} // namespace zorvan::content
