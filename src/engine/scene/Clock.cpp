/*
 * Reads the steady clock as seconds in a double, and sleeps the calling thread for whatever is
 * left until a deadline.
 */
#include "engine/scene/Clock.h"

#include <chrono>
#include <thread>

namespace zorvan {

double SystemClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepUntil(double until) {
    double wait = until - Now();
    if (wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

} // namespace zorvan
