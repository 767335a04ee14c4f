#include "reports/engine/reportpages.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "db/values.h"
#include "reports/engine/barcode128.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velto::reports {

namespace {

using Kind = ReportLine::Kind;

constexpr qreal margin = pageMargin;

qreal heightOf(Kind kind)
{
    switch (kind) {
    case Kind::Title:
        return 28;
    case Kind::Header:
    case Kind::Group:
    case Kind::GroupTotal:
    case Kind::GrandTotal:
        return 18;
    case Kind::Row:
    case Kind::Footer:
    case Kind::Text:
    case Kind::Picture:
    case Kind::Barcode:
        break;
    }
    return 14;
}

// Sizes in points: the painter's scale turns them into device pixels.
QFont fontOf(Kind kind)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kind == Kind::Title ? 14 : 9);
    font.setBold(kind != Kind::Row && kind != Kind::Footer);
    return font;
}

// Where a cell's text goes inside its span.
QRectF cellBox(const QRectF &span)
{
    return span.adjusted(1, 0, -3, 0);
}

// A cell's text line by line in the cell's width: broken between words,
// and inside a word only where the word alone is wider than the cell.
QStringList wrappedLines(const QString &text, const QFont &font, qreal width)
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// A cell's text as it is drawn in the cell's width: one that stays on one
// line (or is kept to one), measured once, shrunk to the width; any other
// wrapped.
CellLines cellLines(const QString &text, const QFont &font, const QFontMetricsF &metrics, qreal width, bool oneLine)
{
    if (!oneLine && !staysOnOneLine(text))
        return {wrappedLines(text, font, width), 1.0};
    const qreal natural = metrics.horizontalAdvance(text);
    return {{text}, natural > width ? std::max(smallestTextScale, width / natural) : 1.0};
}

// Every cell's text of a table line as it is drawn in its cell.
QList<CellLines> wrappedCells(Kind kind, const QStringList &cells, const QList<QRectF> &spans, bool oneLine = false)
{
    const QFont font = fontOf(kind);
    const QFontMetricsF metrics(font);
    QList<CellLines> wrapped;
    for (qsizetype i = 0; i < spans.size() && i < cells.size(); ++i)
        wrapped << cellLines(cells[i], font, metrics, cellBox(spans[i]).width(), oneLine);
    return wrapped;
}

// How many text lines the longest of the wrapped cells takes.
qsizetype mostLines(const QList<CellLines> &wrapped)
{
    qsizetype most = 1;
    for (const CellLines &cell : wrapped)
        most = std::max(most, cell.lines.size());
    return most;
}

// The widest piece of the text between the places where its lines may
// break, as the wrapping breaks them.
qreal widestPiece(const QString &text, const QFontMetricsF &metrics)
{
    qreal widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(QStringView(text).mid(from, at - from).trimmed().toString()));
        from = at;
    }
    return widest;
}

// How many texts each cache of measured texts keeps before it starts
// again: the distinct names of a long report (a hundred thousand articles)
// fit, so that each is measured once, in a few tens of megabytes.
constexpr qsizetype measuredTextsKept = qsizetype(1) << 17;

// What kerning may add to a text's width beyond the sum of its characters'
// advances: a text that fits by that sum with this room to spare fits as
// the layout sets it, and needs no measuring of its own.
constexpr qreal kerningRoom = 2;

// What the blanks between words may be set wider or narrower by than
// they are measured alone: a line of words that fits by the words' and
// blanks' widths with this room to spare fits as the layout sets it.
constexpr qreal blankRoom = 0.5;

} // namespace

