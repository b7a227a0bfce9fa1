#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvan {

/// Battle assets read as XML files from a content folder: the asset "Battle/Config/1" is the file
/// "Battle/Config/1.xml" below it.
class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root) : root(std::move(root)) {}

    /// The file's text, or none for a path that is missing or leaves the folder.
    std::optional<std::string> Read(const std::string& path) const;

private:
    std::filesystem::path root;
};

} // namespace zorvan
