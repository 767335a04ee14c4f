#pragma once

#include "reports/engine/boundedfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The layout of one report, read from its layout file. The format is plain
// UTF-8 text, one setting a line; '#' starts a comment line and a line that
// begins with blanks continues the one before (for long queries):
//
//   title:  {NASLOV}
//   query:  SELECT ... FROM KONTAKTI ... WHERE {selection} ORDER BY ...
//   group:  PARTNER
//   column: DATUM | Datum | 25 | date
//   column: BROJ | Broj | 20 | #,##0
//   total:  BROJ
//
// title   the heading of every page; {NAME} stands for the value of the
//         named formula NAME that the caller hands over.
// query   the data; {selection} marks where the conditions of the
//         selection formula go (1=1 when there are none).
//         CROATIAN_KEY(expression) sorts or compares a name in Croatian
//         order without regard to letter case (db/croatian.h).
//         {condition:NAME} stands for the layout's condition NAME.
// condition  NAME | SQL condition: a part of the statements that a layout
//         including this one gives anew (the retail sales are the
//         wholesale ones of the other warehouses), the last one given
//         holding; a statement naming one the layout lacks is refused.
// group   optional: a field whose change starts a new group, headed by its
//         value and closed by the group's totals.
// column  field | caption | width in millimetres | format; the format is
//         empty (text), "date" (ISO date shown as dd.mm.yyyy) or a number
//         format such as "#,##0.00". Number columns are right-aligned.
// total   a column summed per group and for the whole report.
//
// A document (an invoice, a delivery note) places texts on its first page
// and flows its tables and closing texts below them:
//
//   include:  racun.rpt
//   head:     x | y | width | style | text
//   pagehead: x | y | width | style | text
//   logo:     FIELD | x | y | width | height
//   body:     y
//   subreport: racun_p.rpt | BezRabata_racun_p.rpt
//   foot:     x | width | style | text
//   pagefoot: text
//   formula:  IznosSlovima
//   omit:     RABAT_%
//   recap:    POREZ_% | PDV % | 25 | #,##0.00
//   recapsum: POREZ_IZNOS | PDV | 30 | #,##0.00
//   pagebreak: BROJ_STRANICE
//   lineformula: DEV_UKUPNO | UKUPNO_ / TECAJ
//
// include   the settings of another layout of the same folder first; a
//           later subreport of the same name takes the earlier one's place.
// head      a text on the first page, x, y and width in millimetres.
// pagehead  a text at the top of every further page, placed as a head: the
//           document's heading (company, document and number, date), so
//           that no page stands without it.
// logo      a picture held in a field of the first row (PODACI_FIRME.Logo).
// body      where the first page's tables and closing texts begin (mm).
// subreport a table made by another layout (the second name is its file
//           when it differs from the subreport's name); it gets its own
//           data file, password and selection formula from the caller.
// table     the report's own rows as a table of its columns, totals and
//           recap, at this place of the body.
// foot      a text below the tables, in the order the layout gives them.
// pagefoot  a line at the foot of every page.
// formula   a named formula the texts use; empty until the caller sets it.
// data      "caller": the rows come from the caller as recordsets (the
//           viewer window), so the layout has no query.
// omit      takes away an included column (a layout without discounts).
// lineformula  name | FIELD / NAME (or *): a value of each row, a field
//           by a named formula's number or by another field; columns,
//           totals and formulas take it as "@name". Or name |
//           ROUTINE(FIELD, ...): a price as the till charges it, by the one
//           routine that prices the till's lines:
//           MaloprodajnaCijena(wholesale price, retail margin, tax rate) the
//           retail price with tax of a lot, CijenaZaNaplatu(price, tax
//           rate) a price without tax with its tax, in cents,
//           CijenaNaplate(warehouse, year, lot, article, price, retail
//           margin, tax rate) what the till charges for a piece of the
//           article from the lot, with its tax in cents, by the till's
//           prices the print hands over (the price raised by the margin
//           where the lot is gone).
// recap     in a table's layout: its rows summed by this field's value
//           (tax by rate), with the recapsum columns.
// pagebreak in a table's layout: a field whose change puts the row on a
//           new page, so that a page the data made (a book's, closed by
//           its carry rows) is a printed page.
// Labels (shelf labels, declarations) print each row of the data as one
// label of a fixed size, label beside label and row below row, as many to
// a page as fit:
//
//   label:     width | height
//   labeltext: x | y | width | style | text
//   barcode:   FIELD | x | y | width | height
//
// label     the size of one label in millimetres.
// labeltext a text of the label, placed within it; its marks take the
//           fields of the label's own row. A text starts below the one
//           before it when that one wraps onto more lines than planned.
// barcode   the Code 128 bars of a field holding a barcode-font text
//           (ARTIKLI.BarCodeString), placed within the label.
// Texts take {NAME} for a named formula (one the layout declares is empty
// until the caller sets it), else a field of the first row; {NAME|format}
// shows it in a format ("date", "#,##0.00"), {SUM(FIELD)|format}
// sums a field over all rows, "\n" breaks the line. Styles are words:
// bold, big, small, right, center, line (a rule above), box (a frame).
namespace velto::reports {

struct ReportColumn
{
    QString field;
    QString caption;
    double widthMm = 0;
    QString format;

