/*
 * Checks the path of text to a POS device: the ten Croatian letters are first replaced according
 * to the code page, then the result is encoded as Windows-1250 bytes. The replacement works on
 * characters, so it must come before the encoding. The customer display tests run both steps at
 * once and add the clear sequence and the fixed line width.
 */
#include "pos/customerdisplay.h"
#include "pos/posletters.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString letters = QStringLiteral("ŠĐČĆŽšđčćž");
// Everything else, the quote marks and the bytes a 7-bit line uses too.
const QString plain = QStringLiteral("Kupac 1234567890 ABCxyz .,:;-+*/%=()'\"&!?#$ äéüÄÉÜ");

TEST(PosLetters, EachCodePageReplacesOnlyTheTenLetters)
{
    const struct
    {
        int codePage;
        QString lettersBecome;
    } cases[] = {
        { 437, QStringLiteral("[\\^]@{|~}`") },
        // The characters whose Windows-1250 bytes are the code-page-852 codes.
        { 852, QString::fromUtf8("ćŃ¬Ź¦çĐź†§") },
        { 1250, letters }, // letters typed as letters stay
        { 0, letters },
        { 1252, letters },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(pos::PripremiTekstZaPos(letters, c.codePage), c.lettersBecome);
        EXPECT_EQ(pos::PripremiTekstZaPos(plain, c.codePage), plain);
        EXPECT_EQ(pos::PripremiTekstZaPos(QString(), c.codePage), QString());
        const QString line = QStringLiteral("Čaša soka 0,2 l ") + letters;
        // Each letter is replaced by exactly one character, so columns laid out before the
        // conversion still line up after it.
        EXPECT_EQ(pos::PripremiTekstZaPos(line, c.codePage).size(), line.size());
    }
    EXPECT_EQ(pos::PripremiTekstZaPos(QStringLiteral("Čaša"), 437), QStringLiteral("^a{a"));
}

TEST(PosLetters, CodePage852WritesTheLettersCodesAsBytes)
{
    const QByteArray bytes = pos::windows1250(pos::PripremiTekstZaPos(letters, 852));
    // Š is 0xE6 in code page 852, and Windows-1250 reads 0xE6 as ć, so Š becomes ć and is then
    // encoded as E6.
    EXPECT_EQ(bytes, QByteArray::fromHex("e6d1ac8fa6e7d09f86a7"));
    // Đ becomes the character of đ's code and đ that of Đ, each once.
    EXPECT_EQ(pos::windows1250(pos::PripremiTekstZaPos(QStringLiteral("Đđ"), 852)), QByteArray::fromHex("d1d0"));
}

TEST(PosLetters, CodePage1250TurnsTheSevenBitCharactersIntoLetters)
{
    EXPECT_EQ(pos::PripremiTekstZaPos(QStringLiteral("info@sipak.hr [a] {b} |c| ~d~ `e` \\f ^g"), 1250),
        QStringLiteral("infoŽsipak.hr ŠaĆ šbć đcđ čdč žež Đf Čg"));
}

TEST(PosLetters, Windows1250BytesAndBack)
{
    EXPECT_EQ(pos::windows1250(letters), QByteArray::fromHex("8ad0c8c68e9af0e8e69e"));
    EXPECT_EQ(pos::windows1250(QStringLiteral("a€ä—")), QByteArray::fromHex("6180e497"));
    // Characters the code page lacks.
    EXPECT_EQ(pos::windows1250(QStringLiteral("ñ中")), QByteArray("??"));
    QByteArray all;
    // The five bytes left out have no character in Windows-1250, so they could not be expected to
    // survive the round trip.
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98)
            all.append(char(b));
    EXPECT_EQ(pos::windows1250(pos::fromWindows1250(all)), all);
}

TEST(CustomerDisplay, LinesAreCutConvertedAndPaddedToTwenty)
{
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    const QByteArray clear("\x00\x0c", 2);
    // The 23 characters are cut after "0,", the twentieth; the empty second line still fills its
    // 20 columns with blanks.
    EXPECT_EQ(pos::displayBytes(QStringLiteral("Šljivovica domaća 0,7 l"), QString(), 852),
        clear + QByteArray::fromHex("e6") + "ljivovica doma" + QByteArray::fromHex("86") + "a 0,"
            + QByteArray(20, ' '));
    EXPECT_EQ(pos::displayBytes(QStringLiteral("Za platiti:"), QStringLiteral("12,50 Čaša"), 437),
        clear + "Za platiti:         " + "12,50 ^a{a          ");
    EXPECT_EQ(pos::displayBytes(QStringLiteral("Dobrodošli"), QString(), 0),
        clear + "Dobrodo" + QByteArray::fromHex("9a") + "li" + QByteArray(10, ' ') + QByteArray(20, ' '));
}

} // namespace
