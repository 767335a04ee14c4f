#include "books/vatreturn.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <QMap>
#include <QSqlQuery>

#include <array>

namespace velto::books {

namespace {

// The rates the book of incoming invoices keeps columns for.
constexpr std::array<int, 6> stopeKnjige { 5, 10, 13, 22, 23, 25 };

struct Iznos
{
    double osnovica = 0;
    double porez = 0;
};

// The boxes of one form a rate of one source goes into, base and tax.
struct Cilj
{
    int stopa;
    const char *osnovica;
    const char *porez;
};

// The sums of the invoice lines by treatment and rate.
using PoVrstiIStopi = QMap<std::pair<int, double>, Iznos>;

PoVrstiIStopi prometPoVrstiIStopi(db::Database &db, const QString &uvjet, const QVariantList &vrijednosti)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT S.TIP_OPOREZIVANJA, S.\"POREZ_%\", SUM(S.VRIJEDNOST_), SUM(S.POREZ_IZNOS)"
                       " FROM STAVKE_RACUNA S INNER JOIN RACUNI R ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA"
                       " AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" WHERE %1"
                       " GROUP BY S.TIP_OPOREZIVANJA, S.\"POREZ_%\"")
            .arg(uvjet),
        vrijednosti);
    PoVrstiIStopi sume;
    while (q.next()) {
        Iznos &iznos = sume[{ q.value(0).toInt(), core::round10(q.value(1).toDouble()) }];
        iznos.osnovica += q.value(2).toDouble();
        iznos.porez += q.value(3).toDouble();
    }
    return sume;
}

// The input tax of the book's entries at every rate of its columns: the
// deductible share of each entry's base and its deductible tax, each times
// the share paid where the entries count by their payments.
QMap<int, Iznos> pretporezPoStopama(
    db::Database &db, bool poPlacanjima, const QString &uvjet, const QVariantList &vrijednosti)
{
    QStringList sume;
    const QString placeno
        = poPlacanjima ? QStringLiteral(" * (P.IZNOS / NULLIF(K.\"Iznos računa sa porezom\", 0))") : QString();
    for (int stopa : stopeKnjige) {
        const QString odbiti = QStringLiteral("K.PretporezOdbiti%1").arg(stopa);
        sume << QStringLiteral("SUM(CASE WHEN %1 <> 0 THEN K.Osnovica%2 * (%1 / NULLIF(K.PretporezUkupno%2, 0))%3 END)")
                    .arg(odbiti)
                    .arg(stopa)
                    .arg(placeno)
             << QStringLiteral("SUM(CASE WHEN %1 <> 0 THEN %1%2 END)").arg(odbiti, placeno);
    }
    const QString izvor = poPlacanjima
        ? QStringLiteral("KNJIGE_ULAZNIH_RACUNA K INNER JOIN PLACANJA P ON K.URA = P.URA AND K.GODINA = P.GODINA"
                         " AND K.\"Redni broj\" = P.\"Redni broj knjige UFA\"")
        : QStringLiteral("KNJIGE_ULAZNIH_RACUNA K");
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(sume.join(QStringLiteral(", ")), izvor, uvjet), vrijednosti);
    QMap<int, Iznos> poStopama;
    if (q.next())
        for (int i = 0; i < int(stopeKnjige.size()); ++i)
            poStopama[stopeKnjige[i]] = { q.value(2 * i).toDouble(), q.value(2 * i + 1).toDouble() };
    return poStopama;
}

std::optional<double> nezatvoreno(db::Database &db, const char *upit, const QVariantList &razdoblje)
{
    const QVariant iznos
        = db.scalar(QStringLiteral("SELECT SUM(\"Nezatvoreno:\") FROM \"%1\" WHERE Datum >= ? AND Datum <= ?")
                        .arg(QLatin1String(upit)),
            razdoblje);
    if (iznos.isNull())
        return std::nullopt;
    return iznos.toDouble();
}

