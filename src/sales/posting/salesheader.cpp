/*
 * Checks the header fields as typed and turns them into column and value pairs for the database.
 * provjeriZaglavlje has to pass before stupciZaglavlja is called, because the latter parses the
 * same texts again and has no way to refuse one: an unreadable amount would be stored as 0. Both
 * leave the payment fields of a delivery note aside.
 */
#include "sales/posting/salesheader.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/values.h"

namespace velto::sales {

namespace {

// A delivery line or bank account: filled and at most 80 characters,
// blanks counted; a line of blanks is filled.
bool jeIspravanRedak(const QString &text)
{
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, takes
    // two of the 80.
    return !text.isEmpty() && text.size() <= 80;
}

bool jeDatum(const QString &text)
{
    return core::parseDate(text).isValid();
}

bool jeBroj(const QString &text)
{
    return core::readNumber(text).has_value();
}

} // namespace

std::optional<OdbijenoPolje> provjeriZaglavlje(core::SalesDocument vrsta, const PoljaZaglavlja &p)
{
    const bool otpremnica = vrsta == core::SalesDocument::Otpremnica;
    // All the checks are worked out while the table is built. The "otpremnica ||" in the last five
    // rows passes them for a delivery note, whatever those fields hold.
    const struct
    {
        bool ispravno;
        PoljeZaglavlja polje;
        const char16_t *poruka;
    } provjere[] = {
        { jeIspravanRedak(p.isporukaNaziv), PoljeZaglavlja::IsporukaNaziv,
            u"Isporuka-naziv je duži od 80 znakova ili nije upisan" },
        { jeIspravanRedak(p.isporukaAdresa), PoljeZaglavlja::IsporukaAdresa,
            u"Isporuka-adresa je duža od 80 znakova ili nije upisana" },
        { jeIspravanRedak(p.isporukaMjesto), PoljeZaglavlja::IsporukaMjesto,
            u"Isporuka-mjesto je duže od 80 znakova ili nije upisano" },
        { otpremnica || jeIspravanRedak(p.ziroRacun), PoljeZaglavlja::ZiroRacun,
            u"Žiro račun je duži od 80 znakova ili nije upisan" },
        { otpremnica || p.datumIsporuke.isEmpty() || jeDatum(p.datumIsporuke), PoljeZaglavlja::DatumIsporuke,
            u"U polje datum isporuke mora biti upisan datum." },
        { otpremnica || jeBroj(p.rokPlacanja), PoljeZaglavlja::RokPlacanja,
            u"U polje rok plaćanja mora biti upisan broj." },
        { otpremnica || jeDatum(p.dospijece), PoljeZaglavlja::Dospijece,
            u"U polje dospijeće računa mora biti upisan datum." },
        { otpremnica || jeBroj(p.vecPlaceno), PoljeZaglavlja::VecPlaceno,
            u"U polje već plaćeno mora biti upisan broj odnosno nula." },
    };
    // The order of the rows decides which refusal is shown: with an empty delivery name and a bad
    // due date, the user hears of the name first.
    for (const auto &provjera : provjere) {
        if (!provjera.ispravno)
            return OdbijenoPolje { provjera.polje, QString::fromUtf16(provjera.poruka) };
    }
    return std::nullopt;
}

Stupci stupciZaglavlja(
    const ProdajniDokument &d, const PoljaZaglavlja &p, const QString &otpremnica, const QString &pozivNaBroj)
{
    const bool placanje = d.vrsta != core::SalesDocument::Otpremnica;
    Stupci stupci;
    // Sale condition 1 stores yes and any other value no; a delivery note gets no such column.
    if (placanje)
        stupci.append({ QStringLiteral("PLACENO"), db::yesNo(d.uvjetProdaje == 1) });
    stupci.append({ QStringLiteral("\"ISPORUKA NAZIV\""), p.isporukaNaziv });
    stupci.append({ QStringLiteral("\"ISPORUKA ADRESA\""), p.isporukaAdresa });
    stupci.append({ QStringLiteral("\"ISPORUKA MJESTO\""), p.isporukaMjesto });
    if (placanje) {
        // With no delivery date the pair is missing altogether, so an invalid date is never handed
        // to isoDate from here.
        if (!p.datumIsporuke.isEmpty())
            stupci.append({ QStringLiteral("\"DATUM ISPORUKE\""), db::isoDate(core::parseDate(p.datumIsporuke)) });
        // The checks passed: the term is a number, the amount too.
        const double rok = core::readNumber(p.rokPlacanja).value_or(0);
        // This is the parameter, not p.otpremnica, and so is the payment reference below; the
        // caller decides which text is stored.
        stupci.append({ QStringLiteral("OTPREMNICA"), otpremnica });
        // The term is stored in whole days, with halves going to the even number: 14,5 becomes 14.
        // The dialog rounds the same way when it works out the due date, so the two agree.
        stupci.append({ QStringLiteral("\"ROK PLACANJA\""), int(core::roundToEven(rok, 0)) });
        stupci.append({ QStringLiteral("\"DOSPIJECE RACUNA\""), db::isoDate(core::parseDate(p.dospijece)) });
        stupci.append({ QStringLiteral("\"NACIN PLACANJA\""), p.nacinPlacanja });
        stupci.append({ QStringLiteral("\"POZIV NA BROJ\""), pozivNaBroj });
        stupci.append({ QStringLiteral("\"VEC PLACENO\""), core::readNumber(p.vecPlaceno).value_or(0) });
        stupci.append({ QStringLiteral("ZIRO_RACUN"), p.ziroRacun });
    }
    stupci.append({ QStringLiteral("\"NACIN ISPORUKE\""), p.nacinIsporuke });
    stupci.append({ QStringLiteral("\"ROBU PREUZEO\""), p.robuPreuzeo });
    stupci.append({ QStringLiteral("NARUDZBENICA"), p.narudzbenica });
    stupci.append({ QStringLiteral("\"DODATNI TEKST\""), p.dodatniTekst });
    return stupci;
}

// The name comes ready for SQL text, quotes included where it holds a blank. Offers and pro-formas
// share the invoice's column name.
QString stupacBroja(core::SalesDocument vrsta)
{
    return vrsta == core::SalesDocument::Otpremnica ? QStringLiteral("BROJ_OTPREMNICE")
                                                    : QStringLiteral("\"BROJ RACUNA\"");
}

} // namespace velto::sales
