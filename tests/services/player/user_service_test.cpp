/*
 * Checks how the player's record is stored, recovered and changed on a headless device. The record
 * lives in a scrambled file, with a mirror in the keychain that lacks two of its fields and a
 * plain copy for support under other key names. An update reads the stored record, applies the
 * change, derives and limits fields, saves, and refreshes the shared copy. Constructing
 * PlayerServices again on the same device stands for a restart, so whatever it returns must have
 * come from storage.
 */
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

// Replaces the record file directly, scrambled as the service expects it. The keychain mirror is
// not touched, so file and mirror can be made to disagree.
void writeRecordText(PlayerServices& app, std::string_view text) {
    app.device.files.write(document("analytics"), scramble(text, app.edition.constants.STORE_SHIFT));
}

// Gives the stored fields recognisable values, so that one lost on the way shows up when whole
// records are compared. Status is left out because it is derived from the points, and the lists
// are kept short because an update trims long ones.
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
    // The Cyrillic month sends bytes above 127 through scrambling and JSON.
    user.purchasesExtended = {{"creditsPack1", "9 июня", 5, 6, true}};
    user.stuckPurchases = {"a"};
    user.discountsUsed = {"b"};
    user.discountsSeen = {"c"};
    user.appPromotionsUsed = {"d"};
    user.appPromotionsSeen = {"e"};
    user.separateMachine = {true, true, true};
    user.innerWheelRotation = 22.5;
}

/// Objects with their members in key order, so that comparisons do not depend on the order of writing.
Json sortedByKey(const Json& value) {
    // Arrays keep their order, since it carries meaning, but objects inside them are sorted too.
    // Other values come back unchanged.
    if (const auto* items = value.getIf<Json::Array>()) {
        Json::Array sorted;
        for (const Json& item : *items) sorted.push_back(sortedByKey(item));
        return sorted;
    }
    const auto* members = value.getIf<Json::Object>();
    if (!members) return value;
    Json::Object sorted;
    for (const auto& [key, member] : *members) sorted.emplace_back(key, sortedByKey(member));
    std::ranges::sort(sorted, {}, &std::pair<std::string, Json>::first);
    return sorted;
}

Json parsed(std::string_view text) {
    return Json::parse(text).value();
}

/// A player as saves were written before the payment lists existed. Every key is spelled as players' devices
/// hold it: a renamed key would cost every player that field.
constexpr std::string_view OLDER_RECORD = R"({"serialVersion": 1, "balance": 2500000000, "experience": 123456,
    "statusPoints": 8000, "boosts": {"type2": 0, "type3": 1, "type5": 0, "type10": 3},
    "charms": {"type0": 0, "type1": 4, "type2": 0, "type3": 2}, "lastUsedLobbyNumber": 3, "luckySpin": 17,
    "rateUsSpin": 47, "settings": {"gotBonusForRateApp": true, "gotBonusForVkClick": false,
    "soundEffectsOn": false, "gameMusicOn": true, "fastPlayOn": false, "notificationsOn": true,
    "connectedToFb": true}, "innerWheelRotation": 22.5, "lastBonusTime": 1700000000, "totalSpins": 99,
    "totalPurchases": 2, "purchases": ["creditsPack1", "goldWheelSpin"], "purchasesExtended": [{"id":
    "creditsPack1", "date": "09 июня 2025, 10:00:00", "timeStamp": 1749463200, "spins": 6, "reported": true}],
    "stuckPurchases": ["special_offer"], "discountsUsed": ["d1"], "discountsSeen": ["d1", "d2"],
    "appPromotionsUsed": ["ombrel"], "appPromotionsSeen": ["ombrel", "fendrik"], "separateMachine":
    {"didClickInstallTarvik": true, "didClickInstallOmbrel": false, "didClickInstallOstrelWynd": true}})";

/// Its support copy, under the names that support staff know.
constexpr std::string_view OLDER_SNAPSHOT = R"({"serialVersion": 1, "coins": 2500000000, "exp": 123456,
    "status_points": 8000, "boost_x2": 0, "boost_x3": 1, "boost_x5": 0, "boost_x10": 3, "charm_0": 0,
    "charm_1": 4, "charm_2": 0, "charm_3": 2, "lastBonusTime": 1700000000, "lastLobbyNumber": 3,
    "totalSpins": 99, "user_settings": {"gotBonusForRateApp": true, "gotBonusForVkClick": false,
    "soundEffectsOn": false, "gameMusicOn": true, "fastPlayOn": false, "notificationsOn": true,
    "connectedToFb": true}, "totalPurchases": 2, "purchases": ["creditsPack1", "goldWheelSpin"],
    "purchasesExtended": [{"id": "creditsPack1", "date": "09 июня 2025, 10:00:00", "timeStamp": 1749463200,
    "spins": 6, "reported": true}], "stuckPurchases": ["special_offer"], "discountsUsed": ["d1"],
    "discountsSeen": ["d1", "d2"], "appPromotionsUsed": ["ombrel"], "appPromotionsSeen": ["ombrel", "fendrik"],
    "separateMachine": {"didClickInstallTarvik": true, "didClickInstallOmbrel": false,
    "didClickInstallOstrelWynd": true}})";

