/*
 * Steps the logo animation and supplies its pictures, from a replaceable source or a plain
 * fallback.
 */
#include "app/logoanimation.h"

#include <QPainter>

namespace velto::app {

namespace {

constexpr int restTicks = 30;

QPixmap plainFrame(int frame)
{
    QPixmap pixmap(99, 29);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(QColor(0x1565c0));
    painter.drawText(QRect(0, 0, 99, 24), Qt::AlignCenter, QStringLiteral("Velto"));
    // The bar starts at 0 for frame 0 and at 81 for frame 9, where its 18 pixels end exactly at
    // the right edge.
    painter.fillRect(QRect(frame * 9, 25, 18, 3), QColor(0xd4a017));
    return pixmap;
}

LogoFrameSource &frameSource()
{
    static LogoFrameSource source = nullptr;
    return source;
}

} // namespace

void LogoAnimation::tick()
{
    // One round takes 47 ticks: 9 forwards, 9 back and 29 at rest, as the counter starts at 1.
    if (Pauza) {
        if (++BrojacPauze == restTicks)
            Pauza = false;
    } else if (!Unatrag) {
        if (++Slika == frameCount - 1)
            Unatrag = true;
    } else if (--Slika == 0) {
        Unatrag = false;
        BrojacPauze = 1;
        Pauza = true;
    }
}

void setLogoFrameSource(LogoFrameSource source)
{
    frameSource() = source;
}

QPixmap logoFrame(int frame)
{
    return frameSource() ? frameSource()(frame) : plainFrame(frame);
}

} // namespace velto::app
