/*
 * Leafs through the paytables of the machines in the catalogue and of two single-machine editions.
 * The catalogue is read when the scripts are registered, so a machine added to the data gets its
 * script without a change here. Classic machines go through classicBook and video machines through
 * videoPages, as the two kinds have different overlays and ways to turn a page.
 */
#include "content/machine_catalogue.hpp"
#include "platform/disk_files.hpp"
#include "scenes/popups/paytable_content.hpp"
#include "scenes/routes/paytable.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

void classicBook(Harness& game, const std::string& id) {
    game.enterMachine(id);
    game.tap("paytableBtn");
    game.waitForOverlay(PAYTABLE_OVERLAY.name);
    // The picture comes before the tap, so page 1 is the page that the overlay opens on.
    for (int page = 1; page <= PAYTABLE_PAGES; ++page) {
        game.picture("page" + std::to_string(page));
        game.tap("pageForwardBtn");
    }
    game.tap("closeBtn");
    game.waitForOverlay("");
}

void videoPages(Harness& game) {
    game.tap("paytableBtn");
    game.waitForOverlay(VIDEO_PAYTABLE_OVERLAY.name);
    // The page itself is the button: a tap on "page1" or "page2" leads on, and the tap on "page3"
    // closes the overlay.
    for (const char* page : {"page1", "page2", "page3"}) {
        game.wait(400ms);
        game.picture(page);
        game.tap(page);
    }
    game.waitForOverlay("");
}

}  // namespace

void paytablesScripts(Scripts& scripts) {
    const MachineCatalogue catalogue(platform::defaultResourceFolder() / "data");
    for (const MachineParams* machine : catalogue.all()) {
        // Copied into the lambdas, because the catalogue and its machines end with this function.
        const std::string id = machine->id;
        if (machine->isVideo()) {
            scripts.add("paytables/video/" + id, {.edition = "ombrel", .level = 30}, [id](Harness& game) {
                game.enterMachine(id);
                videoPages(game);
            });
        } else {
            scripts.add("paytables/classic/" + id, {.level = 30},
                        [id](Harness& game) { classicBook(game, id); });
        }
    }
    // These editions start on their machine, so videoPages needs no enterMachine before it.
    for (const std::string edition : {"ostrelle", "dravel"})
        scripts.add("paytables/single/" + edition, {.edition = edition}, videoPages);
}

}  // namespace slots::tour
