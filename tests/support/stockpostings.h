#pragma once

#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/receivingnotecorrection.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "pos/tilllines.h"
#include "purchasing/costspreading.h"
#include "purchasing/receivingitems.h"
#include "purchasing/receivingnoteposting.h"
#include "sales/posting/salesstockposting.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salesline.h"
#include "stock/engine/stockcheck.h"
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/stocktaking.h"
#include "stock/transfers/transferlines.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>

#include <optional>
#include <utility>

// The stock documents a shop posts, each entered and posted as its window
// enters and posts it: lines one by one (holding goods where the window
// holds them), then the posting in its transaction with the stock check,
// and on a refusal the lines thrown away as closing the window does (the
// till keeps them: its caller closes it). The caller chooses what goes on
// each line.
namespace velto::test {

// A receiving note's goods: quantity, purchase and selling price.
struct ReceivedGoods
{
    int artikal = 0;
    double kolicina = 0;
    double nabavna = 0;
    double prodajna = 0;
};

struct ReceivingNoteDraft
{
    int skladiste = 0;
    int godina = 0;
    QDate datum;
    int dobavljac = 0; // PARTNERI.SIFRA
    QString nazivDobavljaca;
    QString metoda;
    QList<ReceivedGoods> goods;
    std::optional<core::HeaderCosts> costs{}; // spread over the goods ("Zbirni p.")
    bool provjera = true; // lots checked against the article cards before the commit
};

// Posted as "Proknjiži" posts it, under the number the window proposes;
// returns the number it got.
inline int postReceivingNote(db::Database &db, const ReceivingNoteDraft &draft)
{
    const int multiuser = core::NovaMultiuserSifra(db);
    const int proposed = int(db.scalar(QStringLiteral("SELECT COALESCE(MAX(\"BROJ PRIMKE\"), 0) + 1 FROM PRIMKE "
                                                      "WHERE SKLADISTE = ? AND GODINA = ? AND TIP_PRIMKE = 1"),
                                   { draft.skladiste, draft.godina })
                                 .toInt());
    // The window deletes its temporary items after a posting, and when it
    // is closed without one.
    const auto clear = [&] {
        db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
    };
    try {
        for (const ReceivedGoods &g : draft.goods)
            purchasing::UpisiStavkuPrivremeno(db, draft.skladiste, draft.godina, multiuser, proposed,
                { g.artikal, g.kolicina, g.nabavna, g.kolicina * g.nabavna, g.prodajna, g.kolicina * g.prodajna });
        if (draft.costs)
            purchasing::RasporediTroskove(db, draft.skladiste, draft.godina, proposed, multiuser, *draft.costs);
        purchasing::NewReceivingNote n;
        n.skladiste = draft.skladiste;
        n.godina = draft.godina;
        n.typedNumber = proposed;
        n.datum = draft.datum;
        n.sifraDobavljaca = draft.dobavljac;
        n.dobavljac = draft.nazivDobavljaca;
        n.dokumentDobavljaca = QStringLiteral("R-%1").arg(proposed);
        n.datumDokumentaDobavljaca = draft.datum;
        n.skladisnaMetoda = draft.metoda;
        n.datumValute = draft.datum;
        n.multiuser = multiuser;
        const int broj = purchasing::postReceivingNote(db, n, {}, draft.provjera);
        clear();
        return broj;
    } catch (...) {
        clear();
        throw;
    }
}

// A receipt at the till, its lines entered as the till enters them and
// posted with F12. A refused posting leaves the lines at the till, as the
// till leaves them; closing the till throws them away.
class TillSale
{
public:
    struct Setup
    {
        int skladiste = 0; // the till's warehouse
        int godina = 0;
        int skladisteZaliha = 0; // whose lots it sells from
        QDate datum;
        QString metoda;
        int uvjetProdajeIzbor = 1;
        int skladisteRadnihNaloga = 0; // automatic work orders there; 0: none
        bool naknadnoSkidanje = false;
        bool provjera = true; // lots checked against the article cards after the posting
    };

    // A till of its own: new codes of the instance.
    TillSale(db::Database &db, const Setup &setup)
        : TillSale(db, setup,
              { core::NovaMultiuserSifra(db), core::NovaMultiuserSifra(db), core::NovaMultiuserSifra(db) })
    { }

