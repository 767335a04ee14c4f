#include "production/automaticworkorder.h"

#include "core/money.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "production/billofmaterials.h"
#include "production/productioncost.h"
#include "production/productsreceivingnote.h"
#include "production/workorderposting.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"

#include <QSqlQuery>

namespace velto::production {

namespace {

struct LineToProduce
{
    int sifra = 0;
    double kolicina = 0;
    double cijenaBezRabata = 0;
    double vrijednost = 0;
};

QList<LineToProduce> linesToProduce(db::Database &db, int multiuser)
{
    QSqlQuery q = db.select(upitStavkiZaProizvodnju(), { multiuser });
    QList<LineToProduce> lines;
    while (q.next())
        lines.append({ q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble() });
    return lines;
}

// A margin over a purchase value of 0 cannot be told: 0 then.
double marginPercent(double vrijednost, double nabavnaVrijednost)
{
    return core::round10(nabavnaVrijednost) == 0 ? 0 : 100 * (vrijednost / nabavnaVrijednost - 1);
}

} // namespace

QString upitStavkiZaProizvodnju()
{
    return QStringLiteral("SELECT SIFRA, KOLICINA, CIJENA_BEZ_RABATA, VRIJEDNOST_ FROM STAVKE_RACUNA_PRIVREMENO "
                          "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND BROJ_PRIMKE = 0 "
                          "AND NABAVNA_CIJENA IS NULL ORDER BY RBR_STAVKE");
}

void oznaciStavkuZaProizvodnju(db::Database &db, int multiuser, int artikal)
{
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET NABAVNA_CIJENA = NULL WHERE Multiuser_sifra = ? "
                           "AND TIP_STAVKE = 'ART' AND SIFRA = ? AND BROJ_PRIMKE = 0"),
        { multiuser, artikal });
}

bool imaStavkiZaProizvodnju(db::Database &db, int multiuser)
{
    return db.select(upitStavkiZaProizvodnju(), { multiuser }).next();
}

QList<stock::ProducedLine> KnjiziStavkeRadnogNaloga(db::Database &db, const AutomaticWorkOrder &p)
{
    return core::postingStep(knjizenjeStavkiRadnogNaloga, [&] {
        QList<stock::ProducedLine> produced;
        for (const LineToProduce &l : linesToProduce(db, p.multiuser)) {
            const double c = IzracunajProizvodnuCijenu(db, l.sifra, l.kolicina, p.skladisteRadnihNaloga, p.godina);
            const double z = ZavisniTroskoviSastavnice(db, l.sifra);
            // Only marks the rows of this explosion: the work order takes
            // its own number when it is posted.
            const int n = core::NoviBroj(db, core::Dokument::RadniNalog, p.skladiste, p.godina);
            production::UpisiSastavnicuURadniNalog(db, l.sifra, p.skladisteRadnihNaloga, p.skladiste, n,
                p.multiuserRadniNalog, p.multiuserRadniNalog, l.kolicina, c, z, l.cijenaBezRabata, p.godina);

            // No note is written before the products' one, so under "FIFO"
            // this is its number and the lot the product comes into.
            const int lot = p.skladisnaMetoda == stock::metodaFifo
                ? core::NoviBrojPrimke(db, p.skladiste, p.godina, stock::PrimkaMeduskladisnice)
                : 0;
            const double nabavnaCijena = z + c;
            const double nabavnaVrijednost = l.kolicina * nabavnaCijena;
            db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_PRIMKE = ?, NABAVNA_CIJENA = ?, "
                                   "NABAVNA_VRIJEDNOST = ?, \"RUC_%\" = ?, RUC_IZNOS = ? WHERE Multiuser_sifra = ? "
                                   "AND TIP_STAVKE = 'ART' AND SIFRA = ? AND BROJ_PRIMKE = 0 "
                                   "AND NABAVNA_CIJENA IS NULL"),
                { lot, nabavnaCijena, nabavnaVrijednost, marginPercent(l.vrijednost, nabavnaVrijednost),
                    l.vrijednost - nabavnaVrijednost, p.multiuser, l.sifra });
            // The entry's hold on lot 0 (when the article had one) goes
            // back: the line now sells the products' lot.
            stock::holdOnLot(db, p.skladisteZaliha, p.godina, 0, l.sifra, -l.kolicina);
            produced.append({ l.sifra, lot, l.kolicina });
        }
        return produced;
    });
}

int KnjiziRadniNalog(db::Database &db, const AutomaticWorkOrder &p, int brojPrimkeProizvoda)
{
    return core::postingStep(knjizenjeRadnogNaloga, [&] {
        WorkOrderRecord order;
        order.skladiste = p.skladisteRadnihNaloga;
        order.godina = p.godina;
        order.broj = core::NoviBroj(db, core::Dokument::RadniNalog, order.skladiste, p.godina);
        order.datum = QDate::currentDate();
        order.opis = QStringLiteral(" ");
        order.odredisnoSkladiste = p.skladiste;
        order.brojPrimke = brojPrimkeProizvoda;
        order.multiuser = p.multiuserRadniNalog;
        KnjiziZapisRadnogNaloga(db, order, KnjiziRadniNalogUKnjigu(db, order));
        return order.broj;
    });
}

QList<stock::ProducedLine> KnjiziAutomatskiRadniNalog(db::Database &db, const AutomaticWorkOrder &p)
{
    const QList<stock::ProducedLine> produced = KnjiziStavkeRadnogNaloga(db, p);
    const int brojPrimke = KnjiziPrimkuGotovihProizvoda(db, p);
    KnjiziRadniNalog(db, p, brojPrimke);
    // The products came into the document's warehouse free (but for what
    // receipts waiting for the day's end owe a new lot), and the sale's
    // lines take them from there.
    core::postingStep(knjizenjeStavkiRadnogNaloga, [&] {
        for (const stock::ProducedLine &l : produced)
            stock::holdOnLot(db, p.skladiste, p.godina, l.brojPrimke, l.sifra, l.kolicina);
    });
    return produced;
}

} // namespace velto::production
