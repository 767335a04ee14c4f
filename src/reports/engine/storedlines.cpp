#include "reports/engine/storedlines.h"

#include <QStringEncoder>

#include <algorithm>

namespace velto::reports {

namespace {

// A cell's length in bytes, seven bits to a byte, the last byte's top bit
// clear; written at `out`, which moves past it.
void writeLength(char *&out, qsizetype length)
{
    auto rest = quint64(length);
    while (rest >= 0x80) {
        *out++ = char(0x80 | (rest & 0x7f));
        rest >>= 7;
    }
    *out++ = char(rest);
}

// Whether a text holds a surrogate: Qt's encoder and toUtf8 replace a lone
// one differently. Every unit is looked at, so that the test takes no
// branch a unit.
bool hasSurrogate(const QString &cell)
{
    bool found = false;
    for (const QChar c : cell)
        found |= (c.unicode() & 0xf800) == 0xd800;
    return found;
}

// A cell's length and its text as UTF-8, written straight at `out`, which
// has room for three bytes a UTF-16 unit and ten for the length: a long
// report's cells are kept without a buffer of their own. A text with a
// surrogate is encoded apart, as a lone one is replaced. A cell of fewer
// than 43 units takes fewer than 128 bytes, so that its length takes one
// byte, written once the text is. The encoder keeps no state between
// cells: one serves a whole line.
void writeCell(char *&out, const QString &cell, QStringEncoder &utf8)
{
    if (hasSurrogate(cell)) {
        const QByteArray text = cell.toUtf8();
        writeLength(out, text.size());
        out = std::copy(text.cbegin(), text.cend(), out);
        return;
    }
    if (3 * cell.size() < 0x80) {
        char *const length = out++;
        out = utf8.appendToBuffer(out, cell);
        *length = char(out - length - 1);
        return;
    }
    qsizetype bytes = 0;
    for (const QChar c : cell)
        bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
    writeLength(out, bytes);
    out = utf8.appendToBuffer(out, cell);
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
    // A cell takes at most three bytes a UTF-16 unit and ten for its
    // length: the line goes whole into a block with that room.
    qsizetype most = 0;
    for (const QString &cell : cells)
        most += 3 * cell.size() + 10;
    QByteArray &block = blockWithRoom(most);
    const qsizetype at = block.size();
    m_lines.push_back({std::uint32_t(m_blocks.size() - 1), std::uint32_t(at), std::uint32_t(cells.size()), kind});
    block.resize(at + most);
    char *out = block.data() + at;
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    for (const QString &cell : cells)
        writeCell(out, cell, utf8);
    block.resize(out - block.constData());
}

void StoredLines::append(const StoredLines &other, qsizetype from, qsizetype to)
{
    for (auto i = size_t(from); i < size_t(to); ++i) {
        const Line &line = other.m_lines[i];
        const QByteArray &source = other.m_blocks[line.block];
        const bool nextInBlock = i + 1 < other.m_lines.size() && other.m_lines[i + 1].block == line.block;
        const qsizetype bytes = (nextInBlock ? qsizetype(other.m_lines[i + 1].offset) : source.size()) - line.offset;
        QByteArray &block = blockWithRoom(bytes);
        m_lines.push_back({std::uint32_t(m_blocks.size() - 1), std::uint32_t(block.size()), line.cells, line.kind});
        block.append(source.constData() + line.offset, bytes);
    }
}

QByteArray &StoredLines::blockWithRoom(qsizetype bytes)
{
    if (m_blocks.empty() || m_blocks.back().size() + bytes > m_blockBytes) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(m_blockBytes, bytes));
    }
    return m_blocks.back();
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
