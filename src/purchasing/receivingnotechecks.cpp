#include "purchasing/receivingnotechecks.h"

#include "core/numberformat.h"
#include "db/database.h"

namespace velto::purchasing {

namespace {

double temporaryLinesSum(db::Database &db, int multiuser, const char *column)
{
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?")
                    .arg(QLatin1String(column)),
            { multiuser })
        .toDouble();
}

} // namespace

double ZbrojFakturnihVrijednosti(db::Database &db, int multiuser)
{
    return temporaryLinesSum(db, multiuser, "FAKTURNA_VRIJEDNOST");
}

double ZbrojRabata(db::Database &db, int multiuser)
{
    return temporaryLinesSum(db, multiuser, "RABAT_IZNOS");
}

double ZbrojCarine(db::Database &db, int multiuser)
{
    return temporaryLinesSum(db, multiuser, "CARINA_IZNOS");
}

double ZbrojSpedicije(db::Database &db, int multiuser)
{
    return temporaryLinesSum(db, multiuser, "SPEDICIJA_IZNOS");
}

double ZbrojZavisnihTroskova(db::Database &db, int multiuser)
{
    return temporaryLinesSum(db, multiuser, "ZTR_IZNOS");
}

QString supplierDocumentProblem(const QString &dokumentDobavljaca)
{
    if (dokumentDobavljaca.size() > 20)
        return QStringLiteral("Dokument dobavljača je duži od 20 znakova");
    if (dokumentDobavljaca.isEmpty())
        return QStringLiteral("Dokument dobavljača mora biti upisan");
    return {};
}

QStringList headerDifferenceQuestions(db::Database &db, const core::HeaderCosts &header, int multiuser)
{
    if (header.FAKTURNA_VRIJEDNOST == 0)
        return {};
    const struct
    {
        double header;
        double items;
        const char *question; // %1 the header's amount, %2 the lines' sum
    } comparisons[] = {
        { header.FAKTURNA_VRIJEDNOST, ZbrojFakturnihVrijednosti(db, multiuser),
            "Ukupna fakturna vrijednost (%1) nije jednaka zbroju fakturnih vrijednosti (%2) po artiklima." },
        { header.RABAT_IZNOS, ZbrojRabata(db, multiuser),
            "Ukupni iznos rabata (%1) nije jednak zbroju iznosa rabata (%2) po artiklima." },
        { header.CARINA_IZNOS, ZbrojCarine(db, multiuser),
            "Ukupni iznos carine (%1) nije jednak zbroju iznosa carina (%2) po artiklima." },
        { header.SPEDICIJA_IZNOS, ZbrojSpedicije(db, multiuser),
            "Ukupni iznos špedicije (%1) nije jednak zbroju iznosa špedicije (%2) po artiklima." },
        { header.ZAVISNI_TROSAK_IZNOS, ZbrojZavisnihTroskova(db, multiuser),
            "Ukupni dodatni zavisni troškovi (%1) nisu jednaki zbroju dodatnih zavisnih troškova (%2) po artiklima." },
    };
    QStringList questions;
    for (const auto &c : comparisons) {
        const QString headerText = core::formatCurrency(c.header);
        const QString itemsText = core::formatCurrency(c.items);
        if (headerText != itemsText)
            questions << QString::fromUtf8(c.question).arg(headerText, itemsText)
                    + QStringLiteral(" ŽELITE LI PROKNJIŽITI PRIMKU UNATOČ RAZLIKAMA?");
    }
    return questions;
}

} // namespace velto::purchasing
