#include "yearend/yearendlots.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/streamedrows.h"
#include "db/tablerows.h"
#include "stock/engine/stocklots.h"
#include "yearend/yearendtransfer.h"

#include <optional>

namespace velto::yearend {

namespace {

// A lot as it is carried.
struct Lot
{
    int skladiste = 0;
    int broj = 0;
    qint64 artikl = 0;
    double kolicina = 0;
    double privremeno = 0;
    double nabavna = 0;
    double veleprodajna = 0;
    double marza = 0;
};

const QStringList lotColumns{QStringLiteral("SKLADISTE"),           QStringLiteral("GODINA"),
                             QStringLiteral("BROJ_PRIMKE"),         QStringLiteral("SIFRA_ARTIKLA"),
                             QStringLiteral("KOLICINA"),            QStringLiteral("KOLICINA_PRIVREMENO"),
                             QStringLiteral("\"NABAVNA CIJENA\""),  QStringLiteral("\"VELEPRODAJNA CIJENA\""),
                             QStringLiteral("MALOPRODAJNA_MARZA")};

} // namespace

void prenesiZalihe(db::Database &stara, db::Database &nova, const PrijenosUNovuGodinu &p, int godina,
                   const QHash<qint64, qint64> &artikli)
{
    db::StreamedRows rows = stara.readForward(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                               "MALOPRODAJNA_MARZA FROM NABAVE WHERE GODINA = ? "
                                               "ORDER BY SKLADISTE, SIFRA_ARTIKLA, BROJ_PRIMKE"),
                                {p.staraGodina});
    const bool poLotovima = p.skladisnaMetoda == stock::metodaFifo;
    db::RowBatch batch(nova, QStringLiteral("NABAVE"), lotColumns);
    const auto write = [&](const Lot &l) {
        batch.add({l.skladiste, godina, l.broj, l.artikl, l.kolicina, l.privremeno, l.nabavna, l.veleprodajna,
                   l.marza});
    };
    std::optional<Lot> current;
    qint64 staraSifra = -1;
    while (rows.next()) {
        const qint64 sifra = rows.value(2).toLongLong();
        const auto artikl = artikli.constFind(sifra);
        if (artikl == artikli.constEnd())
            throw Error(QStringLiteral("Zaliha artikla šifre %1 u skladištu %2 ne može se prenijeti: toga artikla "
                                       "nema među artiklima.")
                            .arg(sifra)
                            .arg(rows.value(0).toInt()));
        Lot lot{rows.value(0).toInt(), 0, *artikl, rows.value(3).toDouble(), rows.value(4).toDouble(),
                rows.value(5).toDouble(), rows.value(6).toDouble(), rows.value(7).toDouble()};
        const bool same = current && current->skladiste == lot.skladiste && staraSifra == sifra;
        staraSifra = sifra;
        if (poLotovima) {
            lot.broj = same ? current->broj + 1 : 1;
            write(lot);
            current = lot;
            continue;
        }
        if (!same) {
            if (current)
                write(*current);
            current = lot;
            continue;
        }
        Lot &n = *current;
        const double zbroj = n.kolicina + lot.kolicina;
        if (core::round10(zbroj) != 0) {
            n.nabavna = (n.nabavna * n.kolicina + lot.nabavna * lot.kolicina) / zbroj;
            n.veleprodajna = (n.veleprodajna * n.kolicina + lot.veleprodajna * lot.kolicina) / zbroj;
        }
        n.marza = lot.marza;
        n.kolicina = zbroj;
        n.privremeno += lot.privremeno;
    }
    if (current && !poLotovima)
        write(*current);
    batch.finish();
}

void prenesiZaliheUIstojBazi(db::Database &db, const PrijenosUNovuGodinu &p, int godina)
{
    const QString into = QStringLiteral("INSERT INTO NABAVE (%1) ").arg(lotColumns.join(QStringLiteral(", ")));
    if (p.skladisnaMetoda == stock::metodaFifo) {
        db.exec(into
                    + QStringLiteral("SELECT SKLADISTE, ?, ROW_NUMBER() OVER (PARTITION BY SKLADISTE, SIFRA_ARTIKLA "
                                     "ORDER BY BROJ_PRIMKE), SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO, "
                                     "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA "
                                     "FROM NABAVE WHERE GODINA = ?"),
                {godina, p.staraGodina});
        return;
    }
    const QString nothing = QStringLiteral("ROUND(CAST(SUM(KOLICINA) AS NUMERIC), 10) = 0");
    db.exec(into
                + QStringLiteral("SELECT SKLADISTE, ?, 0, SIFRA_ARTIKLA, SUM(KOLICINA), SUM(KOLICINA_PRIVREMENO), "
                                 "CASE WHEN %1 THEN MAX(\"NABAVNA CIJENA\") "
                                 "ELSE SUM(KOLICINA * \"NABAVNA CIJENA\") / SUM(KOLICINA) END, "
                                 "CASE WHEN %1 THEN MAX(\"VELEPRODAJNA CIJENA\") "
                                 "ELSE SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") / SUM(KOLICINA) END, "
                                 "MAX(MALOPRODAJNA_MARZA) FROM NABAVE WHERE GODINA = ? "
                                 "GROUP BY SKLADISTE, SIFRA_ARTIKLA")
                      .arg(nothing),
            {godina, p.staraGodina});
}

} // namespace velto::yearend
