#pragma once

#include <functional>
#include <memory>

namespace zorvan::J {

/// Where a task reports how far it is: values from 0 to 1.
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(float value) = 0;
};

using ProgressPtr = std::shared_ptr<IProgress>;

/// A progress sink that hands each value to a function.
class ProgressCallback final : public IProgress {
public:
    explicit ProgressCallback(std::function<void(float)> onReport) : onReport(std::move(onReport)) {}
    void Report(float value) override { onReport(value); }

    static ProgressPtr Make(std::function<void(float)> onReport) {
        return std::make_shared<ProgressCallback>(std::move(onReport));
    }

private:
    std::function<void(float)> onReport;
};

} // namespace zorvan::J
