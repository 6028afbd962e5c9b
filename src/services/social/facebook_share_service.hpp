#pragma once

#include <string>

namespace slots {

struct App;

struct SharedWin {
    std::string slotmachineLogicalName;
    std::string winningsText;
};

/// Posts a win to the player's feed, after a login if need be. Nobody waits for the outcome.
class FacebookShareService {
public:
    explicit FacebookShareService(App& app) : app_(app) {}

    void shareBonusGameResult(const SharedWin& win) { share(win); }
    void shareJackpotWin(const SharedWin& win) { share(win); }
    void shareFreeSpinsWin(const SharedWin& win) { share(win); }

private:
    void share(const SharedWin& win);

    App& app_;
};

}  // namespace slots
