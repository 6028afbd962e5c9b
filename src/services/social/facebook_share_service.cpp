/*
 * Builds a feed post about a win and hands it to `FacebookService`, which runs it at once or after
 * a login. The three public methods share one path, so the posts differ only in the win they are
 * given.
 */
#include "services/social/facebook_share_service.hpp"

#include "content/build_constants.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/social/facebook_service.hpp"

namespace slots {

void FacebookShareService::share(const SharedWin& win) {
    // The win is copied, because the post may wait for a login and run after the caller's object
    // is gone.
    const auto post = [&app = app_, win] {
        app.loggingService->print("FACEBOOK_SHARE_SERVICE: launching feed dialog!");
        const platform::Device& device = app.platform.device;
        const std::string& link = device.isAndroidOs() ? app.constants.FACEBOOK_SHARE_GOOGLE_PLAY_LINK_TO_APP
                                                       : app.constants.FACEBOOK_SHARE_ITUNES_LINK_TO_APP;
        const std::string action =
            device.appName + (device.isAndroidOs() ? " in Google Play" : " in App Store");
        // The "actions" value is a JSON object dumped to text, nested as a string inside the outer
        // object.
        app.platform.socialNetwork.showDialog(
            "feed", Json()
                        .set("app_id", app.constants.FACEBOOK_APP_ID.value_or(""))
                        .set("link", link)
                        .set("caption", "BIG WIN!!!")
                        .set("description", win.winningsText + " Credits in " + win.slotmachineLogicalName +
                                                " slot machine!")
                        .set("actions", Json().set("name", action).set("link", link).dump()));
    };
    // The empty listener also takes the place of the one left by an earlier request.
    app_.facebookService->makeRequest(post, {});
}

}  // namespace slots
