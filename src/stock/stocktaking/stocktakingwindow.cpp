/*
 * Carries a stock-taking from its first question to its posting, and shows posted ones again for a
 * look or a change of date. ZapocniInventuru asks how to start before a window is touched, then
 * prepare makes the count, fills the grid and proposes a number. enterLines runs the line dialog,
 * which calls lotCounted after each write, and post turns the count into a posted stock-taking and
 * closes the window. openPosted fills the same controls from the posted lines, with entry and
 * posting switched off. The number field is shared state: the line dialog, post and print read the
 * number back from it.
 */
#include "stock/stocktaking/stocktakingwindow.h"

#include "core/correctionloading.h"
#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/prints/stocktakingprints.h"
#include "reports/running/reportsteps.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/stocktaking/stocktaking.h"
#include "stock/stocktaking/stocktakinglinedialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace velto::stock {

namespace {

// The columns of a count's lines and of a posted stock-taking's, as the
// grid names them.
const QString countLineColumns = QStringLiteral(
    "A.NAZIV AS artikal, A.OPIS AS \"šifra\", S.BROJ_PRIMKE AS \"broj primke\", S.N_CIJENA AS \"nabavna cijena\", "
    "S.V_CIJENA AS cijena, S.KNJIZNO_KOLICINA AS \"knjižna količina\", S.KNJIZNO_VRIJEDNOST AS \"knjižna vrijednost\", "
    "S.STVARNO_KOLICINA AS \"stvarna količina\", S.STVARNO_VRIJEDNOST AS \"stvarna vrijednost\", "
    "S.SKLADISTE, S.GODINA, S.BROJ_INVENTURE, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE");

// The table and condition become part of the SQL text, so they must be fixed strings; whatever
// varies goes through the bound values, in the order of the question marks. The left join keeps a
// line whose article no longer exists, with an empty name. The last two columns identify a line,
// and lotCounted gives its key in the same order.
kit::PagedList countLineList(const QString &table, const QString &condition, const QVariantList &values)
{
    return { countLineColumns, table + QStringLiteral(" S LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA"), condition,
        values, { QStringLiteral("S.BROJ_PRIMKE"), QStringLiteral("S.SIFRA_ARTIKLA") } };
}

} // namespace

kit::PagedList redoviInventureURadu(int skladiste, int godina, int broj, int multiuser)
{
    // The multiuser code is the last parameter but the first value, because its question mark
    // comes first: warehouse 1, year 2024, number 7 and code 3 are bound as 3, 1, 2024, 7.
    return countLineList(QStringLiteral("STAVKE_INVENTURE_U_RADU"),
        QStringLiteral("S.Multiuser_sifra = ? AND S.SKLADISTE = ? AND S.GODINA = ? AND S.BROJ_INVENTURE = ?"),
        { multiuser, skladiste, godina, broj });
}

kit::PagedList redoviInventure(int skladiste, int godina, int broj)
{
    // A posted line belongs to no program instance, so warehouse, year and number are enough to
    // find it.
    return countLineList(QStringLiteral("STAVKE_INVENTURA"),
        QStringLiteral("S.SKLADISTE = ? AND S.GODINA = ? AND S.BROJ_INVENTURE = ?"), { skladiste, godina, broj });
}

