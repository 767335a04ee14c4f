#include "books/vatreturn.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <functional>

namespace velto::books {

namespace {

// The rates the book of incoming invoices keeps columns for.
constexpr std::array<int, 6> stopeKnjige { 5, 10, 13, 22, 23, 25 };

struct Iznos
{
    double osnovica = 0;
    double porez = 0;
};

// The sums of the invoice lines by treatment and rate.
using PoVrstiIStopi = QMap<std::pair<int, double>, Iznos>;

// Adds the rows of a query of treatment, rate, base and tax, each row one
// invoice's (times the count in a fifth column, where there is one), in
// cents as the invoice and the books show them: the return is the sum of
// the books' rows, not of the lines under them.
void dodajUCentima(PoVrstiIStopi &sume, QSqlQuery &q, bool sBrojem)
{
    while (q.next()) {
        const double puta = sBrojem ? q.value(4).toDouble() : 1;
        Iznos &iznos = sume[{ q.value(0).toInt(), core::round10(q.value(1).toDouble()) }];
        iznos.osnovica += puta * core::round2(q.value(2).toDouble());
        iznos.porez += puta * core::round2(q.value(3).toDouble());
    }
}

PoVrstiIStopi prometPoVrstiIStopi(db::Database &db, const QString &uvjet, const QVariantList &vrijednosti)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT S.TIP_OPOREZIVANJA, S.\"POREZ_%\", SUM(S.VRIJEDNOST_), SUM(S.POREZ_IZNOS)"
                       " FROM STAVKE_RACUNA S INNER JOIN RACUNI R ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA"
                       " AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" WHERE %1"
                       " GROUP BY S.SKLADISTE, S.IRA, S.GODINA, S.BROJ_RACUNA, S.TIP_OPOREZIVANJA, S.\"POREZ_%\"")
            .arg(uvjet),
        vrijednosti);
    PoVrstiIStopi sume;
    dodajUCentima(sume, q, false);
    return sume;
}

// The input tax of the book's entries at every rate of its columns: the
// deductible share of each entry's base and its deductible tax, each times
// the share paid where the entries count by their payments. Each entry, or
// each payment, counts in cents as the book shows it on its row.
QMap<int, Iznos> pretporezPoStopama(
    db::Database &db, bool poPlacanjima, const QString &uvjet, const QVariantList &vrijednosti)
{
    QStringList sume;
    const QString placeno = poPlacanjima
        ? QStringLiteral(" * (P.IZNOS / CASE WHEN ROUND(CAST(K.\"Iznos računa sa porezom\" AS NUMERIC), 2)"
                         " <> 0 THEN K.\"Iznos računa sa porezom\" END)")
        : QString();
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
    const QString redak = poPlacanjima ? QStringLiteral("P.Sifra")
                                       : QStringLiteral("K.URA, K.GODINA, K.\"Redni broj\"");
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 GROUP BY %4")
                              .arg(sume.join(QStringLiteral(", ")), izvor, uvjet, redak),
        vrijednosti);
    QMap<int, Iznos> poStopama;
    for (int stopa : stopeKnjige)
        poStopama[stopa];
    while (q.next())
        for (int i = 0; i < int(stopeKnjige.size()); ++i) {
            Iznos &iznos = poStopama[stopeKnjige[i]];
            iznos.osnovica += core::round2(q.value(2 * i).toDouble());
            iznos.porez += core::round2(q.value(2 * i + 1).toDouble());
        }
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

[[noreturn]] void bezRetka(const QString &sto, double stopa, double osnovica, std::optional<double> porez = {})
{
    QString iznos = core::formatNumber(osnovica, "#,##0.00");
    if (porez)
        iznos += QStringLiteral(", porez ") + core::formatNumber(*porez, "#,##0.00");
    throw Error(QStringLiteral("%1 po stopi %2% (osnovica %3) nemaju redak u ovom PDV obrascu, pa se obračun ne može "
                               "napraviti.")
                    .arg(sto, core::formatNumber(stopa), iznos));
}

bool imaStopu(const RedakObrasca &r, double stopa)
{
    return std::any_of(r.stope.begin(), r.stope.end(), [stopa](int s) { return core::samePrice(s, stopa); });
}

// Imports and foreign services show the base worked back from their tax,
// whatever base the book holds.
bool osnovicaIzPoreza(IzvorRetka izvor)
{
    return izvor == IzvorRetka::Uvoz || izvor == IzvorRetka::InozemneUsluge;
}