// The counterpart of OLDER_RECORD, field by field; the two must be changed together. Derived
// fields such as status are missing here, so a test has to run enrich on the result before
// comparing.
UserRecord olderPlayer() {
    UserRecord user;
    user.balance = 2'500'000'000;
    user.experience = 123456;
    user.statusPoints = 8000;
    user.boosts[Boost::Type3] = 1;
    user.boosts[Boost::Type10] = 3;
    user.charms[Charm::Type1] = 4;
    user.charms[Charm::Type3] = 2;
    user.lastUsedLobbyNumber = 3;
    user.lastBonusTime = 1'700'000'000;
    user.luckySpin = 17;
    user.rateUsSpin = 47;
    user.totalSpins = 99;
    // Positional, in the same order as the settings of OLDER_RECORD.
    user.settings = {true, false, false, true, false, true, true};
    user.totalPurchases = 2;
    user.purchases = {"creditsPack1", "goldWheelSpin"};
    user.purchasesExtended = {{"creditsPack1", "09 июня 2025, 10:00:00", 1'749'463'200, 6, true}};
    user.stuckPurchases = {"special_offer"};
    user.discountsUsed = {"d1"};
    user.discountsSeen = {"d1", "d2"};
    user.appPromotionsUsed = {"ombrel"};
    user.appPromotionsSeen = {"ombrel", "fendrik"};
    user.separateMachine = {true, false, true};
    user.innerWheelRotation = 22.5;
    return user;
}

TEST(Scramble, WrapsAt255AndRestoresAnyText) {
    // 55 + 200 = 255 stays as it is, while 56 + 200 = 256 becomes 1: the wrap takes off 255, not
    // 256, and so skips the zero byte.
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
        // Asked after getUser, which is the call that loads or creates the record.
        EXPECT_TRUE(app.stores.launchedAppForTheFirstTime());
        // Creating a player does not fill the mirror; a later update does.
        EXPECT_TRUE(device.keychain.entries.empty());

        PlayerServices restarted(device, id);
        EXPECT_EQ(restarted.users.getUser(), user);
        EXPECT_FALSE(restarted.stores.launchedAppForTheFirstTime());
    }
}

TEST(UserService, EveryFieldSurvivesARestartAndSupportGetsAPlainCopy) {
    HeadlessPlatform device;
    // This set of services is gone at the end of the statement, so the next one can know the
    // record only from the device. Status Gold is worked out from the 8000 points during the
    // update.
    const UserRecord saved = PlayerServices(device).users.update(makeVeteran);
    EXPECT_EQ(saved.status, Status::Gold);
    EXPECT_EQ(PlayerServices(device).users.getUser(), saved);

    const Json snapshot = Json::parse(device.files.read(document("user_save.txt")).value()).value();
    EXPECT_EQ(*snapshot.find("coins"), Json(saved.balance));
    EXPECT_EQ(*snapshot.find("boost_x10"), Json(3));
    EXPECT_FALSE(snapshot.find("luckySpin"));
}

TEST(UserService, ALostOrUnreadableFileIsRebuiltFromTheMirror) {
    // The first entry stands for a missing file; the others are contents that must be refused as a
    // whole: broken JSON, something other than an object, no balance, or a field of the wrong
    // type. A record is not taken over in part when one field is bad.
    for (const std::string_view text :
         {"lost", "", R"({"balance": 5)", "[]", "null", "{}", R"({"balance": "5"})",
          R"({"balance": 5, "settings": 1})", R"({"balance": 5, "purchases": [1]})"}) {
        SCOPED_TRACE(text);
        HeadlessPlatform device;
        PlayerServices app(device);
        UserRecord expected = app.users.update(makeVeteran);
        // The mirror does not hold the lobby number or the extended purchases, so they come back
        // as 1 and as an empty list.
        expected.lastUsedLobbyNumber = 1;
        expected.purchasesExtended.clear();
        writeRecordText(app, text);
        if (text == "lost") device.files.remove(document("analytics"));

        EXPECT_EQ(app.users.getUser(), expected);
        EXPECT_EQ(device.files.isFile(document("analytics.unreadable")), text != "lost");
        // With the mirror gone, the same record can only come from the file, which shows that the
        // recovery wrote it back.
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
        // 300 does not fit in a byte, so the mirror cannot be decoded. With the keychain switched
        // off there are no entries to spoil.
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
    // Failing to open a file is not the same as finding bad contents: the error goes to the
    // caller, and neither the mirror nor a new player takes the record's place. Otherwise a
    // passing fault could overwrite good data.
    EXPECT_THROW(app.users.getUser(), FileError);
    device.files.unreadable.clear();
    EXPECT_EQ(app.users.getUser(), saved);
}

TEST(UserService, AnOlderSaveTakesDefaults) {
    HeadlessPlatform device;
    PlayerServices app(device);
    // Balance is present, so the record is accepted: missing settings take their defaults, an
    // unknown key is ignored, and luckySpin is drawn afresh. Unlike a new player's, lastBonusTime
    // stays empty.
    writeRecordText(app, R"({"balance": 5, "settings": {"gameMusicOn": false}, "retired": 1})");
    const UserRecord user = app.users.getUser();
    EXPECT_EQ(user.balance, 5);
    EXPECT_EQ(user.settings, UserSettings{.gameMusicOn = false});
    EXPECT_FALSE(user.lastBonusTime);
    EXPECT_GE(user.luckySpin, 10);
}

TEST(UserService, ASaveFromBeforeThePaymentListsLoadsWholeAndKeepsItsKeys) {
    for (const bool fromMirror : {false, true}) {
        SCOPED_TRACE(fromMirror ? "from the mirror" : "from the file");
        HeadlessPlatform device;
        PlayerServices app(device);
        Json stored = parsed(OLDER_RECORD);
        UserRecord expected = olderPlayer();
        if (fromMirror) {
            // First brings the JSON into the mirror's form, without the two keys it never holds,
            // and stores it with no file present. The keys are then put back with the values
            // recovery gives them, as the file is expected to contain them after the update.
            stored.erase("lastUsedLobbyNumber");
            stored.erase("purchasesExtended");
            app.keychain.saveDataToDevice(stored, "data");
            stored.set("lastUsedLobbyNumber", 1);
            stored.set("purchasesExtended", Json::Array{});
            expected.lastUsedLobbyNumber = 1;
            expected.purchasesExtended.clear();
        } else {
            writeRecordText(app, OLDER_RECORD);
        }
        enrich(expected, app.appData);
        EXPECT_EQ(app.users.getUser(), expected);

        app.users.update([](UserRecord& user) {
            user.keptPayments = {"payment-1"};
            user.announcedPurchases = {"special_offer"};
        });
        stored.set("keptPayments", Json::Array{"payment-1"});
        stored.set("announcedPurchases", Json::Array{"special_offer"});
        const std::string file = device.files.read(document("analytics")).value();
        EXPECT_EQ(sortedByKey(parsed(unscramble(file, app.edition.constants.STORE_SHIFT))),
                  sortedByKey(stored));
        // The mirror must match the file except for these two keys.
        stored.erase("lastUsedLobbyNumber");
        stored.erase("purchasesExtended");
        EXPECT_EQ(sortedByKey(app.keychain.loadDataFromDevice("data").value()), sortedByKey(stored));
        // OLDER_SNAPSHOT has the lobby number and extended purchases that a recovery from the
        // mirror loses, so it fits only the file case. It also shows that the two new payment
        // lists stay out of the support copy.
        if (!fromMirror) {
            const std::string snapshot = device.files.read(document("user_save.txt")).value();
            EXPECT_EQ(sortedByKey(parsed(snapshot)), sortedByKey(parsed(OLDER_SNAPSHOT)));
        }
        EXPECT_EQ(PlayerServices(device).users.getUser(), app.user);
    }
}

TEST(Keychain, KeepsRecordsAsScrambledBytesAndTextsAsTheyAre) {
    for (const std::string enabled : {"true", "false"}) {
        HeadlessPlatform device;
        PlayerServices app(device, "tarvik", {"OS_UTILITIES_PLUGIN_ENABLED=" + enabled});
        KeychainService& keychain = app.keychain;
        keychain.saveDataToDevice(parsed(R"({"a":1})"), "record");
        keychain.saveRawStringToDevice("[1,2", "text");
        // With the plugin disabled, saving quietly does nothing and lookups report no data.
        if (enabled == "false") {
            EXPECT_TRUE(device.keychain.entries.empty());
            EXPECT_FALSE(keychain.checkForExistingData("record"));
            continue;
        }
        // Every mirror on players' devices is in this form, scrambled by the edition's shift.
        const std::string& service = app.edition.constants.KEYCHAIN_SERVICE_ID;
        // The entry is a JSON array with one number per byte of the scrambled text; the seven
        // characters of the compact record give seven numbers.
        EXPECT_EQ(device.keychain.entries.at({service, "record"}), "[11,177,240,177,201,192,13]");
        EXPECT_EQ(keychain.loadDataFromDevice("record"), parsed(R"({"a":1})"));
        EXPECT_EQ(keychain.loadRawStringFromDevice("text"), "[1,2");
        // A text entry read as a record gives no value instead of throwing.
        EXPECT_EQ(keychain.loadDataFromDevice("text"), std::nullopt);

        keychain.removeDataFromDevice("record");
        EXPECT_FALSE(keychain.checkForExistingData("record"));
        EXPECT_TRUE(keychain.checkForExistingData("text"));
    }
}

/// Breaks each storage operation of one change in turn, for each kind of fault.
void breakEachStep(bool fileIsUnreadable) {
    for (const auto fault : {&StorageFaults::failAt, &StorageFaults::failFrom, &StorageFaults::cutOffAt}) {
        bool struck = true;
        // Each round starts on a fresh device and moves the fault one storage operation further.
        // The loop ends with the first round in which the change finishes before the fault is
        // reached, so the number of operations need not be known here.
        for (int step = 1; struck; ++step) {
            SCOPED_TRACE(step);
            HeadlessPlatform device;
            PlayerServices app(device);
            // Brings the balance from 1000 to 1500 and fills both file and mirror before any fault
            // is armed.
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
            // Guards against a test that checks nothing: the fault must have struck in at least
            // the first three rounds.
            ASSERT_TRUE(struck || step > 3);
            device.relaunch();

            const Credits after = PlayerServices(device).users.getUser().balance;
            EXPECT_THAT(after, AnyOf(before, before + 7));
            // A cut-off stands for the app dying in mid-change, so what the caller was told and
            // what its memory holds no longer matter.
            if (fault == &StorageFaults::cutOffAt) continue;
            // An exception has to mean that the old balance stands, and its absence that the new
            // one is stored. A caller could otherwise repeat a change that had already gone
            // through.
            EXPECT_EQ(refused, after == before);
            EXPECT_EQ(app.user.balance, after);
        }
    }
}

TEST(UserService, ABrokenSaveLeavesTheRecordFromBeforeOrAfter) {
    breakEachStep(false);
}

TEST(UserService, ABrokenRecoveryNeverMakesANewPlayer) {
    // The mirror supplies the 1500 here, so the result is 1500 or 1507; a new player's 1000 would
    // fail the check.
    breakEachStep(true);
}

TEST(UserFacade, AnUpdateStartsFromTheStoresAndRefreshesTheSharedCopy) {
    HeadlessPlatform device;
    PlayerServices app(device);
    // Changes only the shared copy. The update reads the stored 1000 instead, so this value must
    // vanish.
    app.user.balance = 999'999;
    app.users.update([](UserRecord& user) {
        user.experience = Credits::max();
        user.discountsUsed = {"1", "2", "3", "4", "5", "6", "7"};
    });
    EXPECT_EQ(app.user.balance, 1000);
    EXPECT_EQ(app.user.experience, app.appData.levels.back());
    EXPECT_EQ(app.user.level, app.appData.levels.size() + 1);
    // Only the latest five of the seven survive. Experience is likewise held at the last level
    // threshold, which puts the level one above the number of thresholds.
    EXPECT_THAT(app.user.discountsUsed, ElementsAre("3", "4", "5", "6", "7"));
    EXPECT_EQ(app.user, app.users.getUser());

    // The inner update would save a change that the outer one, working on its earlier copy, then
    // overwrites, so nesting is refused. The call after it shows that the refusal does not block
    // later updates.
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
    // Both lists keep the latest 25, so the first of 26 purchases has dropped out, while
    // totalPurchases still counts it.
    EXPECT_EQ(app.user.purchases.front(), "2");
    ASSERT_EQ(app.user.purchasesExtended.size(), 25);
    // The date uses the device's local time: with the offset of three hours, 12:00:26 UTC reads
    // 15:00:26.
    EXPECT_EQ(app.user.purchasesExtended.back().date, "15 January 2025, 15:00:26");

    const std::int64_t latest = app.user.purchasesExtended.back().timeStamp;
    // The bound is inclusive, so the newest purchase counts at its own time stamp. Marking from
    // there leaves purchase 25, one second older, unreported, and the last check finds it by
    // looking back one second more.
    EXPECT_TRUE(purchases.userHasUnreportedPurchasesSince(latest));
    purchases.markPurchasesAsReportedSince(latest);
    EXPECT_FALSE(purchases.userHasUnreportedPurchasesSince(latest));
    EXPECT_TRUE(purchases.userHasUnreportedPurchasesSince(latest - 1));
}

}  // namespace
}  // namespace slots
