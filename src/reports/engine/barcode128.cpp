/*
 * Turns a barcode-font text into black bars on a painter. Each character is looked up as a symbol
 * value, the value picks a string of width digits, and the digits of all symbols are joined into
 * one list. Drawing scales that list to the rectangle, so the symbol always fills the width it is
 * given.
 */
#include "reports/engine/barcode128.h"

#include "core/code128symbol.h"

#include <QPainter>
#include <QRectF>

#include <array>

namespace velto::reports {

namespace {

constexpr int quietZoneModules = 10;

// Bar, space, bar, space, bar, space widths of each symbol value; the stop
// ends with a bar of its own.
constexpr std::array<const char *, 107> patterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", // 0
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", // 10
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", // 20
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313", // 30
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331", // 40
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111", // 50
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214", // 60
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", // 70
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141", // 80
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141", // 90
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112", // 100
};

} // namespace

QList<int> code128Widths(const QString &text)
{
    QList<int> widths;
    for (const QChar c : text) {
        const int value = core::code128Value(c);
        // One unknown character empties the whole result, so drawCode128 paints nothing rather
        // than a barcode with a symbol missing.
        if (value < 0)
            return {};
        // The value indexes the table directly, so it must stay within 0 to 106.
        for (const char *w = patterns[value]; *w; ++w)
            widths.append(*w - '0');
    }
    return widths;
}

void drawCode128(QPainter &painter, const QRectF &rect, const QString &text)
{
    const QList<int> widths = code128Widths(text);
    if (widths.isEmpty())
        return;
    // Three symbols of 11 modules and the stop of 13 make 46, and the quiet zones bring it to 66;
    // a rectangle 132 wide then gives modules 2 wide.
    int modules = 2 * quietZoneModules;
    for (const int w : widths)
        modules += w;
    const qreal moduleWidth = rect.width() / modules;

    qreal x = rect.left() + quietZoneModules * moduleWidth;
    // Never reset between symbols: six widths are an even number, so the next symbol starts on a
    // bar again.
    bool bar = true;
    for (const int w : widths) {
        if (bar)
            painter.fillRect(QRectF(x, rect.top(), w * moduleWidth, rect.height()), Qt::black);
        x += w * moduleWidth;
        bar = !bar;
    }
}

} // namespace velto::reports
