/*
 * Checks the text that a barcode font prints as Code 128 by comparing Code128Tekst with
 * hand-worked lists of font codes. fromWindows1250 turns such a list into the Unicode text that
 * must come back, and toWindows1250 goes the other way to make a failure readable. A second test
 * holds that one character outside blank to tilde empties the whole text instead of shortening it.
 */
#include "stock/articles/code128.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <initializer_list>

using velto::stock::Code128Tekst;

namespace {

// The barcode-font text is written in Windows-1250 codes; the codec of the
// system turns the expected codes into the stored Unicode text.
QString fromWindows1250(std::initializer_list<int> codes)
{
    QByteArray bytes;
    // A code such as 200 is too big for a signed char, but the cast keeps its byte, which the
    // decoder reads as Č (U+010C).
    for (const int code : codes)
        bytes.append(char(code));
    QStringDecoder decoder("windows-1250");
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return.
    EXPECT_TRUE(decoder.isValid());
    return decoder.decode(bytes);
}

QByteArray toWindows1250(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

// The list in codes does not own its numbers. They live as long as the cases array it is written
// in, so a Case must not be copied out of the test.
struct Case
{
    const char *what;
    QString barkod;
    // Start, data, check, stop; each check worked out as start value plus
    // the place-weighted values, modulo 103.
    std::initializer_list<int> codes;
};

// C pays only where it saves symbols. Four digits at the end cost a switch and two pairs, 3
// symbols against 4 in B. Five digits inside text would cost two switches, two pairs and a digit,
// 5 against 5, so they stay in B.
TEST(Code128Tekst, WritesStartDataCheckAndStopInTheBarcodeFontCodes)
{
    // Values up to 94 are written as value + 32 and values from 95 as value + 100: check 44 gives
    // 76, pair 99 gives 199, start B (104) gives 204.
    const Case cases[] = {
        // 105 + 12 + 2*34 + 3*56 = 353 -> 44
        { "even digits start in C", "123456", { 205, 44, 66, 88, 76, 206 } },
        // 105 + 12 + 2*34 + 3*100 + 4*21 = 569 -> 54
        { "odd digits end after a switch to B", "12345", { 205, 44, 66, 200, 53, 86, 206 } },
        // 104 + 17 = 121 -> 18
        { "one digit stays in B", "1", { 204, 49, 50, 206 } },
        // 104 + 17 + 2*18 + 3*19 = 214 -> 8
        { "three digits stay in B", "123", { 204, 49, 50, 51, 40, 206 } },
        // 104 + 33 + 2*34 + 3*35 = 310 -> 1
        { "letters", "ABC", { 204, 65, 66, 67, 33, 206 } },
        // 104 + 65 + 2*66 + 3*67 = 502 -> 90
        { "lower case", "abc", { 204, 97, 98, 99, 122, 206 } },
        // 104 + 33 + 0 + 3*34 = 239 -> 33; 104 + 65 + 2*94 = 357 -> 48
        { "blank and tilde are the range's ends", "A B", { 204, 65, 32, 66, 65, 206 } },
        { "tilde", "a~", { 204, 97, 126, 80, 206 } },
        // 104 + 33 + 2*34 + 3*17 + 4*18 = 328 -> 19
        { "two digits after letters stay in B", "AB12", { 204, 65, 66, 49, 50, 51, 206 } },
        // 104 + 33 + 2*17 + 3*18 + 4*19 + 5*20 + 6*21 + 7*34 = 765 -> 44
        { "five digits inside text stay in B", "A12345B", { 204, 65, 49, 50, 51, 52, 53, 66, 76, 206 } },
        // 104 + 33 + 2*34 + 3*99 + 4*12 + 5*34 = 720 -> 102
        { "the last four digits go to C", "AB1234", { 204, 65, 66, 199, 44, 66, 202, 206 } },
        // 104 + 33 + 2*34 + 3*17 + 4*99 + 5*23 + 6*45 = 1037 -> 7
        { "five digits at the end: one in B, four in C", "AB12345", { 204, 65, 66, 49, 199, 55, 77, 39, 206 } },
        // 104 + 33 + 2*34 + 3*99 + 4*12 + 5*34 + 6*56 + 7*100 + 8*35 + 9*36 = 2360 -> 94
        { "six digits inside text go to C and back", "AB123456CD",
            { 204, 65, 66, 199, 44, 66, 88, 200, 67, 68, 126, 206 } },
        // 105 + 12 + 2*34 + 3*100 + 4*33 + 5*34 = 787 -> 66
        { "letters after digits switch back to B", "1234AB", { 205, 44, 66, 200, 65, 66, 98, 206 } },
        // 105 + 12 + 2*34 + 3*100 + 4*21 + 5*33 = 734 -> 13
        { "an odd digit before a letter goes to B", "12345A", { 205, 44, 66, 200, 53, 65, 45, 206 } },
        // 105 + 95 + 2*99 = 398 -> 89
        { "digit pairs 95 to 99", "9599", { 205, 195, 199, 121, 206 } },
        // 105 + 38 + 2*50 + 0 + 4*12 + 5*34 + 6*56 + 7*78 + 8*90 + 9*12 + 10*34 = 2511 -> 39
        { "twenty digits", "38500012345678901234", { 205, 70, 82, 32, 44, 66, 88, 110, 122, 44, 66, 71, 206 } },
        // 104 + 51 + 2*43 + 3*53 + 4*13 + 5*99 + 6*12 + 7*34 + 8*56 + 9*100 + 10*13
        //   + 11*33 + 12*34 + ... + 19*41 = 7790 -> 65
        { "twenty mixed characters", "SKU-123456-ABCDEFGHI",
            { 204, 83, 75, 85, 45, 199, 44, 66, 88, 200, 45, 65, 66, 67, 68, 69, 70, 71, 72, 73, 97, 206 } },
    };
    for (const Case &c : cases) {
        const QString expected = fromWindows1250(c.codes);
        const QString text = Code128Tekst(c.barkod);
        EXPECT_EQ(text, expected) << c.what << ": got codes " << toWindows1250(text).toHex(' ').toStdString();
        // Start, check and stop are the three extra characters; a switch may not make the data
        // longer than the barcode itself.
        EXPECT_LE(text.size(), c.barkod.size() + 3) << c.what;
    }
}

TEST(Code128Tekst, IsEmptyForAnEmptyBarcodeOrACharacterOutOfRange)
{
    // Codes 31 and 127 lie just outside the range of 32 to 126. Č is refused although Windows-1250
    // has a code for it, 200, which the expected texts above use for the switch to B.
    const QString barkodovi[] = {
        QString(),
        u"ABC\t1"_qs,
        u"\u007F"_qs,
        u"12\u001F34"_qs,
        u"ČEVAPI"_qs,
        u"123Ž"_qs,
        u"ĐAK"_qs,
    };
    for (const QString &barkod : barkodovi)
        EXPECT_TRUE(Code128Tekst(barkod).isEmpty()) << barkod.toStdString();
}

} // namespace
