/*
 * Holds the rules for adding, deleting and changing books of outgoing invoices. The two zabrana
 * functions return the refusal as text, while upisiKnjiguIra throws it together with the field
 * concerned.
 */
#include "sales/outgoinginvoicebooks.h"

#include "core/freequantities.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/values.h"
#include "masterdata/namecheck.h"

namespace velto::sales {

bool ugradenaKnjiga(int sifra)
{
    return sifra >= 1 && sifra <= 3;
}

std::optional<QString> zabranaBrisanjaKnjige(int sifra)
{
    // Only the built-in numbers are tested: book 3 is refused, book 4 passes. Whether documents
    // use the book is not looked at here.
    if (ugradenaKnjiga(sifra))
        return QStringLiteral("Ovu knjigu IRA ne možete izbrisati");
    return std::nullopt;
}

std::optional<QString> zabranaPromjeneSkidanja(db::Database &db, int sifra)
{
    if (core::receiptsOweTheirLots(db, sifra))
        return QStringLiteral("Dok računi ove knjige čekaju naknadno skidanje artikala ili sumiranje, ne može se "
                              "mijenjati skidaju li računi artikle sa skladišta.");
    return std::nullopt;
}

int upisiKnjiguIra(db::Database &db, const QString &naziv, const QString &tekstIspis, bool skida)
{
    // The name is checked first, so when both fields are wrong the exception names Naziv.
    if (const std::optional<QString> refused = masterdata::provjeriNaziv(naziv, "KNJIGE_IRA"))
        throw OdbijenaKnjiga(PoljeKnjige::Naziv, *refused);
    const int najvise = db::textLimit(QStringLiteral("KNJIGE_IRA"), QStringLiteral("TekstIspis"))->maxLength;
    // With a limit of 255, a text of 255 passes and one of 256 or an empty one is refused.
    if (tekstIspis.isEmpty() || tekstIspis.size() > najvise)
        throw OdbijenaKnjiga(PoljeKnjige::TekstIspis,
            QStringLiteral("Tekst na ispisu računa je duži od %1 znakova ili nije upisan").arg(najvise));
    return db.insert(QStringLiteral("INSERT INTO KNJIGE_IRA (NAZIV, TekstIspis, SKIDA) VALUES (?, ?, ?)"),
        { naziv, tekstIspis, db::yesNo(skida) });
}

} // namespace velto::sales
