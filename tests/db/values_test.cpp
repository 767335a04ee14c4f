#include "db/values.h"
#include "db/catalog.h"
#include "db/columnlimits.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "db/tablerows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Texts that would change the statement if they were spliced into it are
// stored and read back unchanged.
TEST(BoundValues, HostileTextsRoundTrip)
{
    velto::test::TempCompany company;
    const QStringList texts{
        QStringLiteral("O'Brien d.o.o."),
        QStringLiteral("\"Navodnici\" i 'apostrofi'"),
        QStringLiteral("a; DROP TABLE SKLADISTA; --"),
        QStringLiteral("-- komentar"),
        QStringLiteral("'); DELETE FROM SKLADISTA; --"),
        QStringLiteral("Čćžšđ ČĆŽŠĐ"),
    };
    for (const QString &text : texts) {
        const qint64 id = company.db().insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {text});
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), {id}).toString(),
                  text);
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = ?"), {text}).toInt(),
                  1);
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(), texts.size());
}

// A text holding a NUL or half of a character (a lone surrogate) is kept
// by neither engine as it was typed: a file cut or changed it, a server
// failed on the statement. Every statement refuses it, naming the field,
// and writes nothing; the statement runs rightly with its next values, and
// whole characters beyond the first plane are kept.
TEST(BoundValues, TextsNoColumnKeepsAreRefusedNamingTheField)
{
    velto::test::TempCompany company;
    velto::db::Database &db = company.db();
    const qint64 sifra = db.insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Centar")});
    const auto rows = [&db] {
        QStringList rows;
        QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA, NAZIV, ADRESA, TELEFON FROM SKLADISTA ORDER BY SIFRA"));
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                     q.value(2).toString(), q.value(3).toString());
        return rows << db.scalar(QStringLiteral("SELECT COUNT(*) FROM IZDATNICE")).toString();
    };
    const auto broken = [](const char16_t *before, char16_t c, const char16_t *after) {
        return QString::fromUtf16(before) + QChar(c) + QString::fromUtf16(after);
    };
    const struct
    {
        const char *sql;
        QString text;
        const char *told;
    } cases[] = {
        {"INSERT INTO SKLADISTA (NAZIV) VALUES (?)", broken(u"Sklad", 0, u"ište"),
         "Tekst u polju \"Naziv skladišta\" sadrži nedozvoljeni znak."},
        {"UPDATE SKLADISTA SET ADRESA = ? WHERE SIFRA = ?", broken(u"x", 0xD800, u"y"),
         "Tekst u polju \"Adresa skladišta\" sadrži nedozvoljeni znak."},
        {"UPDATE SKLADISTA SET TELEFON = ? WHERE SIFRA = ?", broken(u"01 ", 0xDC00, u""),
         "Tekst u polju \"Telefon skladišta\" sadrži nedozvoljeni znak."},
        {"INSERT INTO IZDATNICE (SKLADISTE, GODINA, BROJ, OPIS) VALUES (1, 2026, 1, ?)", broken(u"", 0, u""),
         "Tekst u polju \"Opis\" sadrži nedozvoljeni znak."},
        {"SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV LIKE ?", broken(u"%", 0, u"%"),
         "Tekst u polju \"Naziv skladišta\" sadrži nedozvoljeni znak."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        QVariantList values{c.text};
        if (QString::fromUtf8(c.sql).contains(QLatin1String("SIFRA = ?")))
            values << sifra;
        const QStringList before = rows();
        try {
            db.exec(QString::fromUtf8(c.sql), values);
            ADD_FAILURE() << "not refused";
        } catch (const velto::db::DbError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.told));
        }
        EXPECT_EQ(rows(), before);
        // The statement refused is not left half bound.
        if (values.size() == 2) {
            db.exec(QString::fromUtf8(c.sql), {QStringLiteral("ul. 7"), sifra});
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE ADRESA = ? OR TELEFON = ?"),
                                {QStringLiteral("ul. 7"), QStringLiteral("ul. 7")})
                          .toInt(),
                      1);
        }
    }
    // Named values are named by their column too.
    try {
        db.execNamed(QStringLiteral("UPDATE SKLADISTA SET ADRESA = :adresa WHERE SIFRA = :sifra"),
                     {{QStringLiteral("adresa"), broken(u"", 0xDBFF, u"")}, {QStringLiteral("sifra"), sifra}});
        ADD_FAILURE() << "not refused";
    } catch (const velto::db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Tekst u polju \"Adresa skladišta\" sadrži nedozvoljeni znak."));
    }
    const QString whole = QStringLiteral("Smiješak \U0001F600 i Č");
    db.exec(QStringLiteral("UPDATE SKLADISTA SET NAZIV = ? WHERE SIFRA = ?"), {whole, sifra});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), {sifra}).toString(), whole);
}

