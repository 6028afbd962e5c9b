/*
 * Loads the editions from the game's own data folder and checks their constants, economy, fonts
 * and texts. An edition is loaded first, with optional `KEY=value` settings laid over its
 * constants, and the application data, such as levels, bets and machines, is then loaded for that
 * edition. Tests of bad input expect a DataError that names the setting or the file at fault.
 */
#include "content/edition.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "content/application_data.hpp"
#include "content/font_service.hpp"
#include "content/i18n_service.hpp"
#include "platform/disk_files.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/json_reader.hpp"

namespace slots {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::filesystem::path dataFolder() {
    return platform::defaultResourceFolder() / "data";
}

ApplicationData dataOf(std::string_view id) {
    return loadApplicationData(dataFolder(), loadEdition(dataFolder(), id));
}

TEST(Edition, ReleasedBuildsHaveNoServersNoAccessCodeAndTheirOwnKeychain) {
    std::set<std::string> keychains;
    for (const std::string_view id : EDITION_IDS) {
        const BuildConstants constants = loadEdition(dataFolder(), id).constants;
        EXPECT_EQ(constants.CURRENT_ENVIRONMENT, Environment::Prd) << id;
        // Fails if even one of the three is set.
        EXPECT_FALSE(constants.ADMIN_ACCESS_CODE || constants.TIME_SERVICE_URL || constants.TEST_SPINS) << id;
        // `insert` reports false for an id that is already there, so two editions with one
        // keychain fail.
        EXPECT_TRUE(keychains.insert(constants.KEYCHAIN_SERVICE_ID).second) << id;
    }
}

TEST(Edition, SettingsOverrideConstantsOfEveryType) {
    // A setting is split at its first `=`, so the storage URL keeps the second one in its value,
    // and a slash is added to its end. An empty value clears an optional constant, as for
    // FACEBOOK_APP_ID. A list is split at its commas.
    const BuildConstants constants =
        loadEdition(
            dataFolder(), "tarvik",
            {"CURRENT_ENVIRONMENT=DEV", "KALDOR_MODE_ON=true", "SCENE_TRANSITION_TIME=12.5",
             "ADMIN_ACCESS_CODE=123456789", "FACEBOOK_APP_ID=", "PYRAMID_ELEMENT=7",
             "PACK_STORAGE_URL=http://localhost/a=b", "GOOGLE_RESOURCE_PACKS=resource/a/1,resource/b/2",
             "PAYTABLE_PAGE5_LEFT_STAR_FONT_COLOR=0,0,0", "IOS_UNITY_ADS_GAME_ID=1234567"})
            .constants;
    EXPECT_EQ(constants.CURRENT_ENVIRONMENT, Environment::Dev);
    EXPECT_TRUE(constants.KALDOR_MODE_ON);
    EXPECT_EQ(constants.SCENE_TRANSITION_TIME, Millis{12.5});
    EXPECT_EQ(constants.ADMIN_ACCESS_CODE, "123456789");
    EXPECT_FALSE(constants.FACEBOOK_APP_ID);
    EXPECT_EQ(constants.PYRAMID_ELEMENT, 7);
    EXPECT_EQ(constants.PACK_STORAGE_URL, "http://localhost/a=b/");
    EXPECT_THAT(constants.GOOGLE_RESOURCE_PACKS.value(), ElementsAre("resource/a/1", "resource/b/2"));
    EXPECT_EQ(constants.PAYTABLE_PAGE5_LEFT_STAR_FONT_COLOR, Paint(Color::black()));
    // The prefix of the setting's name picks the group of constants for the platform.
    EXPECT_EQ(constants.IOS_ADS.UNITY_ADS_GAME_ID, "1234567");
}

TEST(Edition, ABadSettingIsAnErrorThatNamesIt) {
    for (const std::string setting :
         {"NO_SUCH=1", "TEST_SPINS", "TEST_SPINS=maybe", "STORE_SHIFT=255", "CURRENT_ENVIRONMENT=QA",
          "SCENE_TRANSITION_TIME=-1", "TIME_SERVICE_URL=file:///etc", "DEFAULT_FONT=comic",
          "MINOTAUR_ELEMENT=0", "ACTIVE_PROJECT=ombrel"}) {
        // The message must hold the part before the `=`. For `TEST_SPINS`, which has none, `find`
        // gives `npos` and `substr` keeps the whole text.
        EXPECT_THAT([&] { loadEdition(dataFolder(), "tarvik", {setting}); },
                    ThrowsMessage<DataError>(HasSubstr(setting.substr(0, setting.find('=')))));
    }
    // The path leads from the editions to a JSON file that does exist, so the id itself has to be
    // refused.
    EXPECT_THROW(loadEdition(dataFolder(), "../texts/en"), DataError);
}

TEST(Edition, InvalidDataNamesTheSharedFileThatHoldsIt) {
    const platform::TemporaryFolder folder;
    std::filesystem::copy(dataFolder() / "editions", folder.path() / "editions",
                          std::filesystem::copy_options::recursive);
    // Equal neighbours are enough to break the rule: levels must rise strictly. The fault lies in
    // a shared file, and the message must name that one and not the edition that uses it.
    std::ofstream(folder.path() / "editions/application_data/shared/levels.json") << R"({"levels": [5, 5]})";

    EXPECT_THAT([&] { loadApplicationData(folder.path(), loadEdition(folder.path(), "ombrel")); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("levels.json"), HasSubstr("levels must ascend"))));
}

