#pragma once

#include "reports/engine/reportline.h"

#include <QList>

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

// The pages of a report, made as they are needed. Laying a report out
// fixes every page's lines and how many pages there are in one pass that
// builds no line; a page's lines are built the first time the page is
// shown, printed or read, so that a preview of thousands of pages shows
// its first at once and "Stranica n od m" is right on every page. A
// report still being read has the pages laid out so far, more as they
// come (listreading.h).
namespace velto::reports {

// Where the pages of a laid-out report come from.
class PageSource
{
public:
    virtual ~PageSource() = default;

    // The pages laid out so far: a source still being read only grows.
    virtual qsizetype count() const = 0;
    // The lines of the page at this index, from 0 to count() - 1.
    virtual ReportPage page(qsizetype index) const = 0;
    // Changes whenever pages already given may read otherwise when built
    // again: the count became known, or the columns took other widths.
    virtual int revision() const { return 0; }
};

// The pages of one report: given whole, or from a source that builds each
// page once, when it is first asked for. Copies share the pages built, so
// a report handed on does not build them again. A report is read on the
// thread that holds it.
class ReportPages
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ReportPage;
        using difference_type = std::ptrdiff_t;
        using pointer = const ReportPage *;
        using reference = const ReportPage &;

        const_iterator() = default;
        const_iterator(const ReportPages *pages, qsizetype index)
            : m_pages(pages)
            , m_index(index)
        {
        }
        reference operator*() const { return (*m_pages)[m_index]; }
        pointer operator->() const { return &(*m_pages)[m_index]; }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_index == other.m_index; }

    private:
        const ReportPages *m_pages = nullptr;
        qsizetype m_index = 0;
    };

    ReportPages() = default;
    ReportPages(const QList<ReportPage> &pages); // NOLINT: pages laid out whole are pages as they are
    explicit ReportPages(std::shared_ptr<const PageSource> source);

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // The page at an index from 0 to size() - 1, built if it was not yet
    // (again, where its source changed since it was built).
    const ReportPage &operator[](qsizetype index) const;
    const ReportPage &at(qsizetype index) const { return (*this)[index]; }
    // The page at the index, or an empty page where there is none.
    ReportPage value(qsizetype index) const;
    const ReportPage &first() const { return (*this)[0]; }
    const ReportPage &last() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Whether the page at the index has been built already.
    bool isBuilt(qsizetype index) const;

    // Appends every page of the other report (building them).
    ReportPages &operator<<(const ReportPages &other);

private:
    struct Pages
    {
        std::shared_ptr<const PageSource> source;
        std::vector<std::optional<ReportPage>> built;
        int revision = 0; // of the source when its pages were built
    };
    // The built pages, let go where the source changed since.
    std::vector<std::optional<ReportPage>> &current() const;
    std::shared_ptr<Pages> m_pages;
};

// The pages as a layout places their lines: every line but the table
// lines' cells carries its place; a table line takes the places of its
// table's cells when its page is built, and every page ends with the same
// foot lines and its number.
class PlacedPages : public PageSource
{
public:
    struct Line
    {
        ReportLine line;
        // The index of the table whose cells the line takes, or -1 for a
        // line that carries its own places.
        qsizetype table = -1;
    };
    // A table's columns: their widths from the left margin and which of
    // them hold numbers.
    struct Table
    {
        QList<qreal> widths;
        QList<bool> isNumber;
    };

    qsizetype count() const override { return pages.size(); }
    ReportPage page(qsizetype index) const override;
    // The page at this index of `count` pages from its placed lines: the
    // table lines given their cells, the foot lines and the number added.
    ReportPage built(const QList<Line> &placed, qsizetype index, qsizetype count) const;

    QList<Table> tables;
    QList<QList<Line>> pages;
    // The lines at the foot of every page, above its number.
    QList<ReportLine> foot;
    qreal numberTop = 0;
    qreal numberHeight = 0;
};

} // namespace velto::reports
