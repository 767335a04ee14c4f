#include "stock/salesline.h"

#include "db/database.h"

namespace velto::stock {

namespace {

QVariantList salesLineValues(const DocumentLines &document, const SalesLine &line)
{
    return { document.skladiste, document.ira, document.godina, document.brojRacuna, line.tipStavke, line.sifra,
        line.brojPrimke, line.kolicina, line.nabavnaCijena, line.nabavnaVrijednost, line.rucPosto, line.rucIznos,
        line.cijenaBezRabata, line.vrijednostBezRabata, line.rabatPosto, line.rabatIznos, line.cijena,
        line.vrijednost, line.grupaPoreza, line.porezPosto, line.porezIznos, line.ukupno, line.tipOporezivanja,
        line.opis, line.rbr };
}

QString placeholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

} // namespace

void upisiPrivremenuStavku(db::Database &db, const DocumentLines &document, const SalesLine &line)
{
    QVariantList values = salesLineValues(document, line);
    values << document.multiuser;
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) VALUES (%2)")
                .arg(salesLineColumns, placeholders(values.size())),
        values);
}

void upisiStavkuRacuna(db::Database &db, const DocumentLines &document, const SalesLine &line)
{
    const QVariantList values = salesLineValues(document, line);
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (%1) VALUES (%2)").arg(salesLineColumns, placeholders(values.size())),
        values);
}

} // namespace velto::stock