// A number no figure of a small firm reaches (a price of 1e300 typed or
// summed, NaN, an infinity) is refused by every statement before anything
// is written, naming its field; the largest the columns keep is stored as
// it is, and a negative zero is stored as zero on either engine.
TEST(BoundValues, NumbersBeyondEveryColumnAreRefusedNamingTheField)
{
    velto::test::TempCompany company;
    velto::db::Database &db = company.db();
    const qint64 sifra = db.insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA) VALUES (?, ?, ?)"),
                                   {QStringLiteral("Šišanje"), QStringLiteral("kom"), 10.0});
    const auto cijena = [&] {
        return db.scalar(QStringLiteral("SELECT CIJENA FROM USLUGE WHERE SIFRA = ?"), {sifra}).toDouble();
    };
    const QString range = QStringLiteral("od -10.000.000.000.000 do 10.000.000.000.000.");
    const QString told = QStringLiteral("Broj u polju \"Cijena usluge\" nije u dopuštenom rasponu ") + range;
    const struct
    {
        const char *sql;
        double value;
        QString told;
    } cases[] = {
        {"UPDATE USLUGE SET CIJENA = ? WHERE SIFRA = ?", 1e300, told},
        {"UPDATE USLUGE SET CIJENA = ? WHERE SIFRA = ?", -1e13 - 1, told},
        {"UPDATE USLUGE SET CIJENA = ? WHERE SIFRA = ?", std::numeric_limits<double>::quiet_NaN(), told},
        {"UPDATE USLUGE SET CIJENA = ? WHERE SIFRA = ?", std::numeric_limits<double>::infinity(), told},
        {"INSERT INTO USLUGE (CIJENA, NAZIV, JED_M) VALUES (?, 'Brijanje', 'kom')", 2e300, told},
        {"UPDATE USLUGE SET CIJENA = CIJENA + ? WHERE SIFRA = ?", 1e14,
         QStringLiteral("Upisani broj nije u dopuštenom rasponu ") + range},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        QVariantList values{c.value};
        if (QString::fromUtf8(c.sql).contains(QLatin1String("SIFRA = ?")))
            values << sifra;
        try {
            db.exec(QString::fromUtf8(c.sql), values);
            ADD_FAILURE() << "not refused";
        } catch (const velto::db::DbError &error) {
            EXPECT_EQ(error.message(), c.told);
        }
        EXPECT_EQ(cijena(), 10.0);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM USLUGE")).toInt(), 1);
    }
    db.execNamed(QStringLiteral("UPDATE USLUGE SET CIJENA = :cijena WHERE SIFRA = :sifra"),
                 {{QStringLiteral("cijena"), velto::db::maxStoredNumber}, {QStringLiteral("sifra"), sifra}});
    EXPECT_EQ(cijena(), velto::db::maxStoredNumber);
    db.exec(QStringLiteral("UPDATE USLUGE SET CIJENA = ? WHERE SIFRA = ?"), {-0.0, sifra});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM USLUGE WHERE CIJENA = 0 AND CAST(CIJENA AS TEXT) "
                                       "NOT LIKE '-%'"))
                  .toInt(),
              1);
    EXPECT_FALSE(std::signbit(cijena()));
    // A number left empty stays empty.
    db.exec(QStringLiteral("UPDATE USLUGE SET CIJENA = ? WHERE SIFRA = ?"), {QVariant(QMetaType::fromType<double>()), sifra});
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT CIJENA FROM USLUGE WHERE SIFRA = ?"), {sifra}).isNull());
}

