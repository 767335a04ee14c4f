#include "reports/engine/documentpages.h"

#include "db/error.h"
#include "reports/engine/documenttable.h"
#include "reports/engine/labelpages.h"
#include "reports/engine/listpages.h"
#include "reports/engine/report.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace velto::reports {

namespace {

using Kind = ReportLine::Kind;
using Line = PlacedPages::Line;

constexpr qreal blockGap = 6;
constexpr qsizetype everyDocumentLine = std::numeric_limits<qsizetype>::max();

// Every text of the layout that its rows may fill.
QStringList textsOf(const ReportLayout &layout)
{
    QStringList texts;
    for (const PlacedText &head : layout.heads)
        texts << head.text;
    for (const PlacedText &head : layout.pageHeads)
        texts << head.text;
    for (const BodyItem &item : layout.body)
        texts << item.text.text;
    return texts << layout.pageFoots;
}

} // namespace

// Places a document's texts, logo and tables read whole on its pages, one
// below another from the top of the first page; its own rows' table is
// laid out beside it (DocumentPages), and the builder goes on below it.
class DocumentPageBuilder
{
public:
    DocumentPageBuilder(const ReportLayout &layout, const QHash<QString, QString> &formulas, const TextMarks &marks)
        : m_layout(layout)
        , m_formulas(formulas)
        , m_marks(marks)
    {
        for (const QString &name : layout.formulas)
            m_formulas.insert(name, formulas.value(name));
        startPage();
    }

    void text(const PlacedText &placed)
    {
        const QString filled = fill(placed.text);
        // A closing text whose data are all empty takes no room.
        if (filled.trimmed().isEmpty())
            return;
        const qreal width = std::min(placed.widthMm * pointsPerMm, printableWidth());
        const qreal height = textHeight(filled, placed.style, width);
        room(height);
        addText(filled, placed, m_top, width, height);
        m_top += height;
    }

    // A subreport's table, its rows at hand.
    void table(const DocumentTable &table)
    {
        DocumentTableRows rows(table.layout, table.data.fields);
        for (const QVariantList &row : table.data.rows)
            rows.add(row);
        rows.close();
        const qsizetype index = addTable(table.layout.columns, rows.widths());
        TablePlacement placement(rows, rows.widths(), geometry(), m_heights);
        placement.layOut(rows, m_heights, everyDocumentLine);
        for (qsizetype page = 0; page < placement.pages(); ++page) {
            if (page > 0 || placement.onNewPage())
                startPage();
            m_pages.last() << placement.lines(rows, page, index);
        }
        m_top = placement.end();
        closeTable(rows, rows.widths());
    }

    // What follows a table's rows on its last page, in columns of these
    // widths: their sums under the columns and their recap.
    void closeTable(const DocumentTableRows &rows, const QList<qreal> &widths)
    {
        if (rows.isTotalled())
            totals(rows, widths);
        if (rows.isRecapped())
            recap(rows);
        m_top += blockGap;
    }

    // Where a table placed next begins and how far its pages reach.
    TableGeometry geometry() { return {m_top, furtherHeading().top, bottom()}; }

    // A table's columns among the pages' tables; its index.
    qsizetype addTable(const QList<ReportColumn> &columns, const QList<qreal> &widths)
    {
        PlacedPages::Table placed{widths, {}};
        for (const ReportColumn &column : columns)
            placed.isNumber << column.isNumber();
        m_tables << placed;
        return m_tables.size() - 1;
    }

    // The lines of every page after the first at its top.
    const QList<Line> &furtherHeadingLines() { return furtherHeading().lines; }

    // Hands over the pages placed so far; what is placed next goes on the
    // last of them from `top`, below what another placed there.
    QList<QList<Line>> takePages(qreal top)
    {
        QList<QList<Line>> pages = std::move(m_pages);
        m_pages = {{}};
        m_top = top;
        return pages;
    }