// The computation of one return: every source of the books is read once,
// by invoice date or by payments, and its sums go into the rows of the
// form that take them.
class Obracun
{
public:
    Obracun(db::Database &db, ObrazacPdv obrazac, int godina, const QDate &od, const QDate &doDana)
        : m_db(db)
        , m_retci(reciObrasca(obrazac))
        , m_godina(godina)
        , m_razdoblje { db::isoDate(od), db::isoDate(doDana) }
    {
        provjeriRazdobljePdv(godina, od, doDana, RadSRazdobljem::Obracun);
        m_rezultat.obrazac = obrazac;
    }

    ObracunPdv &rezultat() { return m_rezultat; }

    void zaglavlje() { m_rezultat.zaglavlje = zaglavljeObrascaPdv(m_db); }

    // Invoices of the business year dated in the period, less the invoices
    // cancelled in it, whatever year they were issued in: a cancellation
    // belongs to the period it was made in.
    void isporuke()
    {
        PoVrstiIStopi sume = prometPoVrstiIStopi(m_db,
            QStringLiteral("R.GODINA = ? AND R.DATUM >= ? AND R.DATUM <= ?"), QVariantList { m_godina } + m_razdoblje);
        const PoVrstiIStopi stornirano = prometPoVrstiIStopi(
            m_db, QStringLiteral("R.STORNO <> 0 AND R.DATUM_STORNA >= ? AND R.DATUM_STORNA <= ?"), m_razdoblje);
        for (auto s = stornirano.begin(); s != stornirano.end(); ++s) {
            Iznos &u = sume[s.key()];
            u.osnovica -= s->osnovica;
            u.porez -= s->porez;
        }
        rasporediRacune(sume);
    }

    // What customers paid in the period, whatever the invoice's year, book
    // or date: each payment is spread over its invoice's lines in the
    // proportion of their amounts with tax to the invoice's total, so that
    // a line's part of it is the payment times its base (and its tax) over
    // the total. Each payment's part at a rate counts in cents, as the book
    // of paid invoices shows it on the payment's row; payments of one
    // invoice, day and amount are worked out once and counted. A payment
    // on an invoice whose total is zero cannot be spread: it is left out
    // and counted. Exempt domestic supplies of book 3 have no row on the
    // form.
    void naplate()
    {
        const QString placeno = QStringLiteral(
            "WITH P AS (SELECT \"Skladište\" AS SKLADISTE, IRA, Godina AS GODINA, \"Broj računa\" AS BROJ,"
            " Datum AS DATUM, Iznos AS IZNOS, COUNT(*) AS NAPLATA FROM NAPLATA WHERE Datum >= ? AND Datum <= ?"
            " GROUP BY \"Skladište\", IRA, Godina, \"Broj računa\", Datum, Iznos),"
            " U AS (SELECT P.SKLADISTE, P.IRA, P.GODINA, P.BROJ, P.DATUM, P.IZNOS, P.NAPLATA, SUM(S.UKUPNO_) AS UKUPNO"
            " FROM P INNER JOIN RACUNI R ON R.SKLADISTE = P.SKLADISTE AND R.IRA = P.IRA AND R.GODINA = P.GODINA"
            " AND R.\"BROJ RACUNA\" = P.BROJ INNER JOIN STAVKE_RACUNA S ON S.SKLADISTE = P.SKLADISTE"
            " AND S.IRA = P.IRA AND S.GODINA = P.GODINA AND S.BROJ_RACUNA = P.BROJ"
            " GROUP BY P.SKLADISTE, P.IRA, P.GODINA, P.BROJ, P.DATUM, P.IZNOS, P.NAPLATA) ");
        const QString nula = QStringLiteral("ROUND(CAST(U.UKUPNO AS NUMERIC), 2) = 0");
        QSqlQuery q = m_db.exec(placeno
                + QStringLiteral("SELECT S.TIP_OPOREZIVANJA, S.\"POREZ_%\", SUM(U.IZNOS * S.VRIJEDNOST_ / U.UKUPNO),"
                                 " SUM(U.IZNOS * S.POREZ_IZNOS / U.UKUPNO), U.NAPLATA FROM U INNER JOIN STAVKE_RACUNA S"
                                 " ON S.SKLADISTE = U.SKLADISTE AND S.IRA = U.IRA AND S.GODINA = U.GODINA"
                                 " AND S.BROJ_RACUNA = U.BROJ WHERE NOT (%1)"
                                 " AND NOT (S.TIP_OPOREZIVANJA = 14 AND S.IRA = 3)"
                                 " GROUP BY U.SKLADISTE, U.IRA, U.GODINA, U.BROJ, U.DATUM, U.IZNOS, U.NAPLATA,"
                                 " S.TIP_OPOREZIVANJA, S.\"POREZ_%\"")
                      .arg(nula),
            m_razdoblje);
        PoVrstiIStopi sume;
        dodajUCentima(sume, q, true);
        m_rezultat.neraspodijeljeneNaplate
            = m_db.scalar(placeno + QStringLiteral("SELECT COALESCE(SUM(U.NAPLATA), 0) FROM U WHERE %1").arg(nula),
                      m_razdoblje)
                  .toInt();
        rasporediRacune(sume);
    }

