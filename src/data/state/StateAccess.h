#pragma once

#include "data/state/story/TutorialPersistentData.h"

namespace zorvan {

class CommonTempData;
class DeckTempData;
class MapTempData;
class MapWorkData;

/// The state objects that screens read and change, reached through their managers. Each is null while its manager
/// or the object itself is missing (early in the start, in tests).
namespace StateAccess {

MapWorkData* Maps();
MapTempData* MapTemp();
DeckTempData* Deck();
CommonTempData* Common();
TutorialPersistentData* Tutorial();
/// The tutorial's phase; `End`, with nothing left to guide, when there is no tutorial state.
eTutorialPhase TutorialPhase();

} // namespace StateAccess
} // namespace zorvan
