/*
 * Holds the one presenter shared by the program; setting another releases this hold on the
 * previous one.
 */
#include "framework/rpc/ErrorPresenter.h"

namespace zorvan {

namespace {

std::shared_ptr<ErrorPresenter>& Installed() {
    static std::shared_ptr<ErrorPresenter> presenter;
    return presenter;
}

} // namespace

// The pointer is borrowed: fetch it anew for each use, since `Set` may replace its owner.
ErrorPresenter* ErrorPresenter::Current() {
    return Installed().get();
}

void ErrorPresenter::Set(std::shared_ptr<ErrorPresenter> presenter) {
    Installed() = std::move(presenter);
}

} // namespace zorvan
