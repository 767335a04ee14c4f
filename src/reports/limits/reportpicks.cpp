/*
 * Writes the rows chosen in a picker to OZNAKE_ISPISA, has the report built over them and clears
 * them away again. A choice goes either into the map of list statements or through upisiIzbor into
 * the table. OznakeIspisa holds the print's code from constructor to destructor, so it must
 * outlive the reading; the two izvjestajIzbora overloads see to that in different ways.
 * Separately, ispisNeplacenih composes the titles and selection for unpaid invoices.
 */
#include "reports/limits/reportpicks.h"

#include "core/multiuser.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "reports/limits/reportlimits.h"
#include "reports/running/printparts.h"

#include <algorithm>
#include <utility>

namespace velto::reports {

namespace {

// Codes bound in one statement: well within what either engine takes.
constexpr qsizetype sifriPoNaredbi = 10000;

QString tablicaOznaka(Oznake kamo)
{
    switch (kamo) {
    case Oznake::Partneri:
        return QStringLiteral("PARTNERI");
    case Oznake::Artikli:
        return QStringLiteral("ARTIKLI");
    case Oznake::Usluge:
        return QStringLiteral("USLUGE");
    case Oznake::IzabraniPartneri:
        break;
    }
    return QStringLiteral("Izabrani_partneri");
}

// Runs the statement once for every batch of codes, "%1" standing for
// their placeholders.
void poSiframa(db::Database &db, const QString &sql, const QVariantList &prije, const QList<int> &sifre)
{
    // 25000 codes run three statements, of 10000, 10000 and 5000; an empty list runs none. The
    // values of prije are bound first, so their placeholders must stand before %1.
    for (qsizetype from = 0; from < sifre.size(); from += sifriPoNaredbi) {
        const QList<int> batch = sifre.mid(from, sifriPoNaredbi);
        QVariantList values = prije;
        for (const int sifra : batch)
            values << sifra;
        QStringList marks(batch.size(), QStringLiteral("?"));
        db.exec(sql.arg(marks.join(u',')), values);
    }
}

QString datumi(const QString &polje, const Razdoblje &r)
{
    return QStringLiteral(" AND {%1} >= date(%2) AND {%1} <= date(%3)").arg(polje, datumCR(r.od), datumCR(r.doDana));
}

IspisIzbora ispis(const QString &layout, const QString &naslov, const QString &caption, const QString &selection)
{
    return {{layout, {quotedFormula(QStringLiteral("NASLOV"), naslov)}, selection}, caption};
}

} // namespace

void upisiIzbor(db::Database &db, int sifra, const Oznaka &oznaka)
{
    const Izbor &izbor = oznaka.izbor;
    const QString tablica = tablicaOznaka(oznaka.kamo);
    const QString sifre = oznaka.kamo == Oznake::IzabraniPartneri ? QStringLiteral("PARTNERI") : tablica;
    const QVariantList ciji{sifra, tablica};
    // What is appended to this prefix has to supply exactly one more column, SIFRA, and bind its
    // values after the two of ciji.
    const QString upis = QStringLiteral("INSERT INTO OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA) "
                                        "SELECT CAST(? AS INTEGER), CAST(? AS TEXT), ");
    db::Transaction transaction(db);
    db.exec(QStringLiteral("DELETE FROM OZNAKE_ISPISA WHERE Multiuser_sifra = ? AND TABLICA = ?"), ciji);
    // For codes given, arg puts the table in %1 and turns %2 into a new %1 for poSiframa to fill:
    // "FROM ARTIKLI WHERE SIFRA IN (%1)". Selecting from the table drops codes it does not hold.
    if (!izbor.svi) {
        // Table names come from the list above, never from outside.
        poSiframa(db, upis + QStringLiteral("SIFRA FROM %1 WHERE SIFRA IN (%2)").arg(sifre, QStringLiteral("%1")), ciji,
                  izbor.sifre);
    } else {
        // Takes in the whole list first, then deletes the codes left out, so sviSql needs no
        // knowledge of them. It must yield a single column.
        db.exec(upis + QStringLiteral("IZBOR.* FROM (%1) IZBOR").arg(izbor.sviSql), ciji + izbor.sviValues);
        poSiframa(db,
                  QStringLiteral("DELETE FROM OZNAKE_ISPISA WHERE Multiuser_sifra = ? AND TABLICA = ? AND SIFRA IN (%1)"),
                  ciji, izbor.osim);
    }
    transaction.commit();
}

namespace {

// Every row of the list, none left out: a mark for each would only be
// written to be read back and deleted.
bool citaSeKaoPopis(const Izbor &izbor)
{
    return izbor.svi && izbor.osim.isEmpty();
}

} // namespace

OznakeIspisa::OznakeIspisa(db::Database &db, const QList<Oznaka> &oznake)
    : m_db(db)
{
    // The last choice for a table decides. Given all articles and then articles 5 and 7, svi ends
    // without ARTIKLI, and both choices are written below in order, the second replacing the
    // first.
    for (const Oznaka &oznaka : oznake)
        if (citaSeKaoPopis(oznaka.izbor))
            m_oznacene.svi.insert(tablicaOznaka(oznaka.kamo), {oznaka.izbor.sviSql, oznaka.izbor.sviValues});
        else
            m_oznacene.svi.remove(tablicaOznaka(oznaka.kamo));
    // A print that writes no marks draws no code to write them under: it
    // would only be written and given back, two commits more.
    const bool pise = std::any_of(oznake.cbegin(), oznake.cend(), [this](const Oznaka &oznaka) {
        return !m_oznacene.svi.contains(tablicaOznaka(oznaka.kamo));
    });
    if (!pise)
        return;
    m_oznacene.sifra = core::NovaMultiuserSifra(db);
    // No destructor runs for an object whose constructor throws, so the code is given back here.
    // The transaction ends with the try block, before the handler uses the connection.
    try {
        db::Transaction transaction(db);
        for (const Oznaka &oznaka : oznake)
            if (!m_oznacene.svi.contains(tablicaOznaka(oznaka.kamo)))
                upisiIzbor(db, m_oznacene.sifra, oznaka);
        transaction.commit();
    } catch (...) {
        core::VratiMultiuserSifru(db, m_oznacene.sifra);
        throw;
    }
}

OznakeIspisa::~OznakeIspisa()
{
    if (m_oznacene.sifra == 0)
        return;
    // An exception leaving a destructor would end the program, hence the catch. The rows and their
    // code are dropped in one transaction.
    try {
        db::Transaction transaction(m_db);
        m_db.exec(QStringLiteral("DELETE FROM OZNAKE_ISPISA WHERE Multiuser_sifra = ?"), {m_oznacene.sifra});
        core::VratiMultiuserSifru(m_db, m_oznacene.sifra);
        transaction.commit();
    } catch (const Error &) {
        // Left behind, the rows go with the code once this instance is gone.
    }
}

Report izvjestajIzbora(db::Database &db, const QList<Oznaka> &oznake, const ReportRequest &request)
{
    // Deleted on return, once makeReport has handed back its result.
    const OznakeIspisa oznacene(db, oznake);
    ReportRequest marked = request;
    marked.oznake = oznacene.oznacene();
    return makeReport(db, marked);
}

Report izvjestajIzbora(std::shared_ptr<db::Database> db, const QList<Oznaka> &oznake, const ReportRequest &request)
{
    // The marks go before the connection they are deleted over.
    struct MarkedReading
    {
        // The parameter db is already moved from when oznacene is initialised, so the member has
        // to be named through this.
        MarkedReading(std::shared_ptr<db::Database> db, const QList<Oznaka> &oznake)
            : db(std::move(db))
            , oznacene(*this->db, oznake)
        {
        }
        // Has to stay declared before oznacene, since members are destroyed in reverse order.
        std::shared_ptr<db::Database> db;
        OznakeIspisa oznacene;
    };
    // Copies db instead of moving it, because makeReport below still needs it while kept is moved
    // away.
    auto kept = std::make_shared<MarkedReading>(db, oznake);
    ReportRequest marked = request;
    marked.oznake = kept->oznacene.oznacene();
    return makeReport(*db, marked, std::move(kept));
}

IspisIzbora ispisNeplacenih(DatumNeplacenih datum, int skladiste, int godina, const Razdoblje &r, int sifraKupca,
                            const QString &kupac)
{
    const bool dospijeca = datum == DatumNeplacenih::Dospijeca;
    // Ends in "od " so that the period can follow. The captions chop the last space and add " : ",
    // giving "računa od : " before the period.
    const QString razvrstano = QStringLiteral("Izvještaj o neplaćenim računima razvrstanim po datumu %1računa od ")
                                   .arg(dospijeca ? QStringLiteral("dospijeća ") : QString());
    QString selection = QStringLiteral("{RACUNI.SKLADISTE} = %1 AND {RACUNI.GODINA}=%2").arg(skladiste).arg(godina)
        + datumi(dospijeca ? QStringLiteral("RACUNI.DOSPIJECE RACUNA") : QStringLiteral("RACUNI.DATUM"), r);
    const QString period = r.odTekst + QStringLiteral(" do ") + r.doTekst;
    // Tests for null, not empty: an empty but non-null name still selects by sifraKupca, which
    // this branch ignores.
    if (kupac.isNull()) {
        // The due-date title has always said "po kupcu svim kupcima".
        const QString svi = dospijeca ? QStringLiteral(" po kupcu svim kupcima") : QStringLiteral(" po svim kupcima");
        return ispis(QStringLiteral("neplaceni.rpt"), razvrstano + period + svi,
                     razvrstano.chopped(1) + QStringLiteral(" : ") + period + QStringLiteral(" po svim kupcima"),
                     selection + QStringLiteral(" AND {RACUNI.PLACENO} = FALSE"));
    }
    selection += QStringLiteral(" AND {RACUNI.SIFRA PARTNERA} = %1 AND {RACUNI.PLACENO} = FALSE").arg(sifraKupca);
    const QString poKupcu = period + QStringLiteral(" po kupcu : ") + kupac;
    return ispis(QStringLiteral("neplaceni.rpt"), razvrstano + poKupcu,
                 razvrstano.chopped(1) + QStringLiteral(" : ") + poKupcu, selection);
}

} // namespace velto::reports