// Builds the controls only. The window holds no stock-taking until prepare or openPosted has
// filled it.
StocktakingWindow::StocktakingWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form47"), QStringLiteral("Inventura"), parent)
    , m_lines(new kit::PagedRows(this))
    , m_grid(new kit::BoundGrid(this))
    , m_purchaseTotal(kit::amountLabel(this, "Label8"))
    , m_saleTotal(kit::amountLabel(this, "Label6"))
    , m_printAfter(kit::checkBox(this, "Check1", " Ispis dokumenta",
          "Ovdje kliknite za ispis inventure odmah nakon proknjižavanja"))
    , m_countList(kit::button(this, "Command4", "Inventurna l.", "Ovdje kliknite za ispis inventurne liste"))
    , m_print(kit::button(this, "Command3", "Ispis", "Ovdje kliknite za ispis inventure"))
    , m_entry(kit::button(this, "Command2", "Upis"))
    , m_post(kit::button(this, "Command1", "Proknjiži", "Kliknite ovdje za knjiženje inventure"))
{
    m_lines->setObjectName(QStringLiteral("Data1"));
    QLineEdit *const number = kit::lineEdit(this, "Text2");
    QLineEdit *const date = kit::lineEdit(
        this, "Text1", "Ovdje upišite datum inventure u formatu koji je određen u Control Panelu");
    // The user cannot change the number, since other methods read it back from this field to find
    // the count.
    number->setEnabled(false);
    setDocumentFields(number, date);
    kit::selectAllOnFocus(date);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    // The grid is for reading: a quantity changes through the line dialog, which also brings the
    // counted value and the totals up to date.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setModel(m_lines);
    // The columns are found by the names given in countLineColumns, so a renamed alias must be
    // changed in both places.
    m_grid->setColumns({ kit::nameColumn("artikal", "Naziv"), kit::textColumn("šifra", "Šifra"),
        kit::wholeColumn("broj primke", "Primka"), kit::amountColumn("nabavna cijena", "Nab. cijena"),
        kit::amountColumn("cijena", "Cijena"), kit::quantityColumn("knjižna količina", "Knjižna količina"),
        kit::amountColumn("knjižna vrijednost", "Knjižna vrijednost"),
        kit::quantityColumn("stvarna količina", "Stvarna količina"),
        kit::amountColumn("stvarna vrijednost", "Stvarna vrijednost") });

    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Inventura br. :"), 0.05, 0.05, 0.2)
        .place(number, 0.25, 0.05, 0.2)
        .place(kit::label(this, "Label3", "Datum :"), 0.55, 0.05, 0.2)
        .place(date, 0.75, 0.05, 0.2)
        .place(m_grid, 0.05, 0.15, 0.9, 0.65)
        .place(kit::label(this, "Label9", "Nabavna vr.:"), 0.35, 0.81, 0.15)
        .place(m_purchaseTotal, 0.5, 0.81, 0.15)
        .place(kit::label(this, "Label7", "Prodajna vr.:"), 0.65, 0.81, 0.15)
        .place(m_saleTotal, 0.8, 0.81, 0.15)
        .place(m_printAfter, 0.05, 0.9, 0.3)
        .place(m_countList, 0.36, 0.9, 0.14)
        .place(m_print, 0.51, 0.9, 0.14)
        .place(m_entry, 0.66, 0.9, 0.14)
        .place(m_post, 0.81, 0.9, 0.14);
    kit::setTabOrder({ date, m_entry, m_post, m_print, m_countList, m_printAfter });

    // Leaving the date: a valid date rewritten, a Sunday told, anything
    // else today's date; in a posted stock-taking the header takes it.
    kit::whenLeft(date, [this, date] { kit::checkDocumentDate(this, date); });
    kit::enterMovesTo(date, { m_entry }, kit::EnterKey::Dropped);

    connect(m_entry, &QPushButton::clicked, this, &StocktakingWindow::enterLines);
    connect(m_post, &QPushButton::clicked, this, &StocktakingWindow::post);
    connect(m_print, &QPushButton::clicked, this, &StocktakingWindow::print);
    connect(m_countList, &QPushButton::clicked, this, [] {
        reports::IspisInventurneListe(state().SifraSkladista, reports::PreviewDestination);
    });
}

StocktakingWindow::~StocktakingWindow()
{
    // Its lists were read on this window's connection, which goes first.
    delete m_dialog;
    m_lines->clear();
}

