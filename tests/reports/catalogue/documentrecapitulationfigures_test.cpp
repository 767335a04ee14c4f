// The recapitulations of all documents, of situations and of tax groups by
// document, read from their layouts, against the article card's own sums
// over a company holding every kind of document the card holds: two
// articles of two tax groups, a service line that moves nothing, an
// invoice that took nothing off stock, cancellations inside and after the
// period, and documents of another warehouse and year. Whatever statement
// a layout runs, it must give the card's figures.

#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"

#include "../stockdocumentkinds.h"

#include "db/croatian.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <cmath>

using namespace velto;

namespace {

// A row's fields joined by |, amounts to the cent the print shows, so that
// sums added in another order still read alike.
QString figuresText(const QVariantList &row)
{
    QStringList fields;
    for (const QVariant &value : row)
        fields << (value.typeId() == QMetaType::Double ? QString::number(std::round(value.toDouble() * 100) / 100, 'f', 2)
                                                       : value.toString());
    return fields.join(u'|');
}

QStringList layoutFigures(db::Database &db, const char *layout, const QString &selection)
{
    const reports::ReportLayout read
        = reports::readLayout(QDir(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR)).filePath(QString::fromLatin1(layout)));
    QStringList rows;
    for (const QVariantList &row : reports::readReportData(db, read, reports::parseSelection(selection)).rows)
        rows << figuresText(row);
    return rows;
}

QStringList cardFigures(db::Database &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = db.exec(sql, values);
    QStringList rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        rows << figuresText(row);
    }
    return rows;
}

class DocumentRecapitulationFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        const qint64 vijak = db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, GRUPA_P) VALUES ('V-1', 'Vijak', "
                                                      "(SELECT MIN(SIFRA) FROM GRUPE_POREZA))"));
        const qint64 cavao = db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, GRUPA_P) VALUES ('Č-2', 'Čavao', "
                                                      "(SELECT MAX(SIFRA) FROM GRUPE_POREZA))"));
        int rbr = 0;
        // Each kind in warehouse 1 of 2012 twice (the second of a kind that
        // can be cancelled is cancelled in April, the first in March), and
        // once in warehouse 2 and once in 2011.
        for (const test::StockDocumentKind &kind : test::stockDocumentKinds)
            for (const auto &[skladiste, godina, broj, datum] :
                { std::tuple { 1, 2012, 1, "2012-03-05" }, std::tuple { 1, 2012, 2, "2012-03-20" },
                    std::tuple { 2, 2012, 1, "2012-03-06" }, std::tuple { 1, 2011, 1, "2012-03-07" } }) {
                QVariantMap header { { QStringLiteral("RBR_TK"), ++rbr } };
                if (test::hasDate(kind))
                    header.insert(QStringLiteral("DATUM"), QString::fromLatin1(datum));
                if (kind.situacija)
                    header.insert(QStringLiteral("SITUACIJA"), broj == 1 ? 5 : 0);
                if (kind.storno) {
                    header.insert(QStringLiteral("STORNO"), -1);
                    header.insert(QStringLiteral("DATUM_STORNA"), QString::fromLatin1(broj == 1 ? "2012-03-25" : "2012-04-02"));
                    header.insert(QStringLiteral("STORNO_RBR_TK"), ++rbr);
                }
                if (kind.ira)
                    header.insert(QStringLiteral("SKIDA"), -1);
                test::insertStockDocument(db, kind, skladiste, godina, broj, header,
                    { { vijak, 3.0 + broj, 2.25, 3.5 }, { cavao, 7.0, 1.1 * broj, 1.75 }, { 998, 2.0, 1.0, 1.5 } });
                if (kind.sales) {
                    QVariantMap service = test::stockDocumentKey(kind, skladiste, godina);
                    service.insert(QLatin1String(kind.lineNumber), broj);
                    service.insert(QStringLiteral("TIP_STAVKE"), QStringLiteral("USL"));
                    service.insert(QStringLiteral("SIFRA"), 1);
                    if (QLatin1String(kind.lineNumber) != QLatin1String("BROJ_PRIMKE"))
                        service.insert(QStringLiteral("BROJ_PRIMKE"), 0);
                    service.insert(QStringLiteral("KOLICINA"), 100.0);
                    service.insert(kind.prices[0], 9.0);
                    service.insert(kind.prices[1], 9.0);
                    test::insertRow(db, QLatin1String(kind.lines), service);
                }
            }
        // An invoice that took nothing off stock moves nothing.
        db.exec(QStringLiteral("UPDATE RACUNI SET SKIDA = 0 WHERE SKLADISTE = 1 AND GODINA = 2012 AND \"BROJ RACUNA\" = 2"));
    }

    test::TempCompany company;
};

// The recapitulationPeriods the cases read: March holds the first cancellations, March
// and April the second ones too.
const struct
{
    const char *what;
    int od[3], doDana[3];
} recapitulationPeriods[] = {
    { "March", { 2012, 3, 1 }, { 2012, 3, 31 } },
    { "March and April", { 2012, 3, 1 }, { 2012, 4, 30 } },
};

QString recapitulationPeriod(const char *table, const int (&od)[3], const int (&doDana)[3])
{
    return QStringLiteral("{%1.SKLADISTE}=1 AND {%1.GODINA}=2012 AND {%1.DATUM}>=DATE(%2,%3,%4) AND "
                          "{%1.DATUM}<=DATE(%5,%6,%7)")
        .arg(QLatin1String(table))
        .arg(od[0])
        .arg(od[1])
        .arg(od[2])
        .arg(doDana[0])
        .arg(doDana[1])
        .arg(doDana[2]);
}

