/*
 * Holds the two descriptions that let the same posting, cancelling and listing code serve work
 * orders and rework orders. Callers keep a reference or a pointer to one of them and take table
 * names, column lists, message words and the numbering function from it.
 */
#include "production/orderkind.h"

#include "core/numbering.h"
#include "production/workorderposting.h"

namespace velto::production {

const OrderKind &radniNalog()
{
    // Built on the first call and kept until the program ends, so a stored reference stays valid.
    // The values are matched to OrderKind's fields by position: a field added in the middle of the
    // struct must be added here at the same place.
    static const OrderKind kind { QStringLiteral("RADNI_NALOZI"), QStringLiteral("STAVKE_RADNIH_NALOGA"),
        QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI"),
        QStringLiteral("SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                       "NABAVNA_VRIJEDNOST, PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST"),
        QStringLiteral("SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, KOLICINA, CIJENA, VRIJEDNOST, GOT_PR_SIFRA"),
        QStringLiteral("RADNI NALOG"), QStringLiteral("radni nalog"), QStringLiteral("radnog naloga"),
        knjizenjeRadnogNaloga, QStringLiteral("Promijenjena je cijena artikla "), QStringLiteral("Radni nalog br. "),
        {}, false, [](db::Database &db, int skladiste, int godina) {
            // A lambda without captures converts to the plain function pointer of noviBroj; it
            // fixes the document type, which the shared numbering function needs as an extra
            // argument.
            return core::NoviBroj(db, core::Dokument::RadniNalog, skladiste, godina);
        } };
    return kind;
}

const OrderKind &radniNalogDorada()
{
    // Here GOT_PR_SIFRA is carried by the consumed rows as well as the cost rows, and the cost
    // rows name their amounts NABAVNA_CIJENA and NABAVNA_VRIJEDNOST.
    static const OrderKind kind { QStringLiteral("RADNI_NALOZI_DORADA"), QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA"),
        QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_USLUGE"),
        QStringLiteral("SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                       "NABAVNA_VRIJEDNOST, PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST, GOT_PR_SIFRA"),
        QStringLiteral("SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                       "GOT_PR_SIFRA"),
        QStringLiteral("RADNI NALOG DORADA"), QStringLiteral("radni nalog dorade"),
        QStringLiteral("radnog naloga dorade"), QStringLiteral("Greška kod knjiženja radnog naloga dorada"),
        QStringLiteral("Promijenjena je prodajna cijena artikla "), QStringLiteral("Radni nalog dorada br. "),
        QStringLiteral("Ovaj radni nalog dorade nemožete izbrisati jer neki artikal iz radnog naloga više nema istu "
                       "cijenu na skladištu."),
        true, &core::NoviBrojRadnogNalogaDorada };
    return kind;
}

} // namespace velto::production
