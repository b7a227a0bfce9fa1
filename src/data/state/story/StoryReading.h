#pragma once

#include "protocol/common/common.pb.h"

#include <cstdint>

namespace zorvan {

/// Takes the reply of a story's first reading. A reward comes only with a `Num` above 0: it is credited and replaces
/// the items kept for the screen after the story, which shows them. A reply without one grants nothing and leaves
/// those items alone. Either way the story is then open and read.
void ApplyStoryReading(const proto::ItemEntity& reply, int32_t storyId);

} // namespace zorvan
