#pragma once

namespace zorvan {

class Label;
class Object;

namespace ZorvanUtility {

/// The direction label of a sorted list: "降順" with the arrow turned half round, or "昇順" with it upright.
void SetOrderText(Label* label, Object* arrow, bool isDescending);

} // namespace ZorvanUtility
} // namespace zorvan
