/*
 * Checks the language of recipes: its expressions, its templates and the rules for a machine's
 * theme. The first two tests evaluate or expand text without drawing, and the last runs a bake to
 * get the error message.
 */
#include <gmock/gmock.h>

#include "bake/art/bakery.hpp"

namespace slots::bake {
namespace {

using Recipes = Bakery;

TEST_F(Recipes, Expressions) {
    const Library library({root / "art", root / "data"});
    Evaluator evaluator(library);
    const Scope scope = Scope().with("n", Json(7)).with("list", Json(Json::Array{"a", "b"}));
    // Lists count from 1, and the branch not taken may name an unknown variable. The remainder is
    // never negative here: -7 % 4 gives 1, where C++ gives -3. keys spreads 0, 10 and 30 evenly
    // over 0 to 1, so 0.75 lies halfway between 10 and 30. A fifth of white is 51, or 33 in
    // hexadecimal.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - 8 / 4 - 1}", "4"},
        {"run_{n:02}_{n * 2:02}", "run_07_14"},
        {"07{n > 1 ? '_' + n : unknown}", "07_7"},
        {"{list[1]}{list[3] ?? 'none'}", "anone"},
        {"{-n % 4}", "1"},
        {"{n == 7 && !has(list, 'c') ? 'yes' : 'no'}", "yes"},
        {"{keys(0.75, 0, 10, 30)} {keys(1, 0, 10, 30)}", "20 30"},
        {"{commas(2500000000)} {commas(999)}", "2,500,000,000 999"},
        {"{mix('#000', 'white', 0.2)}", "#333333ff"}};
    for (const auto& [written, value] : cases) EXPECT_EQ(evaluator.text(written, scope), value) << written;
    for (const char* broken : {"{1 +}", "{n", "{1 / 0}", "{n n}", "{min(1)}", "{'open}", "x{list[9]}"}) {
        EXPECT_THROW(evaluator.text(broken, scope), DataError) << broken;
    }
}

TEST_F(Recipes, ALayerPassedToATemplateKeepsItsOwnVariablesAndGetsTheBoxItIsDrawnIn) {
    write("art/recipes/r.json", R"({"pack": "p", "let": {"word": "outer"},
        "templates": {"holder": {"params": {"word": "inner", "content": null}, "inset": 10, "draw": "{content}"}},
        "sheets": {"s": {"f": {"size": 50, "use": "holder", "content": {"text": "{word} {w}"}}}}})");
    const Library library({root / "art", root / "data"});
    // The word comes from the recipe, not from the template's parameter of the same name. The
    // width is the holder's inner box: 50 less 10 on both sides is 30.
    EXPECT_THAT(collectSheets(library).at(0).expand().at(0).layer.dump(), testing::HasSubstr("outer 30"));
}

TEST_F(Recipes, AThemeMustDressEverySymbolOfItsMachine) {
    write(
        "art/themes/kolobok.json",
        R"({"hero": "fox", "palette": {"main": "red"}, "backdrop": {}, "symbols": {"1": "fox", "2": "A"}})");
    write("art/recipes/symbols.json", *readFile(source / "art/recipes/symbols.json"));
    EXPECT_THAT(bake().errors, testing::ElementsAre(testing::ContainsRegex("kolobok.json.*symbols.*3")));
}

}  // namespace
}  // namespace slots::bake
