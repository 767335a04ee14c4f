/*
 * Proposes the next number of a sales document and checks a typed one against the posted headers.
 * Both paths branch on the kind: delivery notes are numbered without a book, offers and pro-formas
 * need one, and invoices need a sales condition as well. A refused number comes back with a fresh
 * proposal from predloziBrojDokumenta, so a missing list code can throw from the check too.
 */
#include "sales/posting/documentnumber.h"

#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "sales/conditionbookchoice.h"

#include <optional>

namespace velto::sales {

namespace {

// A code of a list, which a number series needs.
int code(const QString &text, const QString &missing)
{
    // Only the form of the code is tested, not whether the list has such a row; the caller
    // supplies the message that names the missing list.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(missing);
    return value;
}

int knjigaOf(const NumeracijaDokumenta &n)
{
    return code(n.knjiga, QStringLiteral("Nije izabrana knjiga IRA !"));
}

// A document number is a whole positive number; a fraction or a sign would
// never find its lines again.
std::optional<int> documentNumber(const QString &text)
{
    // " 007 " gives 7; "12,5" fails to parse, while "0" and "-3" parse but fall below 1.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}

// What a number already posted of the kind is told.
QString zauzet(core::SalesDocument vrsta)
{
    switch (vrsta) {
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        return QStringLiteral("Račun pod ovim brojem je već napravljen !");
    case core::SalesDocument::Ponuda:
        return QStringLiteral("Ponuda pod ovim brojem je već napravljena !");
    case core::SalesDocument::Predracun:
        return QStringLiteral("Predračun pod ovim brojem je već napravljen !");
    case core::SalesDocument::Otpremnica:
        return QStringLiteral("Otpremnica pod ovim brojem je već napravljena !");
    }
    // A kind without a case above would arrive here, which is undefined behaviour, so a new kind
    // needs its message in the switch.
    Q_UNREACHABLE();
}

// Whether the kind's posted headers have the number, sought on their
// primary key; a delivery note's has no book.
bool posted(db::Database &db, const NumeracijaDokumenta &n, int broj)
{
    if (n.vrsta == core::SalesDocument::Otpremnica) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ? "
                                        "AND BROJ_OTPREMNICE = ?"),
                     { n.skladiste, n.godina, broj })
                   .toInt()
            != 0;
    }
    // These kinds share the same key columns and differ only in the table. knjigaOf throws before
    // the query runs when no book is chosen.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                    "AND \"BROJ RACUNA\" = ?")
                         .arg(core::headerTable(*n.vrsta)),
                 { n.skladiste, knjigaOf(n), n.godina, broj })
               .toInt()
        != 0;
}

} // namespace

int predloziBrojDokumenta(db::Database &db, const NumeracijaDokumenta &n)
{
    if (n.vrsta == core::SalesDocument::Otpremnica)
        return core::NoviBroj(db, core::Dokument::Otpremnica, n.skladiste, n.godina);
    if (n.vrsta == core::SalesDocument::Ponuda)
        return core::NoviBrojPonude(db, n.skladiste, n.godina, knjigaOf(n));
    if (n.vrsta == core::SalesDocument::Predracun)
        return core::NoviBrojPredracuna(db, n.skladiste, n.godina, knjigaOf(n));
    // The book is read before the condition, so when both are missing the user is told of the
    // book.
    const int knjiga = knjigaOf(n);
    const int uvjet = code(n.uvjet, QStringLiteral("Nije izabran uvjet prodaje !"));
    return noviBrojRacunaPoUvjetu(db, n.skladiste, n.godina, knjiga, uvjet);
}

ProvjeraBroja provjeriBrojDokumenta(db::Database &db, const NumeracijaDokumenta &n, const QString &text)
{
    if (!n.vrsta)
        return {};
    const std::optional<int> broj = documentNumber(text);
    if (!broj)
        return { QStringLiteral("Nije ispravno upisan broj !"), predloziBrojDokumenta(db, n) };
    if (!posted(db, n, *broj))
        return {};
    return { zauzet(*n.vrsta), predloziBrojDokumenta(db, n) };
}

} // namespace velto::sales