    // A till under the codes it holds.
    TillSale(db::Database &db, const Setup &setup, const pos::TillCodes &codes)
        : m_db(db)
        , m_codes(codes)
        , m_provjera(setup.provjera)
    {
        m_receipt.skladiste = setup.skladiste;
        m_receipt.godina = setup.godina;
        m_receipt.skladisteZaliha = setup.skladisteZaliha;
        m_receipt.multiuser = codes.racun;
        m_receipt.brojRacuna = 1;
        m_receipt.datum = setup.datum;
        m_receipt.kupac = 1; // "Kupac u maloprodaji"
        m_receipt.uvjetProdajeIzbor = setup.uvjetProdajeIzbor;
        m_receipt.uvjetProdaje = 1;
        m_settings.skladisnaMetoda = setup.metoda;
        m_settings.automatskiRadniNalozi = setup.skladisteRadnihNaloga != 0;
        m_settings.skladisteRadnihNaloga = setup.skladisteRadnihNaloga;
        m_settings.naknadnoSkidanje = setup.naknadnoSkidanje;
    }

    // The header as the cashier fills it in: number, date, customer, terms.
    pos::TillReceipt &receipt() { return m_receipt; }

    // A line the stock cannot give is refused here and left off.
    pos::EntryResult enter(int artikal, double kolicina, double rabat = 0)
    {
        return pos::UpisiStavkuRacuna(m_db, m_receipt, m_settings, artikal, pos::anyLot, kolicina, rabat);
    }

    bool hasLines() const { return pos::imaStavkiRacuna(m_db, m_receipt.multiuser); }

    // What F12 posts.
    pos::ReceiptPosting posting() const
    {
        pos::ReceiptPosting p = pos::ReceiptPosting::of(m_receipt);
        p.korisnik = QStringLiteral("blagajnik");
        p.skladisnaMetoda = m_settings.skladisnaMetoda;
        p.multiuserProizvodnje = m_codes.meduskladisnica;
        p.skladisteRadnihNaloga = m_settings.skladisteRadnihNaloga;
        p.multiuserRadniNalog = m_codes.radniNalog;
        p.naknadnoSkidanje = m_settings.naknadnoSkidanje;
        p.debugMode = m_provjera;
        return p;
    }

    // Returns the receipt's number.
    int post() { return post(posting()); }

    // Posts what F12 posts as the caller changed it: one transaction,
    // committed when it all went.
    int post(const pos::ReceiptPosting &p)
    {
        db::Transaction transaction(m_db);
        const int broj = pos::KnjiziRacunBlagajne(m_db, p);
        transaction.commit();
        return broj;
    }

    // Closing the till gives back what its lines held and deletes them.
    void close() { pos::zatvoriBlagajnu(m_db, m_codes, m_receipt, core::NovaMultiuserSifra(m_db)); }

private:
    db::Database &m_db;
    pos::TillReceipt m_receipt;
    pos::TillSettings m_settings;
    pos::TillCodes m_codes;
    bool m_provjera;
};

// An invoice or a delivery note, each line entered on a lot (holding its
// goods), posted as the header dialog posts it: the stock side, the
// header, the check, the commit.
class SalesSale
{
public:
    struct Setup
    {
        core::SalesDocument vrsta = core::SalesDocument::Racun;
        int skladiste = 0;
        int godina = 0;
        int skladisteZaliha = 0;
        int ira = 0; // the invoice's book
        QDate datum;
        QString metoda;
        bool provjera = true; // lots checked against the article cards before the commit
    };

    // Goods off a lot at a price without tax and a discount.
    struct Line
    {
        int artikal = 0;
        int lot = 0;
        double kolicina = 0;
        double nabavnaCijena = 0;
        double cijenaBezRabata = 0;
        double rabatPosto = 0;
    };

    SalesSale(db::Database &db, const Setup &setup)
        : m_db(db)
        , m_provjera(setup.provjera)
    {
        const bool racun = setup.vrsta == core::SalesDocument::Racun;
        m_posting.vrsta = setup.vrsta;
        m_posting.skladiste = setup.skladiste;
        m_posting.godina = setup.godina;
        m_posting.skladisteZaliha = setup.skladisteZaliha;
        m_posting.multiuser = core::NovaMultiuserSifra(db);
        m_posting.ira = setup.ira;
        m_posting.datum = setup.datum;
        m_posting.kupac = QStringLiteral("Kupac d.o.o.");
        m_posting.skladisnaMetoda = setup.metoda;
        m_posting.broj = racun ? db.scalar(QStringLiteral("SELECT COALESCE(MAX(\"BROJ RACUNA\"), 0) + 1 FROM RACUNI "
                                                          "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ?"),
                                       { setup.skladiste, setup.ira, setup.godina })
                                     .toInt()
                               : db.scalar(QStringLiteral("SELECT COALESCE(MAX(BROJ_OTPREMNICE), 0) + 1 FROM "
                                                          "OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ?"),
                                       { setup.skladiste, setup.godina })
                                     .toInt();
    }

