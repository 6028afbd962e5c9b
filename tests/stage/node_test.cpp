/*
 * Checks the geometry, ordering and drawing of display nodes. Positions are given in content units
 * of 480 x 320, while the recorded vertices are in pixels of the 1136 x 640 output. Letterboxing
 * doubles each unit and leaves 88 pixels on either side.
 */
#include "stage/stage_fixture.hpp"

namespace slots::stage {
namespace {

using Nodes = StageFixture;

// Takes anything with x and y, so points and vertices can both be compared.
MATCHER_P(IsNear, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-3 && std::abs(arg.y - expected.y) < 1e-3;
}

TEST_F(Nodes, AnchorsScalesAndRotationsCompose) {
    const GroupPtr group = top.addGroup({100, 50});
    const ImagePtr image = group->addImage(frame(), {10, 0}, {20, 40});
    EXPECT_EQ(image->contentBounds(), (Box{100, 30, 120, 70}));

    // Anchor (0, 1) puts the left bottom corner on the image's position (110, 50). A negative
    // scale then mirrors around that point: 20 x 2 = 40 units to the left, from 110 to 70.
    image->setAnchor(0, 1);
    EXPECT_EQ(image->contentBounds(), (Box{110, 10, 130, 50}));
    image->xScale = -2;
    EXPECT_EQ(image->contentBounds(), (Box{70, 10, 110, 50}));

    group->rotation = 90;
    EXPECT_THAT(group->localToContent({10, 0}), IsNear(Point{100, 60}));
    EXPECT_THAT(image->contentToLocal(image->localToContent({3, 4})), IsNear(Point{3, 4}));
}

TEST_F(Nodes, AGroupAnchorsOnItsChildrenOnlyWhenAsked) {
    const GroupPtr group = top.addGroup({100, 100});
    group->addRect({0, 0, 10, 10}, {});
    group->addRect({30, 0, 40, 20}, {});
    // An empty group has no extent, so it must not stretch the bounds to 500.
    group->addGroup({500, 500});
    group->setAnchor(1, 0.5);
    EXPECT_EQ(group->contentBounds(), (Box{100, 100, 140, 120}));
    group->anchorChildren = true;
    EXPECT_EQ(group->contentBounds(), (Box{60, 90, 100, 110}));

    // A width of 0 must not destroy the scale for good: 20 is still measured against the 40 units
    // of the children.
    group->setWidth(0);
    group->setWidth(20);
    EXPECT_EQ(group->contentBounds(), (Box{80, 90, 100, 110}));
}

TEST_F(Nodes, KeepTheirOrderAndStayHarmlessOnceRemoved) {
    const GroupPtr group = top.addGroup();
    const NodePtr a = group->addGroup(), b = group->addGroup(), c = top.addGroup();
    // Positions count from 1, and the last child is in front: a, b becomes a, c, b.
    group->insert(2, c);
    a->toFront();
    EXPECT_THAT(group->children(), testing::ElementsAre(c, b, a));
    b->toBack();
    EXPECT_THAT(group->children(), testing::ElementsAre(b, c, a));
    EXPECT_THROW(a->asGroup()->insert(group), std::logic_error);

    group->removeSelf();
    group->removeSelf();
    // Removing the group removed its children too, and a removed node cannot be put back.
    top.insert(a);
    EXPECT_TRUE(group->addImage(frame())->isRemoved());
    EXPECT_THAT(top.children(), testing::IsEmpty());
}

TEST_F(Nodes, AreDrawnInOneBatchPerRunOfATexture) {
    const GroupPtr group = top.addGroup();
    group->alpha = 0.5;
    // Alphas multiply: 0.5 x 0.5 x 255 rounds to 64. The left edge at -44 units lands on pixel 88
    // - 88 = 0.
    group->addImage(frame(), {-4, 40})->alpha = 0.5;
    group->addImage(frame(), {100, 100})->isVisible = false;
    group->addImage(frame(), {2000, 100});
    group->addImage(frame(), {100, 100});
    group->addRect({0, 0, 5, 5}, {});
    stage.draw();

    // The hidden image and the one beyond the screen are left out; two images share the first
    // batch and the rectangle needs its own.
    ASSERT_THAT(renderer.batches, testing::ElementsAre(testing::SizeIs(8), testing::SizeIs(4)));
    const platform::Vertex corner = renderer.batches[0][0];
    EXPECT_THAT(corner, IsNear(Point{0, 0})) << "a tall screen shows 44 units beside the content";
    EXPECT_EQ(corner.a, 64);
}

TEST_F(Nodes, DistortionMovesOneCornerAndLeavesTheOthers) {
    top.addImage(frame(), {40, 40})->cornerOffsets[2] = {10, 20};
    stage.draw();
    const auto& vertices = renderer.batches.at(0);
    EXPECT_THAT(vertices.front(), IsNear(Point{88, 0}));
    // Corner 2 moves from (80, 80) to (90, 100) units, which is 180 and 200 pixels before the
    // margin.
    EXPECT_THAT(vertices[vertices.size() - 2], IsNear(Point{88 + 180, 200}));
}

TEST_F(Nodes, AStretchedScreenShowsExactlyTheContentArea) {
    renderer.output = {1024, 768};
    const Box shown = Stage(renderer, answers, Scaling::stretch).visibleBounds();
    EXPECT_THAT((Point{shown.xMin, shown.yMin}), IsNear(Point{0, 0}));
    EXPECT_THAT((Point{shown.xMax, shown.yMax}), IsNear(Point{480, 320}));
}

TEST_F(Nodes, ASheetNamesTheFrameThatItLacks) {
    const ImageSheet sheet(
        std::make_shared<SheetInfo>(
            SheetInfo{"fox", {100, 50}, {{0, 0, 10, 10}, {50, 25, 100, 50}}, {{"a_01", 1}, {"a_02", 2}}}),
        texture);
    EXPECT_EQ(sheet.frames("a_{:02}", 2, 1).front(), (Frame{texture, {0.5, 0.5, 1, 1}, {50, 25}}));
    EXPECT_THAT([&] { sheet.frame("b"); },
                testing::ThrowsMessage<MissingFrame>(R"(Missing frame "b" in sheet "fox")"));
}

}  // namespace
}  // namespace slots::stage
