#include "books/pagedbooks.h"

#include "books/kpibook.h"
#include "db/database.h"
#include "db/error.h"
#include "db/storedqueries.h"

#include <QSqlQuery>
#include <QVariantList>

namespace velto::books {

namespace {

const QString donos = QStringLiteral("DONOS SA STRANE %1");
const QString prijenos = QStringLiteral("PRIJENOS NA STRANICU %1");

QString isoDate(const QDate &date, const char *which)
{
    if (!date.isValid())
        throw Error(QStringLiteral("%1 datum nije ispravno upisan.").arg(QLatin1String(which)));
    return date.toString(Qt::ISODate);
}

// Counts the entries of a page and writes the carry rows of each page
// break through the writer given: writeCarry(page, text).
class Pages
{
public:
    explicit Pages(int perPage)
        : m_perPage(perPage)
    {
    }

    int page() const { return m_page; }

    // After an entry: at the end of a full page its closing row and the
    // next page's opening row.
    template<typename WriteCarry>
    void entryWritten(WriteCarry &&writeCarry)
    {
        if (++m_onPage < m_perPage)
            return;
        m_onPage = 0;
        writeCarry(m_page, prijenos.arg(m_page + 1));
        writeCarry(m_page + 1, donos.arg(m_page));
        ++m_page;
    }

private:
    int m_perPage;
    int m_page = 1;
    int m_onPage = 0;
};

} // namespace

void BLAGAJNA_PRIJENOS(db::Database &db, int skladiste, int godina, const QDate &od, const QDate &doDana)
{
    const QVariantMap limits { { QStringLiteral("SIFRA_SKLADISTA"), skladiste },
        { QStringLiteral("QGodina"), godina }, { QStringLiteral("DATUM1"), isoDate(od, "Početni") },
        { QStringLiteral("DATUM2"), isoDate(doDana, "Završni") } };
    db.exec(QStringLiteral("DELETE FROM BLAGAJNICKI_IZVJESTAJ"));
    const QString insert = QStringLiteral("INSERT INTO BLAGAJNICKI_IZVJESTAJ (SKLADISTE, BROJ_STRANICE, RBR, DATUM,"
                                          " OPIS, PRIMITAK, IZDATAK, SALDO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    double primici = 0;
    double izdaci = 0;
    double saldo = 0;
    const auto writeCarry = [&](int page, const QString &text) {
        db.exec(insert, { skladiste, page, QVariant(), QVariant(), text, primici, izdaci, saldo });
    };
    writeCarry(1, donos.arg(0));
    Pages pages(stavkiNaStraniciBlagajne);
    QSqlQuery entries = db.selectNamed(db::storedQuery(QStringLiteral("Query blagajnički izvještaj")), limits);
    int rbr = 0;
    while (entries.next()) {
        const double primitak = entries.value(2).toDouble();
        const double izdatak = entries.value(3).toDouble();
        saldo += primitak - izdatak;
        db.exec(insert,
            { skladiste, pages.page(), ++rbr, entries.value(0), entries.value(1), primitak, izdatak, saldo });
        primici += primitak;
        izdaci += izdatak;
        pages.entryWritten(writeCarry);
    }
}

void KP_PRIJENOS(db::Database &db, int skladiste, int godina)
{
    // A year holds as many entries as the trade book has rows: the entries
    // and the carry rows are written by one statement, numbered in RBR
    // order, the carried totals summed over the entries up to each page
    // break. The entries are worked out once and read three times (the
    // report orders the rows by page, carry rows around the entries).
    // A server sorts and keeps a year's entries in memory, which its
    // defaults spill to disk; the setting ends with the build's work.
    if (db.onServer())
        db.exec(QStringLiteral("SELECT set_config('work_mem', '32MB', true)"));
    db.exec(QStringLiteral("DELETE FROM KNJIGA_POPISA"));
    db.exec(QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, DATUM, ISPRAVA, \"ZADUŽENJE\", \"RAZDUŽENJE\")"
                           " VALUES (1, NULL, NULL, ?, 0, 0)"),
        { donos.arg(0) });
    // After the last entry of each full page: its closing row and the next
    // page's opening row.
    db.exec(QStringLiteral(
                "WITH E AS (SELECT ROW_NUMBER() OVER (ORDER BY RBR) AS N, DATUM, DOKUMENT, ZADUZENJE, RAZDUZENJE,"
                " SUM(ZADUZENJE) OVER (ORDER BY RBR ROWS UNBOUNDED PRECEDING) AS ZADUZENO,"
                " SUM(RAZDUZENJE) OVER (ORDER BY RBR ROWS UNBOUNDED PRECEDING) AS RAZDUZENO"
                " FROM KP WHERE SKLADISTE = ? AND GODINA = ?)"
                " INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, DATUM, ISPRAVA, \"ZADUŽENJE\", \"RAZDUŽENJE\")"
                " SELECT (E.N - 1) / %1 + 1, E.N, E.DATUM, E.DOKUMENT, E.ZADUZENJE, E.RAZDUZENJE FROM E"
                " UNION ALL SELECT E.N / %1, NULL, NULL, 'PRIJENOS NA STRANICU ' || CAST(E.N / %1 + 1 AS TEXT),"
                " E.ZADUZENO, E.RAZDUZENO FROM E WHERE E.N % %1 = 0"
                " UNION ALL SELECT E.N / %1 + 1, NULL, NULL, 'DONOS SA STRANE ' || CAST(E.N / %1 AS TEXT),"
                " E.ZADUZENO, E.RAZDUZENO FROM E WHERE E.N % %1 = 0")
                .arg(stavkiNaStraniciKnjigePopisa),
        { skladiste, godina });
}

void KPI_PRIJENOS(db::Database &db, int godina, int brojOd, int brojDo, const QDate &od, const QDate &doDana)
{
    const QString prvi = isoDate(od, "Početni");
    const QString zadnji = isoDate(doDana, "Završni");
    // As the inventory book's: the entries and the carry rows written by
    // one statement, the carried sums summed over the entries up to each
    // page break.
    QStringList amounts;
    QStringList entryAmounts;
    QStringList carriedSums;
    QStringList sums;
    for (int i = 0; i < kpiIznosa; ++i) {
        const QString stupac = kpiStupac(static_cast<KpiIznos>(i));
        amounts << QString(stupac).replace(u' ', u'_');
        entryAmounts << QStringLiteral("COALESCE(\"%1\", 0) AS I%2").arg(stupac).arg(i);
        carriedSums << QStringLiteral("SUM(COALESCE(\"%1\", 0)) OVER (ORDER BY \"REDNI BROJ\" ROWS UNBOUNDED PRECEDING)"
                                      " AS S%2")
                           .arg(stupac)
                           .arg(i);
        sums << QStringLiteral("E.S%1").arg(i);
    }
    QStringList entryValues;
    for (int i = 0; i < kpiIznosa; ++i)
        entryValues << QStringLiteral("E.I%1").arg(i);
    const QString columns = amounts.join(QStringLiteral(", "));
    db.exec(QStringLiteral("DELETE FROM KNJIGA_PRIMITAKA_I_IZDATAKA"));
    db.exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA (BROJ_STRANICE, OPIS_ISPRAVA, %1)"
                           " VALUES (1, ?%2)")
                .arg(columns, QStringLiteral(", 0").repeated(kpiIznosa)),
        { donos.arg(0) });
    // After the last entry of each full page: its closing row and the next
    // page's opening row.
    db.exec(QStringLiteral("WITH E AS (SELECT ROW_NUMBER() OVER (ORDER BY \"REDNI BROJ\") AS N, \"REDNI BROJ\" AS RB,"
                           " \"NADNEVAK PRIMITKA / IZDATKA\" AS NADNEVAK, \"BROJ TEMELJNICE\" AS TEMELJNICA,"
                           " \"OPIS ISPRAVA\" AS OPIS, %2, %3"
                           " FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE GODINA = ?"
                           " AND \"NADNEVAK PRIMITKA / IZDATKA\" >= ? AND \"NADNEVAK PRIMITKA / IZDATKA\" <= ?"
                           " AND \"REDNI BROJ\" >= ? AND \"REDNI BROJ\" <= ?)"
                           " INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA (BROJ_STRANICE, REDNI_BROJ,"
                           " NADNEVAK_PRIMITKA_IZDATKA, BROJ_TEMELJNICE, OPIS_ISPRAVA, %1)"
                           " SELECT (E.N - 1) / %6 + 1, E.RB, E.NADNEVAK, E.TEMELJNICA, E.OPIS, %4 FROM E"
                           " UNION ALL SELECT E.N / %6, NULL, NULL, NULL,"
                           " 'PRIJENOS NA STRANICU ' || CAST(E.N / %6 + 1 AS TEXT), %5 FROM E WHERE E.N % %6 = 0"
                           " UNION ALL SELECT E.N / %6 + 1, NULL, NULL, NULL,"
                           " 'DONOS SA STRANE ' || CAST(E.N / %6 AS TEXT), %5 FROM E WHERE E.N % %6 = 0")
                .arg(columns, entryAmounts.join(QStringLiteral(", ")), carriedSums.join(QStringLiteral(", ")),
                    entryValues.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")))
                .arg(stavkiNaStraniciKpi),
        { godina, prvi, zadnji, brojOd, brojDo });
}

QString valutaKnjige(int godina)
{
    return godina <= 2022 ? QStringLiteral("kn") : QStringLiteral("EUR");
}

} // namespace velto::books