    // The pages' foot, their number and their tables' columns, each page
    // built when it is first asked for; the foots are filled alike on
    // every page.
    PlacedPages frame()
    {
        PlacedPages placed;
        qreal top = footerTop();
        for (const QString &foot : m_layout.pageFoots) {
            const QString filled = fill(foot);
            const qreal height = textHeight(filled, QStringLiteral("small center"), printableWidth());
            ReportLine line{Kind::Text, {filled}, top, height};
            line.left = pageMargin;
            line.width = printableWidth();
            line.style = QStringLiteral("small center");
            placed.foot << line;
            top += height;
        }
        placed.numberTop = pageSizePoints().height() - pageMargin - documentLineHeight;
        placed.numberHeight = documentLineHeight;
        placed.tables = m_tables;
        return placed;
    }

    ReportPages finish()
    {
        auto placed = std::make_shared<PlacedPages>(frame());
        placed->pages = std::move(m_pages);
        return ReportPages(std::move(placed));
    }

    TableLineHeights &heights() { return m_heights; }

private:
    struct Heading
    {
        QList<Line> lines;
        qreal top = 0; // where the page's body begins
    };

    QString fill(const QString &text) const { return m_marks.fill(text, m_formulas); }

    // Where the page's foot lines begin; the body ends above them. The
    // foots are filled from the same formulas and data on every page, so
    // they are measured once.
    qreal footerTop()
    {
        if (!m_footerTop) {
            qreal height = documentLineHeight;
            for (const QString &foot : m_layout.pageFoots)
                height += textHeight(fill(foot), QStringLiteral("small center"), printableWidth());
            m_footerTop = pageSizePoints().height() - pageMargin - height;
        }
        return *m_footerTop;
    }

    qreal bottom() { return footerTop() - blockGap; }

    void room(qreal height)
    {
        if (m_top + height > bottom())
            startPage();
    }

    // Every further page opens with the page heading, filled alike on
    // every page.
    const Heading &furtherHeading()
    {
        if (!m_furtherHeading) {
            Heading heading;
            const qreal lowest = placeHeads(m_layout.pageHeads, heading.lines);
            heading.top = m_layout.pageHeads.isEmpty() ? pageMargin : lowest + blockGap;
            m_furtherHeading = std::move(heading);
        }
        return *m_furtherHeading;
    }

    // The first page opens with the document's texts and logo, every
    // further one with its page heading.
    void startPage()
    {
        m_pages.emplace_back();
        if (m_pages.size() > 1) {
            m_pages.last() = furtherHeading().lines;
            m_top = furtherHeading().top;
            return;
        }
        const qreal lowest = placeHeads(m_layout.heads, m_pages.last());
        if (!m_layout.logo.field.isEmpty())
            addLogo();
        m_top = std::max(lowest + blockGap, pageMargin + m_layout.bodyTopMm * pointsPerMm);
    }

    // Places the texts at their places of the page; returns where the
    // lowest ends.
    qreal placeHeads(const QList<PlacedText> &heads, QList<Line> &page)
    {
        qreal lowest = pageMargin;
        for (const PlacedText &head : heads) {
            const QString filled = fill(head.text);
            const qreal top = pageMargin + head.yMm * pointsPerMm;
            const qreal width = head.widthMm * pointsPerMm;
            const qreal height = textHeight(filled, head.style, width);
            page.append({placedLine(filled, head, top, width, height)});
            lowest = std::max(lowest, top + height);
        }
        return lowest;
    }

    static ReportLine placedLine(const QString &text, const PlacedText &placed, qreal top, qreal width, qreal height)
    {
        ReportLine line{Kind::Text, {text}, top, height};
        line.left = pageMargin + placed.xMm * pointsPerMm;
        line.width = width;
        line.style = placed.style;
        return line;
    }

    void addText(const QString &text, const PlacedText &placed, qreal top, qreal width, qreal height)
    {
        m_pages.last().append({placedLine(text, placed, top, width, height)});
    }

