/*
 * Pins down what the named device profiles report and at which widths the art changes. For the
 * profiles, flagsOf() turns ten yes-or-no answers and the platform's name into one string, so a
 * single comparison covers a whole device and a failure shows its full state.
 */
#include "platform/device.hpp"

#include <gtest/gtest.h>

namespace slots::platform {
namespace {

std::string flagsOf(const Device& device) {
    std::string flags;
    for (const auto& [set, word] : {std::pair{device.isTall(), "tall "},
                                    {device.isThick(), "thick "},
                                    {device.isTallerThanIphone5(), "taller "},
                                    {device.isApple(), "apple "},
                                    {device.is_iPad(), "ipad "},
                                    {device.isAndroid(), "android "},
                                    {device.isGoogle(), "google "},
                                    {device.isKindleFire(), "kindle "},
                                    {device.isNook(), "nook "},
                                    {device.isSimulator(), "simulator "}}) {
        // Words join in the order of the list above, so the expected strings have to keep that
        // order.
        if (set) flags += word;
    }
    return flags + device.platform();
}

TEST(Device, EachProfileTakesItsOwnBranchOfTheRules) {
    // The simulator counts as an Apple device although its platform is Linux.
    for (const auto& [name, flags] : {std::pair{"iphone", "tall apple iPhone OS"},
                                      {"iphone4", "apple iPhone OS"},
                                      {"ipad", "thick apple ipad iPhone OS"},
                                      {"android", "tall taller android google Android"},
                                      {"kindle", "tall android kindle Android"},
                                      {"nook", "tall android nook Android"},
                                      {"simulator", "tall apple simulator Linux"}}) {
        EXPECT_EQ(flagsOf(deviceNamed(name)), flags) << name;
    }
    EXPECT_THROW(deviceNamed("toaster"), std::invalid_argument);
}

TEST(Device, ArtDensityChangesAtOneAndAHalfAndAtThree) {
    // The widths sit on both sides of each step. Measured against 320 units, 480 is 1.5 and 960 is
    // 3, and both already take the denser art. Twice the width as height keeps the width the
    // shorter side.
    for (const auto& [width, suffix] : {std::pair{479, ""}, {480, "@2x"}, {959, "@2x"}, {960, "@4x"}}) {
        EXPECT_EQ((Device{.pixelWidth = width, .pixelHeight = 2 * width}).imageSuffix(), suffix) << width;
    }
}

}  // namespace
}  // namespace slots::platform
