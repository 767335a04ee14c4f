/*
 * Suggests the next number for a sales document and checks one the user typed. The check finds the
 * kind's query and message, parses the text and counts the posted headers under that key; when it
 * refuses, it calls the suggestion too, so the message comes with a number to use instead. Book
 * and condition arrive as text and are parsed only where the kind's series needs them.
 */
#include "sales/documentnumber.h"

#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "sales/conditionbookchoice.h"

#include <optional>

namespace velto::sales {

namespace {

// Each kind's posted headers, sought on their primary key, and what a
// number already there is told.
struct Vrsta
{
    QString tip;
    // Has to agree with zauzetUpit: it decides whether the book is among the values bound to the
    // query.
    bool poKnjizi; // counted per book of outgoing invoices
    const char *zauzetUpit; // values: warehouse, [book,] year, number
    QString zauzet;
};

// Null for a kind outside the table. The table is static, so the returned pointer stays valid
// after the call.
const Vrsta *vrstaOf(const QString &tip)
{
    static const Vrsta vrste[] = {
        { QStringLiteral("Račun"), true,
            "SELECT COUNT(*) FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?",
            QStringLiteral("Račun pod ovim brojem je već napravljen !") },
        { QStringLiteral("Ponuda"), true,
            "SELECT COUNT(*) FROM PONUDE WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?",
            QStringLiteral("Ponuda pod ovim brojem je već napravljena !") },
        { QStringLiteral("Predračun"), true,
            "SELECT COUNT(*) FROM PREDRACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?",
            QStringLiteral("Predračun pod ovim brojem je već napravljen !") },
        { QStringLiteral("Otpremnica"), false,
            "SELECT COUNT(*) FROM OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?",
            QStringLiteral("Otpremnica pod ovim brojem je već napravljena !") },
    };
    for (const Vrsta &v : vrste) {
        if (v.tip == tip)
            return &v;
    }
    return nullptr;
}

// A code of a list, which a number series needs.
int code(const QString &text, const QString &missing)
{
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
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

// Any kind not named here is numbered as an invoice, the one series that needs the condition
// besides the book. A delivery note needs neither, so an unchosen book does not stop it.
int predloziBrojDokumenta(db::Database &db, const NumeracijaDokumenta &n)
{
    if (n.TipDokumenta == u"Otpremnica")
        return core::NoviBroj(db, core::Dokument::Otpremnica, n.skladiste, n.godina);
    if (n.TipDokumenta == u"Ponuda")
        return core::NoviBrojPonude(db, n.skladiste, n.godina, knjigaOf(n));
    if (n.TipDokumenta == u"Predračun")
        return core::NoviBrojPredracuna(db, n.skladiste, n.godina, knjigaOf(n));
    const int knjiga = knjigaOf(n);
    const int uvjet = code(n.uvjet, QStringLiteral("Nije izabran uvjet prodaje !"));
    return noviBrojRacunaPoUvjetu(db, n.skladiste, n.godina, knjiga, uvjet);
}

// An empty result means no objection, which is also the answer for a kind outside the table. A
// refusal can itself throw, since the suggestion needs the codes of its series.
ProvjeraBroja provjeriBrojDokumenta(db::Database &db, const NumeracijaDokumenta &n, const QString &text)
{
    const Vrsta *vrsta = vrstaOf(n.TipDokumenta);
    if (!vrsta)
        return {};
    const std::optional<int> broj = documentNumber(text);
    if (!broj)
        return { QStringLiteral("Nije ispravno upisan broj !"), predloziBrojDokumenta(db, n) };
    // The values follow the placeholders in order: number 15 in warehouse 1, book 2, year 2024
    // binds 1, 2, 2024, 15 for an invoice and 1, 2024, 15 for a delivery note.
    const QVariantList key = vrsta->poKnjizi ? QVariantList { n.skladiste, knjigaOf(n), n.godina, *broj }
                                             : QVariantList { n.skladiste, n.godina, *broj };
    if (db.scalar(QLatin1String(vrsta->zauzetUpit), key).toInt() == 0)
        return {};
    return { vrsta->zauzet, predloziBrojDokumenta(db, n) };
}

} // namespace velto::sales
