/*
 * Lets the program start an analytics backend with its key and send it named events with JSON
 * parameters.
 */
#pragma once

#include <string>

#include "platform/json.hpp"

namespace slots::platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void init(const std::string& applicationKey) = 0;
    /// `parameters` is an object.
    virtual void logEvent(const std::string& name, const Json& parameters) = 0;
};

}  // namespace slots::platform
