#pragma once

#include <QString>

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

} // namespace velto::test
