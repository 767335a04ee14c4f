/*
 * Merges, numbers and stores the lines of sales documents, both the temporary ones a window
 * collects and the posted ones. One value list, in the column order of salesLineColumns, serves
 * both inserts: the temporary one appends the window's code, the posted one fits table and columns
 * to the kind of document. postedLines holds what sets delivery notes apart from the other kinds,
 * and the insert, the key and the numbering all ask it. No transaction is begun here.
 */
#include "stock/engine/salesline.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

namespace velto::stock {

namespace {

// Values are bound by position, so this order has to match salesLineColumns. It holds 25 values
// with the book at position 1, which the insert for delivery notes relies on when it takes that
// one out.
QVariantList salesLineValues(const DocumentLines &document, const SalesLine &line)
{
    return { document.skladiste, document.ira, document.godina, document.brojRacuna, line.tipStavke, line.sifra,
        line.brojPrimke, line.kolicina, line.nabavnaCijena, line.nabavnaVrijednost, line.rucPosto, line.rucIznos,
        line.cijenaBezRabata, line.vrijednostBezRabata, line.rabatPosto, line.rabatIznos, line.cijena,
        line.vrijednost, line.grupaPoreza, line.porezPosto, line.porezIznos, line.ukupno, line.tipOporezivanja,
        line.opis, line.rbr };
}

// Where the lines of a posted document of the kind are kept, and under
// which key: a delivery note has no book and its own number column.
struct PostedLines
{
    QString table;
    bool hasBook = true;
    QLatin1String numberColumn = QLatin1String("BROJ_RACUNA");
};

// Kinds other than the delivery note keep the defaults of PostedLines: a book, and BROJ_RACUNA as
// the number column.
PostedLines postedLines(core::SalesDocument kind)
{
    if (kind == core::SalesDocument::Otpremnica)
        return { core::lineTable(kind), false, QLatin1String("BROJ_OTPREMNICE") };
    return { core::lineTable(kind) };
}

// A valid `multiuser` picks the temporary form with one more column and mark; an invalid one
// writes posted rows. `key` must bring warehouse, book, year, document number and service in that
// order, as the marks before the employee expect. One row is written per employee, none for an
// empty list.
void insertEmployees(db::Database &db, const QString &table, const QVariantList &key, const QList<int> &djelatnici,
    const QVariant &multiuser)
{
    const bool temporary = multiuser.isValid();
    const QString sql = QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                       "BROJ_PRIMKE, DJELATNIK%2) VALUES (?, ?, ?, ?, 'USL', ?, 0, ?%3)")
                            .arg(table, temporary ? QStringLiteral(", Multiuser_sifra") : QString(),
                                temporary ? QStringLiteral(", ?") : QString());
    for (int djelatnik : djelatnici) {
        QVariantList values = key;
        values << djelatnik;
        if (temporary)
            values << multiuser;
        db.exec(sql, values);
    }
}

} // namespace

double quotient(double a, double b)
{
    // Floating-point division by zero would give infinity or NaN and raise no error, so it is
    // refused here before such a figure can reach a line.
    if (b == 0)
        throw Error(QStringLiteral("Dijeljenje s nulom nije moguće."));
    return a / b;
}

// Starts from a copy of the existing line, so what is not set below, such as lot, ordinal and
// taxation, is the existing line's. Amounts are added first and the prices worked out of the sums,
// so each line counts by its size.
SalesLine spojeneStavke(const SalesLine &existing, const SalesLine &added)
{
    SalesLine l = existing;
    l.kolicina += added.kolicina;
    l.nabavnaVrijednost += added.nabavnaVrijednost;
    // This call refuses a total quantity of 0, so the two plain divisions by the quantity below
    // are not reached with it. They have to stay after it.
    l.nabavnaCijena = quotient(l.nabavnaVrijednost, l.kolicina);
    l.rucIznos += added.rucIznos;
    l.vrijednostBezRabata += added.vrijednostBezRabata;
    l.cijenaBezRabata = l.vrijednostBezRabata / l.kolicina;
    // The percent follows the sums: values before discount of 200 and 300 with discounts of 20 and
    // 60 give 80 / 500, or 16 percent, where the mean of 10 and 20 would be 15.
    l.rabatIznos += added.rabatIznos;
    // Goods given away twice hold no value a discount could be a part of:
    // the line keeps its percent.
    if (core::round10(l.vrijednostBezRabata) != 0 || core::round10(l.rabatIznos) != 0)
        l.rabatPosto = quotient(l.rabatIznos, l.vrijednostBezRabata) * 100;
    l.vrijednost += added.vrijednost;
    l.cijena = l.vrijednost / l.kolicina;
    // An added line without purchase value leaves the margin percent as it was. Otherwise the
    // percent is taken on the purchase value: 100 sold against 80 bought gives (1.25 - 1) * 100 =
    // 25.
    if (added.nabavnaVrijednost != 0)
        l.rucPosto = (quotient(l.vrijednost, l.nabavnaVrijednost) - 1) * 100;
    l.porezIznos += added.porezIznos;
    l.ukupno += added.ukupno;
    l.opis = existing.opis.isEmpty() ? added.opis : existing.opis + QStringLiteral(", ") + added.opis;
    return l;
}

