#pragma once

#include <string>
#include <string_view>

#include "services/analytics/logging_service.hpp"

namespace slots {

/// The app-flow steps of one part of a machine screen, from its "setView" to its "cleanup".
class LogicSteps {
public:
    LogicSteps(LoggingService& log, std::string_view component)
        : log_(log), prefix_(fmt::format("{}_", component)) {
        (*this)("setView");
    }
    LogicSteps(const LogicSteps&) = delete;
    LogicSteps& operator=(const LogicSteps&) = delete;
    ~LogicSteps() { (*this)("cleanup"); }

    void operator()(std::string_view function) const { log_.logAppFlowStep(prefix_ + std::string(function)); }

private:
    LoggingService& log_;
    std::string prefix_;
};

}  // namespace slots
