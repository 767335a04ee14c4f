#include "reports/engine/storedlines.h"

#include <algorithm>

namespace velto::reports {

namespace {

// Large enough that a block's own cost is nothing beside its lines, small
// enough that the last block's spare room is nothing beside a long report.
constexpr qsizetype blockSize = 1 << 20;

// A cell's length in bytes, seven bits to a byte, the last byte's top bit
// clear.
void appendLength(QByteArray &block, qsizetype length)
{
    auto rest = quint64(length);
    while (rest >= 0x80) {
        block.append(char(0x80 | (rest & 0x7f)));
        rest >>= 7;
    }
    block.append(char(rest));
}

qsizetype lengthAt(const char *&at)
{
    quint64 length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*at++);
        length |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return qsizetype(length);
    }
}

} // namespace

void StoredLines::append(ReportLine::Kind kind, const QStringList &cells)
{
    QByteArray encoded;
    for (const QString &cell : cells) {
        const QByteArray text = cell.toUtf8();
        appendLength(encoded, text.size());
        encoded += text;
    }
    if (m_blocks.empty() || m_blocks.back().size() + encoded.size() > blockSize) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(blockSize, encoded.size()));
    }
    QByteArray &block = m_blocks.back();
    m_lines.push_back({std::uint32_t(m_blocks.size() - 1), std::uint32_t(block.size()), std::uint32_t(cells.size()),
                       kind});
    block += encoded;
}

QStringList StoredLines::cells(qsizetype line) const
{
    return cells(line, ~std::uint64_t(0));
}

QStringList StoredLines::cells(qsizetype line, std::uint64_t only) const
{
    const Line &stored = m_lines[size_t(line)];
    const char *at = m_blocks[stored.block].constData() + stored.offset;
    QStringList cells;
    cells.reserve(stored.cells);
    for (std::uint32_t i = 0; i < stored.cells; ++i) {
        const qsizetype length = lengthAt(at);
        cells << (i >= 64 || (only >> i & 1) ? QString::fromUtf8(at, length) : QString());
        at += length;
    }
    return cells;
}

} // namespace velto::reports