// Rows added many at a time (a server's copy stream, a file's statement
// of several rows) are stored and refused as a statement of each row's
// own: a negative zero as zero, yes as a number, a text no column keeps
// refused naming its field with nothing written.
TEST(BoundValues, RowsAddedManyAtATimeAreStoredAsEveryStatement)
{
    velto::test::TempCompany company;
    velto::db::Database &db = company.db();
    const QString insert = QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV, VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA) "
                                          "VALUES (?, ?, ?, ?)");
    const QStringList columns{QStringLiteral("SIFRA"), QStringLiteral("NAZIV"), QStringLiteral("VELEPRODAJNA_MARZA"),
                              QStringLiteral("MALOPRODAJNA_MARZA")};
    const QVariantList cases[] = {
        {true, QStringLiteral("Da"), -0.0, 2.5},
        {7, QStringLiteral("Nula"), 0.0, -0.0},
        {8, QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B"), 1.0, 1.0},
        {9, QStringLiteral("Velika"), 1e300, 1.0},
    };
    // What a way of writing leaves: the rows as text (a negative zero
    // shows its sign), or the refusal it throws.
    const auto outcome = [&](const std::function<void(const QVariantList &)> &write, const QVariantList &row) {
        QString told;
        try {
            write(row);
        } catch (const velto::db::DbError &error) {
            told = error.message();
        }
        QStringList written;
        QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA, NAZIV, VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA FROM GRUPE_A "
                                             "ORDER BY SIFRA"));
        while (q.next())
            written << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                         QString::number(q.value(2).toDouble()),
                                                         QString::number(q.value(3).toDouble()));
        db.exec(QStringLiteral("DELETE FROM GRUPE_A"));
        return QStringList{told} + written;
    };
    db.exec(QStringLiteral("DELETE FROM GRUPE_A"));
    for (const QVariantList &row : cases) {
        SCOPED_TRACE(row.at(1).toString().toStdString());
        const QStringList byStatement = outcome([&](const QVariantList &r) { db.exec(insert, r); }, row);
        const QStringList inBatch = outcome(
            [&](const QVariantList &r) {
                velto::db::RowBatch batch(db, QStringLiteral("GRUPE_A"), columns);
                batch.add(r);
                batch.finish();
            },
            row);
        EXPECT_EQ(inBatch, byStatement);
        EXPECT_EQ(byStatement.size() == 1, !byStatement.first().isEmpty()) << "refused and written at once";
    }
}

// A grid's table model writes its rows as every statement is written: a
// text no column keeps is refused naming its field and nothing is stored;
// rows are added, changed and deleted with texts that would change the
// statement if they were written into it.
TEST(BoundValues, TableModelsWriteTheirRowsAsEveryStatement)
{
    velto::test::TempCompany company;
    velto::db::Database &db = company.db();
    velto::db::TableModel rows(nullptr, db.connection());
    rows.setTable(velto::db::modelTableName(db.connection(), QStringLiteral("SKLADISTA")));
    rows.setEditStrategy(QSqlTableModel::OnManualSubmit);
    ASSERT_TRUE(rows.select());
    const int naziv = rows.fieldIndex(QStringLiteral("NAZIV"));
    const auto count = [&db] { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(); };
    const int before = count();

    ASSERT_TRUE(rows.insertRow(0));
    rows.setData(rows.index(0, naziv), QStringLiteral("Sklad") + QChar(0) + QStringLiteral("ište"));
    EXPECT_FALSE(rows.submitAll());
    EXPECT_EQ(rows.lastError().databaseText(),
              QStringLiteral("Tekst u polju \"Naziv skladišta\" sadrži nedozvoljeni znak."));
    rows.revertAll();
    EXPECT_EQ(count(), before);

    ASSERT_TRUE(rows.insertRow(0));
    rows.setData(rows.index(0, naziv), QStringLiteral("O'Brien'); DELETE FROM SKLADISTA; --"));
    ASSERT_TRUE(rows.submitAll()) << rows.lastError().text().toStdString();
    EXPECT_EQ(count(), before + 1);
    const QVariant sifra = db.scalar(QStringLiteral("SELECT SIFRA FROM SKLADISTA WHERE NAZIV = ?"),
                                     {QStringLiteral("O'Brien'); DELETE FROM SKLADISTA; --")});
    ASSERT_TRUE(sifra.isValid());
    rows.setFilter(QStringLiteral("SIFRA = %1").arg(sifra.toLongLong()));
    ASSERT_TRUE(rows.select());
    ASSERT_EQ(rows.rowCount(), 1);
    rows.setData(rows.index(0, naziv), QStringLiteral("Centar ") + QChar(0xD800));
    EXPECT_FALSE(rows.submitAll());
    rows.revertAll();
    rows.setData(rows.index(0, naziv), QStringLiteral("Novi \"Centar\""));
    ASSERT_TRUE(rows.submitAll()) << rows.lastError().text().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), {sifra}).toString(),
              QStringLiteral("Novi \"Centar\""));
    ASSERT_TRUE(rows.removeRow(0));
    ASSERT_TRUE(rows.submitAll()) << rows.lastError().text().toStdString();
    EXPECT_EQ(count(), before);
}

// On a server the values travel apart from the statement's text: the
// server's own record of the statement running shows its parameters, never
// a value written into it.
TEST(BoundValues, AServerStatementCarriesNoValueInItsText)
{
    velto::test::TempCompany company;
    if (!company.db().onServer())
        GTEST_SKIP() << "a server's statements";
    const QString value = QStringLiteral("O'Brien d.o.o.");
    const QString running = company.db()
                                .scalar(QStringLiteral("SELECT query FROM pg_stat_activity "
                                                       "WHERE pid = pg_backend_pid() AND ? <> ''"),
                                        {value})
                                .toString();
    EXPECT_TRUE(running.contains(QLatin1String("$1"))) << running.toStdString();
    EXPECT_FALSE(running.contains(QLatin1String("Brien"))) << running.toStdString();
}

