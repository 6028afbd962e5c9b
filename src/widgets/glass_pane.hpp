#pragma once

#include <string>
#include <type_traits>

#include "stage/route.hpp"
#include "stage/scope.hpp"

namespace slots {

class Screen;

/// How an overlay opens over a glass pane.
struct OverlayOpening {
    std::string opener{};     ///< the function whose app-flow step "_transition1" follows the pane's fade
    std::string component{};  ///< of that step, when the opener is not the host's own
    stage::Effect effect = stage::Effect::fade;
    Millis time = 400ms;
    bool isModal = false;
    bool tapCloses = true;    ///< false for a dialog that must be answered
    bool keepsInput = false;  ///< leaves the host's `userActionEnabled` as it is
};

/// The dark pane of a scene that hosts overlays. While visible it swallows every touch.
class GlassPane {
public:
    static constexpr double MIN_ALPHA = 0.01;
    static constexpr double MAX_ALPHA = 0.7;

    /// Puts the hidden pane in front of what `parent` holds so far.
    GlassPane(Screen& host, stage::Group& parent, std::string touchStep = "glassPaneTouch");

    /// What a tap on the pane does.
    Callback onGlassPaneTouchEnded;
    /// Called when `onOverlayClose` begins.
    Callback onClosing;
    /// Called when `onOverlayClose` has switched the host's input on again.
    Callback onInputRestored;

    /// Switches the host's input off, fades the pane in and shows the overlay in place of any other.
    void openOverlay(stage::Destination overlay, const OverlayOpening& opening = {});
    template <class Params>
    void openOverlay(stage::Route<Params> route, std::type_identity_t<Params> params,
                     const OverlayOpening& opening = {}) {
        openOverlay(route.with(std::move(params)), opening);
    }
    /// Fades out the overlay and the pane, and then switches the host's input on.
    void onOverlayClose();
    /// `onOverlayClose`, to be given to an overlay as its `onCloseFunction`.
    Callback closeFunction() {
        return [this] { onOverlayClose(); };
    }

    /// Shows the pane and fades it to `MAX_ALPHA`.
    void fadeIn(const std::string& opener = {}, const std::string& component = {});
    /// At once.
    void show(double alpha);
    /// At once; forgets what a tap does.
    void hide();
    bool isVisible() const;
    const stage::RectPtr& node() const { return pane_; }

private:
    Screen& host_;
    stage::Scope scope_;
    stage::RectPtr pane_;
    stage::Handle fade_;
    stage::Handle restoreInput_;
};

}  // namespace slots
