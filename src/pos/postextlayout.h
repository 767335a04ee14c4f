#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// The pieces every POS report is laid out from: 40 columns, amounts as
// "0.00" right-aligned in their columns, texts cut and padded to theirs,
// the company's heading, the period.
namespace velto::pos {

inline constexpr int posReportWidth = 40;

// What a POS report takes from the program state.
struct PosReportSettings
{
    int skladiste = 0; // the current warehouse
    int godina = 0;    // the year being posted
    int lineFeedNumber = 5;
    int codePage = 437;
    // The till's receipts are held in the detailed tables until they are
    // summed ("Sumiranje maloprodajnih računa").
    bool saDetaljnima = false;
};

// The period of a report: the two dates and their texts as the user typed
// them, which the report prints as they are. A stored date belongs to it
// at any time of its first and last day.
struct PosPeriod
{
    QDate od;
    QDate doDana;
    QString odTekst;
    QString doTekst;

    static PosPeriod of(const QDate &od, const QDate &doDana);
    QString firstIso() const;
    // The day after the last one: stored dates are taken below it.
    QString afterLastIso() const;
};

// "0.00": two decimals, the Croatian decimal comma, no grouping.
QString posAmount(double value);
// A quantity sold: as an amount, or with its third decimal where it has one
// (goods weighed to the gram), so that it times the price shown is the
// amount shown.
QString posQuantity(double value);
// The text filled with blanks on the left up to the width.
QString rightAligned(const QString &text, int width);
// The first `width` characters of the text, filled with blanks on the right.
QString cutPadded(const QString &text, int width);
// A label and an amount that ends in the last column. A label too long for
// both keeps one blank before the amount and is cut.
QString labelledAmount(const QString &label, double value);

inline const QString posDashes(posReportWidth, u'-');
inline const QString posStars(posReportWidth, u'*');

// A POS text being written: lines with letters are converted for the
// device's code page, separators and amounts go as they are.
class PosText
{
public:
    explicit PosText(const PosReportSettings &settings)
        : m_settings(settings)
    { }

    void text(const QString &line);
    void plain(const QString &line);
    // The empty lines that end every POS text.
    QStringList finished();

    // Lines 1 to 10 of the reports: the company's name, address, place,
    // OIB, MB and telephone, the title and the period between rows of
    // asterisks. Throws velto::Error when the company's data are missing or
    // its name, address or place is empty.
    void companyHeading(db::Database &db, const QString &title, const PosPeriod &period);

private:
    PosReportSettings m_settings;
    QStringList m_lines;
};

} // namespace velto::pos