    // Domestic purchases: "R-1" invoices dated in the period, then what was
    // paid in it of "R-2" ones, of any year.
    void tuzemniPretporez()
    {
        const QString tuzemno = QStringLiteral(" AND K.URA <> 4 AND K.URA <> 5");
        rasporedi(IzvorRetka::PrimljeniRacuni,
            pretporezPoStopama(m_db, false,
                QStringLiteral("K.\"Tip računa\" = 'R-1'") + tuzemno
                    + QStringLiteral(" AND K.GODINA = ? AND K.\"Račun datum\" >= ? AND K.\"Račun datum\" <= ?"),
                QVariantList { m_godina } + m_razdoblje),
            "Primljeni računi");
        rasporedi(IzvorRetka::PrimljeniRacuni, placenoPoStopama(QStringLiteral("K.\"Tip računa\" = 'R-2'") + tuzemno),
            "Primljeni računi");
    }

    // Domestic purchases of a firm taxed on what it collects: what was paid
    // in the period of every entry, whatever its kind or year.
    void placeniPretporez()
    {
        rasporedi(IzvorRetka::PrimljeniRacuni, placenoPoStopama(QStringLiteral("K.URA <> 4 AND K.URA <> 5")),
            "Primljeni računi");
    }

    // Imports (book 4) by what was paid in the period, on either kind of
    // return.
    void uvoz() { rasporedi(IzvorRetka::Uvoz, placenoPoStopama(QStringLiteral("K.URA = 4")), "Uvoz"); }

    // Foreign services (book 5) dated in the period, or paid in it where
    // the firm is taxed on what it collects.
    void inozemneUsluge(bool poPlacanjima)
    {
        rasporedi(IzvorRetka::InozemneUsluge,
            poPlacanjima ? placenoPoStopama(QStringLiteral("K.URA = 5"))
                         : pretporezPoStopama(m_db, false,
                             QStringLiteral(
                                 "K.URA = 5 AND K.GODINA = ? AND K.\"Račun datum\" >= ? AND K.\"Račun datum\" <= ?"),
                             QVariantList { m_godina } + m_razdoblje),
            "Inozemne usluge");
    }

    void nezatvoreneUplate()
    {
        m_rezultat.nezatvoreneUplateKupaca = nezatvoreno(m_db, "Nezatvorene uplate 2", m_razdoblje);
        m_rezultat.nezatvoreneUplateDobavljacima = nezatvoreno(m_db, "Nezatvorene uplate URA 2", m_razdoblje);
    }

private:
    // The invoice lines into the rows of their treatment (and rate, where
    // the row has rates), each rate of a row in cents as its box shows it.
    // A line of a treatment the rows take by rate at a rate none takes
    // refuses the return, and so does tax that would fall in no tax box:
    // of a treatment no row names, or of one whose row has none. Only an
    // untaxed line of a treatment no row names falls in none.
    void rasporediRacune(const PoVrstiIStopi &sume)
    {
        QMap<std::pair<int, double>, Iznos> poRetku;
        for (auto s = sume.begin(); s != sume.end(); ++s) {
            // Plain variables: clang before 16 lets no lambda capture a structured binding.
            const int vrsta = s.key().first;
            const double stopa = s.key().second;
            const auto redak = std::find_if(m_retci.begin(), m_retci.end(), [&](const RedakObrasca &r) {
                return r.izvor == IzvorRetka::Racuni && r.vrste.contains(vrsta)
                    && (r.stope.isEmpty() || imaStopu(r, stopa));
            });
            const bool porez = core::round2(s->porez) != 0;
            if (redak == m_retci.end() || (porez && redak->porez.isEmpty())) {
                const auto poStopama = [&](const std::function<bool(const RedakObrasca &)> &uvjet) {
                    return std::any_of(m_retci.begin(), m_retci.end(), [&](const RedakObrasca &r) {
                        return r.izvor == IzvorRetka::Racuni && !r.stope.isEmpty() && uvjet(r);
                    });
                };
                const bool poStopiVrste
                    = imaIznos(*s) && poStopama([vrsta](const RedakObrasca &r) { return r.vrste.contains(vrsta); });
                if (poStopiVrste && !poStopama([stopa](const RedakObrasca &r) { return imaStopu(r, stopa); }))
                    bezRetka(QStringLiteral("Izdani računi"), stopa, s->osnovica);
                if (poStopiVrste || porez)
                    bezRetka(QStringLiteral("Izdani računi s tipom oporezivanja %1").arg(vrsta), stopa, s->osnovica,
                        s->porez);
                continue;
            }
            Iznos &u = poRetku[{ int(redak - m_retci.begin()), redak->stope.isEmpty() ? 0 : stopa }];
            u.osnovica += s->osnovica;
            u.porez += s->porez;
        }
        for (auto u = poRetku.begin(); u != poRetku.end(); ++u) {
            const RedakObrasca &r = m_retci.at(u.key().first);
            dodaj(r.osnovica, u->osnovica);
            dodaj(r.porez, u->porez);
        }
    }

