#pragma once

#include "game/map/PointHandler.h"

namespace zorvan {

class Image;

/// The boss point: while locked its outer icon and exclamation mark are greyed as well as covered.
class BossPointHandler : public PointHandler {
public:
    Ref<Image> outerIcon;
    Ref<Image> exclamationMark;

    void SetLock(bool locked) override;

    static void Reflect(TypeBuilder<BossPointHandler>& type);
};

} // namespace zorvan
