#include "reports/limits/reportpicks.h"

#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "reports/limits/reportlimits.h"
#include "reports/running/printparts.h"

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

void upisiIzbor(db::Database &db, const Oznaka &oznaka)
{
    const Izbor &izbor = oznaka.izbor;
    if (oznaka.kamo == Oznake::IzabraniPartneri) {
        db.exec(QStringLiteral("DELETE FROM Izabrani_partneri"));
        if (!izbor.svi) {
            poSiframa(db, QStringLiteral("INSERT INTO Izabrani_partneri (\"Šifra\") SELECT SIFRA FROM PARTNERI WHERE SIFRA IN (%1)"),
                      {}, izbor.sifre);
            return;
        }
        db.exec(QStringLiteral("INSERT INTO Izabrani_partneri (\"Šifra\") ") + izbor.sviSql, izbor.sviValues);
        poSiframa(db, QStringLiteral("DELETE FROM Izabrani_partneri WHERE \"Šifra\" IN (%1)"), {}, izbor.osim);
        return;
    }
    const QString tablica = tablicaOznaka(oznaka.kamo);
    const QString oznaci = QStringLiteral("UPDATE %1 SET IZABRAN = ? WHERE SIFRA IN (%2)").arg(tablica, QStringLiteral("%1"));
    if (!izbor.svi) {
        db.exec(QStringLiteral("UPDATE %1 SET IZABRAN = ? WHERE IZABRAN <> ?").arg(tablica), {db::No, db::No});
        poSiframa(db, oznaci, {db::Yes}, izbor.sifre);
        return;
    }
    // Only the rows whose mark changes are written.
    for (const auto &[mark, among] : {std::pair{db::No, "NOT IN"}, std::pair{db::Yes, "IN"}})
        db.exec(QStringLiteral("UPDATE %1 SET IZABRAN = ? WHERE IZABRAN <> ? AND SIFRA %2 (%3)")
                    .arg(tablica, QLatin1String(among), izbor.sviSql),
                QVariantList{mark, mark} + izbor.sviValues);
    poSiframa(db, oznaci, {db::No}, izbor.osim);
}

OznakeIspisa::OznakeIspisa(db::Database &db, const QList<Oznaka> &oznake)
    : m_transaction(std::make_unique<db::Transaction>(db))
{
    for (const Oznaka &oznaka : oznake)
        upisiIzbor(db, oznaka);
}

OznakeIspisa::~OznakeIspisa() = default;

void OznakeIspisa::commit()
{
    m_transaction->commit();
}

Report izvjestajIzbora(db::Database &db, const QList<Oznaka> &oznake, const ReportRequest &request)
{
    OznakeIspisa oznacene(db, oznake);
    Report report = makeReport(db, request);
    oznacene.commit();
    return report;
}

IspisIzbora ispisNeplacenih(DatumNeplacenih datum, int skladiste, int godina, const Razdoblje &r, int sifraKupca,
                            const QString &kupac)
{
    const bool dospijeca = datum == DatumNeplacenih::Dospijeca;
    const QString razvrstano = QStringLiteral("Izvještaj o neplaćenim računima razvrstanim po datumu %1računa od ")
                                   .arg(dospijeca ? QStringLiteral("dospijeća ") : QString());
    QString selection = QStringLiteral("{RACUNI.SKLADISTE} = %1 AND {RACUNI.GODINA}=%2").arg(skladiste).arg(godina)
        + datumi(dospijeca ? QStringLiteral("RACUNI.DOSPIJECE RACUNA") : QStringLiteral("RACUNI.DATUM"), r);
    const QString period = r.odTekst + QStringLiteral(" do ") + r.doTekst;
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
