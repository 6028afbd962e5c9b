#pragma once

#include <string>
#include <vector>

#include "stage/scope.hpp"

namespace slots {

namespace stage {
struct UnhandledError;
}
struct App;

/// Reports the first unhandled error and offers to reload the app. Later ones are only logged, until then.
class ErrorListener {
public:
    explicit ErrorListener(App& app);

    void onUnhandledError(const stage::UnhandledError& error);
    const std::vector<std::string>& errors() const { return errors_; }

private:
    void reload();

    App& app_;
    stage::Scope scope_;
    std::vector<std::string> errors_;
    bool reported_ = false;
};

}  // namespace slots