bool imaIznos(const Iznos &iznos)
{
    return core::round2(iznos.osnovica) != 0 || core::round2(iznos.porez) != 0;
}

[[noreturn]] void bezRetka(const char *sto, double stopa, double osnovica)
{
    throw Error(QStringLiteral("%1 po stopi %2% (osnovica %3) nemaju redak u ovom PDV obrascu, pa se obračun ne može "
                               "napraviti.")
                    .arg(QString::fromUtf8(sto), core::formatNumber(stopa), core::formatNumber(osnovica, "#,##0.00")));
}

class Obracun
{
public:
    Obracun(db::Database &db, ObrazacPdv obrazac, int godina, const QDate &od, const QDate &doDana)
        : m_db(db)
        , m_godina(godina)
        , m_razdoblje { db::isoDate(od), db::isoDate(doDana) }
    {
        if (!od.isValid() || !doDana.isValid())
            throw Error(QStringLiteral("Razdoblje PDV obrasca nije ispravno upisano."));
        m_rezultat.obrazac = obrazac;
    }

    ObracunPdv &rezultat() { return m_rezultat; }

    void zaglavlje() { m_rezultat.zaglavlje = zaglavljeObrascaPdv(m_db); }

    // Invoices of the business year dated in the period, less the invoices
    // cancelled in it, whatever year they were issued in: a cancellation
    // belongs to the period it was made in.
    void isporuke(std::initializer_list<Cilj> oporezivo)
    {
        const PoVrstiIStopi izdano = prometPoVrstiIStopi(m_db,
            QStringLiteral("R.GODINA = ? AND R.DATUM >= ? AND R.DATUM <= ?"), QVariantList { m_godina } + m_razdoblje);
        const PoVrstiIStopi stornirano = prometPoVrstiIStopi(
            m_db, QStringLiteral("R.STORNO <> 0 AND R.DATUM_STORNA >= ? AND R.DATUM_STORNA <= ?"), m_razdoblje);
        QMap<int, Iznos> poVrsti;
        QMap<double, Iznos> oporezivoPoStopi;
        const auto pribroji = [&](const PoVrstiIStopi &sume, int predznak) {
            for (auto s = sume.begin(); s != sume.end(); ++s) {
                const auto [vrsta, stopa] = s.key();
                Iznos &u = vrsta == 10 || vrsta == 12 ? oporezivoPoStopi[stopa] : poVrsti[vrsta];
                u.osnovica += predznak * s->osnovica;
                u.porez += predznak * s->porez;
            }
        };
        pribroji(izdano, 1);
        pribroji(stornirano, -1);

        const std::pair<int, const char *> neoporezivo[] = { { 7, "Text_I_1" }, { 8, "Text_I_2_1" },
            { 15, "Text_I_2_1_a" }, { 14, "Text_I_2_2" }, { 9, "Text_I_2_3" }, { 13, "Text_I_3" } };
        for (const auto &[vrsta, polje] : neoporezivo)
            dodaj(polje, poVrsti.value(vrsta).osnovica);
        for (auto s = oporezivoPoStopi.begin(); s != oporezivoPoStopi.end(); ++s) {
            const Cilj *cilj = nadji(oporezivo, s.key());
            if (!cilj) {
                if (imaIznos(*s))
                    bezRetka("Izdani računi", s.key(), s->osnovica);
                continue;
            }
            dodaj(cilj->osnovica, s->osnovica);
            dodaj(cilj->porez, s->porez);
        }
    }

