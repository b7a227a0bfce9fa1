#pragma once

#include <functional>

namespace zorvan {

/// A content panel that takes part in its frame's opening and closing.
class IBasePopup {
public:
    virtual ~IBasePopup() = default;
    virtual void OnOpen(std::function<void()> onComplete) = 0;
    virtual void OnClose(std::function<void()> onComplete) = 0;
};

} // namespace zorvan
