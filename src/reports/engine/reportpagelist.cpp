/*
 * Keeps a report's pages in slots shared between copies and fills a slot when its page is first
 * read. Each access goes through current(), which first matches the slots to the source's revision
 * and count, and only then is an empty slot filled. PlacedPages is such a source: it turns placed
 * lines into a finished page.
 */
#include "reports/engine/reportpagelist.h"

#include "reports/engine/reportpages.h"

#include <utility>

namespace velto::reports {

ReportPages::ReportPages(const QList<ReportPage> &pages)
    : m_pages(std::make_shared<Pages>())
{
    m_pages->built.reserve(size_t(pages.size()));
    for (const ReportPage &page : pages)
        m_pages->built.emplace_back(page);
}

ReportPages::ReportPages(std::shared_ptr<const PageSource> source)
    : m_pages(std::make_shared<Pages>())
{
    // Read before the move, which leaves `source` null.
    m_pages->revision = source->revision();
    m_pages->source = std::move(source);
}

qsizetype ReportPages::size() const
{
    // Default-made pages hold no state; counting them as 0 keeps value() and isBuilt() from
    // reaching current(), which needs it.
    if (!m_pages)
        return 0;
    return m_pages->source ? m_pages->source->count() : qsizetype(m_pages->built.size());
}

std::vector<std::optional<ReportPage>> &ReportPages::current() const
{
    std::vector<std::optional<ReportPage>> &built = m_pages->built;
    if (const PageSource *source = m_pages->source.get()) {
        // A new revision drops every built page, while growth alone keeps them: 3 slots and a
        // count of 5 give two more empty ones. Either may end references handed out earlier.
        if (source->revision() != m_pages->revision) {
            built.clear();
            m_pages->revision = source->revision();
        }
        built.resize(size_t(source->count()));
    }
    return built;
}

const ReportPage &ReportPages::operator[](qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < size());
    std::optional<ReportPage> &page = current()[size_t(index)];
    // Only a source leaves slots empty, so it is not null here.
    if (!page)
        page = m_pages->source->page(index);
    return *page;
}

ReportPage ReportPages::value(qsizetype index) const
{
    return index >= 0 && index < size() ? (*this)[index] : ReportPage();
}

bool ReportPages::isBuilt(qsizetype index) const
{
    return index >= 0 && index < size() && current()[size_t(index)].has_value();
}

ReportPages &ReportPages::operator<<(const ReportPages &other)
{
    // Copies of these pages keep theirs as they were.
    auto joined = std::make_shared<Pages>();
    joined->built.reserve(size_t(size() + other.size()));
    for (const ReportPage &page : *this)
        joined->built.emplace_back(page);
    for (const ReportPage &page : other)
        joined->built.emplace_back(page);
    // Swapped in after both are read, so a report can be appended to itself. The result has no
    // source and grows no further.
    m_pages = std::move(joined);
    return *this;
}

ReportPage PlacedPages::page(qsizetype index) const
{
    return built(pages[index], index, pages.size());
}

ReportPage PlacedPages::built(const QList<Line> &placed, qsizetype index, qsizetype count) const
{
    ReportPage page;
    page.lines.reserve(placed.size() + foot.size() + 1);
    for (const Line &each : placed) {
        ReportLine line = each.line;
        if (each.table >= 0) {
            const Table &table = tables[each.table];
            // Widths 100 and 50 give cells starting at the margin and 100 points right of it.
            line.cellSpans = columnSpans(table.widths, line.top, line.height);
            line.cellIsNumber = table.isNumber;
        }
        page.lines << std::move(line);
    }
    page.lines << foot;
    // Index 0 of 3 reads "Stranica 1 od 3"; a negative count shows an ellipsis for the total.
    page.lines << pageNumberLine(index, count, numberTop, numberHeight);
    return page;
}

} // namespace velto::reports
