#pragma once

#include <map>
#include <optional>
#include <string>

#include "stage/scope.hpp"

namespace slots {

struct App;

/// Switches that the operators can change without a new build: text files, fetched once per launch.
class CloudVariableService {
public:
    explicit CloudVariableService(App& app);

    /// Starts loading every variable, and keeps trying until each has arrived.
    void init();
    /// Empty until it has been loaded; nothing for an unknown name.
    std::optional<std::string> getVariable(const std::string& name) const;
    /// Whether the iOS build is under store review.
    bool isInReviewMode() const;

private:
    void loadVariableValue(const std::string& name);

    App& app_;
    stage::Scope scope_;
    std::map<std::string, std::string> variables_;
};

}  // namespace slots