bool staysOnOneLine(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

std::uint64_t wrappingCells(const QStringList &cells)
{
    if (cells.size() > 64)
        return ~std::uint64_t(0);
    std::uint64_t wrapping = 0;
    for (qsizetype i = 0; i < cells.size(); ++i)
        if (!staysOnOneLine(cells[i]))
            wrapping |= std::uint64_t(1) << i;
    return wrapping;
}

// The widths of texts in the font of a kind of line, as the sums of their
// characters' advances, each character measured once: a long report's
// cells are checked this way rather than laid out one by one.
class CharacterAdvances
{
public:
    // The sum; negative for a text with a character beyond the cached ones
    // or a line break, or of a line that is no table line, which is
    // measured as it is set.
    qreal of(Kind kind, const QString &text)
    {
        if (!isTableLine(kind))
            return -1;
        Font &font = fontFor(kind);
        qreal sum = 0;
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            if (code >= cached || code == u'\n')
                return -1;
            sum += advanceOf(font, c);
        }
        return sum;
    }

    // The width of a number or a date as it is set: the sum of its
    // characters' advances and of what the font's kerning moves each two of
    // them by (measured pair by pair, once); negative for any other text.
    qreal ofFigures(Kind kind, QStringView text)
    {
        if (!isTableLine(kind) || text.isEmpty())
            return -1;
        Font &font = fontFor(kind);
        if (font.figurePairs.empty()) {
            font.figurePairs.resize(figures.size() * figures.size());
            for (qsizetype a = 0; a < figures.size(); ++a)
                for (qsizetype b = 0; b < figures.size(); ++b)
                    font.figurePairs[a * figures.size() + b]
                        = font.metrics.horizontalAdvance(QString(figures[a]) + figures[b])
                          - font.metrics.horizontalAdvance(figures[a]) - font.metrics.horizontalAdvance(figures[b]);
        }
        qreal width = 0;
        qsizetype before = -1;
        for (const QChar c : text) {
            const qsizetype at = figureAt(c);
            if (at < 0)
                return -1;
            width += advanceOf(font, c);
            if (before >= 0)
                width += font.figurePairs[before * figures.size() + at];
            before = at;
        }
        return width;
    }

    // The sums of the characters' advances of a text of unbroken words
    // between single blanks (eachWord): the whole text's, as `of` gives
    // it, and the most its widest word is set in, with what kerning
    // widens each two characters by, which widestWord's words do not pass;
    // none for any other text. Nothing is laid out but a pair of
    // characters not met before: most of a long report's cells widen no
    // column.
    struct WordSums
    {
        qreal whole = 0;
        qreal widest = 0;
    };
    std::optional<WordSums> wordSums(Kind kind, const QString &text)
    {
        if (!isTableLine(kind))
            return std::nullopt;
        Font &font = fontFor(kind);
        WordSums sums;
        bool first = true;
        const bool words = eachWord(text, [&](QStringView word) {
            if (!first)
                sums.whole += advanceOf(font, u' ');
            first = false;
            qreal width = 0;
            for (qsizetype k = 0; k < word.size(); ++k) {
                const qreal advance = advanceOf(font, word[k]);
                sums.whole += advance;
                width += advance + (k > 0 ? wideningOf(font, word[k - 1], word[k]) : 0.0);
            }
            sums.widest = std::max(sums.widest, width);
            return true;
        });
        if (!words)
            return std::nullopt;
        return sums;
    }

    // The widest stretch between the places where a text's lines may
    // break, for a text of unbroken words between single blanks
    // (eachWord): a line breaks at every such blank and nowhere inside such
    // a word, so the widest stretch is the widest word, each word measured
    // once. Negative for any other text.
    qreal widestWord(Kind kind, const QString &text)
    {
        if (!isTableLine(kind))
            return -1;
        Font &font = fontFor(kind);
        qreal widest = 0;
        const bool words = eachWord(text, [&](QStringView word) {
            widest = std::max(widest, wordWidth(kind, font, word));
            return true;
        });
        return words ? widest : -1;
    }

    // How many lines a text of unbroken words between single blanks takes
    // in a cell `room` wide, as the wrapping sets it: each line takes the
    // words that fit with a blank between them, each word measured once.
    // Negative where a word alone is about as wide as the cell, or a
    // line's end comes too near the cell's width to tell by the words'
    // widths, or for any other text: that text is laid out.
    qsizetype wrappedLineCount(Kind kind, const QString &text, qreal room)
    {
        if (!isTableLine(kind))
            return -1;
        Font &font = fontFor(kind);
        const qreal blank = advanceOf(font, u' ');
        qsizetype lines = 1;
        qreal used = -1; // nothing on the line yet
        const bool counted = eachWord(text, [&](QStringView word) {
            // A line's last character may stand out beyond its width.
            const qreal width = wordWidth(kind, font, word);
            const qreal overhang = overhangOf(font, word.back());
            if (width + overhang + blankRoom >= room)
                return false;
            const qreal extended = used < 0 ? width : used + blank + width;
            if (std::abs(extended + overhang - room) <= blankRoom)
                return false;
            if (extended + overhang < room) {
                used = extended;
            } else {
                ++lines;
                used = width;
            }
            return true;
        });
        return counted ? lines : -1;
    }

    // Whether one cell's text plainly takes one line of its cell, by the
    // sum of its characters: none where it does not, or comes too near the
    // cell's width to tell.
    bool fitsPlainly(Kind kind, const QString &text, const QRectF &span)
    {
        const qreal width = of(kind, text);
        return width >= 0 && (width + kerningRoom <= cellBox(span).width() || text.isEmpty());
    }

    // Whether one cell's text takes one line of its cell where its sum
    // comes near the cell's width: by the text's own width as it is set
    // and what its last character stands out beyond it (a "y" does), which
    // the wrapping gives room too.
    bool fitsOneLine(Kind kind, const QString &text, const QRectF &span)
    {
        const qreal room = cellBox(span).width();
        const qreal width = of(kind, text);
        if (width < 0 || width - kerningRoom > room)
            return false;
        if (width + kerningRoom <= room || text.isEmpty())
            return true;
        Font &font = fontFor(kind);
        return measured(font, text) + overhangOf(font, text.back()) <= room;
    }

private:
    static constexpr char16_t cached = 0x250; // Latin, the Croatian letters among them
    // What the numbers and dates of the cells are written with.
    static constexpr QStringView figures = u"0123456789.,-";
    // Where a character is among the figures; -1 for any other.
    static qsizetype figureAt(QChar c)
    {
        const char16_t code = c.unicode();
        if (code >= u'0' && code <= u'9')
            return code - u'0';
        return code == u'.' ? 10 : code == u',' ? 11 : code == u'-' ? 12 : -1;
    }
    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(QStringView text) const { return qHash(text); }
    };
    struct Font
    {
        explicit Font(Kind kind)
            : metrics(fontOf(kind))
        {
            std::fill(std::begin(advances), std::end(advances), -1.0);
            std::fill(std::begin(overhangs), std::end(overhangs), -1.0);
        }
        QFontMetricsF metrics;
        qreal advances[cached];
        qreal overhangs[cached];
        std::vector<qreal> figurePairs; // by the first and the second figure
        // What each two cached characters are set wider by than their
        // advances, as the font's kerning sets them: negative while not
        // measured.
        std::vector<float> wideningPairs;
        // The texts as they are set, looked up by their characters.
        std::unordered_map<QString, qreal, TextHash, std::equal_to<>> texts;
    };

    // A text's width as it is set, each text measured once: a long
    // report's names and words repeat row after row.
    static qreal measured(Font &font, QStringView text)
    {
        auto known = font.texts.find(text);
        if (known == font.texts.end()) {
            if (qsizetype(font.texts.size()) > measuredTextsKept)
                font.texts.clear();
            const QString whole = text.toString();
            known = font.texts.emplace(whole, font.metrics.horizontalAdvance(whole)).first;
        }
        return known->second;
    }

    qreal wordWidth(Kind kind, Font &font, QStringView word)
    {
        const qreal figures = ofFigures(kind, word);
        return figures >= 0 ? figures : measured(font, word);
    }

    // Whether a word between blanks never breaks inside, whatever stands
    // beyond its blanks: Latin letters and digits, and letters with stops
    // and commas after them ("d.o.o.", "Zagreb,"); a stop or comma beside
    // a digit or in front may break or hold on to the word before.
    static bool isUnbroken(QStringView word)
    {
        bool digits = false;
        bool stops = false;
        for (const QChar c : word) {
            if (c == u'.' || c == u',')
                stops = true;
            else if (c.unicode() < cached && c.isLetterOrNumber())
                digits = digits || c.isDigit();
            else
                return false;
        }
        return !stops || (!digits && word.front() != u'.' && word.front() != u',');
    }

    // Calls each(word) for the words of a text of unbroken words between
    // single blanks while it returns true; false for any other text (a
    // blank at either end, two together, another white space, a word that
    // may break) or once each returns false.
    template<typename Each>
    static bool eachWord(const QString &text, Each &&each)
    {
        qsizetype from = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u' ')
                continue;
            if (i == from)
                return false;
            const QStringView word = QStringView(text).mid(from, i - from);
            if (!isUnbroken(word) || !each(word))
                return false;
            from = i + 1;
        }
        return true;
    }

    // How far a character stands out beyond its advance on the right.
    static qreal overhangOf(Font &font, QChar c)
    {
        qreal &overhang = font.overhangs[c.unicode()];
        if (overhang < 0)
            overhang = std::max(0.0, -font.metrics.rightBearing(c));
        return overhang;
    }

    static qreal wideningOf(Font &font, QChar first, QChar second)
    {
        if (font.wideningPairs.empty())
            font.wideningPairs.assign(size_t(cached) * cached, -1.0f);
        float &widening = font.wideningPairs[size_t(first.unicode()) * cached + second.unicode()];
        if (widening < 0)
            widening = float(std::max(0.0, font.metrics.horizontalAdvance(QString(first) + second)
                                               - advanceOf(font, first) - advanceOf(font, second)));
        return widening;
    }

    static qreal advanceOf(Font &font, QChar c)
    {
        qreal &advance = font.advances[c.unicode()];
        if (advance < 0)
            advance = font.metrics.horizontalAdvance(c);
        return advance;
    }

    // A row is set in the regular font, the other table lines in bold. The
    // fonts are the same for every report, so what is measured of them
    // serves every report after in the same thread; they go before the
    // application, which their metrics need.
    struct TableFonts
    {
        std::unique_ptr<Font> regular;
        std::unique_ptr<Font> bold;
    };
    static TableFonts &tableFonts()
    {
        // Each thread measures in fonts of its own: a list's rows are
        // measured in a thread beside the one that lays out its pages.
        thread_local TableFonts fonts;
        static const bool freedAtTheEnd = [] {
            qAddPostRoutine([] { tableFonts() = {}; });
            return true;
        }();
        Q_UNUSED(freedAtTheEnd);
        return fonts;
    }
    static Font &fontFor(Kind kind)
    {
        std::unique_ptr<Font> &font = kind == Kind::Row ? tableFonts().regular : tableFonts().bold;
        if (!font)
            font = std::make_unique<Font>(kind);
        return *font;
    }
};

