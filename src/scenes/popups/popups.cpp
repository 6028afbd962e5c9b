/*
 * Gathers the registration of the popups, dialogs and the store overlay behind one call, so that a
 * caller needs none of their headers.
 */
#include "scenes/popups/popups.hpp"

#include "scenes/popups/bonus_result_overlay.hpp"
#include "scenes/popups/buffs_overlay.hpp"
#include "scenes/popups/friend_dialogs.hpp"
#include "scenes/popups/install_app_overlay.hpp"
#include "scenes/popups/jackpot_overlay.hpp"
#include "scenes/popups/not_enough_dialog.hpp"
#include "scenes/popups/paytable_overlay.hpp"
#include "scenes/popups/real_prizes_overlay.hpp"
#include "scenes/popups/settings_overlay.hpp"
#include "scenes/popups/video_paytable_overlay.hpp"
#include "scenes/popups/vip_room_overlay.hpp"
#include "scenes/store/store_overlay.hpp"

namespace slots {

// A new popup's register function has to be added here too if this call is to cover it. The App
// must already have its scene manager, as the register functions add their scenes to it.
void registerPopups(App& app) {
    registerBonusResultOverlay(app);
    registerBuffsOverlay(app);
    registerFriendDialogs(app);
    registerInstallAppOverlay(app);
    registerJackpotOverlay(app);
    registerNotEnoughDialog(app);
    registerPaytableOverlay(app);
    registerRealPrizesOverlay(app);
    registerSettingsOverlay(app);
    registerStoreOverlay(app);
    registerVideoPaytableOverlay(app);
    registerVipRoomOverlay(app);
}

}  // namespace slots
