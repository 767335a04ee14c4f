#pragma once

#include <QPixmap>

namespace velto::app {

// The animated logo: ten frames shown forwards, then backwards down to
// frame 0, where it rests for 29 ticks before the next sweep. The main
// window ticks it every 150 ms from its start; a fresh animation begins
// its first sweep at once.
struct LogoAnimation
{
    int Slika = 0; // the frame shown, 0 to 9
    bool Unatrag = false; // the frames run backwards
    bool Pauza = false; // resting on frame 0
    int BrojacPauze = 0; // ticks counted during the rest

    static constexpr int frameCount = 10;

    void tick();
};

// Draws frame n (0 to 9) of the logo, 99 x 29 pixels.
using LogoFrameSource = QPixmap (*)(int frame);

// The about window supplies the frames; until it does, the logo is drawn
// as plain text with a bar that moves with the frame.
void setLogoFrameSource(LogoFrameSource source);
QPixmap logoFrame(int frame);

} // namespace velto::app