void KeptWrapping::add(Kind kind, const QStringList &cells)
{
    const std::uint64_t wrapping = wrappingCells(cells);
    m_cells.push_back(wrapping);
    m_firstSum.push_back(std::uint32_t(m_sums.size()));
    CharacterAdvances advances;
    for (qsizetype i = 0; i < 64 && i < cells.size(); ++i) {
        if (!(wrapping >> i & 1))
            continue;
        // A line past 64 cells is read back whole.
        const qreal sum = cells.size() > 64 ? -1 : advances.of(kind, cells[i]);
        auto kept = float(sum);
        if (qreal(kept) < sum)
            kept = std::nextafter(kept, std::numeric_limits<float>::infinity());
        m_sums.push_back(kept);
    }
}

void KeptWrapping::append(const KeptWrapping &other, qsizetype from, qsizetype to)
{
    if (from == to)
        return;
    const std::uint32_t firstSum = other.m_firstSum[size_t(from)];
    const std::uint32_t endSum = size_t(to) < other.m_firstSum.size() ? other.m_firstSum[size_t(to)]
                                                                      : std::uint32_t(other.m_sums.size());
    const auto sums = std::uint32_t(m_sums.size());
    m_cells.insert(m_cells.end(), other.m_cells.cbegin() + from, other.m_cells.cbegin() + to);
    for (auto line = size_t(from); line < size_t(to); ++line)
        m_firstSum.push_back(sums + other.m_firstSum[line] - firstSum);
    m_sums.insert(m_sums.end(), other.m_sums.cbegin() + firstSum, other.m_sums.cbegin() + endSum);
}

