#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/placeholders.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/rowpages.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A document laid out on pages: the texts and the logo of its first page,
// then its tables (each made by a subreport, or of its own rows) and
// closing texts one below another, breaking onto further pages where they
// run out of room.
namespace velto::reports {

// The rows of one subreport and the layout that shows them.
struct DocumentTable
{
    ReportLayout layout;
    ReportData data;
};

class DocumentPageBuilder;
class DocumentPages;

// A document laid out from its own rows as they are read: its texts read
// the first row and the sums they ask for, its own table keeps its rows'
// cells compactly (documenttable.h); what follows that table (its totals
// and recap, subreports, closing texts) is laid out once the last row is
// in. A document shown while its rows still come has its texts placed and
// its table laid out as the rows come, in the widths its first rows ask
// for, and once more at the end where later rows asked for others, so
// that its pages end as those of the document read whole.
class DocumentPageLayout : public RowPages
{
public:
    // The subreports' rows, read once the document's own are in; sent
    // ahead, where they are read so, once the document's own are held.
    using Tables = std::function<QHash<QString, DocumentTable>()>;
    using SendTables = std::function<void()>;

    // The rows carry these fields. Throws velto::Error when a column or
    // the recap names a field they lack, or the body has more than one
    // table of them.
    DocumentPageLayout(const ReportLayout &layout, const QStringList &fields, Tables tables,
                       SendTables sendTables = {});
    ~DocumentPageLayout() override;

    void add(const QVariantList &row) override;
    void allRead() override;
    void rowsHeld() override;
    // Only for a document that showsWhileRead. Throws ListLayoutError when
    // a text names a field the rows lack.
    ReportPages begin(const QHash<QString, QString> &formulas) override;
    void layOutAdded() override;
    // Throw ListLayoutError when a text names a field the rows lack or the
    // body a subreport it was not given.
    bool finishSome(const QHash<QString, QString> &formulas, qsizetype lines) override;
    ReportPages finish(const QHash<QString, QString> &formulas) override;

private:
    // Places the texts and tables of the body before its own table (the
    // whole body where it has none).
    void start(const QHash<QString, QString> &formulas);
    void layOutItem(const BodyItem &item);

    const ReportLayout m_layout;
    Tables m_readTables;
    SendTables m_sendTables;
    QHash<QString, DocumentTable> m_tables;
    TextMarks m_marks;
    qsizetype m_ownItem = -1; // the body item of the own rows' table
    std::shared_ptr<DocumentPages> m_pages; // null without own rows' table
    std::unique_ptr<DocumentPageBuilder> m_builder;
    QList<qreal> m_shownWidths; // of the own table while rows still come
    std::optional<ReportPages> m_complete;
};

// Whether a document may show its first pages while its own rows are
// read: one table of them in its body, and nothing before that table or
// on every page (a subreport, a text summing the rows) waits for them all.
bool showsWhileRead(const ReportLayout &layout);

// Throws velto::Error when a text names a field the data lacks or the
// layout names a table it was not given.
ReportPages layOutDocument(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                          const ReportData &data, const QHash<QString, DocumentTable> &tables);

// The pages of any layout: a list under its title, a document or labels.
ReportPages layOutReportPages(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                              const ReportData &data, const QHash<QString, DocumentTable> &tables);

} // namespace velto::reports