    bool isNumber() const { return !format.isEmpty() && format != QLatin1String("date"); }
};

struct PlacedText
{
    qreal xMm = 0;
    qreal yMm = 0;
    qreal widthMm = 0;
    QString style;
    QString text;
};

struct LogoPlace
{
    QString field;
    qreal xMm = 0;
    qreal yMm = 0;
    qreal widthMm = 0;
    qreal heightMm = 0;
};

// A table made by a subreport, or a closing text, in the document's body.
struct BodyItem
{
    QString subreport;
    QString subreportFile;
    PlacedText text;
    bool ownRows = false;

    bool isTable() const { return ownRows || !subreport.isEmpty(); }
};

// A value worked out for each row: a field times or divided by a named
// formula's number or another field ({@DEV_UKUPNO} = UKUPNO_ / TECAJ), or
// a price routine of the program applied to fields
// (MaloprodajnaCijena(CIJENA, MARZA, STOPA)). The rows get it as the field
// "@name".
struct LineFormula
{
    QString name;
    QString field;
    QChar op;
    QString operand;
    QString function = {};      // the routine's name; empty for an operation
    QStringList arguments = {}; // its fields or named formulas, in order
};

struct ReportLayout
{
    // The name of the file it was read from, as messages name it.
    QString file;
    QString title;
    QString query;
    // The same rows as the query, shaped for a server where the shape that
    // serves a file would cost it more; empty where the query serves both.
    QString serverQuery;
    // The statement an engine reads the rows by.
    const QString &queryOn(bool server) const { return server && !serverQuery.isEmpty() ? serverQuery : query; }
    // Planner settings (name, value) a server reads the rows under, where
    // its estimates pick a plan that costs it more; they last while the
    // report reads, never beyond.
    QList<std::pair<QString, QString>> serverSettings;
    // Whether a server sends the rows from a cursor, a block at a time:
    // for a result too large to hold at once (a line per lot), since a
    // server plans no parallel work for a cursor.
    bool serverCursor = false;
    // Whether a server sends the rows as it makes them under the
    // statement's own plan (its parallel workers too), received a block at
    // a time and never held whole: for such a result where a cursor's plan
    // costs more.
    bool serverRowsAsSent = false;
    // The keys of the report's first rows, read ahead where the statement
    // must sum a whole period before its first row: the statement's marks
    // {firstkeys:EXPR} limit it to them first, and once those rows show it
    // is read whole, the rows whose `field` holds a value one of those
    // rows held left out. The keys must open the report's order and the
    // marks keep exactly their rows; `query` yields them in its first
    // column, its {firstcount} standing for `count`, {selection} and
    // {oznake:TABLICA:EXPR} for the print's selection and marks as in the
    // query. Empty
    // where the rows are read whole at once.
    struct FirstKeys
    {
        int count = 0;
        QString field;
        QString query;
    } firstKeys;
    QString group;
    QList<ReportColumn> columns;
    QStringList totals;

    QList<PlacedText> heads;
    QList<PlacedText> pageHeads;
    LogoPlace logo;
    qreal bodyTopMm = 0;
    QList<BodyItem> body;
    QStringList pageFoots;
    bool fedByCaller = false;
    QStringList formulas;
    QList<LineFormula> lineFormulas;
    ReportColumn recap;
    QList<ReportColumn> recapSums;
    // The field whose every new value begins a table's page; empty where
    // the rows run on until the page is full.
    QString pageBreak;

    qreal labelWidthMm = 0;
    qreal labelHeightMm = 0;
    QList<PlacedText> labelTexts;
    // The barcode's field and place, given as a logo's.
    LogoPlace barcode;

    // A document places texts and tables; a list has only its columns.
    bool isDocument() const { return !heads.isEmpty() || !body.isEmpty(); }
    bool isLabels() const { return labelWidthMm > 0 && labelHeightMm > 0; }
    bool isTotal(const ReportColumn &column) const { return totals.contains(column.field); }
};

// Throws velto::Error naming the line that cannot be read.
ReportLayout parseLayout(const QString &text);

// The bounds of one layout with the layouts it includes, far beyond what a
// layout needs (the largest reads four files, three includes deep, 5 kB in
// all): a layout of many megabytes, or one whose includes each include the
// next twice, is refused at once.
inline constexpr qint64 maxLayoutFileBytes = megabyte;
inline constexpr qint64 maxLayoutTotalBytes = 2 * megabyte;
inline constexpr int maxLayoutIncludeDepth = 8;
inline constexpr int maxLayoutFiles = 64;

// Reads the file and the layouts it includes from its folder (regular
// files only, within the bounds above). Throws velto::Error naming the file.
ReportLayout readLayout(const QString &path);

} // namespace velto::reports
