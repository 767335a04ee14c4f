#include "core/numbering.h"

#include "core/documentcounter.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <QString>

namespace velto::core {

namespace {

// The highest number of the warehouse and year under a further filter; an
// empty (null) result when there is none. Names come from this file only.
QVariant highest(db::Database &db, const char *table, const char *column, int skladiste, int godina,
                 const QString &filter = {}, const QVariantList &filterValues = {})
{
    return extremeNumber(db, Extreme::Highest, {table, column}, skladiste, godina, filter, filterValues);
}

int nextAfter(const QVariant &highestNumber, int first)
{
    return highestNumber.isNull() ? first : highestNumber.toInt() + 1;
}

struct Terms
{
    bool ownNumbering = false;
    QVariant firstNumber;
};

Terms termsOf(db::Database &db, int uvjetProdaje)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT SAMOSTALNA_NUMERACIJA, POCETNI_BR_RACUNA FROM UVJETI_PRODAJE WHERE SIFRA = ?"),
        {uvjetProdaje});
    if (!q.next())
        throw Error(QStringLiteral("Nema uvjeta prodaje sa šifrom %1.").arg(uvjetProdaje));
    return {q.value(0).toInt() != 0, q.value(1)};
}

int startingNumber(const Terms &terms, int uvjetProdaje)
{
    if (terms.firstNumber.isNull())
        throw Error(QStringLiteral("Nije upisan početni broj računa za uvjet prodaje %1.").arg(uvjetProdaje));
    return terms.firstNumber.toInt();
}

const char *invoiceTable(bool detaljno)
{
    return detaljno ? "RACUNI_DETALJNO" : "RACUNI";
}

// Every series of a book shares the table's key: the series' next number,
// or the first one after it that no other series took.
int freeInvoiceNumber(db::Database &db, bool detaljno, int skladiste, int godina, int knjiga, int next)
{
    return firstFreeNumber(db, {invoiceTable(detaljno), "\"BROJ RACUNA\""},
                           {{"SKLADISTE", skladiste}, {"IRA", knjiga}, {"GODINA", godina}}, next);
}

} // namespace

int NoviBroj(db::Database &db, Dokument document, int skladiste, int godina)
{
    const Counter c = counterOf(document);
    return nextAfter(highest(db, c.table, c.column, skladiste, godina), 1);
}

int NoviBrojPrimke(db::Database &db, int skladiste, int godina, int tipPrimke)
{
    // Purchases, notes of other postings and finished products: no other
    // type has a series.
    if (tipPrimke < 1 || tipPrimke > 3)
        throw Error(
            QStringLiteral("Tip primke %1 nije očekivan. Greška kod dodjele novog broja primke.").arg(tipPrimke));
    constexpr int rangeSize = 100000;
    const int first = (tipPrimke - 1) * rangeSize + 1;
    const int last = first + rangeSize - 1;
    // The range is the type's, and all the notes share one key: a note
    // numbered outside its type's range (typed by hand) neither draws its
    // type into another range nor has its number given again, and a type
    // that outgrows its range passes over the numbers the next type took.
    const int next = nextAfter(highest(db, "PRIMKE", "\"BROJ PRIMKE\"", skladiste, godina,
                                       QStringLiteral(" AND \"BROJ PRIMKE\" BETWEEN ? AND ?"), {first, last}),
                               first);
    return firstFreeNumber(db, {"PRIMKE", "\"BROJ PRIMKE\""}, {{"SKLADISTE", skladiste}, {"GODINA", godina}}, next);
}

int NoviBrojPredracuna(db::Database &db, int skladiste, int godina, int knjiga)
{
    return nextAfter(
        highest(db, "PREDRACUNI", "\"BROJ RACUNA\"", skladiste, godina, QStringLiteral(" AND IRA = ?"), {knjiga}), 1);
}

int NoviBrojPonude(db::Database &db, int skladiste, int godina, int knjiga)
{
    return nextAfter(
        highest(db, "PONUDE", "\"BROJ RACUNA\"", skladiste, godina, QStringLiteral(" AND IRA = ?"), {knjiga}), 1);
}

int NoviBrojRadnogNalogaDorada(db::Database &db, int skladiste, int godina)
{
    return nextAfter(highest(db, "RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA", skladiste, godina), 1);
}

int NoviBrojWordDokumenta(db::Database &db, int skladiste, int godina, int tip)
{
    return nextAfter(
        highest(db, "WordDokumenti", "BROJ", skladiste, godina, QStringLiteral(" AND TIP_DOKUMENTA = ?"), {tip}), 1);
}

int NoviBrojRacuna(db::Database &db, int skladiste, int godina, int knjiga, int uvjetProdaje, bool detaljno)
{
    const Terms terms = termsOf(db, uvjetProdaje);
    if (!terms.ownNumbering) {
        const QVariant last = highest(db, invoiceTable(detaljno), "\"BROJ RACUNA\"", skladiste, godina,
                                      QStringLiteral(" AND IRA = ? AND \"UVJET PRODAJE\" <> 1"), {knjiga});
        return freeInvoiceNumber(db, detaljno, skladiste, godina, knjiga, nextAfter(last, 1));
    }
    const QVariant last = highest(db, invoiceTable(detaljno), "\"BROJ RACUNA\"", skladiste, godina,
                                  QStringLiteral(" AND IRA = ? AND \"UVJET PRODAJE\" = ?"), {knjiga, uvjetProdaje});
    return freeInvoiceNumber(db, detaljno, skladiste, godina, knjiga,
                             last.isNull() ? startingNumber(terms, uvjetProdaje) : last.toInt() + 1);
}

int NoviBrojMaloprodajnogRacuna(db::Database &db, int skladiste, int godina, int knjiga, bool detaljno)
{
    const QVariant last = highest(db, invoiceTable(detaljno), "\"BROJ RACUNA\"", skladiste, godina,
                                  QStringLiteral(" AND IRA = ? AND \"UVJET PRODAJE\" = 1"), {knjiga});
    return freeInvoiceNumber(db, detaljno, skladiste, godina, knjiga,
                             last.isNull() ? startingNumber(termsOf(db, 1), 1) : last.toInt() + 1);
}

bool JeMaloprodajnoSkladiste(db::Database &db, int skladiste)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT MALOPRODAJA FROM SKLADISTA WHERE SIFRA = ?"), {skladiste});
    if (!q.next())
        throw Error(QStringLiteral("Ne postoji skladište sa šifrom %1.").arg(skladiste));
    return db::isYes(q.value(0));
}

int NoviRbrStornoDokumenta(db::Database &db, int skladiste, int godina)
{
    int greatest = 0;
    for (const char *table : {"RACUNI", "SPECIFIKACIJE", "IZMJENE_CIJENA"})
        greatest = std::max(greatest, highest(db, table, "RBR_STORNO_DOKUMENTA", skladiste, godina).toInt());
    return greatest + 1;
}

} // namespace velto::core
