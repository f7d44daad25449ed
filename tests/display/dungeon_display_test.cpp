/*
 * Checks the steps at which the health and experience pictures change.
 */
#include "display/dungeon_display.h"

#include <gtest/gtest.h>

#include "dungeon/dungeon_fixture.h"

namespace varnholt {
namespace {

using testing::TestGame;

TEST(VesselPictures, ThresholdsInEighthsAndTenths) {
    struct Case {
        int32_t value, maximum;
        const char* health;
    };
    // The names follow the whole eighths of the maximum plus one: 35 of 40 is 7 eighths, so
    // Health8, and 34 falls to Health7. Health9 needs the full value, and zero or less gives
    // Health0.
    for (const Case& c : {Case{40, 40, "Health9.jpg"}, Case{39, 40, "Health8.jpg"}, Case{35, 40, "Health8.jpg"},
                          Case{34, 40, "Health7.jpg"}, Case{6, 40, "Health2.jpg"}, Case{4, 40, "Health1.jpg"},
                          Case{1, 40, "Health1.jpg"}, Case{0, 40, "Health0.jpg"}, Case{-3, 40, "Health0.jpg"},
                          Case{24, 25, "Health8.jpg"}})
        EXPECT_EQ(HealthPictureName(c.value, c.maximum), c.health) << c.value << " of " << c.maximum;
    struct XpCase {
        int32_t value, needed;
        const char* picture;
    };
    // Whole tenths plus one, at most 10: 39 of 400 gives XP01, 40 gives XP02, and 500 stays at
    // XP10.
    for (const XpCase& c : {XpCase{0, 400, "XP01.jpg"}, XpCase{39, 400, "XP01.jpg"}, XpCase{40, 400, "XP02.jpg"},
                            XpCase{359, 400, "XP09.jpg"}, XpCase{360, 400, "XP10.jpg"}, XpCase{500, 400, "XP10.jpg"}})
        EXPECT_EQ(ExperiencePictureName(c.value, c.needed), c.picture) << c.value;
}

}  // namespace
}  // namespace varnholt
