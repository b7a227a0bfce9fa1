#pragma once

#include "engine/scene/Component.h"

namespace zorvan {

/// The base of list plates: it keeps the record it shows and draws it on demand.
template <typename T>
class BasePlate : public Component {
public:
    T data{};

    /// Keeps `value`; draws it at once when `setUI` is true.
    virtual void SetData(T value, bool setUI) {
        data = std::move(value);
        if (setUI) {
            SetUI();
        }
    }
    virtual void SetUI() = 0;
};

} // namespace zorvan
