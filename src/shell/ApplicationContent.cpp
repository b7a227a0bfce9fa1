/*
 * Holds one folder and one renderer pointer for the whole process. They are function-local
 * statics, made on first use, so static initialization order does not matter. The renderer is not
 * owned.
 */
#include "shell/ApplicationContent.h"

namespace zorvan {
namespace {

std::filesystem::path& StoredFolder() {
    static std::filesystem::path folder;
    return folder;
}

Renderer*& StoredRenderer() {
    static Renderer* renderer = nullptr;
    return renderer;
}

} // namespace

void ApplicationContent::SetFolder(std::filesystem::path folder) {
    StoredFolder() = std::move(folder);
}

const std::filesystem::path& ApplicationContent::Folder() {
    return StoredFolder();
}

void ApplicationContent::SetRenderer(Renderer* renderer) {
    StoredRenderer() = renderer;
}

Renderer* ApplicationContent::GetRenderer() {
    return StoredRenderer();
}

} // namespace zorvan
