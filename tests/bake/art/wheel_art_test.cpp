#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "bake/painters/painter.hpp"
#include "base/random.hpp"
#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "rules/wheel/angles.hpp"
#include "rules/wheel/wheel_motion.hpp"
#include "rules/wheel/wheel_service.hpp"

namespace slots::bake {
namespace {

using testing::ElementsAre;

/// The wedges of the disc as the baker lays them out: each one's sector, the money on its label and its span.
struct Wedge {
    int sector;
    Credits money;
    double centre;
    double width;
};

std::vector<Wedge> wedgesOf(const MachineCatalogue& machines, const std::string& edition) {
    const JsonReader arguments(Json::Object{{"edition", edition}, {"each", "wheel.sector"}}, "a test");
    const Json layers = findPainter("wheelSectors")({arguments, {808, 808}, machines});
    std::vector<Wedge> wedges;
    for (const JsonReader& layer : JsonReader(layers, "the painter").items()) {
        wedges.push_back({layer.get<int>("sector"), layer.get<Credits>("money"), layer.get<double>("rotate"),
                          layer.get<double>("angle")});
    }
    return wedges;
}

/// Both the baker and the stage turn clockwise, so the disc turned by `rotation` shows under the pointer at
/// its top the art that lies that far anticlockwise from the art's top.
double artUnderPointer(double rotation) {
    return reducedAngle(-rotation);
}

/// Degrees from the angle to the nearer border of the wedge; negative outside it.
double insideBy(const Wedge& wedge, double angle) {
    return wedge.width / 2 - std::abs(std::remainder(angle - wedge.centre, FULL_TURN));
}

// Spins as the scenes do, each from where the last one stopped and now and then from anywhere, and checks
// every stop against the wedge drawn under the pointer: it pays that wedge's money, and the pointer stands
// well inside it, the shortfall of the stop and no more away from its middle.
TEST(WheelArt, EveryStopRestsWellInsideTheWedgeWhoseMoneyItPays) {
    const std::filesystem::path data = std::filesystem::path(SLOTS_SOURCE_FOLDER) / "data";
    const MachineCatalogue machines(data);
    for (const auto& file : std::filesystem::directory_iterator(data / "editions")) {
        if (file.path().extension() != ".json") continue;
        const std::string edition = file.path().stem();
        const WheelConfig config = loadApplicationData(data, loadEdition(data, edition)).wheel;
        const WheelService wheel(config, WheelKind::classic);
        const std::vector<Wedge> wedges = wedgesOf(machines, edition);
        ASSERT_EQ(std::ssize(wedges), config.totalSectors) << edition;
        Random random(22);
        double rotation = 0;
        std::set<int> sectorsShown;
        for (int spin = 0; spin < 3000; ++spin) {
            const Status status = STATUSES[static_cast<std::size_t>(spin) % STATUSES.size()];
            WheelMotion motion({}, spin % 10 == 0 ? 360 * random.uniform() : rotation,
                               wheel.getProbabilityMassFunction(status));
            while (motion.isMoving()) motion.advance(random);
            rotation = motion.rotation();
            const double reported = truncatedAngle(rotation);
            const double angle = artUnderPointer(rotation);
            std::vector<const Wedge*> shown;
            for (const Wedge& wedge : wedges) {
                if (insideBy(wedge, angle) >= 0) shown.push_back(&wedge);
            }
            ASSERT_EQ(shown.size(), 1) << edition << " at " << rotation;
            const Wedge& wedge = *shown.front();
            sectorsShown.insert(wedge.sector);
            ASSERT_EQ(wheel.getSectorForRotation(reported), wedge.sector) << edition << " at " << rotation;
            ASSERT_EQ(wheel.getPrize(reported, status).money,
                      wedge.money * wheel.getMoneyMultiplierForStatus(status))
                << edition << " at " << rotation;
            ASSERT_GE(insideBy(wedge, angle), 9.75) << edition << " at " << rotation;
        }
        EXPECT_THAT(sectorsShown, ElementsAre(9, 10, 11, 12, 13, 14, 15, 16)) << edition;
    }
}

}  // namespace
}  // namespace slots::bake
