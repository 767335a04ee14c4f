#include "reports/prints/invoicelinedata.h"

#include "db/database.h"
#include "reports/running/printparts.h"

#include <QStringList>

namespace velto::reports {

namespace {

// The width the article codes are padded to, so that the names line up.
constexpr int codeWidth = 20;

} // namespace

QString DodatniPodaciStavkiRacuna(db::Database &db, int skladiste, int ira, int godina, int broj)
{
    // In the key's order, so that the items of one article follow each
    // other on both engines.
    QSqlQuery rows = db.exec(
        QStringLiteral("SELECT D.SIFRA, A.OPIS, A.NAZIV, D.NAZIV AS PODATAK, D.VRIJEDNOST"
                       " FROM STAVKE_RACUNA_DODATNI_PODACI D"
                       " LEFT JOIN ARTIKLI A ON A.SIFRA = D.SIFRA"
                       " WHERE D.SKLADISTE = ? AND D.IRA = ? AND D.GODINA = ? AND D.BROJ_RACUNA = ?"
                       " AND D.TIP_STAVKE = 'ART'"
                       " ORDER BY D.SIFRA, D.BROJ_PRIMKE, D.RBR"),
        {skladiste, ira, godina, broj});
    QStringList articles;
    QStringList items;
    QString heading;
    QVariant article;
    auto close = [&] {
        if (!items.isEmpty())
            articles << quotedText(heading + items.join(QStringLiteral(", ")));
        items.clear();
    };
    while (rows.next()) {
        if (rows.value(0) != article) {
            close();
            article = rows.value(0);
            heading = rows.value(1).toString().leftJustified(codeWidth) + rows.value(2).toString()
                      + QStringLiteral(" - ");
        }
        items << rows.value(3).toString() + u':' + rows.value(4).toString();
    }
    close();
    if (articles.isEmpty())
        return {};
    return u' ' + articles.join(QStringLiteral(" + Chr(10) + "));
}

} // namespace velto::reports
