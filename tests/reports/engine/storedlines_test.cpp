#include "reports/engine/storedlines.h"

#include <QStringList>

#include <cstdint>
#include <iterator>

#include <gtest/gtest.h>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

// Lines kept compactly come back as they were given, whatever their cells
// hold and however many blocks they fill: empty cells and lines, Croatian
// letters, characters of two, three and four bytes, line breaks, cells
// whose lengths take one, two and three bytes to write (the longest cell
// of one length byte and the shortest that may need two among them), a
// cell larger than a block, and more cells than a line's choice of cells
// names.
TEST(StoredLines, EveryLineComesBackWithItsKindAndCells)
{
    QStringList manyCells;
    for (int i = 0; i < 70; ++i)
        manyCells << QStringLiteral("stupac %1").arg(i);
    const struct
    {
        Kind kind;
        QStringList cells;
    } lines[] = {
        {Kind::Row, {QStringLiteral("Čokolada s lješnjacima"), QStringLiteral("1.234,56"), QString()}},
        {Kind::Group, {QStringLiteral("Primka 17")}},
        {Kind::GroupTotal, {}},
        {Kind::Row, {QString(), QString(), QString()}},
        {Kind::Row, {QString(127, u'a'), QString(128, u'b'), QString(20000, u'ž')}},
        {Kind::Row, {QString(42, u'€'), QString(43, u'€'), QString(43, u'a'), QString(42, u'ž') + u'x'}},
        {Kind::Row, {QStringLiteral("prvi red\ndrugi red"), QString((1 << 20) + 10, u'x'), QStringLiteral("kraj")}},
        {Kind::GrandTotal, {QStringLiteral("Sveukupno"), QStringLiteral("−5,00")}},
        {Kind::Row, {QStringLiteral("ß€ 😀 ž"), QString::fromUtf8("\xf0\x9f\x8d\x8f \xe2\x82\xac")}},
        {Kind::Row, manyCells},
    };
    // Many times over, so that the lines fill several blocks and one
    // begins where another has just filled; kept at once, or kept apart in
    // small blocks a few lines at a time and appended, as a list's rows
    // are kept in the thread that makes them, in two parts where the
    // lines kept apart are several, as a list's group lines come between
    // its rows.
    constexpr int rounds = 6;
    for (const qsizetype apart : {qsizetype(0), qsizetype(1), qsizetype(4)}) {
        SCOPED_TRACE(apart);
        reports::StoredLines stored;
        reports::StoredLines kept(256);
        for (int round = 0; round < rounds; ++round)
            for (const auto &line : lines) {
                if (apart == 0) {
                    stored.append(line.kind, line.cells);
                    continue;
                }
                kept.append(line.kind, line.cells);
                if (kept.size() == apart) {
                    const qsizetype part = apart / 2;
                    stored.append(kept, 0, part);
                    stored.append(kept, part, apart);
                    kept = reports::StoredLines(256);
                }
            }
        stored.append(kept, 0, kept.size());
        ASSERT_EQ(stored.size(), rounds * qsizetype(std::size(lines)));
        for (qsizetype l = 0; l < stored.size(); ++l) {
            const auto &line = lines[l % qsizetype(std::size(lines))];
            ASSERT_EQ(stored.kind(l), line.kind) << l;
            ASSERT_EQ(stored.cells(l), line.cells) << l;
            // Only the cells asked for are read; one past the 64th always is.
            const std::uint64_t only = 0b101 | std::uint64_t(1) << 63;
            QStringList some = line.cells;
            for (qsizetype i = 0; i < some.size() && i < 64; ++i)
                if (!(only >> i & 1))
                    some[i].clear();
            ASSERT_EQ(stored.cells(l, only), some) << l;
        }
    }
}

} // namespace
