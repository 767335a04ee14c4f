/*
 * Finds the lowest or highest number used in a kind of document, an invoice book or a book of
 * entries, and gives the default period of a year. The public functions come in pairs that differ
 * only in the Extreme they pass to a shared helper. The helper picks the table, number column and
 * condition, and leaves the query itself to extremeNumber or extremeNumberWhere.
 */
#include "core/firstlastnumbers.h"

#include "core/documentcounter.h"
#include "db/error.h"

#include <array>

namespace velto::core {

namespace {

// The column name holds a space, so the SQL quotes are part of the string.
constexpr Counter racuni{"RACUNI", "\"BROJ RACUNA\""};

// The book of receipts and expenditures: counted per year alone.
constexpr Counter knjigaUra{"KNJIGE_ULAZNIH_RACUNA", "\"Redni broj\""};

constexpr Counter kpi{"KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS", "\"REDNI BROJ\""};

struct Kind
{
    QString naziv;
    Counter counter;
    QString filter; // narrows the warehouse and year further
};

// Matches the name exactly, so "primka" throws where "Primka" is found. The reference points into
// a static table and stays valid after the return.
const Kind &kindNamed(const QString &naziv)
{
    // The first three kinds share RACUNI and differ only by filter, so they overlap: a book 1
    // invoice with UVJET PRODAJE 1 counts both as "Maloprodajni račun" and as "Račun".
    static const std::array kinds{
        Kind{QStringLiteral("Veleprodajni račun"), racuni, QStringLiteral(" AND \"UVJET PRODAJE\" <> 1")},
        Kind{QStringLiteral("Maloprodajni račun"), racuni, QStringLiteral(" AND \"UVJET PRODAJE\" = 1")},
        Kind{QStringLiteral("Račun"), racuni, QStringLiteral(" AND IRA = 1")},
        Kind{QStringLiteral("Primka"), {"PRIMKE", "\"BROJ PRIMKE\""}, {}},
        Kind{QStringLiteral("Izmjena cijena"), counterOf(Dokument::IzmjenaCijena), {}},
        Kind{QStringLiteral("Međuskladišnica"), counterOf(Dokument::Meduskladisnica), {}},
        Kind{QStringLiteral("Povratnica dobavljaču"), counterOf(Dokument::PovratnicaDobavljacu), {}},
        Kind{QStringLiteral("Radni nalog"), counterOf(Dokument::RadniNalog), {}},
        Kind{QStringLiteral("Radni nalog dorada"), {"RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA"}, {}},
        Kind{QStringLiteral("Inventura"), counterOf(Dokument::Inventura), {}},
        Kind{QStringLiteral("Maloprodajna međuskladišnica"), counterOf(Dokument::MaloprodajnaMeduskladisnica), {}},
        Kind{QStringLiteral("Specifikacija"), counterOf(Dokument::Specifikacija), {}},
        Kind{QStringLiteral("Rashod"), counterOf(Dokument::Rashod), {}},
        Kind{QStringLiteral("Izdatnica"), counterOf(Dokument::Izdatnica), {}},
        Kind{QStringLiteral("Povratnica"), counterOf(Dokument::Povratnica), {}},
        Kind{QStringLiteral("Odjava"), counterOf(Dokument::Odjava), {}},
        Kind{QStringLiteral("Ponuda"), {"PONUDE", "\"BROJ RACUNA\""}, {}},
    };
    for (const Kind &kind : kinds) {
        if (kind.naziv == naziv)
            return kind;
    }
    throw Error(QStringLiteral("Nepoznata vrsta dokumenta \"%1\".").arg(naziv));
}

int documentNumber(db::Database &db, Extreme extreme, int skladiste, int godina, const QString &vrsta)
{
    // Must come before the lookup: KPI is not among the kinds, and kindNamed would throw. The
    // warehouse is ignored here.
    if (vrsta == u"KPI")
        return extremeNumberWhere(db, extreme, kpi, QStringLiteral("GODINA = ?"), {godina}).toInt();
    const Kind &kind = kindNamed(vrsta);
    return extremeNumber(db, extreme, kind.counter, skladiste, godina, kind.filter).toInt();
}

int invoiceNumber(db::Database &db, Extreme extreme, int skladiste, int godina, int knjiga)
{
    // The book fills the filter's own mark; with knjiga 1 the condition is the one the kind
    // "Račun" has.
    return extremeNumber(db, extreme, racuni, skladiste, godina, QStringLiteral(" AND IRA = ?"), {knjiga}).toInt();
}

int bookEntryNumber(db::Database &db, Extreme extreme, int godina, int knjiga)
{
    // The values follow the marks, book before year, the reverse of the parameters.
    return extremeNumberWhere(db, extreme, knjigaUra, QStringLiteral("URA = ? AND GODINA = ?"), {knjiga, godina})
        .toInt();
}

} // namespace

int PrviBrojDokumenta(db::Database &db, int skladiste, int godina, const QString &vrsta)
{
    return documentNumber(db, Extreme::Lowest, skladiste, godina, vrsta);
}

int ZadnjiBrojDokumenta(db::Database &db, int skladiste, int godina, const QString &vrsta)
{
    return documentNumber(db, Extreme::Highest, skladiste, godina, vrsta);
}

int PrviBrojRacuna(db::Database &db, int skladiste, int godina, int knjiga)
{
    return invoiceNumber(db, Extreme::Lowest, skladiste, godina, knjiga);
}

int ZadnjiBrojRacuna(db::Database &db, int skladiste, int godina, int knjiga)
{
    return invoiceNumber(db, Extreme::Highest, skladiste, godina, knjiga);
}

int PrviRbrKnjigeUra(db::Database &db, int godina, int knjiga)
{
    return bookEntryNumber(db, Extreme::Lowest, godina, knjiga);
}

int ZadnjiRbrKnjigeUra(db::Database &db, int godina, int knjiga)
{
    return bookEntryNumber(db, Extreme::Highest, godina, knjiga);
}

QDate PocetniDatumRazdoblja(int godina)
{
    return QDate(godina, 1, 1);
}

QDate ZavrsniDatumRazdoblja(int godina, const QDate &danas)
{
    // With danas 10 May 2024, year 2024 ends on that day and 2023 on 31 December 2023; a later
    // year also runs to its 31 December.
    return godina == danas.year() ? danas : QDate(godina, 12, 31);
}

} // namespace velto::core
