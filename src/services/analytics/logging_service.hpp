#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/credits.hpp"

template <>
struct fmt::formatter<slots::Credits> : fmt::formatter<std::int64_t> {
    auto format(slots::Credits credits, fmt::format_context& context) const {
        return fmt::formatter<std::int64_t>::format(credits.value(), context);
    }
};

namespace slots {

/// Keeps the end of the log and of the trail of app-flow steps, to be sent with an error report.
class LoggingService {
public:
    /// Nine parts of an error report.
    static constexpr std::size_t BUFFER_SIZE = 2295;

    /// Shows one printed line, which comes without its line break.
    using Console = std::function<void(std::string_view)>;

    explicit LoggingService(Console console = {}) : console_(std::move(console)) {}

    /// One line, to the log buffer and the console: `print("SPIN_SERVICE: bet = {}", bet)`.
    template <class... Values>
    void print(fmt::format_string<Values...> format, Values&&... values) {
        printLine(fmt::vformat(format, fmt::make_format_args(values...)));
    }
    /// Appends to the log buffer only.
    void log(std::string_view text);
    /// Every handler records "<COMPONENT>_<function>" first.
    void logAppFlowStep(std::string_view step);

    const std::string& getCurrentLogBuffer() const { return buffer_; }
    const std::string& getAppFlowBuffer() const { return appFlowBuffer_; }

private:
    void printLine(std::string_view line);

    Console console_;
    std::string buffer_;
    std::string appFlowBuffer_;
};

}  // namespace slots