bool KeptWrapping::fitOneLine(qsizetype line, const QList<QRectF> &spans) const
{
    const std::uint64_t wrapping = m_cells[size_t(line)];
    std::uint32_t sum = m_firstSum[size_t(line)];
    for (qsizetype i = 0; i < 64; ++i) {
        if (!(wrapping >> i & 1))
            continue;
        // As CharacterAdvances::fitsPlainly finds it.
        const qreal width = m_sums[sum++];
        if (width < 0 || i >= spans.size() || width + kerningRoom > cellBox(spans[i]).width())
            return false;
    }
    return true;
}

void KeptWrapping::release()
{
    m_cells = {};
    m_firstSum = {};
    m_sums = {};
}

namespace {

bool hasStyle(const QString &style, const char *word)
{
    // Looked at for every text laid out and painted: no list of the words.
    for (const QStringView part : QStringView(style).tokenize(u' ', Qt::SkipEmptyParts))
        if (part == QLatin1String(word))
            return true;
    return false;
}

Qt::Alignment textAlignment(const QString &style)
{
    if (hasStyle(style, "right"))
        return Qt::AlignRight;
    if (hasStyle(style, "center"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

void paintText(QPainter &painter, const ReportLine &line)
{
    const QRectF box(line.left, line.top, line.width, line.height);
    painter.setFont(textFont(line.style));
    if (hasStyle(line.style, "line"))
        painter.drawLine(box.topLeft(), box.topRight());
    if (hasStyle(line.style, "box"))
        painter.drawRect(box);
    const QRectF inside = hasStyle(line.style, "box") ? box.adjusted(3, 1, -3, -1) : box;
    painter.drawText(inside, int(textAlignment(line.style)) | Qt::AlignTop | Qt::TextWordWrap, line.cells.value(0));
}

// A one-line text in its shrunk font, filling the box's width: cut at
// the box's edges where even the smallest font is wider.
void paintShrunk(QPainter &painter, const QRectF &box, Qt::Alignment across, const CellLines &text)
{
    painter.save();
    if (text.scale <= smallestTextScale)
        painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.topLeft());
    painter.scale(text.scale, text.scale);
    painter.drawText(QRectF(0, 0, box.width() / text.scale, box.height() / text.scale),
                     int(across | Qt::AlignVCenter | Qt::TextDontClip), text.lines.value(0));
    painter.restore();
}

void paintPicture(QPainter &painter, const ReportLine &line)
{
    QImage image;
    if (!image.loadFromData(line.picture))
        return;
    const QSizeF fitted = QSizeF(image.size()).scaled(line.width, line.height, Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(line.left, line.top), fitted), image);
}

} // namespace

QSizeF pageSizePoints()
{
    // Asked for every line a long list places.
    static const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return a4;
}

qreal printableWidth()
{
    return pageSizePoints().width() - 2 * margin;
}

ColumnNeeds::ColumnNeeds(const QList<ReportColumn> &columns)
    : m_columns(columns)
    , m_needed(columns.size(), 0.0)
    , m_twoLines(columns.size(), 0.0)
    , m_measuredRows(size_t(columns.size()))
    , m_lastRowTexts(columns.size())
    , m_advances(std::make_unique<CharacterAdvances>())
{
}

ColumnNeeds::~ColumnNeeds() = default;

void ColumnNeeds::add(Kind kind, const QStringList &cells, std::uint64_t added)
{
    const qreal padding = cellBox(QRectF(0, 0, 100, 1)).width() - 100;
    std::optional<QFontMetricsF> metrics;
    for (qsizetype i = 0; i < m_needed.size() && i < cells.size(); ++i) {
        if (i < 64 && (added >> i & 1))
            continue;
        const QString &text = cells[i];
        // A row's text as the row's above it asks for nothing more: a
        // unit or a name repeats row after row.
        if (kind == Kind::Row) {
            QString &last = m_lastRowTexts[i];
            if (text == last && !last.isNull())
                continue;
            last = text;
        }
        if (text.isEmpty()) {
            m_needed[i] = std::max(m_needed[i], -padding);
            continue;
        }
        // A text of words goes in two lines where the page has the room:
        // the second line takes at most what the first leaves, less than
        // its widest piece.
        const bool words = kind == Kind::Row && !m_columns[i].isNumber() && !staysOnOneLine(text);
        const auto keepTwoLines = [&](qreal whole, qreal widest) {
            m_twoLines[i] = std::max(m_twoLines[i], std::min(whole, (whole + widest) / 2) + kerningRoom - padding);
        };
        // A number or a date never breaks: its width is its figures'.
        if (const qreal exact = m_advances->ofFigures(kind, text); exact >= 0) {
            m_needed[i] = std::max(m_needed[i], exact - padding);
            continue;
        }
        // A number is read whole: it never breaks at its separators.
        const bool whole = kind != Kind::Header && m_columns[i].isNumber();
        if (!whole) {
            if (const auto sums = m_advances->wordSums(kind, text)) {
                // Its words are measured only where the sums of their
                // characters leave room for them to widen the column: no
                // more than the whole text for its two lines, no more than
                // the widest word's sum for the widest piece.
                std::optional<qreal> widest;
                const auto widestWord = [&] {
                    if (!widest)
                        widest = m_advances->widestWord(kind, text);
                    return *widest;
                };
                if (words && sums->whole + kerningRoom - padding > m_twoLines[i])
                    keepTwoLines(sums->whole, widestWord());
                if (sums->widest - padding > m_needed[i])
                    m_needed[i] = std::max(m_needed[i], widestWord() - padding);
                continue;
            }
        }
        if (kind == Kind::Row) {
            QSet<QString> &measured = m_measuredRows[size_t(i)];
            if (measured.contains(text))
                continue;
            if (measured.size() > measuredTextsKept)
                measured.clear();
            measured.insert(text);
        }
        if (!metrics)
            metrics.emplace(fontOf(kind));
        const qreal width = whole ? metrics->horizontalAdvance(text) : widestPiece(text, *metrics);
        m_needed[i] = std::max(m_needed[i], width - padding);
        if (words)
            keepTwoLines(metrics->horizontalAdvance(text), width);
    }
}

void ColumnNeeds::include(const ColumnNeeds &other)
{
    for (qsizetype i = 0; i < m_needed.size(); ++i) {
        m_needed[i] = std::max(m_needed[i], other.m_needed[i]);
        m_twoLines[i] = std::max(m_twoLines[i], other.m_twoLines[i]);
    }
}

QList<qreal> ColumnNeeds::widths() const
{
    qreal total = 0;
    for (const ReportColumn &column : m_columns)
        total += column.widthMm * pointsPerMm;
    const qreal scale = total > printableWidth() ? printableWidth() / total : 1;
    QList<qreal> widths;
    for (const ReportColumn &column : m_columns)
        widths << column.widthMm * pointsPerMm * scale;

    // A column lacks room for its widest unbreakable piece; it spares what
    // it has beyond that, a column of texts only beyond their two lines.
    const auto lackOf = [&](qsizetype i) { return std::max(0.0, m_needed[i] - widths[i]); };
    const auto spareOf = [&](qsizetype i) { return std::max(0.0, widths[i] - std::max(m_needed[i], m_twoLines[i])); };
    qreal lacking = 0, spare = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        lacking += lackOf(i);
        spare += spareOf(i);
    }
    if (lacking == 0 || spare == 0)
        return widths;
    // What the spare room allows, shared in proportion on both sides.
    const qreal moved = std::min(lacking, spare);
    QList<qreal> shared = widths;
    for (qsizetype i = 0; i < widths.size(); ++i)
        shared[i] += lackOf(i) * moved / lacking - spareOf(i) * moved / spare;
    return shared;
}

