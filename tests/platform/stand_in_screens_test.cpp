/*
 * Opens the device's own screens one by one and checks that the app counts as covered while one is
 * up, and not while its own alert is. The dialogs form a queue of which the first is current, and
 * answering it brings up the next.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.hpp"

namespace slots::platform {
namespace {

TEST(StandInScreens, EachScreenOfTheDeviceCoversTheAppAndAnAlertOfTheAppDoesNot) {
    HeadlessPlatform device;
    // The functions are stored rather than run, so each screen opens when the loop calls it and is
    // closed before the next.
    const std::vector<std::pair<const char*, std::function<void()>>> screens{
        {"Log in (local sample)",
         [&] { device.socialNetwork.login({"public_profile"}, [](const auto&) {}); }},
        {"Share (local sample)", [&] { device.socialNetwork.showDialog("feed", Json()); }},
        {"Invite friends (local sample)", [&] { device.socialNetwork.showDialog("apprequests", Json()); }},
        {"Leaderboards (local sample)", [&] { device.gameNetwork.showLeaderboards([] {}); }},
        {"Vault of Credits: $99.99", [&] { device.store.purchase("creditspack1"); }},
    };
    for (const auto& [title, show] : screens) {
        SCOPED_TRACE(title);
        show();
        // Stops the test here, since the lines below use the pointer.
        ASSERT_NE(device.dialogs.current(), nullptr);
        EXPECT_EQ(device.dialogs.current()->title, title);
        EXPECT_TRUE(device.dialogs.coversApp());
        device.dialogs.answer(device.dialogs.current()->buttons.front());
        EXPECT_FALSE(device.dialogs.coversApp());
    }

    // Queued behind an alert of the app's own, a screen covers the app only once it comes up.
    device.dialogs.showAlert({"Plain", "", {"OK"}});
    device.gameNetwork.showLeaderboards([] {});
    EXPECT_FALSE(device.dialogs.coversApp());
    device.dialogs.answer("OK");
    EXPECT_TRUE(device.dialogs.coversApp());
    device.dialogs.dismissAll();
    EXPECT_FALSE(device.dialogs.coversApp());
}

}  // namespace
}  // namespace slots::platform
