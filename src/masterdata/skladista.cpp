/*
 * Checks the three texts of a new warehouse and stores it; the check is a separate call that
 * upisiSkladiste() does not make itself.
 */
#include "masterdata/skladista.h"

#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"

namespace velto::masterdata {

std::optional<SkladisteGreska> provjeriNovoSkladiste(const NovoSkladiste &s)
{
    // Exactly 25 characters pass and 26 do not; a text of spaces counts as given.
    auto bad = [](const QString &text) { return text.isEmpty() || text.size() > 25; };
    if (bad(s.naziv))
        return SkladisteGreska{0, QStringLiteral("Naziv je duži od 25 znakova ili nije upisan")};
    if (bad(s.adresa))
        return SkladisteGreska{1, QStringLiteral("Adresa je duža od 25 znakova ili nije upisana")};
    if (bad(s.telefon))
        return SkladisteGreska{2, QStringLiteral("Telefon je duži od 25 znakova ili nije upisan")};
    return std::nullopt;
}

int upisiSkladiste(db::Database &db, const NovoSkladiste &s)
{
    db::Transaction tx(db);
    const int sifra = int(db.insert(
        QStringLiteral("INSERT INTO SKLADISTA (NAZIV, ADRESA, TELEFON, MALOPRODAJA, DOZVOLJENI_SVI_RACUNI, "
                       "KOMISIJSKO_SKLADISTE, CijeneValuta, SKLADISTE_AUTOM_RN) VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
        {s.naziv, s.adresa, s.telefon, db::yesNo(s.maloprodaja), db::yesNo(s.dozvoljeniSviRacuni),
         db::yesNo(s.komisijsko), db::yesNo(s.cijeneIzArtikala)}));
    // The row can point to itself only after the insert has yielded its code, hence the second
    // statement; the transaction lets both take effect together at the commit.
    db.exec(QStringLiteral("UPDATE SKLADISTA SET SKLADISTE_ZALIHA = ? WHERE SIFRA = ?"), {sifra, sifra});
    tx.commit();
    return sifra;
}

} // namespace velto::masterdata
