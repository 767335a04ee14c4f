#include "purchasing/receivingnoteheader.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <cmath>

namespace velto::purchasing {

NumberCheck checkNoteNumber(db::Database &db, int skladiste, int godina, const QString &text)
{
    const std::optional<double> number = core::readNumber(text);
    if (!number && core::isNumberBeyondRange(text))
        return {QStringLiteral("Broj primke je prevelik."), false};
    if (!number)
        return {QStringLiteral("Nije ispravno upisan broj !"), true};
    // Typed numbers stay far inside an int.
    const double whole = std::nearbyint(*number);
    if (whole == 0)
        return {QStringLiteral("Broj primke nesmije biti 0 (nula) !"), true};
    const bool taken = db.scalar(QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                                "AND \"BROJ PRIMKE\" = ?"),
                                 {skladiste, godina, int(whole)})
                           .toInt()
                       > 0;
    if (taken)
        return {QStringLiteral("Primka pod ovim brojem je već napravljena !"), true};
    return {};
}

DateCheck checkNoteDate(const QString &text, bool warnSunday, const QDate &today)
{
    const QDate date = core::parseDate(text.trimmed());
    if (!date.isValid())
        return {core::formatDate(today),
                QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum.")};
    return {core::formatDate(date),
            warnSunday && date.dayOfWeek() == Qt::Sunday ? QStringLiteral("Ovaj datum je nedjelja !") : QString()};
}

bool supplierExists(db::Database &db, const QVariant &sifra)
{
    bool ok = false;
    const int code = sifra.toString().toInt(&ok);
    return ok && db.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE SIFRA = ?"), {code}).toInt() > 0;
}

int temporaryLineCount(db::Database &db, int skladiste, int godina, int multiuser)
{
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? "
                               "AND SKLADISTE = ? AND GODINA = ?"),
                {multiuser, skladiste, godina})
        .toInt();
}

void PromijeniZaglavljePrimke(db::Database &db, int skladiste, int godina, int brojPrimke, HeaderField field,
                              const QVariant &value)
{
    QString column;
    QVariant stored = value;
    switch (field) {
    case HeaderField::Datum:
        column = QStringLiteral("DATUM");
        stored = db::isoDate(value.toDate());
        break;
    case HeaderField::SifraDobavljaca:
        column = QStringLiteral("\"SIFRA DOBAVLJACA\"");
        break;
    case HeaderField::DokumentDobavljaca:
        if (value.toString().size() > dokumentDobavljacaMaxLength)
            throw Error(QStringLiteral("Dokument dobavljača je duži od 20 znakova"));
        column = QStringLiteral("\"DOKUMENT DOBAVLJACA\"");
        break;
    case HeaderField::DatumDokumentaDobavljaca:
        column = QStringLiteral("\"DATUM DOKUMENTA DOBAVLJACA\"");
        stored = db::isoDate(value.toDate());
        break;
    }
    db.exec(QStringLiteral("UPDATE PRIMKE SET %1 = ? WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?")
                .arg(column),
            {stored, skladiste, godina, brojPrimke});
}

} // namespace velto::purchasing
