/*
 * Drives the logo animation tick by tick, without a timer, and reads its frame and rest flag after
 * each tick. The frame pictures are tested apart, through a replaceable source that all callers of
 * logoFrame share.
 */
#include "app/logoanimation.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(LogoAnimation, SweepsUpAndDownThenRestsOnTheFirstFrame)
{
    app::LogoAnimation logo;
    // One cycle of 47 ticks: frames 1 to 9, 8 down to 0, then 29 ticks at rest.
    std::vector<int> expected;
    for (int frame = 1; frame <= 9; ++frame)
        expected.push_back(frame);
    for (int frame = 8; frame >= 0; --frame)
        expected.push_back(frame);
    expected.insert(expected.end(), 29, 0);
    ASSERT_EQ(expected.size(), 47u);

    for (int cycle = 0; cycle < 2; ++cycle) {
        for (size_t tick = 0; tick < expected.size(); ++tick) {
            logo.tick();
            EXPECT_EQ(logo.Slika, expected[tick]) << "cycle " << cycle << ", tick " << tick + 1;
            // Tick index 17 is the 18th tick, where the sweep returns to frame 0 and the rest
            // begins. The flag drops at index 46, the last tick of the cycle, while frame 0 still
            // shows, so the next tick can show frame 1.
            const bool resting = tick >= 17 && tick < 46;
            EXPECT_EQ(logo.Pauza, resting) << "cycle " << cycle << ", tick " << tick + 1;
        }
    }
}

TEST(LogoAnimation, AnimationStartedInItsRestWaitsFirst)
{
    // As the about window starts its own.
    app::LogoAnimation logo;
    logo.Pauza = true;
    logo.BrojacPauze = 1;
    for (int tick = 0; tick < 29; ++tick) {
        logo.tick();
        EXPECT_EQ(logo.Slika, 0);
    }
    logo.tick();
    EXPECT_EQ(logo.Slika, 1);
}

// Puts the frame number in the red channel, so one pixel tells which frame was asked for.
QPixmap numberedFrame(int frame)
{
    QPixmap pixmap(99, 29);
    pixmap.fill(QColor(frame, 0, 0));
    return pixmap;
}

TEST(LogoAnimation, FramesComeFromTheirSourceOnceOneIsGiven)
{
    EXPECT_EQ(app::logoFrame(3).size(), QSize(99, 29));
    app::setLogoFrameSource(numberedFrame);
    EXPECT_EQ(app::logoFrame(7).toImage().pixelColor(0, 0), QColor(7, 0, 0));
    // The source outlives the test, so it is taken back here; frame 7 must then differ from the
    // numbered one.
    app::setLogoFrameSource(nullptr);
    EXPECT_NE(app::logoFrame(7).toImage().pixelColor(0, 0), QColor(7, 0, 0));
}

} // namespace