    void addLogo()
    {
        const QByteArray picture = m_marks.first(m_layout.logo.field).toByteArray();
        if (picture.isEmpty())
            return;
        ReportLine line{Kind::Picture, {}, pageMargin + m_layout.logo.yMm * pointsPerMm,
                        m_layout.logo.heightMm * pointsPerMm};
        line.left = pageMargin + m_layout.logo.xMm * pointsPerMm;
        line.width = m_layout.logo.widthMm * pointsPerMm;
        line.picture = picture;
        m_pages.last().append({line});
    }

    // The sums under their columns, captioned "Ukupno" across the columns
    // before the first sum.
    void totals(const DocumentTableRows &rows, const QList<qreal> &widths)
    {
        ReportLine line
            = totalsLine(Kind::GrandTotal, QStringLiteral("Ukupno"), rows.layout(), rows.totalCells(), widths);
        const qreal height = wrappedLineHeight(line.kind, line.cells, line.cellSpans, documentLineHeight);
        room(height);
        placeLine(line, m_top, height);
        m_pages.last().append({line, -1});
        m_top += height;
    }

    // The rows summed by the recap field's value, in the value's order.
    void recap(const DocumentTableRows &rows)
    {
        m_top += blockGap;
        const QList<ReportColumn> columns = rows.recapColumns();
        const QList<TableCells> lines = rows.recapLines();
        const QList<qreal> widths = columnWidths(columns, lines);
        const QList<QRectF> spans = columnSpans(widths, 0, documentLineHeight);
        const qsizetype index = addTable(columns, widths);
        room(documentLineHeight * qreal(lines.size()));
        for (const TableCells &cells : lines) {
            const qreal height = m_heights.of(cells.kind, cells.cells, spans, documentLineHeight);
            m_pages.last().append({ReportLine{cells.kind, cells.cells, m_top, height}, index});
            m_top += height;
        }
    }

    const ReportLayout &m_layout;
    QHash<QString, QString> m_formulas;
    const TextMarks &m_marks;
    QList<QList<Line>> m_pages;
    QList<PlacedPages::Table> m_tables;
    qreal m_top = 0;
    TableLineHeights m_heights;
    std::optional<qreal> m_footerTop;
    std::optional<Heading> m_furtherHeading;
};

// The pages of a document with its own rows' table: the pages placed
// before the table, the last of them the one it follows; the table's
// pages, each built from its rows when it is first asked for; and the
// pages placed after it, the first of them what follows the table on its
// last page. A page counts once the next one begins or the last row is
// in; laid out again in other widths, the pages stay as they were until
// every row is laid out anew.
class DocumentPages : public PageSource
{
public:
    DocumentPages(const ReportLayout &layout, const QStringList &fields)
        : m_rows(layout, fields)
    {
    }

    DocumentTableRows &rows() { return m_rows; }

    // What the table follows: the pages before it, a further page's
    // heading, where it goes, the pages' frame and its index among the
    // frame's tables.
    void follow(QList<QList<Line>> before, QList<Line> furtherHeading, const TableGeometry &geometry,
                PlacedPages frame, qsizetype table)
    {
        m_before = std::move(before);
        m_furtherHeading = std::move(furtherHeading);
        m_geometry = geometry;
        m_frame = std::move(frame);
        m_table = table;
    }

    // Lays out up to `most` further rows in columns of these widths;
    // whether every row added is laid out so; the pages take these widths
    // once it is.
    bool layOut(const QList<qreal> &widths, TableLineHeights &heights, qsizetype most)
    {
        const bool shownSo = m_shown && m_shown->widths() == widths;
        if (!shownSo && (!m_next || m_next->widths() != widths))
            m_next.emplace(m_rows, widths, m_geometry, heights);
        TablePlacement &placement = shownSo ? *m_shown : *m_next;
        const bool all = placement.layOut(m_rows, heights, most);
        if (all && !shownSo) {
            if (m_shown)
                ++m_revision;
            m_shown = std::move(m_next);
            m_next.reset();
            m_frame.tables[m_table].widths = widths;
        }
        return all;
    }

