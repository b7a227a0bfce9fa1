#pragma once

#include "engine/scene/BuildContext.h"

#include <string>
#include <vector>

namespace zorvan {

/// Reads an animation asset by the extension of `path` (".rig" skeletons, ".animator" graphs, ".clip" clips,
/// ".figure" layered models) and puts it on its shelf under `name`, where templates find it. The clips of a graph
/// go on the clip shelf too, as "graph/clip". Returns false, with file and line in `errors`, when the text is
/// broken or the extension is none of these.
bool AddAnimationAsset(const std::string& path, const std::string& text, const std::string& name,
                       std::vector<Diagnostic>& errors);

} // namespace zorvan
