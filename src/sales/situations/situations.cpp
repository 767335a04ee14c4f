/*
 * Keeps the situations of a warehouse and year and the links that documents have to them. A
 * document points to its situation by number in its SITUACIJA column, so taking one out, or
 * deleting a whole situation, sets that column to 0 in the tables listed here. Saving and deleting
 * each run in one transaction. The number a save returns may differ from the one it was given, and
 * the window has to take it over.
 */
#include "sales/situations/situations.h"

#include "core/codelookup.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "sales/situations/situationwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"

#include <QSqlQuery>

#include <memory>

namespace velto::sales {

namespace {

// Where each kind of the situation's document list keeps its headers.
struct DocumentTable
{
    const char *dokument;
    const char *table;
    // The column as it stands in the SQL, with its quotes where the name holds a space.
    const char *number;
    // Set where the number alone does not single out a document and the IRA column belongs to the
    // key too.
    bool byBook = false;
};

// Deleting a situation walks this whole table. A kind left out would keep pointing to the deleted
// number and turn up under a later situation that gets it.
const DocumentTable documentTables[] = {
    { "Račun", "RACUNI", "\"BROJ RACUNA\"", true },
    { "Otpremnica", "OTPREMNICE", "BROJ_OTPREMNICE" },
    { "Radni nalog", "RADNI_NALOZI", "BROJ_RADNOG_NALOGA" },
    { "Radni nalog dorada", "RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA" },
    { "Specifikacija", "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE" },
    { "Rashod", "RASHODI", "BROJ_RASHODA" },
    { "Izdatnica", "IZDATNICE", "BROJ" },
    { "Povratnica", "POVRATNICE", "BROJ" },
};

bool exists(db::Database &db, int skladiste, int godina, int broj)
{
    return !db.scalar(QStringLiteral("SELECT 1 FROM SITUACIJE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?"),
                  { skladiste, godina, broj })
                .isNull();
}

Error missing(int broj)
{
    return Error(QStringLiteral("Ne postoji situacija broj %1").arg(broj));
}

} // namespace

std::optional<SituationDetails> procitajSituaciju(db::Database &db, int skladiste, int godina, int broj)
{
    // The LEFT JOIN keeps a situation whose partner is gone, with a null name that becomes an
    // empty one. An inner join would make it look as if the situation did not exist.
    QSqlQuery row = db.exec(QStringLiteral("SELECT S.DATUM, S.PARTNER, P.NAZIV, S.OPIS FROM SITUACIJE S "
                                           "LEFT JOIN PARTNERI P ON P.SIFRA = S.PARTNER "
                                           "WHERE S.SKLADISTE = ? AND S.GODINA = ? AND S.BROJ = ?"),
        { skladiste, godina, broj });
    if (!row.next())
        return std::nullopt;
    // Given by position in the order of the struct's fields; a null PARTNER becomes code 0.
    return SituationDetails { db::dateFromIso(row.value(0)), row.value(1).toInt(), row.value(2).toString(),
        row.value(3).toString() };
}

// The partner's name is looked up by code although the join has already read one. The joined name
// is empty both for no partner and for a missing one, and only the lookup tells the two apart by
// throwing.
SituationCorrection loadSituationForCorrection(db::Database &db, int skladiste, int godina, int broj)
{
    const std::optional<SituationDetails> saved = procitajSituaciju(db, skladiste, godina, broj);
    if (!saved)
        throw missing(broj);
    SituationCorrection c;
    c.broj = broj;
    c.opis = saved->opis;
    c.datum = saved->datum;
    // Saved without a partner: none, or code 0.
    if (saved->sifraPartnera != 0)
        c.partner = core::partnerRow(db, saved->sifraPartnera).name;
    c.Caption = QStringLiteral("Situacija br.%1 - %2").arg(broj).arg(c.partner);
    return c;
}

// Say 7 is typed and already taken. With New and 9 as the next free number, the situation is
// inserted as 9 and 9 is returned; with Existing, row 7 is updated and 7 is returned. If row 7 was
// deleted meanwhile, Existing inserts it again as 7.
int SnimiSituaciju(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, const QVariant &partner,
    const QString &opis, SituationSave save)
{
    // Begun before the checks, so that the look for a taken number and the insert that relies on
    // it share one transaction.
    db::Transaction transaction(db);
    const int saved = core::postingStep(QStringLiteral("Greška kod snimanja situacije"), [&] {
        if (partner.isNull())
            throw Error(QStringLiteral("Nije izabran partner !"));
        if (!datum.isValid())
            throw Error(QStringLiteral("Datum nije ispravno upisan."));
        const bool taken = exists(db, skladiste, godina, broj);
        // Both conditions are needed: a taken number alone would let a new situation overwrite
        // somebody else's.
        if (taken && save == SituationSave::Existing) {
            db.exec(QStringLiteral("UPDATE SITUACIJE SET DATUM = ?, PARTNER = ?, OPIS = ? "
                                   "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?"),
                { db::isoDate(datum), partner, opis, skladiste, godina, broj });
            return broj;
        }
        // Another user may have saved a situation under the proposed
        // number meanwhile.
        const int free = taken ? core::NoviBroj(db, core::Dokument::Situacija, skladiste, godina) : broj;
        db.exec(QStringLiteral("INSERT INTO SITUACIJE (SKLADISTE, GODINA, BROJ, DATUM, PARTNER, OPIS) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, free, db::isoDate(datum), partner, opis });
        return free;
    });
    // Skipped when the step above throws, so a refused partner or date commits nothing.
    transaction.commit();
    return saved;
}

void IzvadiDokumentSaSituacije(db::Database &db, int skladiste, int godina, const QString &dokument, int ira, int broj)
{
    for (const DocumentTable &t : documentTables) {
        // The words are UTF-8 in the source; read as Latin-1, "Račun" would never match.
        if (dokument != QString::fromUtf8(t.dokument))
            continue;
        // Names of tables and columns cannot be bound as parameters, so they come from the fixed
        // table above. For "Izdatnica" the text becomes UPDATE IZDATNICE with BROJ as its last
        // condition.
        QString sql = QStringLiteral("UPDATE %1 SET SITUACIJA = 0 WHERE SKLADISTE = ? AND GODINA = ? AND %2 = ?")
                          .arg(QLatin1String(t.table), QLatin1String(t.number));
        QVariantList values { skladiste, godina, broj };
        if (t.byBook) {
            // Condition and value are both added at the end, which keeps the fourth value on the
            // fourth question mark.
            sql += QStringLiteral(" AND IRA = ?");
            values << ira;
        }
        db.exec(sql, values);
        return;
    }
}

void ObrisiSituaciju(db::Database &db, int skladiste, int godina, int broj)
{
    db::Transaction transaction(db);
    if (!exists(db, skladiste, godina, broj))
        throw missing(broj);
    // Matches the situation's number and not the document's, so invoices need no book here. A
    // table without such documents changes no row.
    for (const DocumentTable &t : documentTables)
        db.exec(QStringLiteral("UPDATE %1 SET SITUACIJA = 0 WHERE SKLADISTE = ? AND GODINA = ? AND SITUACIJA = ?")
                    .arg(QLatin1String(t.table)),
            { skladiste, godina, broj });
    db.exec(QStringLiteral("DELETE FROM SITUACIJE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?"),
        { skladiste, godina, broj });
    transaction.commit();
}

void ZapocniSituaciju()
{
    // The first callback has to return a SituationWindow, because the static_cast in the third
    // relies on it.
    stock::zapocniDokument({ QStringLiteral(" Knjiženje situacije"), QStringLiteral("Form188"),
                               [] { return new SituationWindow; }, [](db::Database &) {},
                               [](kit::DocumentWindow &w) { static_cast<SituationWindow &>(w).readPartners(); },
                               [](db::Database &db) {
                                   // The state is read when the callback runs, so the number fits
                                   // the warehouse and year of that moment.
                                   return core::NoviBroj(
                                       db, core::Dokument::Situacija, state().SifraSkladista, state().GodinaKnjizenja);
                               } },
        QVariant());
}

void OtvoriSituacijuZaIspravak(int skladiste, int godina, int broj)
{
    // Holds the window until it is filled; if loading throws, it is destroyed and nothing appears.
    std::unique_ptr<SituationWindow> window;
    try {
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
