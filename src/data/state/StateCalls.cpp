/*
 * Keeps one shared set of server calls, created on first use and replaced whole by Install.
 */
#include "data/state/StateCalls.h"

namespace zorvan {

StateCalls& StateCalls::Current() {
    static StateCalls calls;
    return calls;
}

void StateCalls::Install(StateCalls calls) {
    Current() = std::move(calls);
}

} // namespace zorvan
