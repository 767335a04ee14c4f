#include "reports/prints/bookprints.h"

#include "db/database.h"
#include "db/error.h"

namespace velto::reports {

QDate promjenaKnjigaIzlaznihRacuna()
{
    return QDate(2012, 3, 1);
}

QString izgledKnjige(const QString &layout, const QDate &zadnjiDan)
{
    if (!zadnjiDan.isValid() || zadnjiDan >= promjenaKnjigaIzlaznihRacuna())
        return layout;
    const qsizetype tocka = layout.lastIndexOf(u'.');
    const QString suffix = QStringLiteral("_prije_01_03_2012");
    return tocka < 0 ? layout + suffix : layout.left(tocka) + suffix + layout.mid(tocka);
}

QString valutaGodine(int godina, const QString &domacaValuta)
{
    const QString naziv = domacaValuta.trimmed();
    const bool kuna = naziv.compare(QStringLiteral("kn"), Qt::CaseInsensitive) == 0
        || naziv.compare(QStringLiteral("HRK"), Qt::CaseInsensitive) == 0
        || naziv.startsWith(QStringLiteral("kun"), Qt::CaseInsensitive);
    const bool euro = naziv.compare(QStringLiteral("EUR"), Qt::CaseInsensitive) == 0
        || naziv.startsWith(QStringLiteral("eur"), Qt::CaseInsensitive) || naziv == QStringLiteral("€");
    if (godina < 2023)
        return kuna ? naziv : QStringLiteral("kn");
    return euro ? naziv : QStringLiteral("EUR");
}

void provjeriRazdobljeJedneValute(const QDate &od, const QDate &doDana)
{
    const QDate euro(2023, 1, 1);
    if (od.isValid() && doDana.isValid() && od < euro && doDana >= euro)
        throw Error(QStringLiteral("Razdoblje ne može obuhvatiti i dane prije 01.01.2023. i od tog dana: "
                                   "iznosi u kunama i u eurima ne zbrajaju se. Izvještaj izradite posebno "
                                   "do 31.12.2022. i od 01.01.2023."));
}

QString nazivKnjige(db::Database &db, InvoiceBook knjiga, int sifra)
{
    const QString tablica = knjiga == InvoiceBook::Outgoing ? QStringLiteral("KNJIGE_IRA") : QStringLiteral("KNJIGE_URA");
    // The table's name comes from the two above, never from outside.
    const QVariant naziv = db.scalar(QStringLiteral("SELECT NAZIV FROM %1 WHERE SIFRA = ?").arg(tablica), { sifra });
    if (!naziv.isValid())
        throw Error(QStringLiteral("Knjiga %1 ne postoji.").arg(sifra));
    return naziv.toString();
}

PopisImovine popisDugotrajneImovine(db::Database &db, int godina)
{
    const int broj
        = db.scalar(QStringLiteral("SELECT COUNT(*) FROM POPIS_DUGOTRAJNE_IMOVINE WHERE GODINA = ?"), { godina }).toInt();
    if (broj > 0)
        return { QStringLiteral("pdi.rpt"), QStringLiteral("{POPIS_DUGOTRAJNE_IMOVINE.GODINA}=%1").arg(godina) };
    return { QStringLiteral("pdi_rev1.rpt"), QStringLiteral("{POPIS_DUGOTRAJNE_IMOVINE_REV1.GODINA}=%1").arg(godina) };
}

} // namespace velto::reports
