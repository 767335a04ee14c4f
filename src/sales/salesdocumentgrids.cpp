/*
 * Sets up the article, service and packaging grids and carries what the user does in them to the
 * database and back to the screen. A new document's lines are temporary rows found by
 * MultiuserRacun, while a correction works on posted rows found by the document key, so nearly
 * every path first asks isCorrection(). Deletions and discounts follow one pattern: the keys are
 * taken from the grid's current contents, the database is changed, the grids are bound again and
 * prikaziZbroj comes last. Rows are therefore not patched by hand after a change. Lines just
 * written into a new document are the exception, as prikaziNoveStavke merges only the rows
 * concerned.
 */
#include "sales/salesdocumentgrids.h"

#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/numbercells.h"
#include "kit/rowsmodel.h"
#include "kit/totallabels.h"
#include "kit/typedcells.h"
#include "sales/correction/postedlinedeletion.h"
#include "sales/correction/postedlinesrefresh.h"
#include "sales/correction/salescorrection.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentlines.h"
#include "sales/salesdocumentwindow.h"
#include "sales/windowdocument.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

const QString discountColumn = QStringLiteral("RABAT_%");

// A column's value in a row of the grid's lines by the column's name.
QVariant valueAt(const QSqlQueryModel *lines, int row, const QString &column)
{
    // A negative column gives an invalid index, whose data is an invalid QVariant, so a column
    // missing from the query reads as 0 or as an empty string in the callers and raises no error.
    return lines->index(row, kit::columnNamed(lines, column)).data(Qt::EditRole);
}

// The model row of the grid's current line; -1 for none.
int currentRow(const kit::BoundGrid &grid)
{
    const QModelIndex current = grid.currentIndex();
    return current.isValid() ? current.row() : -1;
}

// For a new document only: the rows are selected by MultiuserRacun, not by a document key. Binding
// reads the whole grid again.
void showLines(SalesDocumentWindow &window, core::SalesLines lines)
{
    window.bindLines(lines, privremeneStavke(lines, window.MultiuserRacun, priceRights()));
}

// The posted article lines of an offer or pro-forma under correction, or
// the temporary ones.
void showArticleLines(SalesDocumentWindow &window)
{
    if (!window.isCorrection())
        showLines(window, core::SalesLines::Artikli);
    else if (window.TipDokumenta == u"Ponuda")
        PrikaziStavkePonudeArtikli(window);
    else
        PrikaziStavkePredracunaArtikli(window);
}

// Collects the key under which PromijeniRabatStavke finds the line. The document's numbers come
// from the row itself, so the row must belong to the lines now shown. A correction that is not
// "Ponuda" is taken as a pro-forma; writeDiscount has by then let provjeriIzmjenuStavke refuse the
// other kinds.
ArticleLine articleLineAt(const SalesDocumentWindow &window, int row)
{
    ArticleLine line;
    line.lines = !window.isCorrection()    ? ArticleLines::Privremene
        : window.TipDokumenta == u"Ponuda" ? ArticleLines::Ponuda
                                           : ArticleLines::Predracun;
    const QSqlQueryModel *lines = window.articleLines;
    line.skladiste = valueAt(lines, row, QStringLiteral("SKLADISTE")).toInt();
    line.ira = valueAt(lines, row, QStringLiteral("IRA")).toInt();
    line.godina = valueAt(lines, row, QStringLiteral("GODINA")).toInt();
    line.brojRacuna = valueAt(lines, row, QStringLiteral("BROJ_RACUNA")).toInt();
    line.sifra = valueAt(lines, row, QStringLiteral("SIFRA")).toInt();
    line.brojPrimke = valueAt(lines, row, QStringLiteral("BROJ_PRIMKE")).toInt();
    line.multiuser = window.MultiuserRacun;
    return line;
}

// Stores a discount typed into the article grid and returns true only once it is written and
// shown. A refused column or kind, text that is no number and a database error each give a message
// and false. The row and column are those of the model as it stood when the user typed.
bool writeDiscount(SalesDocumentWindow &window, int row, int column, const QString &typed)
{
    try {
        // Goes first, so that typing in another column is answered with the rule about discounts
        // and not with a complaint about the number.
        provjeriIzmjenuStavke(window.TipDokumenta, window.articleLines->record().fieldName(column));
        const std::optional<double> rabat = core::readNumber(typed);
        if (!rabat) {
            kit::inform(&window, QStringLiteral("Nije ispravno upisan broj !"));
            return false;
        }
        kit::BusyCursor busy;
        PromijeniRabatStavke(window.database(), articleLineAt(window, row), *rabat);
        showArticleLines(window);
        prikaziZbroj(window);
        // The lines have been bound again, so the index is made anew from the grid's model; this
        // keeps the user on the cell just typed in.
        window.articleGrid->setCurrentIndex(window.articleGrid->model()->index(row, column));
        return true;
    } catch (const Error &error) {
        kit::showError(&window, error);
        return false;
    }
}

