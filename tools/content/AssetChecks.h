#pragma once

#include "ContentPackages.h"
#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <vector>

namespace zorvan::content {

/// Loads the built packages as the game does and checks what it finds: every entry is of a kind the asset catalog
/// reads, every picture and atlas reads, every data asset fills its class, and every template builds, with only
/// its own package and the packages it depends on in memory (so a missing dependency shows). Errors name the
/// source file and line the asset came from.
void CheckAssets(const std::vector<BuiltPackage>& packages, const std::filesystem::path& bundleFolder,
                 std::vector<Diagnostic>& errors);

} // namespace zorvan::content
