#include "sales/offers/offerintoinvoice.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "sales/offers/offerlists.h"
#include "stock/engine/lotdeduction.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

namespace velto::sales {

namespace {

const QString sourceKey = QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?");

double marginPercent(double vrijednost, double nabavnaVrijednost)
{
    return nabavnaVrijednost == 0 ? 0 : (vrijednost / nabavnaVrijednost - 1) * 100;
}

stock::SalesLine readLine(const QSqlQuery &q)
{
    stock::SalesLine l;
    l.tipStavke = q.value(4).toString();
    l.sifra = q.value(5).toInt();
    l.brojPrimke = q.value(6).toInt();
    l.kolicina = q.value(7).toDouble();
    l.nabavnaCijena = q.value(8).toDouble();
    l.nabavnaVrijednost = q.value(9).toDouble();
    l.rucPosto = q.value(10).toDouble();
    l.rucIznos = q.value(11).toDouble();
    l.cijenaBezRabata = q.value(12).toDouble();
    l.vrijednostBezRabata = q.value(13).toDouble();
    l.rabatPosto = q.value(14).toDouble();
    l.rabatIznos = q.value(15).toDouble();
    l.cijena = q.value(16).toDouble();
    l.vrijednost = q.value(17).toDouble();
    l.grupaPoreza = q.value(18).toString();
    l.porezPosto = q.value(19).toDouble();
    l.porezIznos = q.value(20).toDouble();
    l.ukupno = q.value(21).toDouble();
    l.tipOporezivanja = q.value(22).toInt();
    l.opis = q.value(23).toString();
    l.rbr = q.value(24).toInt();
    return l;
}

struct Lot
{
    int broj = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double veleprodajnaCijena = 0;
};

// The source line re-costed on another lot, or on its own at another
// purchase price: the selling side stays, the cost side is the lot's.
stock::SalesLine recosted(stock::SalesLine l, const Lot &lot)
{
    l.brojPrimke = lot.broj;
    l.nabavnaCijena = lot.nabavnaCijena;
    l.nabavnaVrijednost = lot.nabavnaCijena * l.kolicina;
    l.rucPosto = marginPercent(l.vrijednost, l.nabavnaVrijednost);
    l.rucIznos = l.vrijednost - l.nabavnaVrijednost;
    return l;
}

// The source line added to the line already placed on its lot: values
// add up, prices and percents follow from the sums; the placed line keeps
// its purchase price, tax, description and line number.
void merge(stock::SalesLine &t, const stock::SalesLine &s, const Lot &lot)
{
    t.kolicina = core::sumQuantities(t.kolicina, s.kolicina);
    t.nabavnaVrijednost += lot.nabavnaCijena * s.kolicina;
    t.vrijednost += s.vrijednost;
    t.vrijednostBezRabata += s.vrijednostBezRabata;
    t.rucPosto = marginPercent(t.vrijednost, t.nabavnaVrijednost);
    t.rucIznos = t.vrijednost - t.nabavnaVrijednost;
    t.cijenaBezRabata = core::shareOf(t.vrijednostBezRabata, t.kolicina);
    t.cijena = core::shareOf(t.vrijednost, t.kolicina);
    t.rabatIznos = t.vrijednostBezRabata - t.vrijednost;
    t.rabatPosto = 100 * core::shareOf(t.rabatIznos, t.vrijednostBezRabata);
    t.porezIznos += s.porezIznos;
    t.ukupno += s.ukupno;
}

// What the conversion has placed so far, one line per article and lot, in
// the order they were placed.
class Placed
{
public:
    stock::SalesLine *find(int artikal, int lot)
    {
        for (stock::SalesLine &l : m_lines) {
            if (l.sifra == artikal && l.brojPrimke == lot)
                return &l;
        }
        return nullptr;
    }
    double on(int artikal, int lot)
    {
        const stock::SalesLine *l = find(artikal, lot);
        return l ? l->kolicina : 0;
    }
    void add(const stock::SalesLine &l) { m_lines.push_back(l); }
    const std::vector<stock::SalesLine> &lines() const { return m_lines; }

private:
    std::vector<stock::SalesLine> m_lines;
};

QString named(const QString &before, const QString &naziv, const QString &after)
{
    return naziv.isEmpty() ? before + after : before + u' ' + naziv + after;
}

class Conversion
{
public:
    Conversion(db::Database &db, core::SalesDocument vrsta, int skladisteZaliha, int godina, bool skida)
        : m_db(db)
        , m_vrsta(vrsta)
        , m_skladiste(skladisteZaliha)
        , m_godina(godina)
        , m_skida(skida)
    { }

