#pragma once

#include "stage/scope.hpp"

namespace slots {

struct App;

/// The app's waiting cover: a dark pane with a turning wheel, which swallows every touch.
class LoadingGlassPaneWidget {
public:
    explicit LoadingGlassPaneWidget(App& app);

    /// Cancels a running `hide`, whose `onHidden` is then never called.
    void show();
    /// Harmless when it is not shown. A scene wraps `onHidden` in its scope's `guard`.
    void hide(Callback onHidden = {});
    /// From `show` until the end of `hide`'s fade.
    bool isShown() const;

private:
    stage::Scope scope_;
    stage::GroupPtr group_;
    stage::ImagePtr wheel_;
    stage::Handle fade_;
    bool hiding_ = false;
};

}  // namespace slots
