#include "reports/running/sourcedreport.h"

#include "db/database.h"
#include "db/keptconnection.h"
#include "db/readonlytransaction.h"
#include "db/streamedrows.h"
#include "reports/engine/documentpages.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/lineformulas.h"
#include "reports/engine/listreading.h"
#include "reports/engine/printtables.h"
#include "reports/engine/reporterror.h"
#include "reports/engine/rowpages.h"
#include "reports/engine/selection.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace velto::reports {

namespace {

// The company databases a run reads, each opened once, or taken over
// from the run before, which kept its connection idle.
class RunConnections
{
public:
    explicit RunConnections(std::shared_ptr<db::Database> building)
        : m_building(std::move(building))
    {
    }

    db::Database &open(const QString &path)
    {
        if (path.isEmpty())
            throw ReportError(ReportError::NoData, QStringLiteral("Izvještaju nije zadana baza podataka."));
        if (m_building && m_building->path() == path)
            return *m_building;
        auto found = m_open.find(path);
        if (found == m_open.end()) {
            try {
                found = m_open.emplace(path, db::companyConnection(db::CompanyLocation::fromText(path))).first;
            } catch (const Error &error) {
                throw ReportError(ReportError::NoData, error.message(), error.detail());
            }
        }
        return *found->second;
    }

    // The connection to the path opened for the run or built over, to be
    // kept beyond it.
    std::shared_ptr<db::Database> opened(const QString &path) const
    {
        if (m_building && m_building->path() == path)
            return m_building;
        const auto found = m_open.find(path);
        return found == m_open.end() ? nullptr : found->second;
    }

private:
    std::shared_ptr<db::Database> m_building;
    std::map<QString, std::shared_ptr<db::Database>> m_open;
};

QHash<QString, QString> formulasOf(const ReportSource &source)
{
    QStringList set;
    for (const QString &formula : source.formulas)
        if (!formula.trimmed().isEmpty())
            set << formula;
    try {
        return parseFormulas(set);
    } catch (const Error &error) {
        throw ReportError(ReportError::BadFormula, error.message());
    }
}

SqlCondition selectionOf(const ReportSource &source)
{
    try {
        return parseSelection(source.selection);
    } catch (const Error &error) {
        throw ReportError(ReportError::BadSelection, error.message());
    }
}

ReportData dataOf(db::Database &db, const ReportLayout &layout, const ReportSource &source)
{
    const SqlCondition selection = selectionOf(source);
    try {
        return readReportData(db, layout, selection);
    } catch (const Error &error) {
        throw ReportError(ReportError::NoData, error.message(), error.detail());
    }
}

// The rows of a subreport's statement sent ahead (sendReportQuery), as
// dataOf gives them.
ReportData sentDataOf(db::StreamedRows &rows, const ReportLayout &layout)
{
    try {
        return takeSentReportData(rows, layout);
    } catch (const Error &error) {
        throw ReportError(ReportError::NoData, error.message(), error.detail());
    }
}

// A list, or a document of its own rows (`rowLayout`), laid out as its rows
// are read: by the report's own reading where it is handed the connection
// to keep (readListToShow).
Report listReportOf(db::Database &db, std::shared_ptr<db::Database> kept, const ReportLayout &layout,
                    const ReportSource &source, const QHash<QString, QString> &formulas,
                    const std::function<void()> &read, const RowLayout &rowLayout = {})
{
    const SqlCondition selection = selectionOf(source);
    try {
        const TillPrices tillPrices{&db, source.naplata};
        if (kept)
            return readListToShow(db, std::move(kept), layout, selection, 0, formulas, tillPrices, rowLayout, read);
        return {layout, readListPages(db, layout, selection, 0, formulas, tillPrices, read, rowLayout)};
    } catch (const ListLayoutError &error) {
        throw ReportError(ReportError::BadLayout, error.message(), error.detail());
    } catch (const ReportError &) {
        throw;
    } catch (const Error &error) {
        throw ReportError(ReportError::NoData, error.message(), error.detail());
    }
}

// Whether a document's body holds a table of its own rows.
bool ownsRows(const ReportLayout &layout)
{
    return std::any_of(layout.body.cbegin(), layout.body.cend(), [](const BodyItem &item) { return item.ownRows; });
}

// The subreports' statements sent to a server ahead of their rows' read,
// by the subreport's name.
using SentTables = std::map<QString, std::unique_ptr<db::StreamedRows>>;

// The statement of the first subreport whose layout is read so
// (sendReportQuery) sent over `db`, which reads them all. One only: the
// next statement on the connection would wait for every row of the one
// sent before.
void sendTables(SentTables &sent, db::Database &db, const QHash<QString, DocumentTable> &tables,
                const QMap<QString, ReportSource> &subreports)
{
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        const SqlCondition selection = selectionOf(subreports.value(it.key()));
        try {
            if (std::unique_ptr<db::StreamedRows> rows = sendReportQuery(db, it.value().layout, selection)) {
                sent[it.key()] = std::move(rows);
                return;
            }
        } catch (const Error &) {
            // Read as it is when its rows are wanted, which tells why.
        }
    }
}

// The subreports' rows, each read over the connection to its data file
// (the main report's where it names none) with its line formulas; those
// sent ahead taken from their statements.
QHash<QString, DocumentTable> readTables(QHash<QString, DocumentTable> tables,
                                         const QMap<QString, ReportSource> &subreports,
                                         const QHash<QString, QString> &formulas,
                                         const std::function<db::Database &(const QString &)> &open,
                                         SentTables sent = {})
{
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        const ReportSource source = subreports.value(it.key());
        DocumentTable &table = it.value();
        db::Database &tableDb = open(source.dataFiles.value(0));
        const auto ahead = sent.find(it.key());
        table.data = ahead != sent.end() ? sentDataOf(*ahead->second, table.layout)
                                         : dataOf(tableDb, table.layout, source);
        try {
            addLineFormulas(table.data, table.layout.lineFormulas, formulas, {&tableDb, source.naplata});
        } catch (const Error &error) {
            throw ReportError(ReportError::BadLayout, error.message(), error.detail());
        }
    }
    return tables;
}