// What a deletion needs to know of one grid. The model and grid belong to the window and are only
// pointed to; the texts are UTF-8 literals, hence fromUtf8 where they are shown.
struct GridLine
{
    QSqlQueryModel *lines;
    kit::BoundGrid *grid;
    const char *none; // the message when no line is current
    const char *question;
};

// Packaging is returned after the switch and not inside it, so that every path through the
// function returns a value.
GridLine gridLine(SalesDocumentWindow &window, core::SalesLines kind)
{
    switch (kind) {
    case core::SalesLines::Artikli:
        return { window.articleLines, window.articleGrid, "Nema označenog artikla za brisanje.",
            "Želite li izbrisati stavku artikla ?" };
    case core::SalesLines::Usluge:
        return { window.serviceLines, window.serviceGrid, "Nema označene usluge za brisanje.",
            "Želite li izbrisati stavku usluge ?" };
    case core::SalesLines::Ambalaza:
        break;
    }
    return { window.packagingLines, window.packagingGrid, "Nema označene ambalaže za brisanje.",
        "Želite li izbrisati stavku ambalaže ?" };
}

// A posted line of a correction goes after the question, by its keys in
// the grid's row, with what it did to payments and stock; the grids and
// totals then show the document as it is, whatever happened.
void obrisiIspravljenuStavku(SalesDocumentWindow &window, core::SalesLines kind)
{
    const GridLine g = gridLine(window, kind);
    // Here the question comes before the check for a current line; for a new document obrisiStavku
    // does it the other way round.
    if (!kit::ask(&window, QString::fromUtf8(g.question)))
        return;
    const int row = currentRow(*g.grid);
    if (row < 0) {
        kit::inform(&window, QString::fromUtf8(g.none));
        return;
    }
    const core::SalesDocumentKey k = window.documentKey();
    // Dereferenced without a check: a correction must have a kind that postedKind recognises
    // before a deletion may be started.
    const core::SalesDocument vrsta = *postedKind(window);
    PostedLineDeletion deletion;
    deletion.document = { vrsta, { k.skladiste, k.ira, k.godina, k.broj, 0 } };
    // Articles and services have one type each, but the packaging grid mixes AMB and AMP lines, so
    // there the type has to come from the row for the right one to be deleted.
    deletion.tipStavke = kind == core::SalesLines::Artikli ? QStringLiteral("ART")
        : kind == core::SalesLines::Usluge                 ? QStringLiteral("USL")
                                                           : valueAt(g.lines, row, QStringLiteral("TIP_STAVKE")).toString();
    deletion.sifra = valueAt(g.lines, row, QStringLiteral("SIFRA")).toInt();
    deletion.brojPrimke = valueAt(g.lines, row, QStringLiteral("BROJ_PRIMKE")).toInt();
    // Lets the deletion put further questions to the user in the middle of its work, with this
    // window as the parent.
    deletion.ask = [&window](const QString &text) { return kit::ask(&window, text); };
    deletion.formatBrojeva = state().FormatBrojeva;
    deletion.debugMode = state().DebugMode;
    try {
        kit::BusyCursor busy;
        ObrisiStavkuIspravka(window.database(), deletion);
    } catch (const RefusedLineDeletion &refusal) {
        // A refusal is an ordinary answer and is shown as a plain message. Any other error is
        // critical and is followed by the text about the failed transaction.
        kit::inform(&window, refusal.message());
    } catch (const Error &error) {
        kit::inform(&window, error.message(), QMessageBox::Critical);
        kit::inform(&window, db::failedTransactionMessage, QMessageBox::Critical);
    }
    // Stands after the catch blocks, so the grids are read again after a refusal or an error too.
    // The posted lines are chosen by the kind and key taken before the deletion.
    for (core::SalesLines shown : { core::SalesLines::Artikli, core::SalesLines::Usluge, core::SalesLines::Ambalaza })
        window.bindLines(shown, core::postedSalesLines(vrsta, shown, k, priceRights()));
    prikaziZbroj(window);
}

