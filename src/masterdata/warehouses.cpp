/*
 * Validates and inserts new warehouses and keeps the program state in step with edits to the
 * warehouse in use. The functions that take a ProgramState first compare the given code with
 * SifraSkladista; for another warehouse they change nothing and return no message. They read the
 * value from the database, so callers must have saved the edit before.
 */
#include "masterdata/warehouses.h"

#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "masterdata/namecheck.h"
#include "state/programstate.h"

namespace velto::masterdata {

namespace {

// A placeholder cannot stand for a column name, so the column goes into the SQL text and must be a
// fixed name from the code; the callers here pass literals. The code itself is bound.
QVariant stored(db::Database &db, int sifra, const char *column)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM SKLADISTA WHERE SIFRA = ?").arg(QLatin1String(column)), {sifra});
}

} // namespace

std::optional<SkladisteGreska> provjeriNovoSkladiste(const NovoSkladiste &s)
{
    // A text of 25 characters passes and one of 26 is refused. The name has its own check in
    // provjeriNaziv.
    auto bad = [](const QString &text) { return text.isEmpty() || text.size() > 25; };
    if (const auto refused = provjeriNaziv(s.naziv, "SKLADISTA"))
        return SkladisteGreska{0, *refused};
    if (bad(s.adresa))
        return SkladisteGreska{1, QStringLiteral("Adresa je duža od 25 znakova ili nije upisana")};
    if (bad(s.telefon))
        return SkladisteGreska{2, QStringLiteral("Telefon je duži od 25 znakova ili nije upisan")};
    return std::nullopt;
}

int upisiSkladiste(db::Database &db, const NovoSkladiste &s)
{
    db::Transaction tx(db);
    // The seven values follow the column order; the closing 0 is SKLADISTE_AUTOM_RN.
    const int sifra = int(db.insert(
        QStringLiteral("INSERT INTO SKLADISTA (NAZIV, ADRESA, TELEFON, MALOPRODAJA, DOZVOLJENI_SVI_RACUNI, "
                       "KOMISIJSKO_SKLADISTE, CijeneValuta, SKLADISTE_AUTOM_RN) VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
        {s.naziv, s.adresa, s.telefon, db::yesNo(s.maloprodaja), db::yesNo(s.dozvoljeniSviRacuni),
         db::yesNo(s.komisijsko), db::yesNo(s.cijeneIzArtikala)}));
    // A second statement is needed because the code is known only after the insert: a warehouse
    // that gets code 7 also gets SKLADISTE_ZALIHA 7. The transaction ties both steps together.
    db.exec(QStringLiteral("UPDATE SKLADISTA SET SKLADISTE_ZALIHA = ? WHERE SIFRA = ?"), {sifra, sifra});
    tx.commit();
    return sifra;
}

void preuzmiDozvoljeneSveRacune(db::Database &db, int sifra, ProgramState &s)
{
    if (sifra == s.SifraSkladista)
        s.DozvoljeniSviRacuni = db::isYes(stored(db, sifra, "DOZVOLJENI_SVI_RACUNI"));
}

void preuzmiCijeneIzArtikala(db::Database &db, int sifra, ProgramState &s)
{
    if (sifra == s.SifraSkladista)
        s.CijeneIzArtikala = db::isYes(stored(db, sifra, "CijeneValuta"));
}

std::optional<QString> porukaOPonovnomPokretanju(db::Database &db, int sifra, AutomatskoSkladiste koje,
                                                 const ProgramState &s)
{
    if (sifra != s.SifraSkladista)
        return std::nullopt;
    if (koje == AutomatskoSkladiste::Meduskladisnice) {
        // With 3 running, a stored 5 gives the message and a stored 3 gives none. A null column
        // converts to 0.
        if (stored(db, sifra, "SKLADISTE_ZALIHA").toInt() == s.SifraSkladistaZaliha)
            return std::nullopt;
        return QStringLiteral("Za aktivaciju novog skladišta sa kojeg želite automatske međuskladišnice morate "
                              "program zatvoriti i ponovno otvoriti.");
    }
    if (stored(db, sifra, "SKLADISTE_AUTOM_RN").toInt() == s.SifraSkladistaRadnihNaloga)
        return std::nullopt;
    return QStringLiteral("Za aktivaciju novog skladišta sa kojeg želite automatske radne naloge morate program "
                          "zatvoriti i ponovno otvoriti.");
}

std::optional<QString> zabranaBrisanjaSkladista(int sifra, const ProgramState &s)
{
    // Code 0 means that no row is shown, so it is not refused even when the state holds 0 as well.
    if (sifra != 0 && sifra == s.SifraSkladista)
        return QStringLiteral("Skladište %1 je skladište u kojem radite i ne možete ga izbrisati.").arg(s.NazivSkladista);
    return std::nullopt;
}

} // namespace velto::masterdata