void upisiPrivremenuStavku(db::Database &db, const DocumentLines &document, const SalesLine &line)
{
    // The figures typed, named as the line dialog names them, before the
    // ones worked out of them are refused by their columns' names.
    core::checkTypedNumber(line.kolicina, QStringLiteral("Količina"));
    core::checkTypedNumber(line.cijenaBezRabata, QStringLiteral("Cijena"));
    core::checkTypedNumber(line.rabatPosto, QStringLiteral("Rabat %"));
    QVariantList values = salesLineValues(document, line);
    // Appended last, because Multiuser_sifra closes the column list.
    values << document.multiuser;
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) VALUES (%2)")
                .arg(salesLineColumns, db::placeholders(values.size())),
        values);
}

PostedLineKey kljucStavkeDokumenta(core::SalesDocument kind, const DocumentLines &document, const QString &tipStavke,
    int sifra, int brojPrimke)
{
    const PostedLines lines = postedLines(kind);
    // Condition and values must name the parts in the same order. An invoice binds seven values,
    // with the book after the number; a delivery note has no book and binds six.
    PostedLineKey key { lines.table,
        QStringLiteral("SKLADISTE = ? AND GODINA = ? AND %1 = ?%2 AND TIP_STAVKE = ? AND SIFRA = ? AND BROJ_PRIMKE = ?")
            .arg(lines.numberColumn, lines.hasBook ? QStringLiteral(" AND IRA = ?") : QString()),
        { document.skladiste, document.godina, document.brojRacuna } };
    if (lines.hasBook)
        key.values << document.ira;
    key.values << tipStavke << sifra << brojPrimke;
    return key;
}

void upisiStavkuRacuna(db::Database &db, const DocumentLines &document, const SalesLine &line)
{
    upisiStavkuDokumenta(db, core::SalesDocument::Racun, document, line);
}

void upisiStavkuDokumenta(db::Database &db, core::SalesDocument kind, const DocumentLines &document,
    const SalesLine &line)
{
    const PostedLines lines = postedLines(kind);
    QVariantList values = salesLineValues(document, line);
    QString columns = salesLineColumns;
    if (!lines.hasBook) {
        // Value and column name go together, or the statement would list more columns than values.
        values.removeAt(1);
        columns.replace(QStringLiteral("IRA, "), QString());
    }
    // For documents with a book this puts BROJ_RACUNA in place of itself and changes nothing.
    columns.replace(QStringLiteral("BROJ_RACUNA"), lines.numberColumn);
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(lines.table, columns, db::placeholders(values.size())),
        values);
}

int sljedeciRbrPrivremeneStavke(db::Database &db, const DocumentLines &document)
{
    // One above the highest ordinal, so gaps stay open: 1, 2 and 4 are followed by 5, and a window
    // without lines starts at 1. Book and document number play no part in the search.
    return db
        .scalar(QStringLiteral("SELECT COALESCE(MAX(RBR_STAVKE), 0) + 1 FROM STAVKE_RACUNA_PRIVREMENO "
                               "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ?"),
            { document.multiuser, document.skladiste, document.godina })
        .toInt();
}

int sljedeciRbrStavke(db::Database &db, core::SalesDocument kind, const DocumentLines &document)
{
    // Numbers within one posted document. The book is bound last, matching its place at the end of
    // the condition.
    const PostedLines lines = postedLines(kind);
    QVariantList key { document.skladiste, document.godina, document.brojRacuna };
    if (lines.hasBook)
        key << document.ira;
    return db
        .scalar(QStringLiteral("SELECT COALESCE(MAX(RBR_STAVKE), 0) + 1 FROM %1 WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND %2 = ?%3")
                    .arg(lines.table, lines.numberColumn, lines.hasBook ? QStringLiteral(" AND IRA = ?") : QString()),
            key)
        .toInt();
}

void upisiPrivremeneDjelatnike(db::Database &db, const DocumentLines &document, int usluga,
    const QList<int> &djelatnici)
{
    insertEmployees(db, QStringLiteral("STAVKE_RACUNA_DJELATNICI_PRIVREMENO"),
        { document.skladiste, document.ira, document.godina, document.brojRacuna, usluga }, djelatnici,
        document.multiuser);
}

void upisiDjelatnikeRacuna(db::Database &db, const DocumentLines &document, int usluga, const QList<int> &djelatnici)
{
    // The invalid QVariant at the end selects the posted form, without the window's code.
    insertEmployees(db, QStringLiteral("STAVKE_RACUNA_DJELATNICI"),
        { document.skladiste, document.ira, document.godina, document.brojRacuna, usluga }, djelatnici, QVariant());
}

} // namespace velto::stock
