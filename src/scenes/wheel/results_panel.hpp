#pragma once

#include "rules/wheel/wheel_service.hpp"
#include "widgets/screen.hpp"

namespace slots {

/// The panel that slides down over the wheel to show a prize.
class ResultsPanel {
public:
    ResultsPanel(Screen& screen, stage::ImageSheet sheet, WheelKind kind, double x);

    /// Ends when the panel is gone again.
    stage::Task show(WheelPrize prize);

private:
    void showItem(const WheelItem& item);

    Screen& screen_;
    stage::ImageSheet sheet_;
    stage::GroupPtr panel_;
    CounterPtr number_;
    stage::ImagePtr icon_;
};

}  // namespace slots
