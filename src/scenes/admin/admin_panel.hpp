#pragma once

#include <functional>
#include <string>

#include "widgets/screen.hpp"

namespace slots {

/// A plain labelled button on the screen's view, which acts while `userActionEnabled`.
stage::ButtonPtr addAdminButton(Screen& screen, std::string name, std::string label, Box place,
                                Callback action);

/// Three fields on a dark ground that set the balance and the level and force the next grid.
class AdminPanel {
public:
    AdminPanel(Screen& screen, Callback onUserChanged, Callback onBack);

private:
    /// Takes the field's text and says what came of it.
    using Command = std::string (AdminPanel::*)(const std::string&);

    void addRow(int row, const std::string& name, const std::string& label, const std::string& text,
                Command command);
    std::string setBalance(const std::string& text);
    std::string setLevel(const std::string& text);
    std::string forceGrid(const std::string& text);

    Screen& screen_;
    Callback onUserChanged_;
    stage::TextPtr status_;
};

}  // namespace slots
