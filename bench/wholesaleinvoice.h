#pragma once

#include "company.h"
#include "measure.h"
#include "openedcompany.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/posting/salesstockposting.h"

#include <QDate>
#include <QList>

#include <utility>

// The invoice the sales benchmarks post over the large company's lots:
// warehouse 1, year 2026, under "FIFO", through book 2, made to take goods
// off stock so that its numbers meet no till receipt's; a delivery note
// the same, without the book.
namespace velto::bench {

inline sales::SalesStockPosting wholesaleInvoice(
    db::Database &db, int multiuser, core::SalesDocument vrsta = core::SalesDocument::Racun)
{
    sales::SalesStockPosting posting;
    posting.vrsta = vrsta;
    posting.skladiste = 1;
    posting.godina = 2026;
    posting.skladisteZaliha = 1;
    posting.multiuser = multiuser;
    posting.ira = 2;
    posting.datum = QDate(2026, 3, 10);
    posting.kupac = QStringLiteral("Kupac d.o.o.");
    posting.skladisnaMetoda = QStringLiteral("FIFO");
    db.exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = -1 WHERE SIFRA = 2"));
    return posting;
}

// The lots of an invoice of `lines` lines, (receiving note, article), every
// lot a line apart.
inline QList<std::pair<qint64, qint64>> spreadLots(const Size &size, int lines)
{
    QList<std::pair<qint64, qint64>> lots;
    for (qint64 i = 0; i < lines; ++i) {
        const qint64 lot = (i * 7919 + 13) % size.lots();
        lots << std::pair { 1 + lot / Size::linesPerNote, 1 + lot % size.articles };
    }
    return lots;
}

// The invoice posted as its header dialog posts it, one unit off each lot
// (receiving note, article) and a line apiece, under `posting.broj`.
inline void postWholesaleInvoice(
    db::Database &db, const sales::SalesStockPosting &posting, const QList<std::pair<qint64, qint64>> &lots)
{
    int rbr = 0;
    for (const auto &[primka, sifra] : lots) {
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1 WHERE SKLADISTE = 1 "
                               "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { primka, sifra });
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                               "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA, CIJENA_, "
                               "VRIJEDNOST_, NABAVNA_CIJENA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, RBR_STAVKE, "
                               "Multiuser_sifra) SELECT 1, 2, 2026, ?, 'ART', SIFRA_ARTIKLA, BROJ_PRIMKE, 1, "
                               "\"VELEPRODAJNA CIJENA\", \"VELEPRODAJNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                               "\"NABAVNA CIJENA\", 25, 0, 0, ?, ? FROM NABAVE WHERE SKLADISTE = 1 "
                               "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { posting.broj, ++rbr, posting.multiuser, primka, sifra });
    }
    db::Transaction transaction(db);
    const sales::SalesStockDocuments d = sales::postSalesStock(db, posting);
    if (posting.vrsta == core::SalesDocument::Otpremnica)
        db.exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, RBR_TK, "
                               "IZMJENA_CIJENA) VALUES (1, 2026, ?, '2026-03-10', ?, ?)"),
            { posting.broj, d.rbrTk, d.brojIzmjeneCijena });
    else
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, "
                               "RBR_TK, IZMJENA_CIJENA) VALUES (1, 2, 2026, ?, -1, '2026-03-10', ?, ?)"),
            { posting.broj, d.rbrTk, d.brojIzmjeneCijena });
    transaction.commit();
}

// Invoices of the same lots posted one after another outside the timing,
// each under the next number, for a benchmark that undoes them.
class PostedInvoices
{
public:
    PostedInvoices(db::Database &db, const Size &size, int multiuser, int lines, int firstNumber,
        core::SalesDocument vrsta = core::SalesDocument::Racun)
        : m_db(db)
        , m_posting(wholesaleInvoice(db, multiuser, vrsta))
        , m_lots(spreadLots(size, lines))
    {
        m_posting.broj = firstNumber - 1;
    }

    // Returns the invoice's number.
    int postNext(Untimed &untimed)
    {
        ++m_posting.broj;
        untimed([&] { postWholesaleInvoice(m_db, m_posting, m_lots); });
        return m_posting.broj;
    }

    const QList<std::pair<qint64, qint64>> &lots() const { return m_lots; }

private:
    db::Database &m_db;
    sales::SalesStockPosting m_posting;
    QList<std::pair<qint64, qint64>> m_lots;
};

// Undoing a posted invoice (of 500 lines) or delivery note on the company
// the benchmark's arguments name: `undo` takes the program's connection
// and the number of a document posted for it outside the timing, `rawWork`
// the raw connection, the document's lots and the number of one posted
// for each of its rounds the same way, which its statements undo and
// commit. In an empty year and in the full one (sizesEnginesAndYears).
template <typename Undo, typename RawWork>
void compareUndoingAnInvoice(benchmark::State &state, int multiuser, int firstNumber, Undo undo, RawWork rawWork,
    int lines = 500, core::SalesDocument vrsta = core::SalesDocument::Racun)
{
    OpenedCompany opened(state, 2);
    PostedInvoices invoices(opened.db, opened.size, multiuser, lines, firstNumber, vrsta);
    compareRounds(
        state, [&](Untimed &untimed) { undo(opened.db, invoices.postNext(untimed)); },
        [&](Untimed &untimed) {
            const int broj = invoices.postNext(untimed);
            rawWork(opened.raw, invoices.lots(), QString::number(broj));
        });
}

} // namespace velto::bench
