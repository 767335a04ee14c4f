// The levelling of the summing run: the trade book holds the stock at its
// lots' selling prices, so goods the till sold at another price are first
// revalued to the price charged, in one price change for the whole run.
#include "core/money.h"
#include "core/numbering.h"
#include "pos/receiptsumming.h"
#include "pos/summingrows.h"
#include "pos/tillreceipt.h"
#include "stock/engine/automaticpricechange.h"

#include <QHash>

namespace velto::pos {

void KnjiziNivelacijuSumiranja(db::Database &db, const QList<SummingRow> &rows, const ReceiptSumming &run)
{
    if (rows.isEmpty())
        return;
    const int skladiste = rows.first().skladiste;
    const int godina = rows.first().godina;
    // Taken before any summary receipt exists: the number the run's first
    // summary receipt takes.
    const int prviRacun = core::NoviBrojMaloprodajnogRacuna(db, skladiste, godina, tillBook);
    const int broj = stock::startReceiptPriceChange(db, skladiste, godina, prviRacun, run.od);

    // One line per article, in the order the articles first appear; rows
    // of one article over several days add their quantities and average
    // their prices by quantity.
    QList<stock::PriceChangeRow> lines;
    QHash<int, qsizetype> lineOf; // article -> its line
    for (const SummingRow &row : rows) {
        if (!row.isArticle() || core::round10(row.kolicina) == 0)
            continue;
        if (core::round10(row.cijena()) == core::round10(row.cijenaLota))
            continue;
        const auto known = lineOf.constFind(row.sifra);
        if (known == lineOf.cend()) {
            lineOf.insert(row.sifra, lines.size());
            lines.append({ skladiste, godina, broj, 0, row.sifra, row.kolicina, row.cijenaLota, row.cijena() });
        } else {
            stock::PriceChangeRow &line = lines[*known];
            line.novaCijena = (line.novaCijena * line.kolicina + row.vrijednost) / (line.kolicina + row.kolicina);
            line.kolicina += row.kolicina;
        }
    }
    double value = 0;
    for (const stock::PriceChangeRow &line : lines) {
        stock::appendPriceChangeRow(db, line);
        value += line.value();
    }
    stock::appendPriceChangeToBook(
        db, skladiste, godina, broj, run.od, value, QStringLiteral("IZMJENA CIJENA (NIVELACIJA) %1").arg(broj));
}

} // namespace velto::pos
