/*
 * Builds the specifikacija window and fills it in one of two ways. For a new specifikacija bindNew
 * ties the grid to the temporary lines of one multiuser code and offers books and invoices to link
 * to. For a posted one PrikaziStavkeSpecifikacije ties the same grid to the stored lines, and
 * ZbrojSpecifikacije sums them into the two labels. Both ways rebind the one m_lines model, so the
 * grid shows whatever was bound last.
 */
#include "sales/itemisationwindow.h"

#include "db/croatian.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/totallabels.h"
#include "sales/itemisation.h"
#include "state/programstate.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

// A specifikacija takes goods off stock: it goes with an invoice of book 1.
constexpr int knjigaRacuna = 1;

} // namespace

// Creates and places the controls and binds no lines yet: until bindNew or
// PrikaziStavkeSpecifikacije runs, the grid has its columns but no query from here behind it.
ItemisationWindow::ItemisationWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form85"), QStringLiteral("Specifikacija"), parent)
    , m_lines(dataModel(QStringLiteral("Data1")))
    , m_invoices(dataModel(QStringLiteral("Data2")))
    , m_books(dataModel(QStringLiteral("Data3")))
    , m_numberEdit(kit::lineEdit(this, "Text2", "Broj dokumenta možete izmijeniti"))
    , m_dateEdit(kit::lineEdit(this, "Text1",
                               "Ovdje upišite datum specifikacije u formatu koji je određen u Control Panelu"))
    , m_bookCombo(kit::boundCombo(this, "DBCombo2", "Izaberite račun za vezu"))
    , m_invoiceCombo(kit::boundCombo(this, "DBCombo1", "Izaberite račun za vezu"))
    , m_lineGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , m_purchaseValueLabel(kit::amountLabel(this, "Label8"))
    , m_valueLabel(kit::amountLabel(this, "Label6"))
{
    // The lines are for looking at and picking as whole rows; typing into a cell would bypass the
    // code that writes lines.
    m_lineGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lineGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lineGrid->setModel(m_lines);
    // One set of columns serves both line tables, so a field named here has to exist in
    // STAVKE_SPECIFIKACIJE_PRIVREMENO and in STAVKE_SPECIFIKACIJE alike.
    m_lineGrid->setColumns({ kit::nameColumn("artikal", "Naziv"), kit::textColumn("Šifra", "Šifra"),
        kit::wholeColumn("broj primke", "Primka"), kit::quantityColumn("količina", "Količina"),
        kit::textColumn("Jmj", "Jmj"), kit::amountColumn("NABAVNA_CIJENA", "Nab. cijena"),
        kit::amountColumn("NABAVNA_VRIJEDNOST", "Nab. vrijednost"), kit::amountColumn("CIJENA", "Cijena"),
        kit::amountColumn("VRIJEDNOST", "Vrijednost"), kit::amountColumn("POREZ_%", "PDV %") });
    setDocumentFields(m_numberEdit, m_dateEdit);
    kit::enterMovesFocus(this);

    (new kit::Proportions(this))
        ->place(named(new QLabel(QStringLiteral("Specifikacija br. :"), this), "Label1"), 0.02, 0.02, 0.12)
        .place(m_numberEdit, 0.14, 0.02, 0.08)
        .place(kit::label(this, "Label3", "Datum :"), 0.24, 0.02, 0.06)
        .place(m_dateEdit, 0.30, 0.02, 0.10)
        .place(kit::label(this, "Label2", "Knjiga IRA :"), 0.42, 0.02, 0.09)
        .place(m_bookCombo, 0.51, 0.02, 0.18)
        .place(named(new QLabel(QStringLiteral("Veza na račun :"), this), "Label4"), 0.71, 0.02, 0.10)
        .place(m_invoiceCombo, 0.81, 0.02, 0.12)
        .place(m_lineGrid, 0.02, 0.08, 0.96, 0.78)
        .place(kit::label(this, "Label9", "Nabavna vr.:"), 0.40, 0.88, 0.10)
        .place(m_purchaseValueLabel, 0.50, 0.88, 0.16)
        .place(kit::label(this, "Label7", "Prodajna vr.:"), 0.68, 0.88, 0.10)
        .place(m_valueLabel, 0.78, 0.88, 0.16);
}

void ItemisationWindow::bindNew(int multiuserSifra, int skladiste, int godina)
{
    bind(m_lines,
        core::ItemBinding { QStringLiteral("STAVKE_SPECIFIKACIJE_PRIVREMENO"),
            { { QStringLiteral("MULTISIFRA"), multiuserSifra } }, {} },
        m_lineGrid);
    bind(m_books,
        QStringLiteral("SELECT * FROM KNJIGE_IRA WHERE SKIDA <> 0 ORDER BY ")
            + db::croatianOrder(QStringLiteral("NAZIV")));
    m_bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Set after the list is bound, since the value is looked for among its rows by SIFRA. The
    // invoice query below takes the same constant, so book and invoices agree when the window
    // opens.
    m_bookCombo->setBoundValue(knjigaRacuna);
    // The values follow the question marks in order: warehouse 2 and year 2024 give 2, 1, 2024.
    bind(m_invoices,
        QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND STORNO = 0 "
                       "AND GODINA = ? ORDER BY \"BROJ RACUNA\""),
        { skladiste, knjigaRacuna, godina });
    // The shown and the bound column are the same, so the combo's value is the invoice number
    // itself. It identifies an invoice only together with the warehouse, book and year of the
    // query.
    m_invoiceCombo->bind(m_invoices, QStringLiteral("BROJ RACUNA"), QStringLiteral("BROJ RACUNA"));
}

void ItemisationWindow::PrikaziStavkeSpecifikacije(int skladiste, int godina, int broj)
{
    try {
        // A specifikacija number is looked up together with its warehouse and year, here the
        // columns SIFRA_SKLADISTA and QGodina; all three are needed to single out its lines.
        bind(m_lines,
            core::ItemBinding { QStringLiteral("STAVKE_SPECIFIKACIJE"),
                { { QStringLiteral("SIFRA_SKLADISTA"), skladiste }, { QStringLiteral("QGodina"), godina },
                    { QStringLiteral("BROJ_SPECIFIKACIJE"), broj } },
                {} },
            m_lineGrid);
    } catch (const Error &error) {
        // The error ends here, so a caller goes on as after a successful read.
        kit::showError(this, error);
    }
}

void ItemisationWindow::ZbrojSpecifikacije(int skladiste, int godina, int broj)
{
    // The sum is handed over as a call, not as a finished value, so a failed read arises inside
    // showTotals, where the labels can still be set.
    kit::showTotals(*m_purchaseValueLabel, *m_valueLabel,
        [&] { return ZbrojProknjizeneSpecifikacije(database(), skladiste, godina, broj); });
}

} // namespace velto::sales