// Every question comes before the window and the new count, so a cancelled answer leaves the
// earlier count as it was. The messages have no parent for the same reason.
void StocktakingWindow::ZapocniInventuru()
{
    kit::setStatusText(QStringLiteral(" Knjiženje inventure"));
    // A count with lots counted is thrown away only when the user says so.
    bool prebrojano = false;
    try {
        // There is no window yet whose connection could be used, so this check opens one of its
        // own for the length of the block.
        db::Database db(state().PutanjaBaze);
        prebrojano = InventuraImaPrebrojano(db, state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return;
    }
    if (prebrojano
        && !kit::ask(nullptr,
            QStringLiteral("Inventura u radu ima prebrojane artikle koji će se izgubiti. Želite li započeti novu "
                           "inventuru?"),
            QStringLiteral("Inventura")))
        return;
    // Left empty, each lot starts at its own quantity. A yes with 0 starts every lot at 0; a yes
    // with 5 starts them at 5, and counting 3 then gives 8.
    std::optional<double> postavljena;
    const bool odNule = kit::ask(nullptr, QStringLiteral("Želite li prikaz stvarnog stanja nula?"),
        QStringLiteral("Inventura"));
    if (odNule) {
        const std::optional<QString> answer = kit::askNumber(nullptr,
            QStringLiteral("Ako želite postavljanje stanja artikala na neku drugu količinu tada tu količinu upišite."),
            QStringLiteral("0"), QStringLiteral("Inventura"));
        if (!answer)
            return;
        try {
            postavljena = core::requireNumber(*answer);
        } catch (const Error &error) {
            kit::showError(nullptr, error);
            return;
        }
    }
    auto *window = qobject_cast<StocktakingWindow *>(
        showSingleChildWindow(QStringLiteral("Form47"), [] { return new StocktakingWindow; }));
    Q_ASSERT(window);
    // The mode and the preset go together: the line dialog adds exactly when a preset quantity was
    // given. A mismatch would add counts to the lots' own quantities, or replace the preset.
    window->PrikazStanjaNula = odNule;
    window->prepare(postavljena);
}

void StocktakingWindow::prepare(std::optional<double> postavljenaKolicina)
{
    kit::BusyCursor busy;
    try {
        db::Database &db = database();
        // This number is only a proposal. The posting takes the next free one at that moment,
        // which can be another.
        const int broj = core::NoviBroj(db, core::Dokument::Inventura, state().SifraSkladista, state().GodinaKnjizenja);
        proposeNew(broj, QDate::currentDate(), 0);
        // Must come before the read below, which shows the lines made here. It also deletes the
        // previous count of this multiuser code.
        PripremiInventuru(db, state().SifraSkladista, state().GodinaKnjizenja, broj, state().MultiuserSifra,
            postavljenaKolicina);
        m_lines->read(db, redoviInventureURadu(state().SifraSkladista, state().GodinaKnjizenja, broj,
            state().MultiuserSifra));
        // print looks at this mark to choose the report of a count in progress. openPosted leaves
        // it unset, so a posted stock-taking gets the other report.
        m_print->setProperty("Tag", QStringLiteral("Privremeno"));
        readTotals();
        // The line entry reads the count's number and mode anew.
        delete m_dialog;
        // Cleared because enterLines makes a dialog only when this is null, and the destructor
        // deletes whatever it points to.
        m_dialog = nullptr;
        dateField()->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Returns null after showing the error when something cannot be read, so a caller must test the
// result. Until every read has succeeded the window belongs to the unique_ptr, and a half-filled
// one is destroyed without being shown.
StocktakingWindow *StocktakingWindow::openPosted(int broj, const QString &datum)
{
    auto window = std::make_unique<StocktakingWindow>();
    try {
        kit::BusyCursor busy;
        window->setTag(QLatin1String(core::correctionTag));
        const int skladiste = state().SifraSkladista;
        const int godina = state().GodinaKnjizenja;
        window->m_lines->read(window->database(), redoviInventure(skladiste, godina, broj));
        window->numberField()->setText(QString::number(broj));
        window->dateField()->setText(datum);
        // The capture takes the plain pointer under the same name, because the unique_ptr is given
        // up before any date is changed. Warehouse and year are copied, so a later switch of
        // either in the program state cannot send the date to another stock-taking.
        window->writeDateChanges([window = window.get(), skladiste, godina, broj](const QDate &d) {
            PromijeniDatumInventure(window->database(), skladiste, godina, broj, d);
        });
        // With entry off the line dialog cannot be opened here, so lotCounted, which enables
        // posting, is not reached from it.
        window->m_post->setEnabled(false);
        window->m_entry->setEnabled(false);
        window->m_printAfter->hide();
        window->setWindowTitle(QStringLiteral("Inventura br.%1 - %2").arg(broj).arg(datum));
        const core::PurchaseAndSale totals = core::ZbrojInventure(window->database(), skladiste, godina, broj);
        window->showTotals(totals.purchase, totals.sale);
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return nullptr;
    }
    // Ownership is given up only now, when nothing that could fail inside the try block is left.
    StocktakingWindow *shown = window.release();
    showChildWindow(shown);
    return shown;
}

void StocktakingWindow::showTotals(double nabavna, double prodajna)
{
    m_purchaseTotal->setText(core::formatCurrency(nabavna));
    m_saleTotal->setText(core::formatCurrency(prodajna));
}

void StocktakingWindow::readTotals()
{
    try {
        // The multiuser code alone finds the totals, as a code has one count at a time. A failed
        // read shows zeros and throws nothing, so a line just written is not reported to the user
        // as failed.
        const core::PurchaseAndSale totals = core::ZbrojPrivremeneInventure(database(), state().MultiuserSifra);
        showTotals(totals.purchase, totals.sale);
    } catch (const Error &) {
        showTotals(0, 0);
    }
}

void StocktakingWindow::lotCounted(int brojPrimke, int sifraArtikla)
{
    m_post->setEnabled(true);
    // Only the changed line is read again, found by lot number and then article, the order of the
    // list's key columns.
    m_lines->reread({ brojPrimke, sifraArtikla });
    readTotals();
}

void StocktakingWindow::enterLines()
{
    numberField()->setEnabled(false);
    // The dialog is made at the first use and kept. If its constructor throws, the pointer stays
    // null and the next click tries again.
    if (!m_dialog) {
        kit::BusyCursor busy;
        try {
            m_dialog = new StocktakingLineDialog(*this);
        } catch (const Error &error) {
            kit::showError(this, error);
            return;
        }
    }
    // Passed on before each showing, since a new dialog starts in replacing mode. exec returns
    // when the dialog closes; lines accepted meanwhile have already reached the grid through
    // lotCounted.
    m_dialog->PrikazStanjaNula = PrikazStanjaNula;
    m_dialog->exec();
}

void StocktakingWindow::post()
{
    // Taken before the posting, to be compared with the number really given.
    const int shown = numberField()->text().toInt();
    int broj = 0;
    {
        kit::BusyCursor busy;
        try {
            // The date is parsed inside the try block, so a date that cannot be read is shown like
            // a failed posting, and nothing has been posted.
            broj = ProknjiziInventuru(database(), state().SifraSkladista, state().GodinaKnjizenja,
                state().MultiuserSifra, core::parseDate(dateField()->text()), state().DebugMode);
        } catch (const Error &error) {
            kit::showError(this, error);
            kit::inform(this, db::failedTransactionMessage);
            // The window stays open, and the count is still there to be corrected and posted
            // again.
            return;
        }
    }
    // Printed under the number the posting returned, not the one in the field.
    if (m_printAfter->isChecked())
        reports::IspisInventure(state().SifraSkladista, broj, 1);
    // If the window shows 7 and another instance has posted its own 7 meanwhile, this count
    // becomes 8 and the user is told so.
    if (shown != broj)
        kit::inform(this, QStringLiteral("Inventura je proknjižena pod brojem %1").arg(broj));
    close();
}

void StocktakingWindow::print()
{
    if (m_print->property("Tag").toString() == QLatin1String("Privremeno"))
        reports::IspisInventureURadu(state().SifraSkladista, reports::PreviewDestination);
    else
        reports::IspisInventure(state().SifraSkladista, numberField()->text().toInt(), reports::PreviewDestination);
}

} // namespace velto::stock