    void take(const stock::SalesLine &s)
    {
        const std::vector<Lot> lots = lotsOf(s.sifra);
        const auto holds = [&](const Lot &lot, bool together) {
            const double need = together ? core::sumQuantities(s.kolicina, m_placed.on(s.sifra, lot.broj)) : s.kolicina;
            return !m_skida || core::coversQuantity(lot.kolicina, need);
        };
        // Its own lot first, then the lowest-numbered one, each holding the
        // line together with what is already placed there.
        const Lot *chosen = nullptr;
        bool holdsAlone = false;
        for (bool own : { true, false }) {
            for (const Lot &lot : lots) {
                if (own && lot.broj != s.brojPrimke)
                    continue;
                holdsAlone = holdsAlone || holds(lot, false);
                if (!chosen && holds(lot, true))
                    chosen = &lot;
            }
        }
        // The name only for a notice.
        const auto naziv = [&] { return stock::nazivArtiklaPoSifri(m_db, s.sifra); };
        if (!chosen) {
            const QString n = naziv();
            if (!holdsAlone)
                m_notices << named(QStringLiteral("Artikla"), n, QStringLiteral(" nema na skladištu."));
            else
                m_notices << (n.isEmpty() ? QStringLiteral("Nedovoljna zaliha artikla.")
                                          : QStringLiteral("Nedovoljna zaliha artikla ") + n);
            return;
        }
        // The lot's price is the one before the customer's discount.
        if (!core::samePrice(chosen->veleprodajnaCijena, s.cijenaBezRabata))
            m_notices << named(QStringLiteral("Artikal"), naziv(),
                jePonuda(m_vrsta)
                    ? QStringLiteral(" ima novu iskalkuliranu cijenu ali unatoč tome upisana će biti cijena sa ponude.")
                    : QStringLiteral(
                        " ima novu iskalkuliranu cijenu ali unatoč tome upisana će biti cijena sa predračuna."));
        if (stock::SalesLine *t = m_placed.find(s.sifra, chosen->broj))
            merge(*t, s, *chosen);
        else if (chosen->broj == s.brojPrimke && core::samePrice(chosen->nabavnaCijena, s.nabavnaCijena))
            m_placed.add(s);
        else
            m_placed.add(recosted(s, *chosen));
    }

    void write(const stock::DocumentLines &racun)
    {
        for (const stock::SalesLine &l : m_placed.lines()) {
            stock::upisiPrivremenuStavku(m_db, racun, l);
            stock::holdOnLot(m_db, m_skladiste, m_godina, l.brojPrimke, l.sifra, l.kolicina);
        }
    }

    const QStringList &notices() const { return m_notices; }

private:
    std::vector<Lot> lotsOf(int artikal)
    {
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", "
                                               "\"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                               "AND GODINA = ? AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
            { m_skladiste, m_godina, artikal });
        std::vector<Lot> lots;
        while (q.next())
            lots.push_back({ q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble() });
        return lots;
    }

    db::Database &m_db;
    const core::SalesDocument m_vrsta;
    const int m_skladiste;
    const int m_godina;
    const bool m_skida;
    Placed m_placed;
    QStringList m_notices;
};

// Whether the source document's article lines need goods on their lots:
// a pro-forma's always, an offer's when its book takes goods off stock.
bool takesStock(db::Database &db, core::SalesDocument vrsta, int ira)
{
    if (!jePonuda(vrsta))
        return true;
    const QVariant skida = db.scalar(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = ?"), { ira });
    if (skida.isNull())
        throw Error(QStringLiteral("Ne postoji knjiga IRA %1").arg(ira));
    return skida.toInt() != 0;
}

} // namespace

std::optional<IzvorRacuna> izvorRacuna(db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key)
{
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT \"SIFRA PARTNERA\", \"UVJET PRODAJE\", %1 FROM %2 "
                                 "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?")
                      .arg(jePonuda(vrsta) ? QStringLiteral("STORNO") : QStringLiteral("0"), core::headerTable(vrsta)),
            vrijednostiKljuca(key));
    if (!q.next())
        return std::nullopt;
    return IzvorRacuna { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() != 0 };
}

QString nemaIzvora(core::SalesDocument vrsta)
{
    return jePonuda(vrsta) ? QStringLiteral("Ne postoji proknjižena ponuda broj ")
                           : QStringLiteral("Ne postoji proknjiženi predračun broj ");
}

QStringList PrenesiURacun(db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &izvor,
    const stock::DocumentLines &racun, int skladisteZaliha, bool oznaciRealiziranu)
{
    db::Transaction transaction(db);
    if (!izvorRacuna(db, vrsta, izvor))
        throw Error(nemaIzvora(vrsta) + QString::number(izvor.broj));
    if (jePonuda(vrsta) && oznaciRealiziranu)
        db.exec(QStringLiteral("UPDATE PONUDE SET STORNO = -1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                               "AND \"BROJ RACUNA\" = ?"),
            vrijednostiKljuca(izvor));

    const QString lines = core::lineTable(vrsta);
    QSqlQuery articles = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE")
                                     .arg(stock::salesLineColumns, lines, sourceKey),
        vrijednostiKljuca(izvor));
    std::vector<stock::SalesLine> source;
    while (articles.next())
        source.push_back(readLine(articles));
    articles.finish();

    Conversion conversion(db, vrsta, skladisteZaliha, izvor.godina, source.empty() || takesStock(db, vrsta, izvor.ira));
    for (const stock::SalesLine &s : source)
        conversion.take(s);
    conversion.write(racun);

    // Services and packaging come across as they stand, under the invoice's
    // own key.
    const QString rest = stock::salesLineColumns.section(QStringLiteral(", "), 4);
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) "
                           "SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), "
                           "%2, CAST(? AS INTEGER) FROM %3 WHERE %4 AND TIP_STAVKE <> 'ART'")
                .arg(stock::salesLineColumns, rest, lines, sourceKey),
        QVariantList { racun.skladiste, racun.ira, racun.godina, racun.brojRacuna, racun.multiuser }
            + vrijednostiKljuca(izvor));
    transaction.commit();
    return conversion.notices();
}

} // namespace velto::sales
