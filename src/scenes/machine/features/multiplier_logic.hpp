#pragma once

#include "scenes/machine/video/scatter_show.hpp"

namespace slots {

/// A standard machine with a badge that shows what a winning free spin was multiplied by.
class MultiplierLogic final : public ScatterShow {
public:
    explicit MultiplierLogic(VideoParts& parts);

    void customUIOnSpin() override;
    void dialogsEnd() override;
    void endOfFreeSpins() override;

private:
    void showBadge();
    void hideBadge();
    /// Puts the last spin's multiplier on the badge.
    void switchFace();
    stage::Task pulse();

    stage::SpritePtr badge_;
    stage::Handle fade_;
    stage::Scope pulse_;
};

}  // namespace slots
