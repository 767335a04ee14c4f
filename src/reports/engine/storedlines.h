#pragma once

#include "reports/engine/reportline.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

// The table lines of a long report kept compactly until their pages are
// built: each line's kind and cells as UTF-8 in large blocks, a few bytes
// of bookkeeping a line, instead of a string object per cell. A million
// rows of a stock list take about a tenth of what their cells take as
// strings.
namespace velto::reports {

class StoredLines
{
public:
    // Lines kept in blocks of this many bytes (a longer line in one of
    // its own): large enough that a block's own cost is nothing beside its
    // lines, small enough that the last block's spare room is nothing
    // beside a long report; a few lines kept apart for a while take small
    // ones.
    explicit StoredLines(qsizetype blockBytes = qsizetype(1) << 20)
        : m_blockBytes(blockBytes)
    {
    }

    void append(ReportLine::Kind kind, const QStringList &cells);
    // The lines `from` up to `to` of `other` after these, as they were
    // kept there.
    void append(const StoredLines &other, qsizetype from, qsizetype to);

    qsizetype size() const { return qsizetype(m_lines.size()); }
    ReportLine::Kind kind(qsizetype line) const { return m_lines[size_t(line)].kind; }
    QStringList cells(qsizetype line) const;
    // The line's cells whose bits are set in `only` (the first cell's the
    // lowest, a cell past the 64th taken always), the others left empty:
    // those not needed are not read.
    QStringList cells(qsizetype line, std::uint64_t only) const;

private:
    struct Line
    {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t cells;
        ReportLine::Kind kind;
    };
    // A block with room for `bytes` more at its end.
    QByteArray &blockWithRoom(qsizetype bytes);

    qsizetype m_blockBytes;
    std::vector<QByteArray> m_blocks;
    std::vector<Line> m_lines;
};

} // namespace velto::reports
