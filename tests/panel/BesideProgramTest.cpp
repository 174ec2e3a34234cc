// Where the panel opens: right of the program's 690-pixel window at the screen's top-left corner,
// over the rest of the screen's free area, and over the program only when the rest is too narrow.
#include <gtest/gtest.h>

#include "BesideProgram.h"

namespace {

struct PlaceCase {
    const char* name;
    QRect screen;
    QMargins frame;
    int minimumWidth;
    QRect expected;
};

const QMargins kOpenbox{1, 20, 1, 1};

const PlaceCase kPlaces[] = {
    // The program's frame ends at x 691; the panel takes the other 588 columns, all the height.
    {"1280x1024", {0, 0, 1280, 1024}, kOpenbox, 560, {692, 0, 588, 1024}},
    {"1600x1000", {0, 0, 1600, 1000}, kOpenbox, 560, {692, 0, 908, 1000}},
    {"no frame yet", {0, 0, 1280, 1024}, {}, 560, {690, 0, 590, 1024}},
    {"a top bar takes 30 rows", {0, 30, 1280, 994}, kOpenbox, 560, {692, 30, 588, 994}},
    {"too narrow: over the program as little as may be",
     {0, 0, 1024, 768},
     kOpenbox,
     560,
     {462, 0, 562, 768}},
    {"narrower than the panel can be", {0, 0, 400, 300}, kOpenbox, 560, {0, 0, 400, 300}},
};

TEST(BesideProgramTest, OpensRightOfTheProgramInTheRestOfTheScreen) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(besideProgram(c.screen, c.frame, c.minimumWidth), c.expected);
    }
}

}  // namespace
