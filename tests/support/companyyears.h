#pragma once

#include "db/error.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

// The years at and just past the ends of those a company's dates fall in,
// with a year 1 and a year 9999 that slips of typing and outside files
// bring: every routine that dates a row takes the first and refuses the
// second of each pair alike.
namespace velto::test {

struct CompanyYear
{
    int year;
    bool accepted;
};

inline constexpr CompanyYear companyYears[] = {
    { 1, false },
    { 1989, false },
    { 1990, true },
    { 2100, true },
    { 2101, false },
    { 9999, false },
};

// The refusal of a date of a year past them, naming its field.
inline QString companyYearRefusal(const char *caption)
{
    return QStringLiteral("Datum u polju \"%1\" mora biti u godinama od 1990. do 2100.")
        .arg(QString::fromUtf8(caption));
}

// Writes a row dated on the day and month in each of the years: a year
// taken adds one row to what `rows` counts, a year refused throws the
// refusal naming the field and adds none.
template<typename Rows, typename Write>
void expectEachYearTakenOrRefused(const char *caption, int month, int day, Rows rows, Write write)
{
    for (const CompanyYear &c : companyYears) {
        SCOPED_TRACE(c.year);
        const QDate datum(c.year, month, day);
        const int before = rows();
        if (c.accepted) {
            write(datum);
            EXPECT_EQ(rows(), before + 1);
            continue;
        }
        try {
            write(datum);
            ADD_FAILURE() << "the date was written";
        } catch (const Error &e) {
            EXPECT_EQ(e.message().toStdString(), companyYearRefusal(caption).toStdString());
        }
        EXPECT_EQ(rows(), before);
    }
}

} // namespace velto::test