QList<qreal> columnWidths(const QList<ReportColumn> &columns, const QList<TableCells> &lines)
{
    ColumnNeeds needs(columns);
    for (const TableCells &line : lines)
        needs.add(line.kind, line.cells);
    return needs.widths();
}

qreal lineHeight(Kind kind)
{
    return heightOf(kind);
}

qreal titleLineHeight(const QString &title)
{
    const QFontMetricsF metrics(fontOf(Kind::Title));
    const qreal used
        = metrics.boundingRect(QRectF(0, 0, printableWidth(), 10000), Qt::AlignLeft | Qt::TextWordWrap, title).height();
    return std::max(heightOf(Kind::Title), used + heightOf(Kind::Title) - metrics.height());
}

bool isTableLine(Kind kind)
{
    return kind == Kind::Header || kind == Kind::Row || kind == Kind::GroupTotal || kind == Kind::GrandTotal;
}

QStringList captionsOf(const QList<ReportColumn> &columns)
{
    QStringList captions;
    for (const ReportColumn &column : columns)
        captions << column.caption;
    return captions;
}

QList<QRectF> columnSpans(const QList<qreal> &widths, qreal top, qreal height)
{
    QList<QRectF> spans;
    qreal x = margin;
    for (const qreal width : widths) {
        spans << QRectF(x, top, width, height);
        x += width;
    }
    return spans;
}

