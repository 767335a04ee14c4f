/*
 * Turns a barcode into Code 128 symbol values, adds the check value and the stop symbol, and maps
 * each value to a font character. The order matters: the check value covers everything before it,
 * and the stop symbol is not part of it.
 */
#include "stock/articles/code128.h"

#include "core/code128symbol.h"

#include <QList>

namespace velto::stock {

namespace {

constexpr int codeC = 99;
constexpr int codeB = 100;
constexpr int startB = 104;
constexpr int startC = 105;
constexpr int stop = 106;
constexpr int checkModulus = 103;

// Accepts ASCII digits only and answers false past the end, so callers may ask about i + 1.
bool isDigit(const QString &text, qsizetype i)
{
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

bool digitsFrom(const QString &text, qsizetype from, qsizetype count)
{
    if (text.size() - from < count)
        return false;
    for (qsizetype i = from; i < from + count; ++i)
        if (!isDigit(text, i))
            return false;
    return true;
}

// Code set C pays off for 4 digits at the start or exactly at the end (one
// switch), elsewhere only for 6 (a switch there and one back).
QList<int> symbolValues(const QString &barkod)
{
    // "AB123456" becomes 104, 33, 34, 99, 12, 34, 56: B needs six digits after it, and finds them
    // from "1" on.
    const qsizetype length = barkod.size();
    QList<int> values;
    bool inCodeSetC = false;
    qsizetype i = 0;
    while (i < length) {
        if (!inCodeSetC) {
            const qsizetype neededRun = (i == 0 || length - i == 4) ? 4 : 6;
            if (digitsFrom(barkod, i, neededRun)) {
                values.append(i == 0 ? startC : codeC);
                inCodeSetC = true;
            } else if (i == 0) {
                values.append(startB);
            }
        }
        if (inCodeSetC) {
            // A lone last digit goes back to set B: "12345" gives 105, 12, 34, 100, 21.
            if (isDigit(barkod, i) && isDigit(barkod, i + 1)) {
                values.append(barkod.mid(i, 2).toInt());
                i += 2;
            } else {
                values.append(codeB);
                inCodeSetC = false;
            }
        }
        if (!inCodeSetC) {
            values.append(barkod[i].unicode() - 32);
            ++i;
        }
    }
    return values;
}

int checkValue(const QList<int> &values)
{
    // The start symbol counts once, later ones by position: 105, 12, 34 gives 117 % 103 = 14, then
    // 14 + 68 = 82.
    int check = values.first();
    for (qsizetype k = 1; k < values.size(); ++k)
        check = (check + int(k) * values[k]) % checkModulus;
    return check;
}

} // namespace

QString Code128Tekst(const QString &barkod)
{
    if (barkod.isEmpty())
        return {};
    for (const QChar c : barkod)
        if (c.unicode() < 32 || c.unicode() > 126)
            return {};

    QList<int> values = symbolValues(barkod);
    values.append(checkValue(values));
    values.append(stop);

    QString text;
    text.reserve(values.size());
    for (const int value : values)
        text.append(core::code128Character(value));
    return text;
}

} // namespace velto::stock
