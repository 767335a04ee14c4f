/*
 * Calculates the write-off, checks the texts of an asset and runs the SQL on the two tables of
 * fixed assets. The functions keep no state between calls: the connection, the year and, where
 * either table will do, its name come in as arguments. ProvjeriStavkuPDI has to run before
 * UpisiStavkuPDI, which itself looks only for a number already taken.
 */
#include "books/fixedassets.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

namespace velto::books {

// 1200 is 12 months times 100 percent: 12000 at 25 percent for 6 months gives 1800000 / 1200 =
// 1500. The first factor is a double, so no step is done in whole numbers.
double SvotaOtpisa(double nabavnaVrijednost, double stopaOtpisa, int mjeseci)
{
    return nabavnaVrijednost * stopaOtpisa * mjeseci / 1200;
}

std::optional<OdbijenaStavkaPDI> ProvjeriStavkuPDI(const StavkaPDI &s)
{
    using enum OdbijenaStavkaPDI::Polje;
    if (s.nazivStvari.isEmpty() || s.nazivStvari.size() > najduziNaziv)
        return OdbijenaStavkaPDI { Naziv, QStringLiteral("Naziv stvari je duži od 100 znakova ili nije upisan!") };
    if (s.ispravaBrojNadnevak.isEmpty() || s.ispravaBrojNadnevak.size() > najduzaIsprava)
        return OdbijenaStavkaPDI { Isprava,
            QStringLiteral("Isprava broj/nadnevak je duži od 50 znakova ili nije upisan!") };
    if (s.skupina.isEmpty() || s.skupina.size() > najduzaSkupina)
        return OdbijenaStavkaPDI { Skupina, QStringLiteral("Skupina je duža od 50 znakova ili nije upisana!") };
    return std::nullopt;
}

const QString &popisImovine()
{
    static const QString name = QStringLiteral("POPIS_DUGOTRAJNE_IMOVINE_REV1");
    return name;
}

const QString &stariPopisImovine()
{
    static const QString name = QStringLiteral("POPIS_DUGOTRAJNE_IMOVINE");
    return name;
}

// MAX over no rows is NULL, which toInt() turns into 0, so an empty year starts at 1. A table name
// cannot be a bound parameter and is put into the text, so popis should come from popisImovine()
// or stariPopisImovine().
int noviRedniBrojPopisa(db::Database &db, const QString &popis, int godina)
{
    return db.scalar(QStringLiteral("SELECT MAX(\"REDNI BROJ\") FROM %1 WHERE GODINA = ?").arg(popis), { godina }).toInt()
        + 1;
}

int NoviRedniBrojPDI(db::Database &db, int godina)
{
    return noviRedniBrojPopisa(db, popisImovine(), godina);
}

void ObrisiStavkuPopisa(db::Database &db, const QString &popis, int godina, int redniBroj)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE GODINA = ? AND \"REDNI BROJ\" = ?").arg(popis), { godina, redniBroj });
}

void UpisiStavkuPDI(db::Database &db, int godina, const StavkaPDI &s)
{
    // The look-up and the insert share one transaction, and the throw comes before anything is
    // written.
    db::Transaction transaction(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM POPIS_DUGOTRAJNE_IMOVINE_REV1 WHERE Godina = ? AND \"Redni broj\" = ?"),
              { godina, s.redniBroj })
            .isValid())
        throw Error(QStringLiteral("Stavka pod ovim rednim brojem je već upisana !"));
    // Values are matched by position: columns, question marks and arguments must keep the same
    // order and number.
    db.exec(QStringLiteral("INSERT INTO POPIS_DUGOTRAJNE_IMOVINE_REV1 (Godina, \"Redni broj\", \"Naziv stvari\", "
                           "\"Isprava broj/nadnevak\", \"Nabavna vrijednost\", \"Knjigovodstvena vrijednost\", Skupina, "
                           "\"Stopa otpisa\", \"Svota otpisa\", \"Knjigovodstvena vrijednost na kraju godine\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { godina, s.redniBroj, s.nazivStvari, s.ispravaBrojNadnevak, s.nabavnaVrijednost, s.knjigovodstvenaVrijednost,
            s.skupina, s.stopaOtpisa, s.svotaOtpisa, s.vrijednostNaKrajuGodine });
    transaction.commit();
}

bool stariPopisImaGodinu(db::Database &db, int godina)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE GODINA = ?").arg(stariPopisImovine()), { godina }).isValid();
}

} // namespace velto::books