ReportLine totalsLine(Kind kind, const QString &caption, const ReportLayout &layout, const QStringList &sums,
                      const QList<qreal> &widths)
{
    const QList<QRectF> spans = columnSpans(widths, 0, 0);
    ReportLine line;
    line.kind = kind;
    bool captioned = false;
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        if (captioned || layout.isTotal(layout.columns[i])) {
            line.cells << sums.value(i);
            line.cellSpans << spans[i];
            line.cellIsNumber << layout.columns[i].isNumber();
            continue;
        }
        qsizetype last = i;
        while (last + 1 < layout.columns.size() && !layout.isTotal(layout.columns[last + 1]))
            ++last;
        line.cells << caption;
        line.cellSpans << spans[i].united(spans[last]);
        line.cellIsNumber << false;
        captioned = true;
        i = last;
    }
    return line;
}

void placeLine(ReportLine &line, qreal top, qreal height)
{
    line.top = top;
    line.height = height;
    for (QRectF &span : line.cellSpans)
        span = QRectF(span.left(), top, span.width(), height);
}

ReportLine pageNumberLine(qsizetype page, qsizetype pages, qreal top, qreal height)
{
    ReportLine line;
    line.kind = ReportLine::Kind::Footer;
    const QString of = pages < 0 ? QStringLiteral("…") : QString::number(pages);
    line.cells = QStringList{QStringLiteral("Stranica %1 od %2").arg(page + 1).arg(of)};
    line.top = top;
    line.height = height;
    return line;
}

