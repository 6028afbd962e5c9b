/*
 * Builds the stack of groups that a machine screen's parts draw into, and places the fixed
 * pictures. Later children lie in front, so the order of creation is the order of depth.
 */
#include "scenes/machine/common/machine_layers.hpp"

#include "scenes/machine/common/machine_options.hpp"
#include "stage/group.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr double FULL_WIDTH = CW + IPHONE_5_ADDED_WIDTH;
// The strips are centred half their height from the content's top and bottom edges, so they sit
// flush with them.
constexpr Size TOP_SIZE{FULL_WIDTH, fromArt(188)};
constexpr Size BOTTOM_SIZE{FULL_WIDTH, fromArt(252)};
constexpr Size SIDE_SIZE = fromArt(540, 970);
constexpr Size CENTRE_SIZE = fromArt(1800, 1112);
// The clip box is in the group's own units and subtracts this y. With -10, its top lies at
// REEL_WINDOW.yMin + 10, so moving the origin shifts the strips but not the window on screen.
constexpr Point REELS_ORIGIN{2, -10};

}  // namespace

// Members are initialised in the order of their declaration, whatever this list says. Reordering
// them in the struct therefore changes what covers what, and the first group must stay ahead of
// the children it creates.
MachineLayers::MachineLayers(Screen& screen, const stage::ImageSheet& sheet, const MachineOptions& options)
    : groupWhereMaskIsApplied(screen.scene().view->addGroup()),
      backgrounds(groupWhereMaskIsApplied->addGroup()),
      slotmachineDisplayGroup(groupWhereMaskIsApplied->addGroup(REELS_ORIGIN)),
      beneathLines(groupWhereMaskIsApplied->addGroup()),
      linesShowDisplayGroup(groupWhereMaskIsApplied->addGroup()),
      overReels(groupWhereMaskIsApplied->addGroup()),
      freeSpinsDisplayGroup(groupWhereMaskIsApplied->addGroup()),
      bottomBack(groupWhereMaskIsApplied->addImage(sheet.frame("Layer_Down_02"),
                                                   {CW / 2, CH - BOTTOM_SIZE.height / 2}, BOTTOM_SIZE)),
      beneathTop(groupWhereMaskIsApplied->addGroup()),
      topBack(groupWhereMaskIsApplied->addImage(sheet.frame("Layer_Top_02"), {CW / 2, TOP_SIZE.height / 2},
                                                TOP_SIZE)),
      beneathControls(groupWhereMaskIsApplied->addGroup()),
      controls(groupWhereMaskIsApplied->addGroup()),
      counters(groupWhereMaskIsApplied->addGroup()),
      overControls(groupWhereMaskIsApplied->addGroup()),
      groupWhereMaskIsNotApplied(screen.scene().view->addGroup()),
      groupOnTopWhereMaskIsApplied(screen.scene().view->addGroup()) {
    backgrounds->addImage(sheet.frame("Layer_Left_02"), options.layout.leftBack, SIDE_SIZE);
    backgrounds->addImage(sheet.frame("Layer_Right_02"), options.layout.rightBack, SIDE_SIZE);
    // Added last, so the centre picture lies over the side ones where they meet.
    backgrounds->addImage(sheet.frame(options.centerFrame), options.layout.centerBack, CENTRE_SIZE);
    // On a screen taller than the content area, the strips would show above and below the frames.
    slotmachineDisplayGroup->clip = Box{-FULL_WIDTH, REEL_WINDOW.yMin - REELS_ORIGIN.y, FULL_WIDTH,
                                        REEL_WINDOW.yMax + 1 - REELS_ORIGIN.y};
    // The group between these two is left out on purpose of its name, so its content may reach
    // past the mask.
    screen.applyIphone5MaskIfNeeded(*groupWhereMaskIsApplied);
    screen.applyIphone5MaskIfNeeded(*groupOnTopWhereMaskIsApplied);
}

}  // namespace slots
