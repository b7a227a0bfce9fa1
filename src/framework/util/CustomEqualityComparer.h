#pragma once

#include <cstddef>
#include <functional>

namespace zorvan {

/// Equality and hashing from two functions, for keyed containers.
template <typename T>
class CustomEqualityComparer {
public:
    CustomEqualityComparer(std::function<bool(const T&, const T&)> equals, std::function<int(const T&)> getHashCode)
        : equals(std::move(equals)), getHashCode(std::move(getHashCode)) {}

    bool Equals(const T& x, const T& y) const { return equals(x, y); }
    int GetHashCode(const T& x) const { return getHashCode(x); }

    /// The forms the standard containers call.
    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& x) const { return static_cast<std::size_t>(GetHashCode(x)); }

private:
    std::function<bool(const T&, const T&)> equals;
    std::function<int(const T&)> getHashCode;
};

} // namespace zorvan
