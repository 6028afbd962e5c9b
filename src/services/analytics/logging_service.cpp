/*
 * Appends text to two buffers, then cuts each from the front to its newest 2295 bytes; a printed
 * line is trimmed once, together with its line break, before the console gets it.
 */
#include "services/analytics/logging_service.hpp"

namespace slots {
namespace {

void append(std::string& buffer, std::string_view text) {
    buffer += text;
    if (buffer.size() > LoggingService::BUFFER_SIZE)
        buffer.erase(0, buffer.size() - LoggingService::BUFFER_SIZE);
}

}  // namespace

void LoggingService::log(std::string_view text) {
    append(buffer_, text);
}

void LoggingService::logAppFlowStep(std::string_view step) {
    appFlowBuffer_ += '>';
    append(appFlowBuffer_, step);
}

void LoggingService::printLine(std::string_view line) {
    buffer_ += line;
    log("\n");
    if (console_) console_(line);
}

}  // namespace slots
