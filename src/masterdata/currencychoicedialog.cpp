#include "masterdata/currencychoicedialog.h"

#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "masterdata/valute.h"
#include "kit/modelrows.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QSqlQueryModel>

namespace velto::masterdata {

namespace {

// The main window's inner area on the screen; the screen without it.
QRect mainWindowArea()
{
    if (QMdiArea *area = childArea()) {
        const QWidget *main = area->window();
        return QRect(main->mapToGlobal(QPoint(0, 0)), main->size());
    }
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

Form83::Form83(const QDate &datum, ValutaITecaj &prozor, QWidget *parent)
    : QDialog(parent)
    , List1(new kit::BoundList(this))
    , Command1(kit::button(this, "Command1", "Prihvati"))
    , Command2(kit::button(this, "Command2", "Odustani"))
    , Data1(new QSqlQueryModel(this))
    , Prozor(prozor)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form83"));
    setWindowTitle(QStringLiteral("Izbor valute"));
    List1->setObjectName(QStringLiteral("List1"));
    const QRect area = mainWindowArea();
    setGeometry(area.x() + int(0.25 * area.width()), area.y() + int(0.2 * area.height()), int(0.5 * area.width()),
        int(0.7 * area.height()));
    (new kit::Proportions(this))
        ->place(List1, 0.05, 0.05, 0.90, 0.70)
        .place(Command2, 0.50, 0.80, 0.20)
        .place(Command1, 0.75, 0.80, 0.20);
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);

    connect(Command1, &QPushButton::clicked, this, &Form83::prihvati);
    connect(List1, &QAbstractItemView::doubleClicked, this, &Form83::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(Data1, valuteSTecajemNaDan(*m_db, datum));
        List1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("TECAJ"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form83::~Form83()
{
    // The list's rows go before the connection they are read through.
    Data1->clear();
}

void Form83::izaberi(const QDate &datum, ValutaITecaj &prozor, QWidget *parent)
{
    prozor.Valuta.clear();
    Form83(datum, prozor, parent).exec();
}

void Form83::prihvati()
{
    // Only a highlighted currency is chosen; the list's cursor alone is not.
    if (List1->currentRow() < 0 || !List1->selectionModel()->isSelected(List1->currentIndex())) {
        kit::inform(this, QStringLiteral("Nije izabrana valuta."), QMessageBox::Critical);
        return;
    }
    Prozor.Valuta = List1->currentIndex().data().toString();
    Prozor.Tecaj = List1->boundValue().toDouble();
    accept();
}

} // namespace velto::masterdata
