/*
 * Binds the asset fields of one tutorial page to its members.
 */
#include "battle/flow/tutorial/Scenario.h"

namespace zorvan {

void Scenario::Reflect(TypeBuilder<Scenario>& type) {
    type.Field("Image", &Scenario::Image).Field("Video", &Scenario::Video).Field("Texts", &Scenario::Texts);
}

} // namespace zorvan