QString cellText(const QVariant &value, const ReportColumn &column)
{
    if (value.isNull())
        return {};
    if (column.format == QLatin1String("date")) {
        const QDate date = db::dateFromIso(value);
        return date.isValid() ? core::formatDate(date) : value.toString();
    }
    if (column.isNumber())
        return core::formatNumber(value.toDouble(), column.format);
    return value.toString();
}

std::optional<int> shownDecimals(const ReportColumn &column)
{
    return column.isNumber() ? core::shownDecimals(column.format) : std::nullopt;
}

double shownFigure(const QVariant &value, std::optional<int> decimals)
{
    return decimals ? core::roundTo(value.toDouble(), *decimals) : value.toDouble();
}

QFont textFont(const QString &style)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(hasStyle(style, "big") ? 14 : hasStyle(style, "small") ? 7 : 9);
    font.setBold(hasStyle(style, "bold") || hasStyle(style, "big"));
    return font;
}

QList<CellLines> cellLinesOf(const ReportLine &line)
{
    return wrappedCells(line.kind, line.cells, line.cellSpans, line.oneLine);
}

qreal wrappedLineHeight(Kind kind, const QStringList &cells, const QList<QRectF> &spans, qreal oneLine)
{
    const qreal spacing = QFontMetricsF(fontOf(kind)).lineSpacing();
    return oneLine + qreal(mostLines(wrappedCells(kind, cells, spans)) - 1) * spacing;
}

TableLineHeights::TableLineHeights()
    : m_advances(std::make_unique<CharacterAdvances>())
{
}

TableLineHeights::~TableLineHeights() = default;

