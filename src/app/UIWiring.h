#pragma once

#include "core/Observable.h"
#include "engine/assets/TemplateAsset.h"

#include <memory>
#include <string>

namespace zorvan {

/// Connects the interface layer to navigation: the scene manager's input flags, the error popups and connecting
/// indicator that failed calls lead to, and the restart behind them.
void InstallUIWiring();

/// The template of a screen or of the base UI layer: one of the application's own templates once the shared
/// interface pictures are in memory, otherwise through the asset loader.
Observable<std::shared_ptr<TemplateAsset>> LoadScreenTemplate(const std::string& path);

} // namespace zorvan
