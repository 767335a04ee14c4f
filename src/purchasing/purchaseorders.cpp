/*
 * Stores purchase orders and the lines of those still being entered. Unposted lines lie in
 * STAVKE_NARUDZBENICE_PRIVREMENO under a Multiuser_sifra; KnjiziNarudzbenicu writes the header,
 * copies those lines to STAVKE_NARUDZBENICE and clears them. A posted order is found by warehouse,
 * year and number, and can then be changed directly, deleted, or copied back into temporary lines
 * to start another. Posting, deleting and copying each run in one transaction, so they take effect
 * whole or not at all. Both line writers share one check and one way of telling a repeated article
 * from other database errors.
 */
#include "purchasing/purchaseorders.h"

#include "core/documentcounter.h"
#include "core/money.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/stockquantity.h"

#include <QSqlQuery>

namespace velto::purchasing {

namespace {

const QString headerFailed = QStringLiteral("Greška kod knjiženja zaglavlja narudžbenice");
const QString linesFailed = QStringLiteral("Greška kod knjiženja stavki narudžbenice");

// The number as a posting takes it: a whole number of 1 or more.
std::optional<int> typedNumber(const QString &tekst)
{
    // Spaces around the number are accepted, anything else is not: " 12 " gives 12, while "0",
    // "-3", "12a" and an empty text give nothing.
    bool isNumber = false;
    const int broj = tekst.trimmed().toInt(&isNumber);
    return isNumber && broj >= 1 ? std::optional<int>(broj) : std::nullopt;
}

// Turns a loosely typed value into the code of an existing article. A null value becomes an empty
// text, which is no number, so it ends like an unknown code: with nothing.
std::optional<int> articleCode(db::Database &db, const QVariant &artikal)
{
    bool isNumber = false;
    const int code = artikal.toString().toInt(&isNumber);
    if (!isNumber || !db.scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { code }).isValid())
        return std::nullopt;
    return code;
}

// Checks the line and writes it through the statement, on its own so that
// a refused row leaves the connection usable for the look-up after it, as a
// server requires. `entered` tells whether the order holds the article.
void writeLine(db::Database &db, const StavkaNarudzbenice &line, const QString &insert, const QVariantList &values,
    const QString &entered, const QVariantList &enteredValues)
{
    // Checked ahead of the transaction, so a line refused here never reaches the database. The
    // refusal becomes an exception, and the field it names is lost on the way.
    if (const std::optional<NeispravnaStavka> refused = ProvjeriStavkuNarudzbenice(db, line))
        throw Error(refused->poruka);
    try {
        // The transaction belongs to the try block, so it is already destroyed when the handler
        // runs its look-up.
        db::Transaction upis(db);
        db.exec(insert, values);
        upis.commit();
    } catch (const db::DbError &) {
        // The look-up runs only after a failed insert. If the article is there, the failure is
        // reported as a repeated article; otherwise the original database error goes on unchanged.
        if (db.scalar(entered, enteredValues).isValid())
            throw ArtikalVecUpisan();
        throw;
    }
}

// The switch has no default, so a compiler can warn when a new field gets no column here. Passing
// a value outside the enumeration is undefined behaviour because of Q_UNREACHABLE.
const char *columnOf(PoljeNarudzbenice polje)
{
    switch (polje) {
    case PoljeNarudzbenice::Datum:
        return "DATUM";
    case PoljeNarudzbenice::Dobavljac:
        return "SIFRA_PARTNERA";
    case PoljeNarudzbenice::NacinPlacanja:
        return "NACIN_PLACANJA";
    case PoljeNarudzbenice::Upotreba:
        return "UPOTREBA";
    case PoljeNarudzbenice::DodatniTekst:
        return "DODATNI_TEKST";
    }
    Q_UNREACHABLE();
}

// The placeholders are positional: values must come as warehouse, year, number, and after those of
// any placeholder that stands earlier in the statement.
const QString orderKey = QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_NARUDZBENICE = ?");

} // namespace

int NoviBrojNarudzbenice(db::Database &db, int skladiste, int godina)
{
    return core::NoviBroj(db, core::Dokument::Narudzbenica, skladiste, godina);
}

void ObrisiPrivremeneNarudzbenice(db::Database &db, int multiuser)
{
    core::ObrisiPrivremene(db, core::PrivremeneStavke::Narudzbenice, multiuser);
}

bool postojiNarudzbenica(db::Database &db, int skladiste, int godina, int broj)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM NARUDZBENICE WHERE ") + orderKey, { skladiste, godina, broj })
        .isValid();
}

