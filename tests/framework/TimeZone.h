#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zorvan::testing {

/// Sets the process's time zone for the life of the object, as "UTC0" or "JST-9".
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            saved = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> saved;
};

} // namespace zorvan::testing
