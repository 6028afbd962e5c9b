/*
 * Shows four alerts at once and works through the queue, with a picture and an answer for each.
 * The list of answers has to keep the order in which the alerts were shown, and each button has to
 * be on the alert then in front, since answerAlert fails without it.
 */
#include "tour/script.hpp"

namespace slots::tour {

void alertsScripts(Scripts& scripts) {
    scripts.add("alerts/queue", {}, [](Harness& game) {
        auto& dialogs = game.device().dialogs;
        dialogs.showAlert({"Purchase successful", "Have a good time playing the game!"});
        dialogs.showAlert({"Store is not available",
                           "Please check your account settings and Internet connection",
                           {"Cancel", "Try again"}});
        dialogs.showAlert({"Do you like the game?", "", {"Rate it", "Later", "No, thanks"}});
        // What the desktop's mail stand-in says.
        dialogs.showAlert({"Message saved",
                           "Open it in your mail program to send it:\n"
                           "/home/player/.local/share/slots/tarvik/mail/message-1.eml"});
        // The first and the last alert name no buttons of their own and are answered with "OK".
        for (const auto& [moment, button] : {std::pair{"one-button", "OK"},
                                             {"two-buttons", "Cancel"},
                                             {"three-buttons", "Later"},
                                             {"long-path", "OK"}}) {
            game.waitForAlert();
            game.picture(moment);
            game.answerAlert(button);
        }
    });
}

}  // namespace slots::tour
