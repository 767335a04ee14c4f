/*
 * Lets the user pick a warehouse and article groups, and writes price change lines that bring the
 * current warehouse's prices to those of the picked one. The constructor opens a database
 * connection of its own and fills both lists; prihvati checks the choice, has the lines written
 * group by group and accepts the dialog. Acceptance is the caller's signal to read its lines
 * again, so a refused choice or a failed write keeps the dialog open.
 */
#include "stock/pricechanges/priceequalisingdialog.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::stock {

PriceEqualisingDialog::PriceEqualisingDialog(const PriceChangeDraft &izmjena, QWidget *parent)
    : QDialog(parent)
    , warehouseCombo(kit::boundCombo(this, "DBCombo1", "Izaberite skladište"))
    , groupList(new QListWidget(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis stavki"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa stavki"))
    , m_izmjena(izmjena)
    , m_warehouses(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form125"));
    setWindowTitle(QStringLiteral("Izjednačavanje cijena (kod FIFO na najveću cijenu) sa drugim skladištem"));
    groupList->setObjectName(QStringLiteral("DBList1"));
    groupList->setToolTip(QStringLiteral("Izaberite grupe artikala (koristite CTRL za višestruki izbor)"));
    groupList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    kit::placeOnScreen(this, 0.1, 0.15, 0.8, 0.65);
    auto *place = new kit::Proportions(this);
    place->place(kit::label(this, "Label1", "Skladište :"), 0.05, 0.05, 0.9)
        .place(warehouseCombo, 0.05, 0.15, 0.9)
        .place(kit::label(this, "Label2", "Grupe artikala :"), 0.05, 0.3, 0.9)
        .place(groupList, 0.05, 0.4, 0.9, 0.4)
        .place(cancelButton, 0.6, 0.85, 0.15)
        .place(acceptButton, 0.8, 0.85, 0.15);
    connect(acceptButton, &QPushButton::clicked, this, &PriceEqualisingDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    const kit::BusyCursor busy;
    try {
        // If opening fails, m_db stays null and the dialog still appears with empty lists.
        // prihvati tests the pointer before using it.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_warehouses,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM SKLADISTA ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV"))));
        QSqlQuery groups = m_db->select(
            QStringLiteral("SELECT NAZIV FROM GRUPE_A ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
        while (groups.next())
            groupList->addItem(groups.value(0).toString());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    warehouseCombo->bind(m_warehouses, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // No warehouse is preselected, so one has to be picked deliberately; accepting without a
    // choice is refused in prihvati.
    warehouseCombo->setCurrentIndex(-1);
    // All groups start selected, so a user who wants the whole warehouse need not touch the list.
    // This relies on the extended selection mode set above.
    groupList->selectAll();
}

// Defined here, where db::Database is a complete type, because destroying the owned connection
// needs its full definition.
PriceEqualisingDialog::~PriceEqualisingDialog() = default;

void PriceEqualisingDialog::prihvati()
{
    bool chosen = false;
    const int izvor = warehouseCombo->boundValue().toInt(&chosen);
    // The order of the tests matters: the query runs only with an open connection and a readable
    // code. It also catches a warehouse that was deleted after the list was filled.
    if (!m_db || !chosen
        || !m_db->scalar(QStringLiteral("SELECT 1 FROM SKLADISTA WHERE SIFRA = ?"), { izvor }).isValid()) {
        kit::inform(this, QStringLiteral("Nije izabrano odredišno skladište !"));
        return;
    }
    // The groups as the list shows them, top to bottom.
    QStringList grupe;
    for (int row = 0; row < groupList->count(); ++row)
        if (groupList->item(row)->isSelected())
            grupe << groupList->item(row)->text();
    try {
        const kit::BusyCursor busy;
        // Each group is committed separately. If the second of three groups fails, the lines of
        // the first stay written and the third is not tried; accepting again with the first still
        // selected is then refused, as its lots are already among the lines. With no group
        // selected nothing is written and the dialog is still accepted.
        IzjednaciCijeneSaSkladistem(*m_db, m_izmjena, izvor, grupe);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    accept();
}

} // namespace velto::stock
