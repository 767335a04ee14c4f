/*
 * Lets the user pick another warehouse and any number of article groups, and has price-change
 * lines added to the draft of the window that opened it. The constructor fills both lists from
 * that window's database, and accept hands the choice to dodajIzjednacenoSaSkladistem. The window
 * is told of new lines only when that call succeeds.
 */
#include "stock/equalisepricesdialog.h"

#include "app/state/childareaplacing.h"
#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "stock/pricechangelines.h"
#include "stock/pricechangewindow.h"

#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::stock {

EqualisePricesDialog::EqualisePricesDialog(PriceChangeWindow *window)
    : QDialog(window)
    , warehouseCombo(kit::boundCombo(this, "DBCombo1"))
    , groupList(new QListWidget(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani"))
    , m_window(window)
    , warehouseRows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form125"));
    setWindowTitle(QStringLiteral("Izjednačavanje cijena (kod FIFO na najveću cijenu) sa drugim skladištem"));
    groupList->setObjectName(QStringLiteral("List1"));
    groupList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Qt makes push buttons of a dialog auto-default, so Enter could press one; here Enter is
    // meant to move the focus.
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto *layout = new kit::Proportions(this);
    layout->place(kit::label(this, "Label1", "Skladište :"), 0.05, 0.05, 0.9)
        .place(warehouseCombo, 0.05, 0.12, 0.9)
        .place(kit::label(this, "Label2", "Grupe artikala :"), 0.05, 0.22, 0.9)
        .place(groupList, 0.05, 0.29, 0.9, 0.55)
        .place(acceptButton, 0.5, 0.88, 0.2)
        .place(cancelButton, 0.75, 0.88, 0.2);
    placeOverChildArea(this, 0.3, 0.2, 0.4, 0.6);
    kit::setTabOrder({ warehouseCombo, groupList, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    connect(acceptButton, &QPushButton::clicked, this, &EqualisePricesDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // A failed read is shown and the dialog still opens, with whatever was loaded before the
    // error.
    try {
        db::Database &db = m_window->database();
        // The current warehouse is left out, since prices are compared with a different one.
        kit::showRows(warehouseRows,
            db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM SKLADISTA WHERE SIFRA <> ? ORDER BY ")
                    + db::croatianOrder(QStringLiteral("NAZIV")),
                { state().SifraSkladista }));
        warehouseCombo->bind(warehouseRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // No warehouse is chosen in advance, so the user has to pick one deliberately.
        warehouseCombo->setCurrentIndex(-1);
        QSqlQuery groups = db.exec(
            QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
        // The item shows the group's name and carries its number under Qt::UserRole, where accept
        // reads it back. The list owns the items.
        while (groups.next())
            (new QListWidgetItem(groups.value(1).toString(), groupList))->setData(Qt::UserRole, groups.value(0));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void EqualisePricesDialog::accept()
{
    // Collected in the list's order; with nothing selected the list passed on is empty.
    QList<int> grupe;
    for (int row = 0; row < groupList->count(); ++row)
        if (groupList->item(row)->isSelected())
            grupe << groupList->item(row)->data(Qt::UserRole).toInt();
    try {
        // The cursor object lives only inside the try block, so it is destroyed before the handler
        // shows an error.
        kit::BusyCursor busy;
        dodajIzjednacenoSaSkladistem(
            m_window->database(), m_window->draft(), warehouseCombo->boundValue().toInt(), grupe);
    } catch (const Error &error) {
        kit::showError(this, error);
        // The dialog stays open with its choices kept, so the user can change them and try again.
        return;
    }
    m_window->linesAdded();
    QDialog::accept();
}

} // namespace velto::stock