TEST(Economy, ANewPlayerReachesTheLuckySpinWithoutAnyWin) {
    constexpr int LATEST_LUCKY_SPIN = 20;
    for (const std::string_view id : EDITION_IDS) {
        const Edition edition = loadEdition(dataFolder(), id);
        const ApplicationData data = dataOf(id);
        // The lowest bet of level 1 on the most lines of the last level, which makes the check a
        // strict one.
        const Credits firstBet = data.getBetsForLevel(1).front() * data.maxLinesPerLevel.back();
        // Even if all 20 spins lose, the starting balance pays for them.
        EXPECT_LE(firstBet * LATEST_LUCKY_SPIN, edition.startingBalance) << id;
        // An edition of a single machine lists none to unlock; the others must offer at least one
        // at level 1.
        EXPECT_EQ(data.getMachinesAvailableForLevel(1).empty(), edition.constants.SEPARATE_MACHINE) << id;
    }
}

TEST(Economy, TheHighRollerMachineUnlocksWithItsBet) {
    constexpr int DRAVEL = 18;
    for (const char* id : {"tarvik", "zerevorare"}) {
        const ApplicationData data = dataOf(id);
        // Machine numbers start at 1 and the list at 0. The highest bet on offer at the unlocking
        // level must reach 320000, the minimum bet of this machine in the classic lobby.
        EXPECT_GE(data.getBetsForLevel(data.levelNeededToUnlockMachine.at(DRAVEL - 1)).back(), 320000);
    }
}

// The step up to the last level is the bet size of the level before it times the edition's factor,
// 500 or 400.
TEST(Economy, GeneratedLevelsFollowTheEditionAndSkipSingleMachines) {
    for (const auto& [id, factor] : {std::pair{"tarvik", 500}, {"dusmane", 500}, {"fendrik", 400}}) {
        const ApplicationData data = dataOf(id);
        // Stops here if nothing comes before the generated levels, as the lines below index back
        // from the end.
        ASSERT_GT(data.levels.size(), GENERATED_LEVELS);
        const std::size_t last = data.levels.size() - 1;
        EXPECT_EQ(data.levels[last] - data.levels[last - 1],
                  data.availableBetSizesPerLevel[last - 1] * factor);
    }
    const ApplicationData single = loadApplicationData(
        dataFolder(), loadEdition(dataFolder(), "dravel", {"WHEEL_TIME_BONUS_INTERVAL_SECONDS=90"}));
    // With the one threshold at the greatest amount of credits, a single machine has no level to
    // climb to in play.
    EXPECT_THAT(single.levels, ElementsAre(Credits::max()));
    EXPECT_EQ(single.timeBonus.everyXSeconds, 90);
}

TEST(Fonts, OnlyEditionsWithClassicMachinesHaveTheirFonts) {
    const auto fontOf = [](const char* id) {
        return FontService(loadEdition(dataFolder(), id)).getFontName(FontRole::Type1MachineWhite100x200);
    };
    EXPECT_EQ(fontOf("calvoro"), "iz_white_100_200");
    EXPECT_EQ(fontOf("dusmane"), "ombrel_white_50_100");
    // An edition without these fonts gives no name instead of an error.
    EXPECT_EQ(fontOf("ombrel"), std::nullopt);
}

TEST(Texts, EveryKeyIsTranslatedAndOtherLanguagesGetEnglish) {
    const I18nService russian(dataFolder(), "ru_RU.UTF-8");
    // `rup` begins like `ru` but is another language, so matching the first two letters alone
    // would wrongly choose Russian.
    const I18nService other(dataFolder(), "rup");
    EXPECT_EQ(russian.getUserLanguage(), "ru");
    EXPECT_EQ(other.getUserLanguage(), "en");
    // Going through the keys of both files also finds a key that only one of them has, because the
    // other service throws for it. A text that reads the same in both languages counts as
    // untranslated.
    for (const char* file : {"texts/en.json", "texts/ru.json"}) {
        for (const JsonReader& text : JsonReader::fromFile(dataFolder() / file).members()) {
            EXPECT_NE(russian.getText(text.key()), other.getText(text.key()));
        }
    }
    EXPECT_THROW(other.getText("noSuchKey"), DataError);
}

}  // namespace
}  // namespace slots