    const sales::SalesStockPosting &posting() const { return m_posting; }

    // Tax at 25 %.
    void enter(const Line &line)
    {
        stock::SalesLine l;
        l.tipStavke = QStringLiteral("ART");
        l.sifra = line.artikal;
        l.brojPrimke = line.lot;
        l.kolicina = line.kolicina;
        l.nabavnaCijena = line.nabavnaCijena;
        l.nabavnaVrijednost = line.kolicina * line.nabavnaCijena;
        l.cijenaBezRabata = line.cijenaBezRabata;
        l.vrijednostBezRabata = line.kolicina * line.cijenaBezRabata;
        l.rabatPosto = line.rabatPosto;
        l.rabatIznos = l.vrijednostBezRabata * line.rabatPosto / 100;
        l.cijena = line.cijenaBezRabata * (1 - line.rabatPosto / 100);
        l.vrijednost = line.kolicina * l.cijena;
        l.rucIznos = l.vrijednost - l.nabavnaVrijednost;
        l.porezPosto = 25;
        l.porezIznos = l.vrijednost * 0.25;
        l.ukupno = l.vrijednost + l.porezIznos;
        l.tipOporezivanja = 10;
        l.rbr = ++m_lines;
        stock::upisiPrivremenuStavku(
            m_db, { m_posting.skladiste, m_posting.ira, m_posting.godina, 0, m_posting.multiuser }, l);
        stock::holdOnLot(m_db, m_posting.skladisteZaliha, m_posting.godina, line.lot, line.artikal, line.kolicina);
    }

    // Returns the document's number.
    int post()
    {
        const sales::SalesStockPosting &p = m_posting;
        try {
            db::Transaction transaction(m_db);
            const sales::SalesStockDocuments documents = sales::postSalesStock(m_db, p);
            if (p.vrsta == core::SalesDocument::Racun)
                m_db.exec(
                    QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, "
                                   "RBR_TK, IZMJENA_CIJENA, \"SIFRA PARTNERA\") SELECT ?, SIFRA, ?, ?, SKIDA, ?, ?, ?, 1 "
                                   "FROM KNJIGE_IRA WHERE SIFRA = ?"),
                    { p.skladiste, p.godina, p.broj, db::isoDate(p.datum), documents.rbrTk, documents.brojIzmjeneCijena,
                        p.ira });
            else
                m_db.exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, RBR_TK, "
                                         "IZMJENA_CIJENA) VALUES (?, ?, ?, ?, ?, ?)"),
                    { p.skladiste, p.godina, p.broj, db::isoDate(p.datum), documents.rbrTk,
                        documents.brojIzmjeneCijena });
            stock::ProvjeriSkladisteIKartice(m_db, m_provjera);
            transaction.commit();
            return p.broj;
        } catch (...) {
            closeWindow();
            throw;
        }
    }

private:
    // The window closed without a posting gives back what its lines held
    // of the lots and deletes them.
    void closeWindow()
    {
        QSqlQuery lines = m_db.exec(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA FROM STAVKE_RACUNA_PRIVREMENO "
                                                   "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
            { m_posting.multiuser });
        QList<QVariantList> held;
        while (lines.next())
            held << QVariantList { lines.value(0), lines.value(1), lines.value(2) };
        for (const QVariantList &l : held)
            stock::holdOnLot(
                m_db, m_posting.skladisteZaliha, m_posting.godina, l[1].toInt(), l[0].toInt(), -l[2].toDouble());
        m_db.exec(
            QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { m_posting.multiuser });
    }

    db::Database &m_db;
    sales::SalesStockPosting m_posting;
    bool m_provjera;
    int m_lines = 0;
};

// A transfer into another warehouse, each line entered as the line dialog
// enters it (holding its goods) and posted as "Proknjiži" posts it.
class TransferEntry
{
public:
    TransferEntry(db::Database &db, int skladiste, int godina)
        : m_db(db)
        , m_transfer { skladiste, godina, core::NovaMultiuserSifra(db),
            core::NoviBroj(db, core::Dokument::Meduskladisnica, skladiste, godina) }
    { }

    const stock::OpenTransfer &transfer() const { return m_transfer; }

    // `cijena`: the price without tax in the target warehouse.
    void enter(int artikal, int lot, double kolicina, double cijena)
    {
        db::Transaction transaction(m_db);
        stock::UpisiStavkuMeduskladisnice(m_db, m_transfer, { artikal, lot, kolicina, cijena });
        transaction.commit();
    }

