#include "admin/letters.h"

#include "admin/letterwindow.h"
#include "core/codelookup.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "state/childwindows.h"

#include <QSqlQuery>

#include <memory>

namespace velto::admin {

namespace {

const QString byKey = QStringLiteral(" WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_DOPISA = ?");

} // namespace

LetterCorrection loadLetterForCorrection(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery row = db.exec(
        QStringLiteral("SELECT SIFRA_PARTNERA, TEKST, DATUM FROM DOPISI") + byKey, { skladiste, godina, broj });
    if (!row.next())
        throw Error(QStringLiteral("Ne postoji proknjiženi dopis broj %1").arg(broj));
    LetterCorrection c;
    c.skladiste = skladiste;
    c.godina = godina;
    c.broj = broj;
    c.tekst = row.value(1).toString();
    c.datum = db::dateFromIso(row.value(2));
    // Saved without a partner: none, or code 0.
    if (row.value(0).toInt() != 0)
        c.partner = core::partnerRow(db, row.value(0).toInt()).name;
    c.Caption = QStringLiteral("Dopis br.%1 - %2").arg(broj).arg(c.partner);
    return c;
}

void PromijeniDatumDopisa(db::Database &db, int skladiste, int godina, int broj, const QDate &datum)
{
    db.exec(QStringLiteral("UPDATE DOPISI SET DATUM = ?") + byKey, { db::isoDate(datum), skladiste, godina, broj });
}

void PromijeniTekstDopisa(db::Database &db, int skladiste, int godina, int broj, const QString &tekst)
{
    db.exec(QStringLiteral("UPDATE DOPISI SET TEKST = ?") + byKey, { tekst, skladiste, godina, broj });
}

void OtvoriDopisZaIspravak(int skladiste, int godina, int broj)
{
    std::unique_ptr<LetterWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<LetterWindow>();
        window->ispravak(loadLetterForCorrection(window->database(), skladiste, godina, broj));
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return;
    }
    showChildWindow(window.release());
}

} // namespace velto::admin
