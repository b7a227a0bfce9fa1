#pragma once

#include "engine/scene/BuildContext.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvan::content {

/// The content build's plan, read from "packages.xml" in the source folder: which tools make intermediate files,
/// where the tables are, and which files go into which asset package.
///
///   <Content>
///     <Art source="art"/>
///     <Sound recipe="sound/CommonSE.xml"/>
///     <Sound recipe="sound/VoiceGeneric.xml" folder="Voice" name="1"/>
///     <Clip recipe="video/Splash.xml"/>
///     <Tables folder="tables"/>
///     <Guidance folder="guidance"/>
///     <Package name="Ship/{1}/{2}" files="@art/Ship/*/*.png"/>
///     <Package name="UI/ItemFrames" files="@art/UI/ItemFrames/*.png" atlas="true">
///       <Sprite name="item_frame_white" border="24,24,24,24"/>
///     </Package>
///     <Package name="BaseUI" files="templates/BaseUI.xml" depends="UI/Common UI/ItemFrames"/>
///     <Copy from="@art/Backgrounds/Title/BG.png" to="Pictures/Title/BG.png"/>
///   </Content>
///
/// `files` patterns are paths under the source folder, or under the art tool's output ("@art/") or the build's
/// output ("@out/"); a `*` stands for any part of one path segment. Every `*` is captured, in order, as {1}, {2}
/// and so on in `name`, so one rule can make one package per matched file. A package holds its files under their
/// own names; an atlas package packs its pictures into pages instead, cut by an atlas named after the package.
/// A package with `application="true"` (one without captures) also comes with the application.
struct ContentLayout {
    struct Tool {
        std::string recipe;
        std::string folder;
        std::string name;
        int line = 0;
        /// Sounds only: the shortest a cue may last, in seconds, as text; empty for no floor.
        std::string minLength;
    };
    struct SpriteSettings {
        std::string name;
        std::optional<glm::vec4> border;
        std::optional<glm::vec2> pivot;
        std::optional<float> pixelsPerUnit;
        int line = 0;
    };
    struct PackageRule {
        std::string name;
        std::vector<std::string> files;
        std::vector<std::string> depends;
        bool atlas = false;
        bool keepPixels = false;
        /// A copy also comes with the application, as "Packages/<name>.pkg".
        bool application = false;
        std::vector<SpriteSettings> sprites;
        int line = 0;
    };

    std::string file;
    std::string artSource;
    int artLine = 0;
    std::vector<Tool> sounds;
    std::vector<Tool> clips;
    std::string tables = "tables";
    /// The guidance table's folder, empty for none; with `guidanceComplete` every template a screen loads must be
    /// in it, else one that is missing is only a warning.
    std::string guidance;
    bool guidanceComplete = true;
    int guidanceLine = 0;
    std::vector<PackageRule> packages;
    /// Files that go into the output as they are: what the application brings along beside its scenes (the
    /// pictures of the first screen, shown before any package is downloaded) and the pages of the web page host.
    /// `from` is a path like a files pattern without `*`, `to` a path under the output.
    struct CopiedFile {
        std::string from;
        std::string to;
        int line = 0;
    };
    std::vector<CopiedFile> copiedFiles;

    static std::optional<ContentLayout> Read(const std::filesystem::path& path, const std::string& shownName,
                                             std::vector<Diagnostic>& diagnostics);
};

} // namespace zorvan::content