    // Returns the number it was posted under.
    int post(int odrediste, const QDate &datum, const QString &metoda, bool provjera = true)
    {
        stock::TransferPosting p;
        p.transfer = m_transfer;
        p.odrediste = odrediste;
        p.datum = datum;
        p.skladisnaMetoda = metoda;
        p.debugMode = provjera;
        try {
            db::Transaction transaction(m_db);
            const int broj = stock::KnjiziNovuMeduskladisnicu(m_db, p).broj;
            transaction.commit();
            return broj;
        } catch (...) {
            // Starting the next transfer throws the lines away.
            db::Transaction transaction(m_db);
            stock::ObrisiPrivremeneMeduskladisnice(m_db, m_transfer.multiuser);
            transaction.commit();
            throw;
        }
    }

private:
    db::Database &m_db;
    stock::OpenTransfer m_transfer;
};

// A write-off or a stock removal, each line entered as the line dialog
// enters it and posted as "Proknjiži" posts it.
class LotRemovalEntry
{
public:
    LotRemovalEntry(db::Database &db, const stock::RemovalKind &kind, int skladiste, int godina)
        : m_db(db)
        , m_kind(kind)
        , m_document { skladiste, godina, stock::NoviBrojOtpisa(db, kind, skladiste, godina),
            core::NovaMultiuserSifra(db) }
    { }

    int broj() const { return m_document.broj; }

    void enter(int artikal, int lot, double kolicina)
    {
        stock::UpisiStavkuOtpisa(m_db, m_kind, m_document, artikal, lot, kolicina);
    }

    // Returns the number it was posted under.
    int post(const QDate &datum, const QString &opis, bool provjera = true)
    {
        try {
            db::Transaction transaction(m_db);
            const int broj = stock::KnjiziOtpis(m_db, m_kind, { m_document, datum, opis, 0, provjera });
            transaction.commit();
            return broj;
        } catch (...) {
            // The next document throws the lines away.
            stock::ObrisiPrivremeneOtpise(m_db, m_kind, m_document.multiuser);
            throw;
        }
    }

private:
    db::Database &m_db;
    const stock::RemovalKind &m_kind;
    stock::RemovalDocument m_document;
};

// A stock-taking of a warehouse as its window makes it: every lot
// prepared at its book quantity, some counted otherwise, then posted.
class StocktakingEntry
{
public:
    StocktakingEntry(db::Database &db, int skladiste, int godina)
        : m_db(db)
        , m_skladiste(skladiste)
        , m_godina(godina)
        , m_multiuser(core::NovaMultiuserSifra(db))
        , m_broj(core::NoviBroj(db, core::Dokument::Inventura, skladiste, godina))
    { }

    // The lots prepared, each with its book quantity; none when the
    // warehouse has no lots, and the instance's code is given back then.
    QList<std::pair<stock::CountedLot, double>> prepare()
    {
        QList<std::pair<stock::CountedLot, double>> lots;
        if (stock::PripremiInventuru(m_db, m_skladiste, m_godina, m_broj, m_multiuser, std::nullopt) == 0) {
            core::VratiMultiuserSifru(m_db, m_multiuser);
            return lots;
        }
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, KNJIZNO_KOLICINA FROM "
                                               "STAVKE_INVENTURE_U_RADU WHERE Multiuser_sifra = ? "
                                               "ORDER BY BROJ_PRIMKE, SIFRA_ARTIKLA"),
            { m_multiuser });
        while (q.next())
            lots.append({ { q.value(0).toInt(), q.value(1).toInt() }, q.value(2).toDouble() });
        return lots;
    }

    void count(const stock::CountedLot &lot, double kolicina)
    {
        stock::UpisiPrebrojanuKolicinu(
            m_db, m_skladiste, m_godina, m_broj, m_multiuser, lot, kolicina, stock::Brojanje::Zamijeni);
    }

    // Returns the number it was posted under.
    int post(const QDate &datum, bool provjera = true)
    {
        try {
            const int broj = stock::ProknjiziInventuru(m_db, m_skladiste, m_godina, m_multiuser, datum, provjera);
            core::VratiMultiuserSifru(m_db, m_multiuser);
            return broj;
        } catch (...) {
            core::ObrisiPrivremene(m_db, core::PrivremeneStavke::Inventure, m_multiuser);
            core::VratiMultiuserSifru(m_db, m_multiuser);
            throw;
        }
    }

private:
    db::Database &m_db;
    int m_skladiste;
    int m_godina;
    int m_multiuser;
    int m_broj;
};

} // namespace velto::test
