#include <map>
#include <set>

#include "bake/art/bakery.hpp"
#include "content/machine_catalogue.hpp"

namespace slots::bake {
namespace {

/// The pictures of a theme's symbols, whatever their ids, plates and tags. Card letters do not count.
std::set<std::string> picturesOf(const Json& theme) {
    const std::set<std::string> letters = {"9", "10", "J", "Q", "K", "A"};
    std::set<std::string> pictures;
    for (const auto& [id, symbol] : *theme.find("symbols")->getIf<Json::Object>()) {
        if (const auto* name = symbol.getIf<std::string>()) {
            if (!letters.contains(*name)) pictures.insert(symbol.dump());
        } else if (const Json* picture = symbol.find("picture")) {
            pictures.insert(picture->dump());
        }
    }
    return pictures;
}

TEST(Themes, EveryMachineHasABackdropAndSymbolsOfItsOwn) {
    const std::filesystem::path source = SLOTS_SOURCE_FOLDER;
    const MachineCatalogue machines(source / "data");
    std::map<std::string, std::string> landscapes;
    std::map<std::set<std::string>, std::string> symbolSets;
    for (const std::string& id : machines.ids()) {
        const std::filesystem::path file = source / "art/themes" / (id + ".json");
        ASSERT_TRUE(std::filesystem::exists(file)) << id << " has no theme";
        const Json theme = Json::parse(readFile(file).value()).value();
        const Json& backdrop = *theme.find("backdrop");
        // Other props in front of the same land and sky do not make another backdrop.
        const std::string landscape = backdrop.find("scenery")->dump() + backdrop.find("sky")->dump();
        EXPECT_EQ(landscapes.emplace(landscape, id).first->second, id) << "share a backdrop";
        EXPECT_EQ(symbolSets.emplace(picturesOf(theme), id).first->second, id) << "share their symbols";
    }
}

}  // namespace
}  // namespace slots::bake
