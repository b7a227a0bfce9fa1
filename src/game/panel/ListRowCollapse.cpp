/*
 * Shrinks one list row on a repeating timer and then reports back; the callbacks share the step
 * count and the input block through shared pointers.
 */
#include "game/panel/ListRowCollapse.h"

#include "core/Rx.h"
#include "ui/widgets/InputGate.h"

#include <chrono>
#include <memory>

namespace zorvan {

Disposable CollapseListRow(Ref<ListView> list, int index, float size, std::function<void()> onClosed) {
    auto block = InputGate::PushShared();
    auto step = std::make_shared<int>(0);
    return Rx::Timer(std::chrono::milliseconds(5), std::chrono::milliseconds(5))
        .Take(10)
        .Subscribe(
            [list, index, size, step](int64_t) {
                ++*step;
                if (ListView* view = list.Get(); view && index >= 0 && index < view->ItemCount()) {
                    // The step is raised before use, so a size of 360 becomes 324 on the first
                    // tick and exactly 0 on the tenth.
                    view->SetItemSize(index, (1 - *step / 10.0f) * size);
                }
            },
            [](std::exception_ptr) {},
            [block, onClosed = std::move(onClosed)] {
                block->Release();
                if (onClosed) {
                    onClosed();
                }
            });
}

} // namespace zorvan
