#include <gmock/gmock.h>

#include "services/player/player_fixture.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/player/scramble.hpp"

namespace slots {
namespace {

using platform::FileError;
using platform::HeadlessPlatform;
using platform::StorageFaults;
using testing::AnyOf;
using testing::ElementsAre;

platform::FilePath document(const char* name) {
    return {platform::Folder::documents, name};
}

void writeRecordText(PlayerServices& app, std::string_view text) {
    app.device.files.write(document("analytics"), scramble(text, app.edition.constants.STORE_SHIFT));
}

void makeVeteran(UserRecord& user) {
    user.balance = Credits::max() - 1;
    user.experience = 123456;
    user.statusPoints = 8000;
    user.boosts[Boost::Type10] = 3;
    user.charms[Charm::Type1] = 4;
    user.lastUsedLobbyNumber = 3;
    user.lastBonusTime = 1'700'000'000;
    user.luckySpin = 77;
    user.rateUsSpin = 88;
    user.totalSpins = 99;
    user.settings = {true, true, false, false, false, false, true};
    user.totalPurchases = 2;
    user.purchases = {"creditsPack1"};
    user.purchasesExtended = {{"creditsPack1", "9 июня", 5, 6, true}};
    user.stuckPurchases = {"a"};
    user.discountsUsed = {"b"};
    user.discountsSeen = {"c"};
    user.appPromotionsUsed = {"d"};
    user.appPromotionsSeen = {"e"};
    user.separateMachine = {true, true, true};
    user.innerWheelRotation = 22.5;
}

TEST(Scramble, WrapsAt255AndRestoresAnyText) {
    EXPECT_EQ(scramble("\x37\x38", 200), "\xff\x01");
    for (const int shift : {1, 143, 254})
        EXPECT_EQ(unscramble(scramble("{\"ключ\"}", shift), shift), "{\"ключ\"}");
}

TEST(UserService, TheFirstLaunchCreatesTheEditionsPlayerInFilesOnly) {
    for (const auto& [id, balance] :
         {std::pair{"tarvik", 1000}, {"zerevorare", 10000}, {"dezuvivire", 10000}, {"dusmane", 3000}}) {
        HeadlessPlatform device;
        PlayerServices app(device, id);
        const UserRecord user = app.users.getUser();
        EXPECT_EQ(user.balance, balance);
        EXPECT_EQ(user.lastBonusTime, 1);
        EXPECT_TRUE(user.luckySpin >= 10 && user.luckySpin <= 20 && user.rateUsSpin > user.luckySpin);
        EXPECT_TRUE(app.stores.launchedAppForTheFirstTime());
        EXPECT_TRUE(device.keychain.entries.empty());

        PlayerServices restarted(device, id);
        EXPECT_EQ(restarted.users.getUser(), user);
        EXPECT_FALSE(restarted.stores.launchedAppForTheFirstTime());
    }
}

TEST(UserService, EveryFieldSurvivesARestartAndSupportGetsAPlainCopy) {
    HeadlessPlatform device;
    const UserRecord saved = PlayerServices(device).users.update(makeVeteran);
    EXPECT_EQ(saved.status, Status::Gold);
    EXPECT_EQ(PlayerServices(device).users.getUser(), saved);

    const Json snapshot = Json::parse(device.files.read(document("user_save.txt")).value()).value();
    EXPECT_EQ(*snapshot.find("coins"), Json(saved.balance));
    EXPECT_EQ(*snapshot.find("boost_x10"), Json(3));
    EXPECT_FALSE(snapshot.find("luckySpin"));
}

TEST(UserService, ALostOrUnreadableFileIsRebuiltFromTheMirror) {
    for (const std::string_view text :
         {"lost", "", R"({"balance": 5)", "[]", "null", "{}", R"({"balance": "5"})",
          R"({"balance": 5, "settings": 1})", R"({"balance": 5, "purchases": [1]})"}) {
        SCOPED_TRACE(text);
        HeadlessPlatform device;
        PlayerServices app(device);
        UserRecord expected = app.users.update(makeVeteran);
        expected.lastUsedLobbyNumber = 1;
        expected.purchasesExtended.clear();
        writeRecordText(app, text);
        if (text == "lost") device.files.remove(document("analytics"));

        EXPECT_EQ(app.users.getUser(), expected);
        EXPECT_EQ(device.files.isFile(document("analytics.unreadable")), text != "lost");
        device.keychain.entries.clear();
        EXPECT_EQ(app.users.getUser(), expected);
    }
}

TEST(UserService, OnlyWithoutAUsableMirrorDoesANewPlayerBegin) {
    for (const std::string keychain : {"true", "false"}) {
        HeadlessPlatform device;
        PlayerServices app(device, "tarvik", {"OS_UTILITIES_PLUGIN_ENABLED=" + keychain});
        app.users.update(makeVeteran);
        EXPECT_EQ(device.keychain.entries.empty(), keychain == "false");
        for (auto& [key, entry] : device.keychain.entries) entry = "[300]";
        writeRecordText(app, "garbage");
        EXPECT_EQ(app.users.getUser().balance, 1000);
    }
}

TEST(UserService, AFileThatCannotBeOpenedIsLeftAlone) {
    HeadlessPlatform device;
    PlayerServices app(device);
    const UserRecord saved = app.users.update(makeVeteran);
    device.files.unreadable.insert("analytics");
    EXPECT_THROW(app.users.getUser(), FileError);
    device.files.unreadable.clear();
    EXPECT_EQ(app.users.getUser(), saved);
}

TEST(UserService, AnOlderSaveTakesDefaults) {
    HeadlessPlatform device;
    PlayerServices app(device);
    writeRecordText(app, R"({"balance": 5, "settings": {"gameMusicOn": false}, "retired": 1})");
    const UserRecord user = app.users.getUser();
    EXPECT_EQ(user.balance, 5);
    EXPECT_EQ(user.settings, UserSettings{.gameMusicOn = false});
    EXPECT_FALSE(user.lastBonusTime);
    EXPECT_GE(user.luckySpin, 10);
}

/// Breaks each storage operation of one change in turn, for each kind of fault.
void breakEachStep(bool fileIsUnreadable) {
    for (const auto fault : {&StorageFaults::failAt, &StorageFaults::failFrom, &StorageFaults::cutOffAt}) {
        bool struck = true;
        for (int step = 1; struck; ++step) {
            SCOPED_TRACE(step);
            HeadlessPlatform device;
            PlayerServices app(device);
            const Credits before = app.users.addCredits(500).balance;
            if (fileIsUnreadable) writeRecordText(app, "garbage");

            (device.faults.*fault)(step);
            bool refused = false;
            try {
                app.users.addCredits(7);
            } catch (const FileError&) {
                refused = true;
            }
            struck = device.faults.struck();
            ASSERT_TRUE(struck || step > 3);
            device.relaunch();

            const Credits after = PlayerServices(device).users.getUser().balance;
            EXPECT_THAT(after, AnyOf(before, before + 7));
            if (fault == &StorageFaults::cutOffAt) continue;
            EXPECT_EQ(refused, after == before);
            EXPECT_EQ(app.user.balance, after);
        }
    }
}

TEST(UserService, ABrokenSaveLeavesTheRecordFromBeforeOrAfter) {
    breakEachStep(false);
}

TEST(UserService, ABrokenRecoveryNeverMakesANewPlayer) {
    breakEachStep(true);
}

TEST(UserFacade, AnUpdateStartsFromTheStoresAndRefreshesTheSharedCopy) {
    HeadlessPlatform device;
    PlayerServices app(device);
    app.user.balance = 999'999;
    app.users.update([](UserRecord& user) {
        user.experience = Credits::max();
        user.discountsUsed = {"1", "2", "3", "4", "5", "6", "7"};
    });
    EXPECT_EQ(app.user.balance, 1000);
    EXPECT_EQ(app.user.experience, app.appData.levels.back());
    EXPECT_EQ(app.user.level, app.appData.levels.size() + 1);
    EXPECT_THAT(app.user.discountsUsed, ElementsAre("3", "4", "5", "6", "7"));
    EXPECT_EQ(app.user, app.users.getUser());

    EXPECT_THROW(app.users.update([&](UserRecord&) { app.users.addCredits(1); }), std::logic_error);
    EXPECT_EQ(app.users.addCredits(1).balance, 1001);
}

TEST(PurchaseLog, KeepsTheLatestAndReportsEachOnce) {
    HeadlessPlatform device;
    device.clock.setUtcOffset(3h);
    PlayerServices app(device);
    PurchaseLogService purchases(app.users, device.clock);
    for (int number = 1; number <= 26; ++number) {
        device.clock.advance(1s);
        purchases.logPurchase(std::to_string(number));
    }
    EXPECT_EQ(app.user.totalPurchases, 26);
    EXPECT_EQ(app.user.purchases.front(), "2");
    ASSERT_EQ(app.user.purchasesExtended.size(), 25);
    EXPECT_EQ(app.user.purchasesExtended.back().date, "15 January 2025, 15:00:26");

    const std::int64_t latest = app.user.purchasesExtended.back().timeStamp;
    EXPECT_TRUE(purchases.userHasUnreportedPurchasesSince(latest));
    purchases.markPurchasesAsReportedSince(latest);
    EXPECT_FALSE(purchases.userHasUnreportedPurchasesSince(latest));
    EXPECT_TRUE(purchases.userHasUnreportedPurchasesSince(latest - 1));
}

}  // namespace
}  // namespace slots