// The common path of the three public deletions. The question argument counts for a new document
// only, since a correction is handed over before it is looked at. Errors are shown here and do not
// reach the caller.
void obrisiStavku(SalesDocumentWindow &window, core::SalesLines kind, Question question)
{
    if (window.isCorrection()) {
        obrisiIspravljenuStavku(window, kind);
        return;
    }
    const GridLine g = gridLine(window, kind);
    const int row = currentRow(*g.grid);
    if (row < 0) {
        kit::inform(&window, QString::fromUtf8(g.none));
        return;
    }
    if (question == Question::Ask && !kit::ask(&window, QString::fromUtf8(g.question)))
        return;
    try {
        kit::BusyCursor busy;
        // The key is copied out of the row before anything is deleted. It includes RBR_STAVKE,
        // which changes for later lines with each deletion, so it must come from a grid that is up
        // to date.
        const TemporaryLine line { window.MultiuserRacun,
            valueAt(g.lines, row, QStringLiteral("TIP_STAVKE")).toString(),
            valueAt(g.lines, row, QStringLiteral("SIFRA")).toInt(),
            valueAt(g.lines, row, QStringLiteral("BROJ_PRIMKE")).toInt(),
            valueAt(g.lines, row, QStringLiteral("RBR_STAVKE")).toInt() };
        ObrisiPrivremenuStavku(window.database(), line, state().SifraSkladistaZaliha);
        // Every grid: the lines after the deleted one have new numbers, and
        // an article's packaging may have gone with it.
        for (core::SalesLines shown :
            { core::SalesLines::Artikli, core::SalesLines::Usluge, core::SalesLines::Ambalaza })
            showLines(window, shown);
        prikaziZbroj(window);
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

// The figures of an article or service line after its quantity: the price
// and value before the discount, the discount, the price and value after
// it, the tax and the total.
QList<kit::GridColumn> pricedColumns()
{
    // Shared by articles and services, so both queries must supply these names. The names ending
    // in an underscore hold the figures after the discount.
    return { kit::amountColumn("CIJENA_BEZ_RABATA", "Cijena"), kit::amountColumn("VRIJEDNOST_BEZ_RABATA", "Vrijednost"),
        kit::amountColumn("RABAT_%", "Rabat %"), kit::amountColumn("RABAT_IZNOS", "Rabat"),
        kit::amountColumn("CIJENA_", "Cijena s rab."), kit::amountColumn("VRIJEDNOST_", "Iznos"),
        kit::amountColumn("POREZ_%", "PDV %"), kit::amountColumn("POREZ_IZNOS", "PDV"),
        kit::amountColumn("UKUPNO_", "Ukupno"), kit::textColumn("OPIS", "Opis") };
}

// The first argument of each column is the field name in the query and the second the heading. The
// lot and the purchase figures with the margin (RUC) stand here and not among the shared columns,
// because the service grid does not show them.
QList<kit::GridColumn> articleColumns()
{
    return QList<kit::GridColumn> { kit::ordinalColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("artikal", "Naziv"),
               kit::textColumn("Šifra", "Šifra"), kit::wholeColumn("broj primke", "Primka"),
               kit::quantityColumn("količina", "Količina"), kit::textColumn("Jmj", "Jmj"),
               kit::amountColumn("NABAVNA_CIJENA", "Nab. cijena"),
               kit::amountColumn("NABAVNA_VRIJEDNOST", "Nab. vrijednost"), kit::amountColumn("RUC_%", "RUC %"),
               kit::amountColumn("RUC_IZNOS", "RUC") }
        + pricedColumns();
}

QList<kit::GridColumn> serviceColumns()
{
    return QList<kit::GridColumn> { kit::ordinalColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("usluga", "Naziv"),
               kit::quantityColumn("količina", "Količina"), kit::textColumn("Jmj", "Jmj") }
        + pricedColumns();
}

// AMB packaging issued, AMP taken back.
QList<kit::GridColumn> packagingColumns()
{
    return { kit::ordinalColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("ambalaža", "Ambalaža"),
        kit::textColumn("TIP_STAVKE", "Vrsta"), kit::quantityColumn("količina", "Količina"), kit::textColumn("Jmj", "Jmj"),
        kit::amountColumn("NABAVNA_CIJENA", "Cijena"), kit::amountColumn("VRIJEDNOST_", "Vrijednost"),
        kit::amountColumn("UKUPNO_", "Ukupno") };
}

} // namespace

// Meant to run once for a window: each call creates another TypedCells and another modelReset
// connection on the article grid.
void connectGrids(SalesDocumentWindow &window)
{
    window.articleGrid->setColumns(articleColumns());
    window.serviceGrid->setColumns(serviceColumns());
    window.packagingGrid->setColumns(packagingColumns());

    // The Delete key works on a new document's lines; a posted line goes
    // by the popup menu of "Brisanje" only.
    const auto deleteKey = [&window](kit::BoundGrid *grid, void (*deletion)(SalesDocumentWindow &, Question)) {
        // The correction test sits inside the handler, so it is made at each key press and not
        // once at set-up. The function pointer is captured by value because the parameter is gone
        // by the time the key is pressed.
        kit::deleteKeyRuns(grid, [&window, deletion] {
            if (!window.isCorrection())
                deletion(window, Question::Ask);
        });
    };
    deleteKey(window.articleGrid, obrisiStavkuArtikla);
    deleteKey(window.serviceGrid, obrisiStavkuUsluge);
    deleteKey(window.packagingGrid, obrisiStavkuAmbalaze);

    // Every cell of the article grid may be typed in; the writer refuses
    // all but the discount.
    new kit::TypedCells(window.articleLines, window.articleGrid,
        [&window](int row, int column, const QString &typed) { return writeDiscount(window, row, column, typed); });
    // The discount is typed in a number field.
    QObject::connect(window.articleLines, &QAbstractItemModel::modelReset, window.articleGrid, [&window] {
        // The column's place is known only once a query has filled the model, so it is looked up
        // after every reset. Before that the lookup is negative and nothing is set.
        if (const int column = kit::columnNamed(window.articleLines, discountColumn); column >= 0)
            kit::NumberCells::of(window.articleGrid)->setNumberEntry(column);
    });
}

// This and the two functions below share one signature, so that connectGrids can pass them as
// plain function pointers to the Delete key.
void obrisiStavkuArtikla(SalesDocumentWindow &window, Question question)
{
    obrisiStavku(window, core::SalesLines::Artikli, question);
}

void obrisiStavkuUsluge(SalesDocumentWindow &window, Question question)
{
    obrisiStavku(window, core::SalesLines::Usluge, question);
}

void obrisiStavkuAmbalaze(SalesDocumentWindow &window, Question question)
{
    obrisiStavku(window, core::SalesLines::Ambalaza, question);
}

// Chooses where the totals come from. Offers and pro-formas have routines of their own that take
// the window; the other corrections are totalled by key, and a new document by its temporary
// lines. It reads the database, so it must be called after a change has been written.
void prikaziZbroj(SalesDocumentWindow &window)
{
    if (window.isCorrection()) {
        if (window.TipDokumenta == u"Ponuda") {
            ZbrojPonude(window);
        } else if (window.TipDokumenta == u"Predračun") {
            ZbrojPredracuna(window);
        } else {
            const core::SalesDocumentKey k = window.documentKey();
            const std::optional<core::SalesDocument> vrsta = postedKind(window);
            kit::showSalesTotals(
                window.totalLabels(),
                [&] {
                    // Everything that is not an invoice, an unrecognised kind included, is
                    // totalled as a delivery note, which is looked up without a book (ira).
                    return vrsta && core::isInvoice(*vrsta)
                        ? core::ZbrojRacuna(window.database(), k.skladiste, k.ira, k.godina, k.broj, *vrsta)
                        : core::ZbrojOtpremnice(window.database(), k.skladiste, k.godina, k.broj);
                },
                state().DozvoljenaPromjenaCijene);
        }
        return;
    }
    kit::showSalesTotals(
        window.totalLabels(),
        [&window] { return core::ZbrojPrivremenogRacuna(window.database(), window.MultiuserRacun); },
        state().DozvoljenaPromjenaCijene, kit::KeepTotal::InTag);
}

// Expects the lines to be in the database already. Errors are not caught here but go on to the
// caller, and then "Proknjiži" is not enabled by this call.
void prikaziNoveStavke(SalesDocumentWindow &window, const WrittenLines &written)
{
    const struct
    {
        core::SalesLines kind;
        kit::RowsModel *rows;
        // Articles and packaging are always looked at, because an article can bring packaging with
        // it. Services are read only when the tax base line was written.
        bool touched;
    } grids[] = { { core::SalesLines::Artikli, window.articleLines, true },
        { core::SalesLines::Ambalaza, window.packagingLines, true },
        { core::SalesLines::Usluge, window.serviceLines, written.poreznaOsnovica } };
    for (const auto &grid : grids) {
        if (!grid.touched)
            continue;
        // A grid never read has no columns to take rows by.
        if (grid.rows->columnCount() == 0) {
            showLines(window, grid.kind);
            continue;
        }
        const NamedStatement changed = upisaneStavke(grid.kind, window.MultiuserRacun, written);
        QSqlQuery rows = window.database().selectNamed(changed.sql, changed.values);
        // Rows are matched by temporaryLineKey, so adding to an existing line updates its row and
        // does not show it twice.
        grid.rows->updateRows(rows, temporaryLineKey());
    }
    window.postButton->setEnabled(true);
    prikaziZbroj(window);
}

// Both the kind's name and DetaljniRacun decide the result. Callers must allow for none: dateLeft
// then leaves the posted date alone.
std::optional<core::SalesDocument> postedKind(const SalesDocumentWindow &window)
{
    return vrstaDokumenta(window.TipDokumenta, window.DetaljniRacun);
}

} // namespace velto::sales