    // The input tax of one source into the rows that take its rates, each
    // rate in cents as the box shows it; imports and foreign services show
    // the base worked back from the tax. A rate no row takes refuses the
    // return.
    void rasporedi(IzvorRetka izvor, const QMap<int, Iznos> &poStopama, const char *sto)
    {
        for (auto s = poStopama.begin(); s != poStopama.end(); ++s) {
            const auto redak = std::find_if(m_retci.begin(), m_retci.end(),
                [&](const RedakObrasca &r) { return r.izvor == izvor && imaStopu(r, s.key()); });
            if (redak == m_retci.end()) {
                if (imaIznos(*s))
                    bezRetka(QString::fromUtf8(sto), s.key(), s->osnovica);
                continue;
            }
            dodaj(redak->osnovica, osnovicaIzPoreza(izvor) ? s->porez / (s.key() / 100.0) : s->osnovica);
            dodaj(redak->porez, s->porez);
        }
    }

    // The input tax of the entries of the books that pass the condition,
    // by the payments dated in the period; a payment of an entry without a
    // total cannot be shared out and is counted.
    QMap<int, Iznos> placenoPoStopama(const QString &uvjet)
    {
        const QString uRazdoblju = uvjet + QStringLiteral(" AND P.Datum >= ? AND P.Datum <= ?");
        QStringList odbiti;
        for (int stopa : stopeKnjige)
            odbiti << QStringLiteral("K.PretporezOdbiti%1 <> 0").arg(stopa);
        m_rezultat.neraspodijeljenaPlacanja
            += m_db.scalar(QStringLiteral(
                               "SELECT COUNT(*) FROM KNJIGE_ULAZNIH_RACUNA K INNER JOIN PLACANJA P ON K.URA = P.URA"
                               " AND K.GODINA = P.GODINA AND K.\"Redni broj\" = P.\"Redni broj knjige UFA\""
                               " WHERE %1 AND ROUND(CAST(COALESCE(K.\"Iznos računa sa porezom\", 0) AS NUMERIC), 2) = 0"
                               " AND (%2)")
                               .arg(uRazdoblju, odbiti.join(QStringLiteral(" OR "))),
                       m_razdoblje)
                   .toInt();
        return pretporezPoStopama(m_db, true, uRazdoblju, m_razdoblje);
    }

    // A box takes its amount in cents as it shows it; a second amount (a
    // second rate of one row, the payments after the invoices) is added to
    // what the box shows. A row without the box takes nothing there.
    void dodaj(const QString &polje, double iznos)
    {
        if (polje.isEmpty())
            return;
        double &u = m_rezultat.iznosi[polje];
        u = core::round2(u + core::round2(iznos));
    }

    db::Database &m_db;
    const QList<RedakObrasca> &m_retci;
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

ObracunPdv ObracunPdvPoRacunima(
    db::Database &db, ObrazacPdv obrazac, int godina, const QDate &datumOd, const QDate &datumDo)
{
    Obracun o(db, obrazac, godina, datumOd, datumDo);
    o.zaglavlje();
    o.isporuke();
    o.tuzemniPretporez();
    o.uvoz();
    o.inozemneUsluge(false);
    o.nezatvoreneUplate();
    return o.rezultat();
}

ObracunPdv ObracunPdvPoNaplati(
    db::Database &db, ObrazacPdv obrazac, int godina, const QDate &datumOd, const QDate &datumDo)
{
    Obracun o(db, obrazac, godina, datumOd, datumDo);
    o.zaglavlje();
    o.naplate();
    o.placeniPretporez();
    o.uvoz();
    o.inozemneUsluge(true);
    o.nezatvoreneUplate();
    return o.rezultat();
}

} // namespace velto::books
