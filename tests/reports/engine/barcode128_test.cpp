/*
 * Checks Code 128 output in two stages: first the list of bar and space widths made from a text,
 * then the pixels painted from that text. Both tests share one encoded sample, and the second
 * builds its expected pixels from the widths the first has pinned down.
 */
#include "reports/engine/barcode128.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace velto::reports;

namespace {

QString fromWindows1250(std::initializer_list<int> codes)
{
    QByteArray bytes;
    for (const int code : codes)
        bytes.append(char(code));
    // The decoded characters differ from Latin-1: 204 becomes U+011A, not U+00CC.
    return QStringDecoder("windows-1250").decode(bytes);
}

QList<int> widthsOf(std::initializer_list<const char *> patterns)
{
    QList<int> widths;
    for (const char *pattern : patterns)
        for (const char *w = pattern; *w; ++w)
            widths.append(*w - '0');
    return widths;
}

// AB12 written in code set B: start B, A, B, 1, 2, check 19, stop.
const QString ab12 = fromWindows1250({ 204, 65, 66, 49, 50, 51, 206 });

TEST(Barcode128, ReadsTheTextBackIntoTheStandardBarAndSpaceWidths)
{
    EXPECT_EQ(code128Widths(ab12), widthsOf({ "211214", "111323", "131123", "123221", "223211", "221132", "2331112" }));
    // Start C, pairs 95 and 99, check 89: the characters above 126.
    EXPECT_EQ(code128Widths(fromWindows1250({ 205, 195, 199, 121, 206 })),
        widthsOf({ "211232", "114113", "113141", "212141", "2331112" }));

    // Empty text, a tab after an otherwise complete code and a letter outside the set each give no
    // widths at all, never a partial list.
    EXPECT_TRUE(code128Widths(QString()).isEmpty());
    EXPECT_TRUE(code128Widths(ab12 + u'\t').isEmpty());
    EXPECT_TRUE(code128Widths(u"Š"_qs).isEmpty());
}

TEST(Barcode128, DrawsDarkBarsAtTheirModulesBetweenQuietZones)
{
    const QList<int> widths = code128Widths(ab12);
    QList<bool> dark(10, false);
    bool bar = true;
    for (const int w : widths) {
        for (int i = 0; i < w; ++i)
            dark.append(bar);
        // Six widths a character bring the colour back to bar for the next one; the stop's seventh
        // makes the code end on a bar.
        bar = !bar;
    }
    dark.append(QList<bool>(10, false));
    // Six characters of 11 modules, a stop of 13 and two quiet zones of 10 make 99.
    ASSERT_EQ(dark.size(), 6 * 11 + 13 + 20);

    const int pixelsPerModule = 3;
    QImage image(int(dark.size()) * pixelsPerModule, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawCode128(painter, QRectF(image.rect()), ab12);
    }
    for (int module = 0; module < dark.size(); ++module) {
        for (const int y : { 0, 10, 19 }) {
            // The middle pixel of three, clear of the module's edges.
            const QColor pixel = image.pixelColor(module * pixelsPerModule + 1, y);
            EXPECT_EQ(pixel.lightness() < 128, dark[module]) << "module " << module << " row " << y;
        }
    }

    QImage untouched(60, 10, QImage::Format_RGB32);
    untouched.fill(Qt::white);
    {
        QPainter painter(&untouched);
        drawCode128(painter, QRectF(untouched.rect()), u"Š"_qs);
    }
    QImage white(60, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(untouched, white);
}

} // namespace
