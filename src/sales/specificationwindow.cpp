/*
 * Builds the specifikacija window and binds its three query models. The constructor creates,
 * places and links the controls and itself runs no query; rows come with bindNew for lines still
 * being entered, or with PrikaziStavkeSpecifikacije for a posted document. Both bind Data1, the
 * grid's model, so the later call decides what the grid shows. The totals are a separate step,
 * ZbrojSpecifikacije, which the caller has to ask for itself.
 */
#include "sales/specificationwindow.h"

#include "app/state/programstate.h"
#include "core/totallabels.h"
#include "db/croatian.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "sales/specifikacija.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

// A specifikacija takes goods off stock: it goes with an invoice of book 1.
constexpr int knjigaRacuna = 1;

} // namespace

// Members are initialized in the header's order of declaration, and Qt's default tab order follows
// the order in which widgets are made: Text2, Text1, DBCombo2, DBCombo1, then the grid. Moving a
// field in the header therefore moves it in the tab order too.
SpecificationWindow::SpecificationWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form85"), QStringLiteral("Specifikacija"), parent)
    , Data1(dataModel(QStringLiteral("Data1")))
    , Data2(dataModel(QStringLiteral("Data2")))
    , Data3(dataModel(QStringLiteral("Data3")))
    , Label1(named(new QLabel(QStringLiteral("Specifikacija br. :"), this), "Label1"))
    , Text2(named(new QLineEdit(this), "Text2"))
    , Label2(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"))
    , Text1(named(new QLineEdit(this), "Text1"))
    , Label3(named(new QLabel(QStringLiteral("Knjiga IRA :"), this), "Label3"))
    , DBCombo2(named(new kit::BoundCombo(this), "DBCombo2"))
    , Label4(named(new QLabel(QStringLiteral("Veza na račun :"), this), "Label4"))
    , DBCombo1(named(new kit::BoundCombo(this), "DBCombo1"))
    , DBGrid1(named(new kit::BoundGrid(this), "DBGrid1"))
    , Label7(named(new QLabel(QStringLiteral("Nabavna vr.:"), this), "Label7"))
    , Label8(named(new QLabel(this), "Label8"))
    , Label5(named(new QLabel(QStringLiteral("Prodajna vr.:"), this), "Label5"))
    , Label6(named(new QLabel(this), "Label6"))
{
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setModel(Data1);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Text2 stands beside the number's label and Text1 beside the date's, against the order of
    // their names. Both are line edits, so a swap would still compile.
    setDocumentFields(Text2, Text1);
    kit::enterMovesFocus(this);

    (new kit::Proportions(this))
        ->place(Label1, 0.02, 0.02, 0.12)
        .place(Text2, 0.14, 0.02, 0.08)
        .place(Label2, 0.24, 0.02, 0.06)
        .place(Text1, 0.30, 0.02, 0.10)
        .place(Label3, 0.42, 0.02, 0.09)
        .place(DBCombo2, 0.51, 0.02, 0.18)
        .place(Label4, 0.71, 0.02, 0.10)
        .place(DBCombo1, 0.81, 0.02, 0.12)
        .place(DBGrid1, 0.02, 0.08, 0.96, 0.78)
        .place(Label7, 0.40, 0.88, 0.10)
        .place(Label8, 0.50, 0.88, 0.16)
        .place(Label5, 0.68, 0.88, 0.10)
        .place(Label6, 0.78, 0.88, 0.16);
}

void SpecificationWindow::bindNew(int multiuserSifra, int skladiste, int godina)
{
    bind(Data1,
        core::ItemBinding { QStringLiteral("STAVKE_SPECIFIKACIJE_PRIVREMENO"),
            { { QStringLiteral("MULTISIFRA"), multiuserSifra } }, {} },
        DBGrid1);
    bind(Data3,
        QStringLiteral("SELECT * FROM KNJIGE_IRA WHERE SKIDA <> 0 ORDER BY ")
            + db::croatianOrder(QStringLiteral("NAZIV")));
    DBCombo2->bind(Data3, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // The constant chosen here also filters the invoices below; changing one use alone would list
    // invoices of another book than the one shown.
    DBCombo2->setBoundValue(knjigaRacuna);
    // Values answer the placeholders by position: warehouse 3 and year 2024 give 3, 1, 2024.
    bind(Data2,
        QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND STORNO = 0 "
                       "AND GODINA = ? ORDER BY \"BROJ RACUNA\""),
        { skladiste, knjigaRacuna, godina });
    DBCombo1->bind(Data2, QStringLiteral("BROJ RACUNA"), QStringLiteral("BROJ RACUNA"));
}

void SpecificationWindow::PrikaziStavkeSpecifikacije(int skladiste, int godina, int broj)
{
    // An Error raised while binding ends here and the caller carries on; bindNew has no such catch
    // and passes it to its caller.
    try {
        bind(Data1,
            core::ItemBinding { QStringLiteral("STAVKE_SPECIFIKACIJE"),
                { { QStringLiteral("SIFRA_SKLADISTA"), skladiste }, { QStringLiteral("QGodina"), godina },
                    { QStringLiteral("BROJ_SPECIFIKACIJE"), broj } },
                {} },
            DBGrid1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void SpecificationWindow::ZbrojSpecifikacije(int skladiste, int godina, int broj)
{
    // The sum is handed over as a function, so it runs inside showTotals, which can then deal with
    // its failure. It captures by reference and is valid only during this call.
    core::showTotals(
        *Label8, *Label6, [&] { return ZbrojProknjizeneSpecifikacije(database(), skladiste, godina, broj); });
}

} // namespace velto::sales