    // Domestic purchases: "R-1" invoices dated in the period, then what was
    // paid in it of "R-2" ones, of any year.
    void tuzemniPretporez(std::initializer_list<Cilj> ciljevi)
    {
        const QString tuzemno = QStringLiteral(" AND K.URA <> 4 AND K.URA <> 5");
        knjiga(ciljevi, false,
            QStringLiteral("K.\"Tip računa\" = 'R-1'") + tuzemno
                + QStringLiteral(" AND K.GODINA = ? AND K.\"Račun datum\" >= ? AND K.\"Račun datum\" <= ?"),
            QVariantList { m_godina } + m_razdoblje, "Primljeni računi");
        knjiga(ciljevi, true,
            QStringLiteral("K.\"Tip računa\" = 'R-2'") + tuzemno + QStringLiteral(" AND P.Datum >= ? AND P.Datum <= ?"),
            m_razdoblje, "Primljeni računi");
    }

    // Imports (book 4) by what was paid in the period, the base worked back
    // from the tax.
    void uvoz(std::initializer_list<int> stope)
    {
        const QMap<int, Iznos> placeno = pretporezPoStopama(
            m_db, true, QStringLiteral("K.URA = 4 AND P.Datum >= ? AND P.Datum <= ?"), m_razdoblje);
        double osnovica = 0;
        double porez = 0;
        for (auto s = placeno.begin(); s != placeno.end(); ++s) {
            if (std::find(stope.begin(), stope.end(), s.key()) == stope.end()) {
                if (imaIznos(*s))
                    bezRetka("Uvoz", s.key(), s->osnovica);
                continue;
            }
            porez += s->porez;
            osnovica += s->porez / (s.key() / 100.0);
        }
        dodaj("Text_III_3_O", osnovica);
        dodaj("Text_III_3_P", porez);
    }

    // Foreign services (book 5) dated in the period, the base worked back
    // from the tax.
    void inozemneUsluge(std::initializer_list<Cilj> ciljevi)
    {
        const QMap<int, Iznos> sume = pretporezPoStopama(m_db, false,
            QStringLiteral("K.URA = 5 AND K.GODINA = ? AND K.\"Račun datum\" >= ? AND K.\"Račun datum\" <= ?"),
            QVariantList { m_godina } + m_razdoblje);
        for (auto s = sume.begin(); s != sume.end(); ++s) {
            const Cilj *cilj = nadji(ciljevi, s.key());
            if (!cilj) {
                if (imaIznos(*s))
                    bezRetka("Inozemne usluge", s.key(), s->osnovica);
                continue;
            }
            dodaj(cilj->osnovica, s->porez / (s.key() / 100.0));
            dodaj(cilj->porez, s->porez);
        }
    }

    void nezatvoreneUplate()
    {
        m_rezultat.nezatvoreneUplateKupaca = nezatvoreno(m_db, "Nezatvorene uplate 2", m_razdoblje);
        m_rezultat.nezatvoreneUplateDobavljacima = nezatvoreno(m_db, "Nezatvorene uplate URA 2", m_razdoblje);
    }

private:
    static const Cilj *nadji(std::initializer_list<Cilj> ciljevi, double stopa)
    {
        for (const Cilj &c : ciljevi)
            if (core::samePrice(c.stopa, stopa))
                return &c;
        return nullptr;
    }

    void knjiga(std::initializer_list<Cilj> ciljevi, bool poPlacanjima, const QString &uvjet,
        const QVariantList &vrijednosti, const char *sto)
    {
        const QMap<int, Iznos> sume = pretporezPoStopama(m_db, poPlacanjima, uvjet, vrijednosti);
        for (auto s = sume.begin(); s != sume.end(); ++s) {
            const Cilj *cilj = nadji(ciljevi, s.key());
            if (!cilj) {
                if (imaIznos(*s))
                    bezRetka(sto, s.key(), s->osnovica);
                continue;
            }
            dodaj(cilj->osnovica, s->osnovica);
            dodaj(cilj->porez, s->porez);
        }
    }

    // A box takes its amount in cents as it shows it; a second amount (a
    // second rate of one row, the payments after the invoices) is added to
    // what the box shows.
    void dodaj(const char *polje, double iznos)
    {
        double &u = m_rezultat.iznosi[QLatin1String(polje)];
        u = core::round2(u + core::round2(iznos));
    }

