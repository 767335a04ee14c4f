#include "masterdata/currencylistwindow.h"

#include "app/state/childwindows.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/tecajevimodel.h"
#include "masterdata/valute.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member valute {
    "Form132",
    "Valute",
    "VALUTE",
    "SELECT * FROM VALUTE ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Kliknite na naziv valute",
    "Kliknite ovdje za upis nove valute",
    "Za brisanje valute najprije kliknite na njen naziv sa liste a zatim kliknite ovdje",
    "Sigurno želite izbrisati valutu ",
};

} // namespace

Form132::Form132(QWidget *parent)
    : CodeListWindow(valute, parent)
    , Text1(boundField("Text1", "NAZIV", "Naziv valute možete izmijeniti", Save::OnKeyRelease))
    , DBGrid1(new kit::BoundGrid(this))
    , Data2(new TecajeviModel(this))
    , m_caption(label("DBGrid1Caption", "Tečaj"))
{
    // The column holds at most this many characters.
    Text1->setMaxLength(najduziNazivValute);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background-color: #ffffc0; }"));
    DBGrid1->horizontalHeader()->setVisible(true);
    DBGrid1->setModel(Data2);
    kit::numberColumn(DBGrid1, TecajeviModel::Tecaj);
    Data2->setErrorHandler([this](const Error &error) { kit::showError(this, error); });
    proportions()
        .place(List1, 0.05, 0.05, 0.45, 0.75)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(Text1, 0.55, 0.08, 0.40)
        .place(m_caption, 0.55, 0.12, 0.40)
        .place(DBGrid1, 0.55, 0.15, 0.40, 0.62)
        .place(Command2, 0.70, 0.85, 0.10)
        .place(Command1, 0.85, 0.85, 0.10);
    kit::enterMovesFocus(this);
    load();
}

QString Form132::gridCaption() const
{
    return m_caption->text();
}

void Form132::Sifarnici_valute_Click()
{
    kit::setStatusText(QStringLiteral(" Podaci o valutama"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form132"), [] { return new Form132; });
}

std::optional<QString> Form132::refusedDeletion()
{
    if (currentRow() < 0)
        return std::nullopt;
    return odbijenoBrisanjeValute(
        database(), current(QStringLiteral("SIFRA")).toInt(), current(QStringLiteral("NAZIV")).toString());
}

void Form132::deleteRow(db::Database &db, const QVariant &sifra)
{
    izbrisiValutu(db, sifra.toInt());
}

void Form132::showEntryDialog()
{
    Form133(this).exec();
}

void Form132::rowChanged()
{
    kit::BusyCursor busy;
    try {
        Data2->setValuta(database(), current(QStringLiteral("SIFRA")).toInt(), Text1->text());
        DBGrid1->setColumnVisible(TecajeviModel::Sifra, false);
        m_caption->setText(QStringLiteral("Tečaj ") + Text1->text());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
