/*
 * Reads the extra data rows of one invoice's article lines with a single query and folds them, in
 * the order the query sorts them, into one text per article line.
 */
#include "reports/invoicelinedata.h"

#include "db/database.h"
#include "reports/printparts.h"

#include <QStringList>

namespace velto::reports {

QString DodatniPodaciStavkiRacuna(db::Database &db, int skladiste, int ira, int godina, int broj)
{
    QSqlQuery rows = db.exec(
        QStringLiteral("SELECT D.SIFRA, D.BROJ_PRIMKE, A.OPIS, A.NAZIV, D.NAZIV AS PODATAK, D.VRIJEDNOST"
                       " FROM STAVKE_RACUNA_DODATNI_PODACI D"
                       " LEFT JOIN ARTIKLI A ON A.SIFRA = D.SIFRA"
                       " WHERE D.SKLADISTE = ? AND D.IRA = ? AND D.GODINA = ? AND D.BROJ_RACUNA = ?"
                       " AND D.TIP_STAVKE = 'ART'"
                       " ORDER BY D.SIFRA, D.BROJ_PRIMKE, D.RBR"),
        {skladiste, ira, godina, broj});
    QStringList articles;
    QStringList pairs;
    QString article;
    QVariantList line;
    // Does nothing while the line is still empty, so the first row closes no article and an
    // invoice without rows gives none.
    auto close = [&] {
        if (!line.isEmpty())
            articles << article + pairs.join(QStringLiteral(", "));
        pairs.clear();
    };
    while (rows.next()) {
        // A line is a SIFRA and BROJ_PRIMKE together: the same article under two BROJ_PRIMKE
        // values gives two texts. The ORDER BY keeps a line's rows adjacent, which this comparison
        // with the previous row relies on.
        const QVariantList thisLine{rows.value(0), rows.value(1)};
        if (thisLine != line) {
            close();
            line = thisLine;
            article = rows.value(2).toString() + u' ' + rows.value(3).toString() + QStringLiteral(": ");
        }
        pairs << rows.value(4).toString() + u':' + rows.value(5).toString();
    }
    // The last line has no row after it to close it.
    close();
    if (articles.isEmpty())
        return {};
    // Quoted one by one before joining, so that Chr(10) stays outside the quotes as part of the
    // expression.
    for (QString &text : articles)
        text = quotedText(text);
    return articles.join(QStringLiteral(" + Chr(10) + "));
}

} // namespace velto::reports