    db::Database &m_db;
    const int m_godina;
    const QVariantList m_razdoblje;
    ObracunPdv m_rezultat;
};

} // namespace

ZaglavljePdv zaglavljeObrascaPdv(db::Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, DJELATNOST, OIB FROM PODACI_FIRME LIMIT 1"));
    if (!q.next())
        throw Error(QStringLiteral("Podaci poduzeća nisu upisani, pa se PDV obrazac ne može izraditi."));
    const auto tekst = [&](int i) { return q.value(i).toString().trimmed(); };
    QStringList nedostaje;
    const std::pair<int, const char *> obavezno[] = { { 2, "mjesto" }, { 3, "djelatnost" }, { 4, "OIB" } };
    for (const auto &[i, naziv] : obavezno)
        if (tekst(i).isEmpty())
            nedostaje << QString::fromUtf8(naziv);
    if (!nedostaje.isEmpty())
        throw Error(QStringLiteral("U podacima poduzeća nije upisano: %1. PDV obrazac se bez toga ne može izraditi.")
                        .arg(nedostaje.join(QStringLiteral(", "))));
    ZaglavljePdv z;
    z.obveznik = QStringList { q.value(0).toString(), q.value(1).toString(), q.value(2).toString() }.join(
        QStringLiteral("\r\n"));
    z.ispostava = q.value(2).toString();
    z.djelatnost = q.value(3).toString();
    z.oib = q.value(4).toString();
    return z;
}

ObracunPdv ObracunPdvPoRacunima(db::Database &db, int godina, const QDate &datumOd, const QDate &datumDo)
{
    Obracun o(db, ObrazacPdv::Od2006, godina, datumOd, datumDo);
    o.zaglavlje();
    o.isporuke({ { 10, "Text_II_1_O", "Text_II_1_P" }, { 22, "Text_II_2_O", "Text_II_2_P" },
        { 23, "Text_II_2a_O", "Text_II_2a_P" } });
    o.tuzemniPretporez({ { 10, "Text_III_1_O", "Text_III_1_P" }, { 22, "Text_III_2_O", "Text_III_2_P" },
        { 23, "Text_III_2a_O", "Text_III_2a_P" } });
    o.uvoz({ 22, 23 });
    o.inozemneUsluge({ { 10, "Text_III_4_O", "Text_III_4_P" }, { 22, "Text_III_5_O", "Text_III_5_P" },
        { 23, "Text_III_5a_O", "Text_III_5a_P" } });
    o.nezatvoreneUplate();
    return o.rezultat();
}

ObracunPdv ObracunPdvPoRacunima2012(db::Database &db, int godina, const QDate &datumOd, const QDate &datumDo)
{
    Obracun o(db, ObrazacPdv::Od2012, godina, datumOd, datumDo);
    o.zaglavlje();
    o.isporuke({ { 10, "Text_II_1_O", "Text_II_1_P" }, { 22, "Text_II_2_O", "Text_II_2_P" },
        { 23, "Text_II_2_O", "Text_II_2_P" }, { 25, "Text_II_2a_O", "Text_II_2a_P" } });
    o.tuzemniPretporez({ { 10, "Text_III_1_O", "Text_III_1_P" }, { 22, "Text_III_2_O", "Text_III_2_P" },
        { 23, "Text_III_2_O", "Text_III_2_P" }, { 25, "Text_III_2a_O", "Text_III_2a_P" } });
    o.uvoz({ 22, 23, 25 });
    o.inozemneUsluge({ { 10, "Text_III_4_O", "Text_III_4_P" }, { 22, "Text_III_5_O", "Text_III_5_P" },
        { 23, "Text_III_5_O", "Text_III_5_P" }, { 25, "Text_III_5a_O", "Text_III_5a_P" } });
    o.nezatvoreneUplate();
    return o.rezultat();
}

} // namespace velto::books