// A lone query without values on a server reads its rows and names its
// fields with nothing more sent: the driver would ask the server the name
// of each table the fields come from, a round trip apiece.
TEST(BoundValues, AServerQueryWithoutValuesAsksNothingMoreOfItsFields)
{
    velto::test::TempCompany company;
    if (!company.db().onServer())
        GTEST_SKIP() << "a server's statements";
    velto::db::Database &db = company.db();
    const QVariant pid = db.scalar(QStringLiteral("SELECT pg_backend_pid()"));
    QSqlQuery rows = db.exec(QStringLiteral("SELECT S.SIFRA, S.NAZIV, G.STOPA FROM SKLADISTA S, GRUPE_POREZA G"));
    EXPECT_EQ(rows.record().fieldName(1).toUpper(), QStringLiteral("NAZIV"));
    const QString last = company.openAnother()
                             ->scalar(QStringLiteral("SELECT query FROM pg_stat_activity WHERE pid = ?"), {pid})
                             .toString();
    EXPECT_TRUE(last.contains(QLatin1String("FROM SKLADISTA"))) << last.toStdString();
}

// A statement with values (the server's own prepared ones) reads every
// kind of value as Qt's own driver reads it: the same type and the same
// value, a null as a null.
TEST(BoundValues, ReadBackAsTheDriverReadsThem)
{
    velto::test::TempCompany company;
    velto::db::Database &db = company.db();
    const char *expressions[] = {
        "12345678901", "-42", "CAST(0.1 AS DOUBLE PRECISION)", "CAST('-1e-300' AS DOUBLE PRECISION)",
        "CAST('123.4500000000' AS NUMERIC)", "CAST('NaN' AS DOUBLE PRECISION)",
        "CAST('-Infinity' AS DOUBLE PRECISION)", "CAST('2026-12-31' AS DATE)", "CAST(NULL AS DATE)",
    };
    const char *serverDates[] = { "0099-01-05", "12000-02-29", "0044-03-15 BC" };
    QStringList tried;
    for (const char *expression : expressions)
        tried << QString::fromLatin1(expression);
    if (db.onServer())
        for (const char *date : serverDates)
            tried << QStringLiteral("CAST('%1' AS DATE)").arg(QLatin1String(date));
    // The driver reads a whole number past 32 bits unsigned where it is
    // not negative, the same number.
    const auto shown = [](const QVariant &value) {
        const QString type = value.typeId() == QMetaType::ULongLong ? QStringLiteral("qlonglong")
                                                                     : QString::fromLatin1(value.typeName());
        return QStringLiteral("%1 %2").arg(type, value.isNull() ? QStringLiteral("null") : value.toString()).toStdString();
    };
    for (const QString &expression : tried) {
        SCOPED_TRACE(expression.toStdString());
        QSqlQuery byDriver(db.connection());
        ASSERT_TRUE(byDriver.exec(db.engineSql(QStringLiteral("SELECT %1").arg(expression))));
        ASSERT_TRUE(byDriver.next());
        const QVariant driver = byDriver.value(0);
        const QVariant bound = db.scalar(QStringLiteral("SELECT %1 WHERE ? = 1").arg(expression), { 1 });
        EXPECT_EQ(shown(bound), shown(driver));
    }
}

TEST(StoredValues, YesNoAndIsoDates)
{
    EXPECT_EQ(velto::db::yesNo(true), -1);
    EXPECT_EQ(velto::db::yesNo(false), 0);
    EXPECT_TRUE(velto::db::isYes(-1));
    EXPECT_TRUE(velto::db::isYes(1));
    EXPECT_FALSE(velto::db::isYes(0));
    EXPECT_FALSE(velto::db::isYes(QVariant()));

    EXPECT_EQ(velto::db::isoDate(QDate(2026, 3, 1)), QStringLiteral("2026-03-01"));
    EXPECT_EQ(velto::db::isoDateTime(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))),
              QStringLiteral("2026-03-01 09:05:07"));
    EXPECT_EQ(velto::db::dateFromIso(QStringLiteral("2026-03-01 09:05:07")), QDate(2026, 3, 1));
    EXPECT_EQ(velto::db::dateTimeFromIso(QStringLiteral("2026-03-01")), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_FALSE(velto::db::dateFromIso(QString()).isValid());
    // ISO text orders as the dates do.
    EXPECT_LT(velto::db::isoDate(QDate(2025, 12, 31)), velto::db::isoDate(QDate(2026, 1, 1)));
}

} // namespace