QVariantList recapitulationPeriodValues(const int (&od)[3], const int (&doDana)[3])
{
    return { QDate(od[0], od[1], od[2]).toString(Qt::ISODate), QDate(doDana[0], doDana[1], doDana[2]).toString(Qt::ISODate) };
}

const char *const cardPeriodCondition = "K.SKLADISTE = 1 AND K.GODINA = 2012 AND K.DATUM >= ? AND K.DATUM <= ?";

TEST_F(DocumentRecapitulationFigures, EachDocumentSumsWhatTheCardMovedInThePeriod)
{
    for (const auto &p : recapitulationPeriods) {
        SCOPED_TRACE(p.what);
        const QStringList card = cardFigures(company.db(),
            QStringLiteral("SELECT K.TIP_DOKUMENTA, K.BROJ_DOKUMENTA, K.DATUM, SUM(K.\"NABAVNA VRIJEDNOST\"),"
                           " SUM(K.\"VELEPRODAJNA VRIJEDNOST\")"
                           " FROM KARTICA_ARTIKLA K WHERE %1"
                           " GROUP BY K.RBR, K.TIP_DOKUMENTA, K.BROJ_DOKUMENTA, K.DATUM, K.SKLADISTE, K.GODINA"
                           " ORDER BY K.DATUM, K.RBR, K.TIP_DOKUMENTA, K.BROJ_DOKUMENTA")
                .arg(QLatin1String(cardPeriodCondition)),
            recapitulationPeriodValues(p.od, p.doDana));
        // Every kind with a date, its cancellations and the price changes.
        EXPECT_GE(card.size(), 2 * 14);
        EXPECT_EQ(layoutFigures(company.db(), "rek_dok.rpt", recapitulationPeriod("Rekapitulacija svih dokumenata", p.od, p.doDana))
                      .join(u'\n')
                      .toStdString(),
            card.join(u'\n').toStdString());
    }
}

TEST_F(DocumentRecapitulationFigures, EachSituationSumsWhatTheCardMovedForItInThePeriod)
{
    for (const auto &p : recapitulationPeriods) {
        SCOPED_TRACE(p.what);
        const QStringList card = cardFigures(company.db(),
            QStringLiteral("SELECT 'Situacija ' || CAST(K.SITUACIJA AS TEXT), K.TIP_DOKUMENTA, K.BROJ_DOKUMENTA, K.DATUM,"
                           " SUM(K.\"NABAVNA VRIJEDNOST\"), SUM(K.\"VELEPRODAJNA VRIJEDNOST\") FROM KARTICA_ARTIKLA K"
                           " WHERE K.SITUACIJA <> 0 AND %1"
                           " GROUP BY K.SITUACIJA, K.RBR, K.TIP_DOKUMENTA, K.BROJ_DOKUMENTA, K.DATUM"
                           " ORDER BY K.SITUACIJA, K.DATUM, K.RBR")
                .arg(QLatin1String(cardPeriodCondition)),
            recapitulationPeriodValues(p.od, p.doDana));
        EXPECT_FALSE(card.isEmpty());
        EXPECT_EQ(layoutFigures(company.db(), "rek_situacija.rpt",
                      QStringLiteral("{Rekapitulacija svih dokumenata.SITUACIJA}<>0 AND ")
                          + recapitulationPeriod("Rekapitulacija svih dokumenata", p.od, p.doDana))
                      .join(u'\n')
                      .toStdString(),
            card.join(u'\n').toStdString());
    }
}

TEST_F(DocumentRecapitulationFigures, EachKindSumsWhatTheCardMovedByTaxGroupInThePeriod)
{
    for (const auto &p : recapitulationPeriods) {
        SCOPED_TRACE(p.what);
        const QStringList card = cardFigures(company.db(),
            QStringLiteral("SELECT K.TIP_DOKUMENTA, G.NAZIV, SUM(K.\"NABAVNA VRIJEDNOST\"), SUM(K.\"VELEPRODAJNA VRIJEDNOST\")"
                           " FROM KARTICA_ARTIKLA K LEFT JOIN ARTIKLI A ON A.SIFRA = K.ARTIKAL"
                           " LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P WHERE %1"
                           " GROUP BY K.TIP_DOKUMENTA, G.SIFRA, G.NAZIV ORDER BY K.TIP_DOKUMENTA, %2, G.SIFRA")
                .arg(QLatin1String(cardPeriodCondition), db::croatianKey(QStringLiteral("G.NAZIV"))),
            recapitulationPeriodValues(p.od, p.doDana));
        EXPECT_GE(card.size(), 3 * 14);
        EXPECT_EQ(layoutFigures(company.db(), "tk_porez.rpt", recapitulationPeriod("KARTICA_ARTIKLA", p.od, p.doDana))
                      .join(u'\n')
                      .toStdString(),
            card.join(u'\n').toStdString());
    }
}

// Each kind's headers of a warehouse's period, and their lines, are reached
// through indexes: the sums by document and by tax group read no kind's
// table whole.
TEST_F(DocumentRecapitulationFigures, TheSumsOfEachKindReadThePeriodAlongIndexes)
{
    db::Database &db = company.db();
    const QVariantList period { 1, 2012, QStringLiteral("2012-03-01"), QStringLiteral("2012-03-31") };
    for (const char *view : { "Rekapitulacija svih dokumenata", "Rekapitulacija grupa poreza po dokumentima" }) {
        SCOPED_TRACE(view);
        const QString sql = db.engineSql(QStringLiteral("SELECT * FROM \"%1\" WHERE SKLADISTE = ? AND GODINA = ?"
                                                        " AND DATUM >= ? AND DATUM <= ?")
                                             .arg(QString::fromUtf8(view)));
        EXPECT_EQ(test::fullScans(db, sql, period), "") << sql.toStdString();
    }
}

} // namespace
