#include "pos/posletters.h"

#include <array>
#include <utility>

namespace velto::pos {

namespace {

using LetterPair = std::pair<char16_t, char16_t>;

// Š Đ Č Ć Ž š đ č ć ž and what stands for each in JUS I.B1.002.
constexpr std::array<LetterPair, 10> sevenBitLetters { {
    { u'\u0160', u'[' },
    { u'\u0110', u'\\' },
    { u'\u010C', u'^' },
    { u'\u0106', u']' },
    { u'\u017D', u'@' },
    { u'\u0161', u'{' },
    { u'\u0111', u'|' },
    { u'\u010D', u'~' },
    { u'\u0107', u'}' },
    { u'\u017E', u'`' },
} };

// The same letters and the characters whose Windows-1250 byte is their
// code-page-852 code (Š is E6 there, which is ć in Windows-1250).
constexpr std::array<LetterPair, 10> cp852Letters { {
    { u'\u0160', u'\u0107' },
    { u'\u0110', u'\u0143' },
    { u'\u010C', u'\u00AC' },
    { u'\u0106', u'\u0179' },
    { u'\u017D', u'\u00A6' },
    { u'\u0161', u'\u00E7' },
    { u'\u0111', u'\u0110' },
    { u'\u010D', u'\u017A' },
    { u'\u0107', u'\u2020' },
    { u'\u017E', u'\u00A7' },
} };

// Each character is looked at once, so that a substitute that is itself a
// letter of the table (đ becomes Đ) is not replaced again.
template <bool reverse> QString replaced(const QString &text, const std::array<LetterPair, 10> &table)
{
    QString result = text;
    for (QChar &c : result)
        for (const LetterPair &pair : table) {
            const char16_t from = reverse ? pair.second : pair.first;
            if (c.unicode() == from) {
                c = QChar(reverse ? pair.first : pair.second);
                break;
            }
        }
    return result;
}

// Unicode of the Windows-1250 bytes 80 to FF; 0 where the code page
// defines no character.
// clang-format off
constexpr std::array<char16_t, 128> upperHalf { {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
} };
// clang-format on

char windows1250Byte(QChar c)
{
    if (c.unicode() < 0x80)
        return char(c.unicode());
    for (size_t i = 0; i < upperHalf.size(); ++i)
        if (upperHalf[i] != 0 && upperHalf[i] == c.unicode())
            return char(0x80 + i);
    return '?';
}

} // namespace

QString HrvatskaSlovaU7Bit(const QString &tekst)
{
    return replaced<false>(tekst, sevenBitLetters);
}

QString HrvatskaSlovaUCp852(const QString &tekst)
{
    return replaced<false>(tekst, cp852Letters);
}

QString SlovaIz7BitUHrvatska(const QString &tekst)
{
    return replaced<true>(tekst, sevenBitLetters);
}

QString PripremiTekstZaPos(const QString &tekst, int codePage)
{
    switch (codePage) {
    case 437:
        return HrvatskaSlovaU7Bit(tekst);
    case 852:
        return HrvatskaSlovaUCp852(tekst);
    case 1250:
        return SlovaIz7BitUHrvatska(tekst);
    default:
        return tekst;
    }
}

QByteArray windows1250(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(windows1250Byte(c));
    return bytes;
}

QString fromWindows1250(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u < 0x80)
            text.append(QChar(u));
        else
            text.append(upperHalf[u - 0x80] ? QChar(upperHalf[u - 0x80]) : QChar(QChar::ReplacementCharacter));
    }
    return text;
}

} // namespace velto::pos
