/*
 * Reads and writes rows of SITUACIJE, keyed by warehouse, year and number, and opens a saved one
 * in its window. Loading gathers a row into a SituationCorrection with the partner's code already
 * turned into a name, and the opening routine hands that struct to a new window. Saving runs in
 * one transaction that spans the look for the row and the write that depends on it.
 */
#include "sales/situations.h"

#include "core/codelookup.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "sales/situationwindow.h"
#include "state/childwindows.h"

#include <QSqlQuery>

#include <memory>

namespace velto::sales {

SituationCorrection loadSituationForCorrection(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery row = db.exec(
        QStringLiteral("SELECT PARTNER, OPIS, DATUM FROM SITUACIJE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?"),
        { skladiste, godina, broj });
    // The first next() both tests for a row and moves onto it, so no value may be read before
    // this.
    if (!row.next())
        throw Error(QStringLiteral("Ne postoji situacija broj %1").arg(broj));
    SituationCorrection c;
    c.broj = broj;
    c.opis = row.value(1).toString();
    c.datum = db::dateFromIso(row.value(2));
    // Saved without a partner: none, or code 0.
    if (row.value(0).toInt() != 0)
        c.partner = core::partnerRow(db, row.value(0).toInt()).name;
    // Number 12 and partner Alfa give "Situacija br.12 - Alfa"; without a partner nothing follows
    // the dash.
    c.Caption = QStringLiteral("Situacija br.%1 - %2").arg(broj).arg(c.partner);
    return c;
}

void SnimiSituaciju(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, const QVariant &partner,
    const QString &opis)
{
    // The null carries an integer type, like the code it stands in for.
    const QVariant sifraPartnera = partner.isNull() ? QVariant(QMetaType(QMetaType::Int)) : partner;
    db::Transaction transaction(db);
    // SELECT 1 gives a value for a row that is found, so a null result means there is none.
    const bool exists
        = !db.scalar(QStringLiteral("SELECT 1 FROM SITUACIJE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?"),
                 { skladiste, godina, broj })
               .isNull();
    if (exists) {
        db.exec(QStringLiteral("UPDATE SITUACIJE SET DATUM = ?, PARTNER = ?, OPIS = ? "
                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?"),
            { db::isoDate(datum), sifraPartnera, opis, skladiste, godina, broj });
    } else {
        db.exec(QStringLiteral("INSERT INTO SITUACIJE (SKLADISTE, GODINA, BROJ, DATUM, PARTNER, OPIS) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, db::isoDate(datum), sifraPartnera, opis });
    }
    transaction.commit();
}

void OtvoriSituacijuZaIspravak(int skladiste, int godina, int broj)
{
    // Owned here until it is filled: an error while loading destroys the window before it was
    // shown.
    std::unique_ptr<SituationWindow> window;
    try {
        // Ends with the try block, so it is gone before the handler shows its message.
        kit::BusyCursor busy;
        window = std::make_unique<SituationWindow>();
        window->ispravak(loadSituationForCorrection(window->database(), skladiste, godina, broj));
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return;
    }
    showChildWindow(window.release());
}

} // namespace velto::sales