    // Where what follows the table goes on its last page, and the
    // columns' widths, once every row is laid out.
    qreal end() const { return m_shown->end(); }
    const QList<qreal> &widths() const { return m_shown->widths(); }

    // The pages placed after the table, the first of them the rest of its
    // last page, with the tables of all the pages: every page counts, and
    // knows how many there are.
    void close(QList<QList<Line>> after, const QList<PlacedPages::Table> &tables)
    {
        m_after = std::move(after);
        const QList<qreal> widths = m_shown->widths();
        m_frame.tables = tables;
        m_frame.tables[m_table].widths = widths;
        m_closed = true;
        ++m_revision;
    }

    qsizetype count() const override
    {
        if (!m_shown)
            return 0;
        const qsizetype pages = firstTablePage() + m_shown->pages();
        return m_closed ? pages + m_after.size() - 1 : pages - 1;
    }

    int revision() const override { return m_revision; }

    ReportPage page(qsizetype index) const override
    {
        const qsizetype pages = m_closed ? count() : -1;
        const qsizetype first = firstTablePage();
        if (index < first)
            return m_frame.built(m_before[index], index, pages);
        const qsizetype onTable = index - first;
        if (onTable >= m_shown->pages())
            return m_frame.built(m_after[onTable - m_shown->pages() + 1], index, pages);
        QList<Line> lines = onTable == 0 && !m_shown->onNewPage() ? m_before.last() : m_furtherHeading;
        lines << m_shown->lines(m_rows, onTable, m_table);
        if (m_closed && onTable == m_shown->pages() - 1)
            lines << m_after.first();
        return m_frame.built(lines, index, pages);
    }

private:
    qsizetype firstTablePage() const { return m_before.size() - (m_shown->onNewPage() ? 0 : 1); }

    DocumentTableRows m_rows;
    QList<QList<Line>> m_before;
    QList<Line> m_furtherHeading;
    TableGeometry m_geometry;
    PlacedPages m_frame; // the foot, the number and the tables' columns
    qsizetype m_table = -1;
    std::optional<TablePlacement> m_shown; // what the pages are built from
    std::optional<TablePlacement> m_next; // being laid out in other widths
    QList<QList<Line>> m_after;
    bool m_closed = false;
    int m_revision = 0;
};

DocumentPageLayout::DocumentPageLayout(const ReportLayout &layout, const QStringList &fields, Tables tables,
                                       SendTables sendTables)
    : m_layout(layout)
    , m_readTables(std::move(tables))
    , m_sendTables(std::move(sendTables))
    , m_marks(fields, textsOf(layout))
{
    for (qsizetype i = 0; i < layout.body.size(); ++i) {
        if (!layout.body[i].ownRows)
            continue;
        if (m_ownItem >= 0)
            throw Error(QStringLiteral("Izvještaj %1 smije imati samo jednu tablicu svojih redaka.").arg(layout.file));
        m_ownItem = i;
    }
    if (m_ownItem >= 0)
        m_pages = std::make_shared<DocumentPages>(layout, fields);
}

DocumentPageLayout::~DocumentPageLayout() = default;

void DocumentPageLayout::add(const QVariantList &row)
{
    m_marks.add(row);
    if (m_pages)
        m_pages->rows().add(row);
}

void DocumentPageLayout::rowsHeld()
{
    if (m_sendTables)
        m_sendTables();
}

void DocumentPageLayout::allRead()
{
    if (m_readTables)
        m_tables = m_readTables();
}

void DocumentPageLayout::layOutItem(const BodyItem &item)
{
    if (!item.isTable()) {
        m_builder->text(item.text);
        return;
    }
    if (!m_tables.contains(item.subreport))
        throw Error(QStringLiteral("Izvještaj nema podizvještaja %1").arg(item.subreport));
    m_builder->table(m_tables.value(item.subreport));
}

