/*
 * Reads a posted transfer into the form the transfer window needs for correction, and opens that
 * window. Opening builds the window first, because the transfer is read through the window's own
 * database, and shows it after the read has succeeded. The date change is a separate single update
 * that the caller runs when needed.
 */
#include "stock/transfers/transfercorrection.h"

#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/transfers/transfertotals.h"
#include "stock/transfers/transferwindow.h"

#include <QSqlQuery>

#include <memory>

namespace velto::stock {

TransferCorrection loadTransferForCorrection(
    db::Database &db, int skladiste, int godina, int broj, bool vidljiveNabavneCijene)
{
    QSqlQuery header = db.exec(QStringLiteral("SELECT ODREDISNO_SKLADISTE, DATUM FROM MEDUSKLADISNICE "
                                              "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
        { skladiste, godina, broj });
    if (!header.next())
        throw Error(QStringLiteral("Ne postoji proknjižena međuskladišnica broj %1").arg(broj));

    TransferCorrection c;
    c.skladiste = skladiste;
    c.godina = godina;
    c.broj = broj;
    c.datum = db::dateFromIso(header.value(1));
    const int odrediste = header.value(0).toInt();
    QSqlQuery target = db.exec(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { odrediste });
    if (!target.next())
        throw Error(QStringLiteral("Ne postoji skladište sa šifrom %1.").arg(odrediste));
    c.odredisnoSkladiste = target.value(0).toString();
    // The number goes in before the name, so a percent sign in a warehouse name is not taken for a
    // placeholder. Transfer 12 to "Centar" reads "Međuskladišnica br.12 - Centar".
    c.Caption = QStringLiteral("Međuskladišnica br.%1 - %2").arg(broj).arg(c.odredisnoSkladiste);
    c.ukupno = UkupnoMeduskladisnice(db, skladiste, godina, broj);
    c.lines = { QStringLiteral("STAVKE_MEDUSKLADISNICE"),
        { { QStringLiteral("SIFRA_SKLADISTA"), skladiste }, { QStringLiteral("QGodina"), godina },
            { QStringLiteral("BROJ_MEDUSKLADISNICE"), broj } },
        vidljiveNabavneCijene ? QList<int> {} : QList<int> { 4, 5 } };
    return c;
}

// Begins no transaction of its own. A key that matches no row updates nothing and raises no error.
void PromijeniDatumMeduskladisnice(db::Database &db, int skladiste, int godina, int broj, const QDate &datum)
{
    db.exec(QStringLiteral("UPDATE MEDUSKLADISNICE SET DATUM = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
        { db::isoDate(datum), skladiste, godina, broj });
}

void OtvoriMeduskladisnicuZaIspravak(int skladiste, int godina, int broj)
{
    // Owned here until it is shown: on a failure the return destroys the hidden, half-prepared
    // window.
    std::unique_ptr<TransferWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<TransferWindow>();
        window->ispravak(
            loadTransferForCorrection(window->database(), skladiste, godina, broj, state().VidljiveNabavneCijene));
    } catch (const Error &error) {
        // The message gets no parent, as the new window has not been shown.
        kit::showError(nullptr, error);
        return;
    }
    // From here on the window is no longer owned by this function.
    showChildWindow(window.release());
}

} // namespace velto::stock
