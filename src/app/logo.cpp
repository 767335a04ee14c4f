/*
 * Supplies the logo and icon pictures, from a file where one can be read and otherwise painted in
 * code. The still logo and the animation frames share drawn(), which adds a shine only for a frame
 * number of 0 or more. Pixmaps need a running QGuiApplication, so none is made at static
 * initialization.
 */
#include "app/logo.h"

#include "db/error.h"
#include "reports/engine/boundedfile.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

namespace velto::app {

namespace {

constexpr int width = 99;
constexpr int height = 29;

void drawLogo(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel outline on whole pixels: the edges lie at 0.5 and
    // 98.5 across a width of 99.
    const QRectF badge(0.5, 0.5, width - 1, height - 1);
    painter.setPen(QPen(QColor(0x0d47a1), 1));
    painter.setBrush(QColor(0x1565c0));
    painter.drawRoundedRect(badge, 6, 6);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(19);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, QStringLiteral("Velto"));
}

QPixmap drawn(int shineFrame = -1)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawLogo(painter);
    if (shineFrame >= 0) {
        // A light band, slanted, whose centre walks from the left edge to
        // the right one over the ten frames.
        const qreal centre = shineFrame * (width - 1) / 9.0;
        // Frame 0 centres the band at 0, frame 3 at about 32.7 and frame 9 at 98. Past its two
        // ends the gradient stays transparent.
        QLinearGradient shine(centre - 14, 0, centre + 14, height);
        shine.setColorAt(0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 150));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        // Paints only where the badge already is, so the corners outside its rounding stay
        // transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(pixmap.rect(), shine);
    }
    return pixmap;
}

} // namespace

QPixmap logoPicture(const QString &folder)
{
    QPixmap file;
    try {
        file.loadFromData(reports::readBoundedFile(QDir(folder).filePath(QStringLiteral("logo.bmp")),
                                                   reports::maxPictureBytes));
    } catch (const Error &) {
        // No picture there that can be read: the program's own logo.
    }
    // Data that is no picture throws nothing but leaves the pixmap null, so this test covers both
    // failures.
    return file.isNull() ? drawn() : file;
}

QPixmap logoFrameImage(int frame)
{
    return drawn(frame);
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn afresh instead of scaled, with the letter in proportion: 12 pixels high
    // for 16, 48 for 64.
    for (const int side : {16, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF badge(0.5, 0.5, side - 1, side - 1);
        painter.setPen(QPen(QColor(0x0d47a1), 1));
        painter.setBrush(QColor(0x1565c0));
        painter.drawRoundedRect(badge, side / 6.0, side / 6.0);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(side * 3 / 4);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QStringLiteral("V"));
        // Painting must be finished before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace velto::app