void DocumentPageLayout::start(const QHash<QString, QString> &formulas)
{
    asTheLayouts([&] {
        m_builder = std::make_unique<DocumentPageBuilder>(m_layout, formulas, m_marks);
        const qsizetype before = m_pages ? m_ownItem : m_layout.body.size();
        for (qsizetype i = 0; i < before; ++i)
            layOutItem(m_layout.body[i]);
        if (!m_pages)
            return;
        const TableGeometry geometry = m_builder->geometry();
        const qsizetype table = m_builder->addTable(m_layout.columns, m_pages->rows().widths());
        QList<Line> heading = m_builder->furtherHeadingLines();
        m_pages->follow(m_builder->takePages(0), std::move(heading), geometry, m_builder->frame(), table);
    });
}

ReportPages DocumentPageLayout::begin(const QHash<QString, QString> &formulas)
{
    Q_ASSERT(m_pages && showsWhileRead(m_layout));
    start(formulas);
    m_shownWidths = m_pages->rows().widths();
    layOutAdded();
    return ReportPages(m_pages);
}

void DocumentPageLayout::layOutAdded()
{
    m_pages->layOut(m_shownWidths, m_builder->heights(), everyDocumentLine);
}

bool DocumentPageLayout::finishSome(const QHash<QString, QString> &formulas, qsizetype lines)
{
    if (m_complete)
        return true;
    if (!m_builder)
        start(formulas);
    if (!m_pages) {
        m_complete = asTheLayouts([&] { return m_builder->finish(); });
        return true;
    }
    DocumentTableRows &rows = m_pages->rows();
    rows.close();
    if (!m_pages->layOut(rows.widths(), m_builder->heights(), lines))
        return false;
    asTheLayouts([&] {
        m_builder->takePages(m_pages->end());
        m_builder->closeTable(rows, m_pages->widths());
        for (qsizetype i = m_ownItem + 1; i < m_layout.body.size(); ++i)
            layOutItem(m_layout.body[i]);
        const PlacedPages frame = m_builder->frame();
        m_pages->close(m_builder->takePages(0), frame.tables);
    });
    m_complete = ReportPages(m_pages);
    return true;
}

ReportPages DocumentPageLayout::finish(const QHash<QString, QString> &formulas)
{
    finishSome(formulas, everyDocumentLine);
    return *m_complete;
}

bool showsWhileRead(const ReportLayout &layout)
{
    const auto sumsRowsIn = [](const QList<PlacedText> &texts) {
        return std::any_of(texts.cbegin(), texts.cend(), [](const PlacedText &text) { return sumsRows(text.text); });
    };
    if (sumsRowsIn(layout.heads) || sumsRowsIn(layout.pageHeads)
        || std::any_of(layout.pageFoots.cbegin(), layout.pageFoots.cend(), &sumsRows))
        return false;
    qsizetype own = 0;
    bool before = true;
    for (const BodyItem &item : layout.body) {
        if (item.ownRows) {
            ++own;
            before = false;
        } else if (before && (!item.subreport.isEmpty() || sumsRows(item.text.text))) {
            return false;
        }
    }
    return own == 1;
}

ReportPages layOutDocument(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                          const ReportData &data, const QHash<QString, DocumentTable> &tables)
{
    DocumentPageLayout pages(layout, data.fields, [&tables] { return tables; });
    for (const QVariantList &row : data.rows)
        pages.add(row);
    pages.allRead();
    return pages.finish(formulas);
}

ReportPages layOutReportPages(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                              const ReportData &data, const QHash<QString, DocumentTable> &tables)
{
    if (layout.isLabels())
        return layOutLabels(layout, formulas, data);
    if (!layout.isDocument())
        return layOutPages(layout, titleOf(layout, formulas), data);
    return layOutDocument(layout, formulas, data, tables);
}

} // namespace velto::reports
