/*
 * Builds the cards of customers and suppliers: their debit and credit entries with a running
 * balance. upitKartice joins the parts of one side into a UNION ALL, procitajKartice reads it and
 * IzracunajSalda runs the balances, which the later steps take as they are. The analytic lists go
 * another way: salda writes subqueries that total the same tables in SQL, so a change in what a
 * card counts has to be made in both places.
 */
#include "ledgers/partnercards.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"
#include "kit/pagedrows.h"

#include <QSqlQuery>

namespace velto::ledgers {

namespace {

// The names each side's cards give their columns.
struct Strana
{
    QString sifra;
    QString naziv;
};

// Both sets are built once and live as long as the program, so the reference stays good. The
// analytic list and the printed cards take their partner column names from here.
const Strana &strana(Partneri kartice)
{
    static const Strana kupci { QStringLiteral("Šifra kupca"), QStringLiteral("Kupac") };
    static const Strana dobavljaci { QStringLiteral("Šifra dobavljača"), QStringLiteral("Dobavljač") };
    return kartice == Partneri::Kupci ? kupci : dobavljaci;
}

// Needed for a column name with Croatian letters or blanks. A quote inside the name is not
// doubled, so the name must hold none.
QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

// NULL is kept apart from 0, because IzracunajSalda passes over a row with a side missing.
std::optional<double> amount(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

// The way back from amount: a missing side goes into the report as NULL and not as 0.
QVariant stored(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

// A service's or an article's lines of the invoice.
QString stavkeVrste(const char *vrsta, const char *sifarnik)
{
    // The placeholders are the invoice's key in this order: warehouse, IRA, year, number. The
    // inner join leaves out a line whose code is not in the given code table.
    return QStringLiteral("SELECT S.RBR_STAVKE AS Rbr, N.NAZIV AS Naziv, S.KOLICINA AS Kol,"
                          // A line of no quantity has no price of one piece.
                          " CASE WHEN S.KOLICINA = 0 THEN NULL ELSE S.UKUPNO_ / S.KOLICINA END AS Cijena,"
                          " S.UKUPNO_ AS Vrijednost"
                          " FROM STAVKE_RACUNA S INNER JOIN %1 N ON N.SIFRA = S.SIFRA"
                          " WHERE S.TIP_STAVKE = '%2' AND S.SKLADISTE = ? AND S.IRA = ? AND S.GODINA = ?"
                          " AND S.BROJ_RACUNA = ?")
        .arg(QLatin1String(sifarnik), QLatin1String(vrsta));
}

// The lines of invoice R, looked up by the invoice's key.
const QString linijeRacuna = QStringLiteral(
    "FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA"
    " AND L.BROJ_RACUNA = R.\"BROJ RACUNA\"");

// One part of a card: its rows of a table whose partner column is given,
// of one partner and warehouse when they are given.
struct Dio
{
    // Stops before WHERE, which dioKartice adds. A union takes its column names from its first
    // part, so the aliases stand there and the other parts must keep the same column order.
    QString select;
    QString partnerColumn;
    // Empty for the suppliers' parts, which must therefore never be given a warehouse.
    QString warehouseColumn;
    // Fixed text without placeholders; the bound values come from the partner and the warehouse
    // alone.
    QString condition;
};

// Appends to the one list of values shared by all the parts, in the order the placeholders stand
// in the joined query. Partner 7 in warehouse 2 on a customer's card binds 7, 2 once for each of
// the four parts, eight values in all.
QString dioKartice(const Dio &dio, std::optional<int> partner, std::optional<int> skladiste, QVariantList &values)
{
    QStringList conditions;
    if (!dio.condition.isEmpty())
        conditions << dio.condition;
    if (partner) {
        conditions << dio.partnerColumn + QStringLiteral(" = ?");
        values << *partner;
    }
    if (skladiste) {
        conditions << dio.warehouseColumn + QStringLiteral(" = ?");
        values << *skladiste;
    }
    // With no condition at all the part reads its whole table, as the payments do when every
    // partner's card is wanted.
    return dio.select
        + (conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")));
}

// A customer's card: invoices with lines on the debit side, their
// cancellations, payments and opening balances; the invoice's total summed
// from its own lines.
QList<Dio> dijeloviKarticeKupca()
{
    const QString ukupno = QStringLiteral("(SELECT SUM(L.UKUPNO_) ") + linijeRacuna + u')';
    // Keeps out invoices without lines, whose SUM would be NULL instead of an amount.
    const QString imaLinija = QStringLiteral("EXISTS (SELECT 1 ") + linijeRacuna + u')';
    const QString racuni = QStringLiteral(" FROM RACUNI R INNER JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\"");
    const QString partner = QStringLiteral("R.\"SIFRA PARTNERA\"");
    const QString skladiste = QStringLiteral("R.SKLADISTE");
    // A cancelled invoice keeps its debit row and gets a credit row of the same total, so one of
    // 100 adds 100 and later takes 100 away. The cancellation is dated by DATUM_STORNA, or by the
    // invoice when that is NULL. The last column serves the sorting: payments and opening balances
    // carry 0 there and so come before the numbered invoices of their date.
    return {
        { QStringLiteral("SELECT R.\"SIFRA PARTNERA\" AS \"Šifra kupca\", P.NAZIV AS Kupac, R.DATUM AS Datum,"
                         " 'Račun br. ' || CAST(R.\"BROJ RACUNA\" AS TEXT) || '/' || CAST(R.GODINA AS TEXT) AS Opis, ")
                + ukupno + QStringLiteral(" AS \"Duguje :\", 0 AS \"Potražuje :\", R.\"BROJ RACUNA\" AS Broj") + racuni,
            partner, skladiste, imaLinija },
        { QStringLiteral("SELECT R.\"SIFRA PARTNERA\", P.NAZIV, COALESCE(R.DATUM_STORNA, R.DATUM),"
                         " 'Storno računa br. ' || CAST(R.\"BROJ RACUNA\" AS TEXT) || '/' || CAST(R.GODINA AS TEXT), 0, ")
                + ukupno + QStringLiteral(", R.\"BROJ RACUNA\"") + racuni,
            partner, skladiste, QStringLiteral("R.STORNO <> 0 AND ") + imaLinija },
        { QStringLiteral("SELECT U.Partner, P.NAZIV, U.Datum, COALESCE(U.Opis, ''), 0, U.Iznos, 0"
                         " FROM UPLATE U INNER JOIN PARTNERI P ON P.SIFRA = U.Partner"),
            QStringLiteral("U.Partner"), QStringLiteral("U.Skladiste"), {} },
        { QStringLiteral("SELECT PS.Partner, P.NAZIV, PS.Datum, COALESCE(PS.Opis, ''), COALESCE(PS.Duguje, 0),"
                         " COALESCE(PS.\"Potražuje\", 0), 0"
                         " FROM \"PARTNERI POCETNO STANJE\" PS INNER JOIN PARTNERI P ON P.SIFRA = PS.Partner"),
            QStringLiteral("PS.Partner"), QStringLiteral("PS.Skladiste"), {} },
    };
}

// A supplier's card: incoming invoices on the credit side, payments to the
// supplier on the debit side, and opening balances; a supplier's rows of
// one date come by their kind and number.
QList<Dio> dijeloviKarticeDobavljaca()
{
    // VRSTA is 0 for opening balances, 1 for invoices and 2 for payments, so on one date they come
    // in that order. Missing amounts are read as 0, so each row counts in the balance.
    return {
        { QStringLiteral("SELECT K.\"Šifra dobavljača\" AS \"Šifra dobavljača\", P.NAZIV AS \"Dobavljač\","
                         " K.\"Račun datum\" AS Datum,"
                         " 'Ulazni račun br. ' || COALESCE(K.\"Račun broj\", '') || ' - Rbr.'"
                         " || CAST(K.\"Redni broj\" AS TEXT) AS Opis,"
                         " 0 AS \"Duguje :\", COALESCE(K.\"Iznos računa sa porezom\", 0) AS \"Potražuje :\","
                         " 1 AS VRSTA, K.\"Redni broj\" AS BROJ"
                         " FROM KNJIGE_ULAZNIH_RACUNA K INNER JOIN PARTNERI P ON P.SIFRA = K.\"Šifra dobavljača\""),
            QStringLiteral("K.\"Šifra dobavljača\""), {}, {} },
        { QStringLiteral("SELECT U.Partner, P.NAZIV, U.Datum, COALESCE(U.Opis, ''), COALESCE(U.Iznos, 0), 0, 2, U.Sifra"
                         " FROM UPLATE_URA U INNER JOIN PARTNERI P ON P.SIFRA = U.Partner"),
            QStringLiteral("U.Partner"), {}, {} },
        { QStringLiteral("SELECT PS.Partner, P.NAZIV, PS.Datum, COALESCE(PS.Opis, ''), COALESCE(PS.Duguje, 0),"
                         " COALESCE(PS.\"Potražuje\", 0), 0, 0"
                         " FROM \"DOBAVLJACI POCETNO STANJE\" PS INNER JOIN PARTNERI P ON P.SIFRA = PS.Partner"),
            QStringLiteral("PS.Partner"), {}, {} },
    };
}

QList<StavkaKartice> procitajKartice(db::Database &db, const UpitKartice &upit)
{
    QSqlQuery query = db.exec(upit.sql, upit.values);
    QList<StavkaKartice> stavke;
    // Columns are read by position: partner, name, date, description, debit, credit. Those after
    // them are there only for ORDER BY.
    while (query.next())
        stavke.append({ query.value(0).toInt(), query.value(1).toString(), db::dateFromIso(query.value(2)),
            query.value(3).toString(), amount(query.value(4)), amount(query.value(5)) });
    // Relies on the query's order, which keeps a partner's rows together and by date.
    IzracunajSalda(stavke);
    return stavke;
}

// The partner P's sum of an amount of a table's rows, 0 when it has none.
QString zbroj(const QString &what, const QString &from, const QString &partnerColumn, const QString &condition = {})
{
    // The outer COALESCE is for a partner with no rows, where SUM gives NULL and would make the
    // whole total NULL.
    return QStringLiteral("COALESCE((SELECT SUM(%1) FROM %2 WHERE %3 = P.SIFRA%4), 0)")
        .arg(what, from, partnerColumn, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
}

// Whether the partner P has rows in a table, asked of the partner's index
// row by row: a server would answer EXISTS for a page of partners by
// hashing the whole table.
QString ima(const QString &from, const QString &partnerColumn, const QString &condition = {})
{
    return QStringLiteral("(SELECT 1 FROM %1 WHERE %2 = P.SIFRA%3 LIMIT 1) IS NOT NULL")
        .arg(from, partnerColumn, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
}

// The partners' totals, the sums of their cards' sides, and which partners
// have a card; the warehouse, when there is one, is W.SKLADISTE.
struct Salda
{
    // These are SQL expressions over P, not values.
    QString duguje;
    QString potrazuje;
    QString imaKarticu;
};

// The expressions hold no placeholders: the warehouse is named as W.SKLADISTE. That lets callers
// repeat them in the columns, the condition and the order without binding a value for each use.
Salda salda(Partneri kartice, bool jednoSkladiste)
{
    if (kartice == Partneri::Dobavljaci) {
        const QString racuni = QStringLiteral("KNJIGE_ULAZNIH_RACUNA K");
        const QString racunDobavljaca = QStringLiteral("K.\"Šifra dobavljača\"");
        const QString uplate = QStringLiteral("UPLATE_URA U");
        const QString pocetna = QStringLiteral("\"DOBAVLJACI POCETNO STANJE\" PS");
        // For a supplier the payments and the opening debit make the debit side, the invoices and
        // the opening credit the credit side, as on the card.
        return { QStringLiteral("(%1 + %2)").arg(zbroj(QStringLiteral("COALESCE(U.Iznos, 0)"), uplate, QStringLiteral("U.Partner")),
                     zbroj(QStringLiteral("COALESCE(PS.Duguje, 0)"), pocetna, QStringLiteral("PS.Partner"))),
            QStringLiteral("(%1 + %2)")
                .arg(zbroj(QStringLiteral("COALESCE(K.\"Iznos računa sa porezom\", 0)"), racuni, racunDobavljaca),
                    zbroj(QStringLiteral("COALESCE(PS.\"Potražuje\", 0)"), pocetna, QStringLiteral("PS.Partner"))),
            QStringLiteral("(%1 OR %2 OR %3)")
                .arg(ima(racuni, racunDobavljaca), ima(uplate, QStringLiteral("U.Partner")),
                    ima(pocetna, QStringLiteral("PS.Partner"))) };
    }
    // Gives an empty text when all warehouses count, and zbroj and ima then add no condition.
    const auto uSkladistu = [jednoSkladiste](const char *column) {
        return jednoSkladiste ? QString::fromUtf8(column) + QStringLiteral(" = W.SKLADISTE") : QString();
    };
    // The inner join on the lines drops invoices that have none, in step with the EXISTS condition
    // of the card's parts.
    const QString racuni = QStringLiteral(
        "RACUNI R INNER JOIN STAVKE_RACUNA L ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA"
        " AND L.BROJ_RACUNA = R.\"BROJ RACUNA\"");
    const QString kupac = QStringLiteral("R.\"SIFRA PARTNERA\"");
    const QString uplate = QStringLiteral("UPLATE U");
    const QString pocetna = QStringLiteral("\"PARTNERI POCETNO STANJE\" PS");
    const QString racunUSkladistu = uSkladistu("R.SKLADISTE");
    const QString storno = QStringLiteral("R.STORNO <> 0")
        + (jednoSkladiste ? QStringLiteral(" AND ") + racunUSkladistu : QString());
    // Cancelled invoices count on both sides. Invoices of 100 (cancelled) and 50 with a payment of
    // 20 give a debit of 150, a credit of 100 + 20 = 120 and so a balance of 30.
    return { QStringLiteral("(%1 + %2)")
                 .arg(zbroj(QStringLiteral("L.UKUPNO_"), racuni, kupac, racunUSkladistu),
                     zbroj(QStringLiteral("COALESCE(PS.Duguje, 0)"), pocetna, QStringLiteral("PS.Partner"),
                         uSkladistu("PS.Skladiste"))),
        QStringLiteral("(%1 + %2 + %3)")
            .arg(zbroj(QStringLiteral("L.UKUPNO_"), racuni, kupac, storno),
                zbroj(QStringLiteral("U.Iznos"), uplate, QStringLiteral("U.Partner"), uSkladistu("U.Skladiste")),
                zbroj(QStringLiteral("COALESCE(PS.\"Potražuje\", 0)"), pocetna, QStringLiteral("PS.Partner"),
                    uSkladistu("PS.Skladiste"))),
        QStringLiteral("(%1 OR %2 OR %3)")
            .arg(ima(racuni, kupac, racunUSkladistu),
                ima(uplate, QStringLiteral("U.Partner"), uSkladistu("U.Skladiste")),
                ima(pocetna, QStringLiteral("PS.Partner"), uSkladistu("PS.Skladiste"))) };
}

// The partners with a card, with the warehouse as W.SKLADISTE when there
// is one: one row of SKLADISTA, so that the partners' index orders them.
kit::PagedList partneriSKarticom(Partneri kartice, std::optional<int> skladiste, const QString &columns)
{
    // A warehouse given for suppliers is ignored, as in upitKartice.
    const bool jednoSkladiste = skladiste && kartice == Partneri::Kupci;
    kit::PagedList list;
    list.columns = columns;
    list.table = jednoSkladiste
        ? QStringLiteral("PARTNERI P CROSS JOIN (SELECT SIFRA AS SKLADISTE FROM SKLADISTA) W")
        : QStringLiteral("PARTNERI P");
    list.condition = salda(kartice, jednoSkladiste).imaKarticu;
    if (jednoSkladiste) {
        // The only placeholder of the list, with its value added beside it.
        list.condition = QStringLiteral("W.SKLADISTE = ? AND ") + list.condition;
        list.values << *skladiste;
    }
    // The name is the last key of the order; analitikaKartica puts an amount before it.
    list.order << QStringLiteral("CROATIAN_KEY(P.NAZIV)");
    return list;
}

} // namespace

UpitKartice upitKartice(Partneri kartice, std::optional<int> partner, std::optional<int> skladiste)
{
    const bool kupci = kartice == Partneri::Kupci;
    // Only the customers' cards know warehouses.
    if (!kupci)
        skladiste.reset();
    UpitKartice upit;
    QStringList dijelovi;
    // The values are filled as the parts are made, so the parts must be joined in this same order.
    for (const Dio &dio : kupci ? dijeloviKarticeKupca() : dijeloviKarticeDobavljaca())
        dijelovi << dioKartice(dio, partner, skladiste, upit.values);
    // The partner comes first so that the balance can run through one partner's rows without a
    // break, and the date next so that it runs in time.
    upit.sql = dijelovi.join(QStringLiteral(" UNION ALL "))
        + (kupci ? QStringLiteral(" ORDER BY \"Šifra kupca\", Datum, Broj")
                 : QStringLiteral(" ORDER BY \"Šifra dobavljača\", Datum, VRSTA, BROJ"));
    return upit;
}

QList<StavkaKartice> UcitajKartice(db::Database &db, Partneri kartice, std::optional<int> skladiste)
{
    return procitajKartice(db, upitKartice(kartice, std::nullopt, skladiste));
}

QList<StavkaKartice> UcitajKarticu(db::Database &db, Partneri kartice, int partner, std::optional<int> skladiste)
{
    // Balances start from 0 at each partner, so reading one partner alone does not shift them.
    return procitajKartice(db, upitKartice(kartice, partner, skladiste));
}

// Runs each partner's balance as debit less credit; a partner's rows must stand together. Rows of
// 100 debit and 30 credit give 100 and 70, and a next partner's 50 credit starts again from 0 and
// gives -50.
void IzracunajSalda(QList<StavkaKartice> &stavke)
{
    double saldo = 0;
    std::optional<int> prethodni;
    for (StavkaKartice &stavka : stavke) {
        // On the first row prethodni is empty, which differs from any number, so the reset applies
        // there too.
        if (stavka.partner != prethodni)
            saldo = 0;
        prethodni = stavka.partner;
        // A row with a side missing changes nothing and shows the balance before it.
        if (stavka.duguje && stavka.potrazuje)
            saldo += *stavka.duguje - *stavka.potrazuje;
        stavka.saldo = saldo;
    }
}

// Copies the rows in their order with the balances already run; nothing is summed again.
QList<StavkaKartice> KarticaPartnera(const QList<StavkaKartice> &stavke, int partner)
{
    QList<StavkaKartice> kartica;
    for (const StavkaKartice &stavka : stavke)
        if (stavka.partner == partner)
            kartica.append(stavka);
    return kartica;
}

ZavrsnoStanje zavrsnoStanje(const QList<StavkaKartice> &kartica)
{
    // The last row's balance is the sum of the whole card, so the rows must be in card order with
    // their balances run.
    const double saldo = kartica.isEmpty() ? 0 : kartica.last().saldo;
    // At most one side is filled, and always as a positive amount: a balance of -25 gives 0 and
    // 25, and an empty card gives 0 and 0.
    return { saldo > 0 ? saldo : 0, saldo < 0 ? -saldo : 0 };
}

kit::PagedList analitikaKartica(Partneri kartice, std::optional<int> skladiste, RedAnalitike red)
{
    // The same test as in partneriSKarticom. If the two differed, the expressions could name
    // W.SKLADISTE where the list has no W.
    const Salda s = salda(kartice, skladiste && kartice == Partneri::Kupci);
    const QString saldo = QStringLiteral("(%1 - %2)").arg(s.duguje, s.potrazuje);
    kit::PagedList list = partneriSKarticom(kartice, skladiste,
        QStringLiteral("P.SIFRA AS SIFRA, P.NAZIV AS %1, %2 AS \"Duguje:\", %3 AS \"Potražuje:\", %4 AS \"Saldo:\"")
            .arg(quoted(strana(kartice).naziv), s.duguje, s.potrazuje, saldo));
    // The amounts largest first, each partner's name after them: the
    // amount's negative runs up, as the pages do.
    switch (red) {
    case RedAnalitike::PoNazivu:
        break;
    case RedAnalitike::PoDuguje:
        // The expression stands in its own brackets, so the minus takes the whole sum: 300 and 50
        // become -300 and -50, and 300 comes first.
        list.order.prepend(u'-' + s.duguje);
        break;
    case RedAnalitike::PoPotrazuje:
        list.order.prepend(u'-' + s.potrazuje);
        break;
    case RedAnalitike::PoSaldu:
        // A negative balance turns positive here and so comes after the others: 80, 0 and -20 sort
        // as -80, 0 and 20.
        list.order.prepend(u'-' + saldo);
        break;
    }
    return list;
}

kit::PagedList partneriKartica(Partneri kartice, std::optional<int> skladiste)
{
    // Shares the condition of the analytic list, so both hold the same partners.
    return partneriSKarticom(kartice, skladiste, QStringLiteral("P.SIFRA AS SIFRA, P.NAZIV AS NAZIV"));
}

QString racuniKupcaSql(bool jednoSkladiste)
{
    // Binds the partner first and then, for one warehouse, its key. Unlike the card, the list also
    // takes invoices that have no lines.
    return QStringLiteral(
               "SELECT SKLADISTA.SIFRA AS SifraSkladista, R.IRA AS SifraIRA, R.GODINA AS Godina,"
               " SKLADISTA.NAZIV AS Skladiste, KNJIGE_IRA.NAZIV AS \"Knjiga IRA\", R.\"BROJ RACUNA\" AS Broj,"
               " R.DATUM AS Datum"
               " FROM RACUNI R INNER JOIN KNJIGE_IRA ON KNJIGE_IRA.SIFRA = R.IRA"
               " INNER JOIN SKLADISTA ON SKLADISTA.SIFRA = R.SKLADISTE"
               " WHERE R.\"SIFRA PARTNERA\" = ?")
        + (jednoSkladiste ? QStringLiteral(" AND R.SKLADISTE = ?") : QString())
        + QStringLiteral(" ORDER BY R.GODINA, R.DATUM, ") + db::croatianOrder(QStringLiteral("SKLADISTA.NAZIV"))
        + QStringLiteral(", R.\"BROJ RACUNA\"");
}

QString stavkeRacunaKupcaSql()
{
    // Each half has its own four placeholders, so the invoice's key is bound twice, eight values
    // in all. Ordering by Rbr puts articles and services back among each other as they stand on
    // the invoice.
    return stavkeVrste("ART", "ARTIKLI") + QStringLiteral(" UNION ALL ") + stavkeVrste("USL", "USLUGE")
        + QStringLiteral(" ORDER BY Rbr");
}

QString kontaktiPartneraSql()
{
    return QStringLiteral("SELECT DATUM AS Datum, NAPOMENA AS Napomena FROM KONTAKTI WHERE PARTNER = ? ORDER BY DATUM");
}

reports::Recordset recordsetKartica(
    const QList<StavkaKartice> &stavke, Partneri kartice, bool sPartnerom, const QDate &od, const QDate &doDana)
{
    reports::Recordset rows;
    // The same flag adds the two values to each row below; columns and values must stay in step.
    if (sPartnerom)
        rows.columns << strana(kartice).sifra << strana(kartice).naziv;
    rows.columns << QStringLiteral("Datum") << QStringLiteral("Opis") << QStringLiteral("Duguje :")
                 << QStringLiteral("Potražuje :") << QStringLiteral("Saldo :");
    for (const StavkaKartice &stavka : stavke) {
        // Both ends of the period are included. The balance is not run again for the rows kept:
        // after a debit of 100 before the period, a credit of 30 within it prints with 70. A null
        // date sorts before any valid one, so such a row is left out.
        if (stavka.datum < od || stavka.datum > doDana)
            continue;
        QVariantList row;
        if (sPartnerom)
            row << stavka.partner << stavka.naziv;
        row << stavka.datum << stavka.opis << stored(stavka.duguje) << stored(stavka.potrazuje) << stavka.saldo;
        rows.rows << row;
    }
    return rows;
}

} // namespace velto::ledgers
