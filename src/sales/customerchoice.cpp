/*
 * Works out the caption for a newly chosen customer and, under correction, writes that customer to
 * the posted header. napustenKupac leads: it finds the header, settles whose the payments are,
 * updates the header and commits. Leaving earlier, by return or exception, commits nothing.
 */
#include "sales/customerchoice.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/windowdocument.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// The parts of customer payments applied to the invoice, on NAPLATA_Racun.
const QString naplateRacuna
    = QStringLiteral("FROM NAPLATA WHERE \"Skladište\" = ? AND IRA = ? AND Godina = ? AND \"Broj računa\" = ?");

// Spaces around the code are ignored: " 12 " gives 12, while an empty text or "abc" gives none.
std::optional<int> sifraKupca(const IzabraniKupac &kupac)
{
    bool ok = false;
    const int sifra = kupac.sifra.trimmed().toInt(&ok);
    return ok ? std::optional(sifra) : std::nullopt;
}

void premjestiNaplate(db::Database &db, const ZaglavljeDokumenta &racun, const IzabraniKupac &kupac)
{
    const std::optional<int> sifra = sifraKupca(kupac);
    if (!sifra)
        throw Error(QStringLiteral("Nije izabran kupac !"));
    // The subquery finds payments with at least one part on this invoice, and the whole payment
    // changes partner. The new code fills the first marker; racun.kljuc must follow in the order
    // of naplateRacuna.
    db.exec(QStringLiteral("UPDATE UPLATE SET Partner = ? WHERE Sifra IN (SELECT \"Sifra uplate\" ") + naplateRacuna
            + QLatin1Char(')'),
        QVariantList { *sifra } + racun.kljuc);
}

void upisiKupca(db::Database &db, const ZaglavljeDokumenta &z, int sifra)
{
    // The partner is read before the header is written, so an unknown code throws with the header
    // unchanged.
    QSqlQuery partner
        = db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO FROM PARTNERI WHERE SIFRA = ?"), { sifra });
    if (!partner.next())
        throw Error(QStringLiteral("Ne postoji partner sa šifrom %1.").arg(sifra));
    upisiUZaglavlje(db, z,
        z.stupacKupca
            + QStringLiteral(" = ?, \"ISPORUKA NAZIV\" = ?, \"ISPORUKA ADRESA\" = ?, \"ISPORUKA MJESTO\" = ?"),
        { sifra, partner.value(0), partner.value(1), partner.value(2) });
}

} // namespace

NaplataOstajeKupcu::NaplataOstajeKupcu()
    : Error(QStringLiteral("Kupca nemožete promijeniti dok ne obrišete plaćanje ovog računa."))
{ }

bool imaNaplata(db::Database &db, const ProdajniDokument &dokument)
{
    // Answers without touching the database for documents that cannot have such payments.
    if (!dokument.ispravak || dokument.vrsta != core::SalesDocument::Racun)
        return false;
    return db.exec(QStringLiteral("SELECT 1 ") + naplateRacuna, zaglavlje(dokument).kljuc).next();
}

std::optional<QString> napustenKupac(
    db::Database &db, const ProdajniDokument &dokument, const IzabraniKupac &kupac, Naplate naplate)
{
    if (!dokument.ispravak)
        return tipDokumenta(dokument.vrsta) + QStringLiteral(" - ") + kupac.naziv;

    const ZaglavljeDokumenta z = zaglavlje(dokument);
    db::Transaction transaction(db);
    if (!postojiZaglavlje(db, z))
        return std::nullopt;
    if (imaNaplata(db, dokument)) {
        // Thrown before the first write, so the caller can ask the user and call again with
        // PrelazeNaKupca.
        if (naplate == Naplate::Ostaju)
            throw NaplataOstajeKupcu();
        premjestiNaplate(db, z, kupac);
    }
    // Without a valid code the header is skipped, yet the caption still takes kupac.naziv.
    if (const std::optional<int> sifra = sifraKupca(kupac))
        upisiKupca(db, z, *sifra);
    transaction.commit();
    return tipDokumenta(dokument.vrsta) + QStringLiteral(" br.") + dokument.upisaniBroj + QStringLiteral(" - ")
        + kupac.naziv;
}

} // namespace velto::sales