// Returns the number the order was really posted under, which can differ from the typed one, so
// the caller has to show the result and not the field.
int KnjiziNarudzbenicu(db::Database &db, const NovaNarudzbenica &n)
{
    const std::optional<int> typed = typedNumber(n.brojUPolju);
    if (!typed)
        throw Error(QStringLiteral("Nije ispravno upisan broj !"));
    db::Transaction transaction(db);
    core::ProvjeriSifruDokumenta(db, n.multiuser);
    // The typed number holds if it is free at this moment. If 15 was typed but has been posted
    // meanwhile and the next new number is 21, the order becomes 21 instead of failing.
    const int broj = postojiNarudzbenica(db, n.skladiste, n.godina, *typed)
        ? NoviBrojNarudzbenice(db, n.skladiste, n.godina)
        : *typed;
    core::postingStep(headerFailed, [&] {
        db.exec(QStringLiteral("INSERT INTO NARUDZBENICE (SKLADISTE, GODINA, BROJ_NARUDZBENICE, DATUM, SIFRA_PARTNERA, "
                               "NACIN_PLACANJA, UPOTREBA, DODATNI_TEKST) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { n.skladiste, n.godina, broj, db::isoDate(n.datum), n.dobavljac, n.nacinPlacanja, n.upotreba,
                n.dodatniTekst });
    });
    core::postingStep(linesFailed, [&] {
        // The lines may carry an earlier number, from their entry or from a copied order. They get
        // the final one first, because the insert below takes the number from the lines
        // themselves.
        db.exec(
            QStringLiteral("UPDATE STAVKE_NARUDZBENICE_PRIVREMENO SET BROJ_NARUDZBENICE = ? WHERE Multiuser_sifra = ?"),
            { broj, n.multiuser });
        db.exec(QStringLiteral("INSERT INTO STAVKE_NARUDZBENICE (SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA, "
                               "KOLICINA) SELECT SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA, KOLICINA "
                               "FROM STAVKE_NARUDZBENICE_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { n.multiuser });
        // Cleared inside the same transaction, so a posting that fails leaves the clerk's lines in
        // place for another try.
        ObrisiPrivremeneNarudzbenice(db, n.multiuser);
    });
    transaction.commit();
    return broj;
}

// Returns the text to keep in the number field. A usable number comes back exactly as typed and
// without a message; otherwise a new number comes with the reason. Nothing is reserved by this,
// which is why posting tests the number again.
ProvjeraBroja provjeriBrojNarudzbenice(db::Database &db, int skladiste, int godina, const QString &tekst)
{
    std::optional<QString> poruka;
    const std::optional<int> broj = typedNumber(tekst);
    if (!broj)
        poruka = QStringLiteral("Nije ispravno upisan broj !");
    else if (postojiNarudzbenica(db, skladiste, godina, *broj))
        poruka = QStringLiteral("Narudžbenica pod ovim brojem je već napravljena !");
    if (!poruka)
        return { tekst, std::nullopt };
    return { QString::number(NoviBrojNarudzbenice(db, skladiste, godina)), poruka };
}

// An empty result means that the supplier exists. A null value, a text that is no number and an
// unknown code all give the same message.
std::optional<QString> ProvjeriDobavljaca(db::Database &db, const QVariant &dobavljac)
{
    bool isNumber = false;
    const int code = dobavljac.toString().toInt(&isNumber);
    if (isNumber && db.scalar(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = ?"), { code }).isValid())
        return std::nullopt;
    return QStringLiteral("Nije izabran dobavljač !");
}

QList<int> brojeviNarudzbenica(db::Database &db, int skladiste, int godina)
{
    return core::brojeviDokumenata(db, core::Dokument::Narudzbenica, skladiste, godina);
}

std::optional<ZaglavljeNarudzbenice> zaglavljeNarudzbenice(db::Database &db, int skladiste, int godina, int broj)
{
    // The left join keeps an order whose partner row is missing; its supplier name is then empty
    // while the code still comes through.
    QSqlQuery q = db.exec(QStringLiteral("SELECT N.DATUM, N.SIFRA_PARTNERA, P.NAZIV, N.NACIN_PLACANJA, N.UPOTREBA, "
                                         "N.DODATNI_TEKST FROM NARUDZBENICE N "
                                         "LEFT JOIN PARTNERI P ON P.SIFRA = N.SIFRA_PARTNERA "
                                         "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_NARUDZBENICE = ?"),
        { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    // The values fill the struct by position, so the column list of the query and the order of the
    // struct's fields must change together.
    return ZaglavljeNarudzbenice { db::dateFromIso(q.value(0)), q.value(1), q.value(2).toString(),
        q.value(3).toString(), q.value(4).toString(), q.value(5).toString() };
}

// Changes one column of a posted header at once, with no transaction of its own. A number that
// names no order matches no row, and this is not reported.
void promijeniZaglavljeNarudzbenice(
    db::Database &db, int skladiste, int godina, int broj, PoljeNarudzbenice polje, const QVariant &vrijednost)
{
    // The column comes from the list above, never from outside.
    db.exec(QStringLiteral("UPDATE NARUDZBENICE SET %1 = ? WHERE ").arg(QLatin1String(columnOf(polje))) + orderKey,
        { vrijednost, skladiste, godina, broj });
}

NepostojecaNarudzbenica::NepostojecaNarudzbenica(const QString &broj)
    : Error(QStringLiteral("Ne postoji proknjižena narudžbenica broj ") + broj)
{ }

void ObrisiNarudzbenicu(db::Database &db, int skladiste, int godina, int broj)
{
    db::Transaction transaction(db);
    if (!postojiNarudzbenica(db, skladiste, godina, broj))
        throw NepostojecaNarudzbenica(QString::number(broj));
    // The lines go here, not through a relation a company may lack: a later
    // order under the same number must not find them.
    db.exec(QStringLiteral("DELETE FROM STAVKE_NARUDZBENICE WHERE ") + orderKey, { skladiste, godina, broj });
    // The header goes after its lines, so the deletion also passes where a relation forbids
    // removing an order that still has lines.
    db.exec(QStringLiteral("DELETE FROM NARUDZBENICE WHERE ") + orderKey, { skladiste, godina, broj });
    transaction.commit();
}

// Of the copied header only the supplier is handed back; date, way of payment, use and additional
// text are not carried over by this function.
QVariant KopirajNarudzbenicu(db::Database &db, int skladiste, int godina, int broj, int multiuser)
{
    db::Transaction transaction(db);
    const std::optional<ZaglavljeNarudzbenice> copied = zaglavljeNarudzbenice(db, skladiste, godina, broj);
    if (!copied)
        throw NepostojecaNarudzbenica(QString::number(broj));
    // Lines left from an unfinished order would mix with the copied ones, so they go first. The
    // source order has already been found by then, and a later failure brings the old lines back
    // with the transaction.
    ObrisiPrivremeneNarudzbenice(db, multiuser);
    // The user's code stands in the select list, ahead of the condition, so it is bound before the
    // three key values. The copied lines keep the source order's number until KnjiziNarudzbenicu
    // replaces it.
    db.exec(QStringLiteral("INSERT INTO STAVKE_NARUDZBENICE_PRIVREMENO (SKLADISTE, GODINA, BROJ_NARUDZBENICE, "
                           "SIFRA_ARTIKLA, KOLICINA, Multiuser_sifra) SELECT SKLADISTE, GODINA, BROJ_NARUDZBENICE, "
                           "SIFRA_ARTIKLA, KOLICINA, ? FROM STAVKE_NARUDZBENICE WHERE ")
            + orderKey,
        { multiuser, skladiste, godina, broj });
    transaction.commit();
    return copied->dobavljac;
}

// An empty result means that the line can be written. The article is tested before the quantity,
// so a line wrong in both reports the article first.
std::optional<NeispravnaStavka> ProvjeriStavkuNarudzbenice(db::Database &db, const StavkaNarudzbenice &line)
{
    using Polje = NeispravnaStavka::Polje;
    if (!articleCode(db, line.artikal))
        return NeispravnaStavka { Polje::Artikal, QStringLiteral("Nije izabran artikal !") };
    core::checkTypedNumber(line.kolicina, QStringLiteral("Količina"));
    if (line.kolicina == 0)
        return NeispravnaStavka { Polje::Kolicina, QStringLiteral("Količina nesmije biti nula !") };
    // Goods are not ordered back from a supplier by a negative line.
    if (line.kolicina < 0)
        return NeispravnaStavka { Polje::Kolicina, QStringLiteral("Količina ne može biti negativna !") };
    return std::nullopt;
}

ArtikalVecUpisan::ArtikalVecUpisan()
    : Error(QStringLiteral("Ovaj artikal je već upisan."))
{ }

// The look-up for a repeated article leaves out the order number: within one Multiuser_sifra,
// warehouse and year, an article counts as entered under whatever number its line carries.
void UpisiStavkuNarudzbenicePrivremeno(db::Database &db, const StavkaNarudzbenice &line, int multiuser)
{
    writeLine(db, line,
        QStringLiteral("INSERT INTO STAVKE_NARUDZBENICE_PRIVREMENO (SKLADISTE, GODINA, BROJ_NARUDZBENICE, "
                       "SIFRA_ARTIKLA, KOLICINA, Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?)"),
        { line.skladiste, line.godina, line.brojNarudzbenice, line.artikal, line.kolicina, multiuser },
        QStringLiteral("SELECT 1 FROM STAVKE_NARUDZBENICE_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                       "AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
        { multiuser, line.skladiste, line.godina, line.artikal });
}

// Writes straight into the posted order, so the look-up uses the full order key: the same article
// on another order does not count as a repeat.
void UpisiStavkuNarudzbeniceKnjizenu(db::Database &db, const StavkaNarudzbenice &line)
{
    writeLine(db, line,
        QStringLiteral("INSERT INTO STAVKE_NARUDZBENICE (SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA, "
                       "KOLICINA) VALUES (?, ?, ?, ?, ?)"),
        { line.skladiste, line.godina, line.brojNarudzbenice, line.artikal, line.kolicina },
        QStringLiteral("SELECT 1 FROM STAVKE_NARUDZBENICE WHERE ") + orderKey
            + QStringLiteral(" AND SIFRA_ARTIKLA = ?"),
        { line.skladiste, line.godina, line.brojNarudzbenice, line.artikal });
}

// Matches without the order number, like the look-up of the temporary lines, so the caller need
// not know which number the line carries.
void obrisiPrivremenuStavkuNarudzbenice(
    db::Database &db, int multiuser, int skladiste, int godina, const QVariant &artikal)
{
    db.exec(QStringLiteral("DELETE FROM STAVKE_NARUDZBENICE_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                           "AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
        { multiuser, skladiste, godina, artikal });
}

void obrisiKnjizenuStavkuNarudzbenice(db::Database &db, int skladiste, int godina, int broj, const QVariant &artikal)
{
    db.exec(
        QStringLiteral("DELETE FROM STAVKE_NARUDZBENICE WHERE ") + orderKey + QStringLiteral(" AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, broj, artikal });
}

// An unknown article gives an empty result. The reserved quantity is a single figure on the
// article, while the stock is counted for the given warehouse and year alone.
std::optional<ZalihaArtiklaNarudzbenice> stanjeArtiklaNarudzbenice(
    db::Database &db, int skladiste, int godina, const QVariant &artikal)
{
    const std::optional<int> code = articleCode(db, artikal);
    if (!code)
        return std::nullopt;
    QSqlQuery article
        = db.select(QStringLiteral("SELECT JED_M, COALESCE(REZERVIRANO, 0) FROM ARTIKLI WHERE SIFRA = ?"), { *code });
    if (!article.next())
        return std::nullopt;
    ZalihaArtiklaNarudzbenice stanje;
    stanje.jedinicaMjere = article.value(0).toString();
    stanje.rezervirano = article.value(1).toDouble();
    stanje.zaliha = core::round10(stock::KolicinaNaSkladistu(db, skladiste, godina, *code));
    // With 12 reserved and 5 in stock the proposal is 7. When the stock covers the reservation,
    // predlozeno keeps its initial value.
    if (!core::coversQuantity(stanje.zaliha, stanje.rezervirano))
        stanje.predlozeno = core::round10(stanje.rezervirano - stanje.zaliha);
    return stanje;
}

// Both placeholders, warehouse and year, belong to the stock subquery. Its COALESCE turns the
// missing sum of an article without purchases into 0, so such an article still counts as short.
// The code as the second sort key gives equal names a fixed order.
QString upitRezerviranihArtikala()
{
    // An article is reserved through the lines of posted reservations, so
    // their index names every candidate without reading the articles.
    return db::withCroatianKeys(
        QStringLiteral("SELECT A.SIFRA, A.NAZIV, A.REZERVIRANO, (SELECT COALESCE(SUM(N.KOLICINA), 0) "
                       "FROM NABAVE N WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.SIFRA_ARTIKLA = A.SIFRA) "
                       "FROM ARTIKLI A WHERE A.SIFRA IN (SELECT SIFRA_ARTIKLA FROM STAVKE_REZERVACIJA) "
                       "AND A.REZERVIRANO > 0 ORDER BY CROATIAN_KEY(A.NAZIV), A.SIFRA"));
}

// The shortage is tested here with coversQuantity, the same test stanjeArtiklaNarudzbenice uses,
// so the list and the proposed quantity follow one rule. With 8 reserved, an article with 10 in
// stock is left out and one with 3 is listed.
QList<RezerviraniArtikal> rezerviraniArtikliSNedovoljnomZalihom(db::Database &db, int skladiste, int godina)
{
    QSqlQuery q = db.select(upitRezerviranihArtikala(), { skladiste, godina });
    QList<RezerviraniArtikal> short_;
    while (q.next())
        if (!core::coversQuantity(core::round10(q.value(3).toDouble()), q.value(2).toDouble()))
            short_.append({ q.value(0).toInt(), q.value(1).toString() });
    return short_;
}

} // namespace velto::purchasing
