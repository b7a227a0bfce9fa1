#pragma once

#include <filesystem>

namespace zorvan {

class Renderer;

/// What comes with the application rather than from the content node: the folder of its own built content (scene
/// templates, the splash clip, the common sounds) and the renderer that pictures made at run time go to.
class ApplicationContent {
public:
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();

    static void SetRenderer(Renderer* renderer);
    /// Null when nothing draws (tests with no renderer).
    static Renderer* GetRenderer();
};

} // namespace zorvan