qreal TableLineHeights::of(Kind kind, const QStringList &cells, const QList<QRectF> &spans, qreal oneLine)
{
    // A cell that does not plainly fit is wrapped by its words' widths
    // (each word measured once: a long book's texts are each met once, its
    // words row after row), or where those cannot tell, measured as it is
    // set, or laid out, each text once for its font and width.
    qsizetype most = 1;
    for (qsizetype i = 0; i < spans.size() && i < cells.size(); ++i) {
        if (staysOnOneLine(cells[i]) || m_advances->fitsPlainly(kind, cells[i], spans[i]))
            continue;
        const qreal width = cellBox(spans[i]).width();
        if (const qsizetype lines = m_advances->wrappedLineCount(kind, cells[i], width); lines > 0) {
            // The words' widths miss the kerning across their blanks: a
            // text near its cell's edge that fits as it is set stays whole.
            if (lines > 1 && !m_advances->fitsOneLine(kind, cells[i], spans[i]))
                most = std::max(most, lines);
            continue;
        }
        if (m_advances->fitsOneLine(kind, cells[i], spans[i]))
            continue;
        QHash<QString, qsizetype> &known = m_lines[{int(kind), width}];
        auto found = known.constFind(cells[i]);
        if (found == known.cend()) {
            if (known.size() > measuredTextsKept)
                known.clear();
            found = known.insert(cells[i], wrappedLines(cells[i], fontOf(kind), width).size());
        }
        most = std::max(most, *found);
    }
    if (most == 1)
        return oneLine;
    auto spacing = m_lineSpacings.find(int(kind));
    if (spacing == m_lineSpacings.end())
        spacing = m_lineSpacings.emplace(int(kind), QFontMetricsF(fontOf(kind)).lineSpacing()).first;
    return oneLine + qreal(most - 1) * spacing->second;
}

qreal textHeight(const QString &text, const QString &style, qreal width)
{
    const qreal inner = hasStyle(style, "box") ? width - 6 : width;
    const QRectF used = QFontMetricsF(textFont(style))
                            .boundingRect(QRectF(0, 0, inner, 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
    return used.height() + (hasStyle(style, "box") ? 4 : 2);
}

void paintPage(QPainter &painter, const ReportPage &page)
{
    painter.save();
    painter.setPen(Qt::black);
    for (const ReportLine &line : page.lines) {
        const QFont font = fontOf(line.kind);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        const QRectF whole(margin, line.top, printableWidth(), line.height);
        switch (line.kind) {
        case Kind::Title:
            painter.drawText(whole, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, line.cells.value(0));
            continue;
        case Kind::Group:
            painter.drawText(whole, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(line.cells.value(0), Qt::ElideRight, whole.width()));
            continue;
        case Kind::Footer:
            painter.drawText(whole, Qt::AlignRight | Qt::AlignBottom, line.cells.value(0));
            continue;
        case Kind::Text:
            paintText(painter, line);
            continue;
        case Kind::Picture:
            paintPicture(painter, line);
            continue;
        case Kind::Barcode:
            drawCode128(painter, QRectF(line.left, line.top, line.width, line.height), line.cells.value(0));
            continue;
        case Kind::Header:
        case Kind::GroupTotal:
        case Kind::GrandTotal:
        case Kind::Row:
            break;
        }
        // A table line carries the places of its cells.
        const QList<QRectF> &spans = line.cellSpans;
        if (line.kind == Kind::Header)
            painter.drawLine(QPointF(spans.first().left(), line.top + line.height),
                             QPointF(spans.last().right(), line.top + line.height));
        if (line.kind == Kind::GroupTotal || line.kind == Kind::GrandTotal)
            painter.drawLine(QPointF(spans.first().left(), line.top), QPointF(spans.last().right(), line.top));
        // Each text line of a cell sits where a one-line cell's text sits,
        // the further ones a line spacing lower each.
        const QList<CellLines> wrapped = wrappedCells(line.kind, line.cells, spans, line.oneLine);
        const qreal spacing = metrics.lineSpacing();
        const qreal oneLine = line.height - qreal(mostLines(wrapped) - 1) * spacing;
        for (int i = 0; i < wrapped.size(); ++i) {
            const QRectF cell = cellBox(spans[i]);
            const Qt::Alignment across = line.cellIsNumber.value(i) ? Qt::AlignRight : Qt::AlignLeft;
            const CellLines &texts = wrapped[i];
            if (texts.scale < 1) {
                paintShrunk(painter, QRectF(cell.left(), cell.top(), cell.width(), oneLine), across, texts);
                continue;
            }
            for (qsizetype l = 0; l < texts.lines.size(); ++l)
                painter.drawText(QRectF(cell.left(), cell.top() + qreal(l) * spacing, cell.width(), oneLine),
                                 across | Qt::AlignVCenter, texts.lines[l]);
        }
    }
    painter.restore();
}

} // namespace velto::reports