// A document whose own rows make its table, laid out as they are read;
// its subreports are read once they are in.
RowLayout documentRows(const ReportLayout &layout, DocumentPageLayout::Tables tables,
                       DocumentPageLayout::SendTables sendAhead = {})
{
    return {[layout, tables = std::move(tables), sendAhead = std::move(sendAhead)](const QStringList &fields) {
                return std::make_unique<DocumentPageLayout>(layout, fields, tables, sendAhead);
            },
            !showsWhileRead(layout)};
}

} // namespace

ReportLayout reportLayoutOf(const QString &path)
{
    // A folder or a device of that name is a layout that cannot be read.
    if (!QFileInfo::exists(path))
        throw ReportError(ReportError::NoReportFile,
                          QStringLiteral("Nema datoteke izvještaja %1").arg(QDir::toNativeSeparators(path)));
    try {
        return readLayout(path);
    } catch (const Error &error) {
        throw ReportError(ReportError::BadLayout, error.message(), error.detail());
    }
}

Report makeSourcedReport(const QString &layoutFile, const ReportSource &main,
                         const QMap<QString, ReportSource> &subreports, std::shared_ptr<db::Database> building,
                         const std::function<void()> &read, Shown shown)
{
    Report report;
    report.layout = reportLayoutOf(layoutFile);
    RunConnections connections(std::move(building));
    const QString mainFile = main.dataFiles.value(0);
    const QHash<QString, QString> formulas = formulasOf(main);
    db::Database &mainDb = connections.open(mainFile);
    QHash<QString, DocumentTable> tables;
    const QString folder = QFileInfo(layoutFile).path();
    QStringList queries { report.layout.queryOn(mainDb.onServer()) };
    for (const BodyItem &item : std::as_const(report.layout.body))
        if (!item.subreport.isEmpty()) {
            DocumentTable &table = tables[item.subreport];
            table.layout = reportLayoutOf(layoutFileIn(folder, item.subreportFile));
            queries << table.layout.queryOn(mainDb.onServer());
        }
    try {
        gatherPrintTableStatistics(mainDb, queries);
    } catch (const Error &error) {
        throw ReportError(ReportError::NoData, error.message(), error.detail());
    }
    const auto readsMainFile = [&](const QString &name) {
        const QString file = subreports.value(name).dataFiles.value(0);
        return file.isEmpty() || file == mainFile;
    };
    // A list or a document of its own rows to be shown may go on being read
    // after the run, in read-only work of its own, its subreports in it
    // too: over the connection opened for it, or over the building one,
    // which it keeps, and the build with it, until the reading ends (the
    // hook runs only where the rows are read whole after all).
    if ((isListLayout(report.layout) || ownsRows(report.layout)) && shown == Shown::WhileRead
        && std::all_of(tables.keyBegin(), tables.keyEnd(), readsMainFile))
        if (std::shared_ptr<db::Database> own = connections.opened(mainFile)) {
            db::Database *kept = own.get();
            // The subreports' statements go to a server once the document's
            // own rows are held, and it makes their rows while those are
            // laid out.
            const auto sent = std::make_shared<SentTables>();
            const RowLayout rows = isListLayout(report.layout)
                ? RowLayout{}
                : documentRows(
                      report.layout,
                      [kept, tables, subreports, formulas, sent] {
                          return readTables(
                              tables, subreports, formulas,
                              [kept](const QString &) -> db::Database & { return *kept; }, std::move(*sent));
                      },
                      [kept, tables, subreports, sent] { sendTables(*sent, *kept, tables, subreports); });
            return listReportOf(mainDb, std::move(own), report.layout, main, formulas, read, rows);
        }
    // The report and its subreports read one state of the company: a
    // posting of another instance meanwhile shows in all or in none.
    std::optional<db::ReadOnlyTransaction> snapshot(std::in_place, mainDb);
    const auto openFor = [&](const QString &file) -> db::Database & {
        return connections.open(file.isEmpty() ? mainFile : file);
    };
    // The reading ends before the hook ends the transaction it may stand
    // in: a read-only part of a transaction that is gone cannot be rolled
    // back.
    const auto readThenHook = [&] {
        snapshot.reset();
        if (read)
            read();
    };
    if (isListLayout(report.layout))
        return listReportOf(mainDb, nullptr, report.layout, main, formulas, readThenHook);
    if (ownsRows(report.layout))
        return listReportOf(mainDb, nullptr, report.layout, main, formulas, readThenHook,
                            documentRows(report.layout, [&] { return readTables(tables, subreports, formulas, openFor); }));
    ReportData data = dataOf(mainDb, report.layout, main);
    try {
        addLineFormulas(data, report.layout.lineFormulas, formulas, {&mainDb, main.naplata});
        tables = readTables(std::move(tables), subreports, formulas, openFor);
        readThenHook();
        report.pages = layOutReportPages(report.layout, withLineFormulaSums(formulas, data), data, tables);
    } catch (const ReportError &) {
        throw;
    } catch (const Error &error) {
        throw ReportError(ReportError::BadLayout, error.message(), error.detail());
    }
    return report;
}

} // namespace velto::reports
