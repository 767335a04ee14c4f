#pragma once

#include "companybaseline.h"
#include "core/freequantities.h"
#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "core/receivingnotecorrection.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/transaction.h"
#include "db/values.h"
#include "exchange/packageimport.h"
#include "exchange/packagemaking.h"
#include "exchange/transferpackages.h"
#include "pos/deferreddeduction.h"
#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "pos/receiptsumming.h"
#include "pos/tilllines.h"
#include "production/productioncost.h"
#include "production/reworkorders.h"
#include "production/workordercancel.h"
#include "production/workorders.h"
#include "purchasing/costspreading.h"
#include "purchasing/receivingitems.h"
#include "purchasing/receivingnotecancellation.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnotedeletion.h"
#include "purchasing/receivingnotelines.h"
#include "purchasing/receivingnoteposting.h"
#include "sales/correction/correctedlineaccept.h"
#include "sales/correction/postedarticleline.h"
#include "sales/correction/postedlinedeletion.h"
#include "sales/deliverynotes/deliverynotedeletion.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"
#include "sales/invoices/invoicecancellation.h"
#include "sales/invoices/invoicedeletion.h"
#include "sales/invoices/laterlevelling.h"
#include "sales/itemisations/itemisationcancellation.h"
#include "sales/itemisations/itemisationdeletion.h"
#include "sales/itemisations/itemisationposting.h"
#include "sales/lines/compositeline.h"
#include "sales/offers/offerintoinvoice.h"
#include "sales/posting/salesstockposting.h"
#include "stock/engine/itemchange.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salesline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"
#include "stock/notes/stocknotedeletion.h"
#include "stock/notes/stocknotes.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/stocktaking.h"
#include "stock/transfers/transferlines.h"
#include "state/programfolder.h"
#include "support/receivingnotes.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QDir>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

// The stock postings that a shop makes day by day, each called as its
// window calls it, on the company of a store and a shop (shopcompany.h). A step
// names its operation and carries the random numbers it draws its
// document, articles, quantities and prices from, so that the same steps
// replay the same documents on a fresh company.
namespace velto::test::replay {

using shopcompany::shop;
using shopcompany::store;
using shopcompany::wholesaleBook;
using shopcompany::year;

// The random numbers a step draws from, in order.
class Draws
{
public:
    explicit Draws(const std::array<std::uint32_t, 12> &values)
        : m_values(values)
    {
    }
    // 0 .. n-1.
    int pick(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }
    template <typename T, std::size_t N> T of(const T (&choices)[N]) { return choices[pick(int(N))]; }
    // A price of 0,50 to 20,00.
    double price() { return (50 + pick(1951)) / 100.0; }

private:
    std::uint32_t next() { return m_values[m_index++ % m_values.size()]; }
    std::array<std::uint32_t, 12> m_values;
    std::size_t m_index = 0;
};

// What a step did: its readable text, or that it had nothing to work on.
struct Done
{
    QString text;
    bool skipped = false;
};

// A refusal whose cause is the stock check of the posting itself: not the
// user's refusal but lots and cards that would part.
inline bool isCheckRefusal(const Error &e)
{
    return e.message().startsWith(QStringLiteral("S ovom promjenom pojavila bi se razlika"));
}

inline QString number(double value)
{
    return QString::number(value, 'g', 12);
}

class Shop
{
public:
    // `debugMode`: the stock check of "Debug Mode" guards every posting,
    // as it does not in a shop.
    Shop(const QString &metoda, bool debugMode)
        : metoda(metoda)
        , debugMode(debugMode)
    {
        // What a crash of the test would lose need not reach the disk.
        if (!onTestServer())
            db().exec(QStringLiteral("PRAGMA synchronous = OFF"));
        const shopcompany::Made made = shopcompany::make(db());
        grupa = made.grupa;
        dobavljac = made.dobavljac;
        goods = made.goods;
        sendvic = made.sendvic;
        kupac = int(db().insert(
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, ODGODA) VALUES ('Obrt Horvat', -1, 15)")));
        baseline.emplace(db());
        // Another installation whose warehouse and articles carry the
        // store's names: the sender of the packages brought in.
        sent = shopcompany::make(sender.db());
        sender.db().exec(QStringLiteral("DELETE FROM PODACI_FIRME"));
        sender.db().exec(QStringLiteral("INSERT INTO PODACI_FIRME (NAZIV, OIB) VALUES ('Pošiljatelj d.o.o.', '12345678903')"));
        senderBaseline.emplace(sender.db());
    }

    // Back to the company as it was made, without a document. The
    // detailed receipts lie in the detail database, which in a file the
    // baseline of the company's own tables does not reach.
    void reset()
    {
        baseline->restore(db());
        senderBaseline->restore(sender.db());
        for (const QString &table : db::detailTables())
            db().exec(QStringLiteral("DELETE FROM %1").arg(db::linkedName(table)));
        notes.clear();
    }

    db::Database &db() { return company.db(); }

    QString name(int artikal)
    {
        return db().scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
    }

    // The notes of the store the steps posted, by their number.
    struct Note
    {
        int broj = 0;
        bool cancelled = false;
    };
    QList<Note> notes;

    // A receiving note of one to three goods, its header costs spread over
    // them when given, posted as "Proknjiži" posts it.
    // `large`: quantities of hundreds of thousands.
    Done receivingNote(Draws &d, bool spread, bool large = false)
    {
        ReceivingNoteDraft draft { store, year, today, dobavljac, QStringLiteral("Kraš d.d."), metoda, {}, {}, debugMode };
        QStringList text;
        QList<int> chosen = goods;
        const int count = 1 + d.pick(3);
        while (chosen.size() > count)
            chosen.removeAt(d.pick(int(chosen.size())));
        double fakturna = 0;
        for (const int artikal : chosen) {
            const double kolicina = large ? 200000 + d.pick(800000) + d.pick(1000) / 1000.0 : quantity(d);
            const double nabavna = d.price();
            const double prodajna = sellingPrice(d, nabavna);
            draft.goods << ReceivedGoods { artikal, kolicina, nabavna, prodajna };
            fakturna += kolicina * nabavna;
            text << QStringLiteral("%1 %2 × %3 (prodajna %4)").arg(name(artikal), number(kolicina), number(nabavna),
                number(prodajna));
        }
        if (spread) {
            draft.costs = headerCosts(d, fakturna);
            text << costsText(*draft.costs);
        }
        const int broj = postReceivingNote(db(), draft);
        notes << Note { broj, false };
        QString done = QStringLiteral("primka %1: %2").arg(broj).arg(text.join(QStringLiteral(", ")));
        // Now and then a note posted by mistake is deleted at once: its
        // goods leave lots that sales may have emptied before it. Not a
        // note of hundreds of thousands: on a lot of thirds its going
        // leaves digits below what a double holds.
        // The note stands when its deletion is refused (a lot already
        // below zero stays so): the refusal is the deletion's, the posting
        // before it is done.
        if (!large && d.pick(5) == 0) {
            const QStringList posted = tableDump(db(), stockTables());
            try {
                db::Transaction transaction(db());
                purchasing::ObrisiPrimku(db(), store, year, broj, debugMode);
                transaction.commit();
                notes.removeLast();
                done += QStringLiteral(", pa izbrisana");
            } catch (const purchasing::RefusedDeletion &refused) {
                if (tableDump(db(), stockTables()) != posted)
                    throw std::logic_error("a refused deletion left the stock changed");
                done += QStringLiteral(", brisanje odbijeno: ") + refused.message();
            }
        }
        return { done };
    }

    // One more good on a posted note, as the item dialog adds it.
    Done addedLine(Draws &d, bool toCancelled)
    {
        const std::optional<Note> note = chooseNote(d, toCancelled);
        if (!note)
            return { {}, true };
        QList<int> missing;
        for (const int artikal : goods)
            if (!onNote(note->broj, artikal))
                missing << artikal;
        if (missing.isEmpty())
            return { {}, true };
        const int artikal = missing[d.pick(int(missing.size()))];
        const double kolicina = quantity(d);
        const double nabavna = d.price();
        const double prodajna = sellingPrice(d, nabavna);
        purchasing::addLineToPostedNote(db(), store, year, note->broj,
            { artikal, kolicina, nabavna, kolicina * nabavna, prodajna, kolicina * prodajna }, today, metoda, debugMode);
        return { QStringLiteral("na primku %1 dodana stavka: %2 %3 × %4 (prodajna %5)")
                     .arg(note->broj)
                     .arg(name(artikal), number(kolicina), number(nabavna), number(prodajna)) };
    }

    enum class NewPrices { Both, Purchase, Selling, ZeroPurchase };

    // A posted item given other prices in the item dialog: no discount nor
    // costs, the quantity as it was.
    Done changedItem(Draws &d, NewPrices which, bool ofCancelled)
    {
        const std::optional<Note> note = chooseNote(d, ofCancelled);
        if (!note)
            return { {}, true };
        QSqlQuery q = db().exec(QStringLiteral("SELECT SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA FROM STAVKE_PRIMKI "
                                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                               "AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
            { store, year, note->broj });
        QList<std::array<double, 4>> items;
        while (q.next())
            items.append({ q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble() });
        if (items.isEmpty())
            return { {}, true };
        const auto [sifra, kolicina, staraNabavna, staraProdajna] = items[d.pick(int(items.size()))];
        double nabavna = staraNabavna;
        double prodajna = staraProdajna;
        if (which == NewPrices::Both || which == NewPrices::Purchase)
            nabavna = d.price();
        if (which == NewPrices::ZeroPurchase)
            nabavna = 0;
        if (which == NewPrices::Both || which == NewPrices::Selling)
            prodajna = sellingPrice(d, nabavna == 0 ? staraNabavna : nabavna);
        const int artikal = int(sifra);
        db::Transaction transaction(db());
        stock::IzmijeniStavkuPrimke(db(), store, year, note->broj, artikal,
            { kolicina, nabavna, kolicina * nabavna, 0, 0, nabavna, kolicina * nabavna, 0, 0, 0, 0, 0, 0, nabavna,
                kolicina * nabavna, prodajna, kolicina * prodajna });
        stock::ProvjeriSkladisteIKartice(db(), debugMode);
        transaction.commit();
        return { QStringLiteral("na primci %1 promijenjena stavka %2: nabavna %3 → %4, prodajna %5 → %6")
                     .arg(note->broj)
                     .arg(name(artikal), number(staraNabavna), number(nabavna), number(staraProdajna),
                         number(prodajna)) };
    }

    // The header costs of a posted note typed again and spread ("Zbirni p.").
    Done spreadOnPosted(Draws &d, bool ofCancelled)
    {
        const std::optional<Note> note = chooseNote(d, ofCancelled);
        if (!note)
            return { {}, true };
        const core::HeaderCosts sums = purchasing::sumsOfPostedNote(db(), store, year, note->broj);
        const core::HeaderCosts costs = headerCosts(d, sums.FAKTURNA_VRIJEDNOST);
        purchasing::RasporediTroskoveKnjizene(db(), store, year, note->broj, costs, debugMode);
        return { QStringLiteral("na primci %1 raspoređeni troškovi: %2").arg(note->broj).arg(costsText(costs)) };
    }

    // A posted note cancelled from the list of notes; under "Zadnja
    // cijena" the user may keep the current selling prices.
    Done cancelled(Draws &d)
    {
        const std::optional<Note> note = chooseNote(d, false);
        if (!note)
            return { {}, true };
        const bool zadrziCijene = metoda == stock::metodaZadnjaCijena && d.pick(2) == 1;
        db::Transaction transaction(db());
        const int storno = purchasing::StornirajPrimku(db(), store, year, note->broj, metoda, zadrziCijene, debugMode);
        transaction.commit();
        for (Note &n : notes)
            if (n.broj == note->broj)
                n.cancelled = true;
        return { QStringLiteral("primka %1 stornirana primkom %2%3")
                     .arg(note->broj)
                     .arg(storno)
                     .arg(zadrziCijene ? QStringLiteral(" uz zadržane cijene") : QString()) };
    }

    // A posted note deleted from the list of notes, as its "Izbriši"
    // deletes it.
    Done deletedReceivingNote(Draws &d)
    {
        const std::optional<Note> note = chooseNote(d, false);
        if (!note)
            return { {}, true };
        db::Transaction transaction(db());
        purchasing::ObrisiPrimku(db(), store, year, note->broj, debugMode);
        transaction.commit();
        notes.removeIf([&](const Note &n) { return n.broj == note->broj; });
        return { QStringLiteral("brisanje: primka %1").arg(note->broj) };
    }

    // One article item of a posted note deleted from its window.
    Done deletedItem(Draws &d)
    {
        const std::optional<Note> note = chooseNote(d, false);
        if (!note)
            return { {}, true };
        QSqlQuery q = db().exec(QStringLiteral("SELECT SIFRA FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? "
                                               "AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
            { store, year, note->broj });
        QList<int> items;
        while (q.next())
            items << q.value(0).toInt();
        if (items.isEmpty())
            return { {}, true };
        const int artikal = items[d.pick(int(items.size()))];
        purchasing::ObrisiStavkuPrimke(db(), store, year, note->broj, artikal, debugMode);
        return { QStringLiteral("s primke %1 izbrisana stavka %2").arg(note->broj).arg(name(artikal)) };
    }

    // The group's retail margin changed in the list of article groups.
    Done groupMargin(Draws &d)
    {
        const double marza = d.of({ 0.0, 10.0, 20.0, 25.0, 33.3, 50.0 });
        db().exec(QStringLiteral("UPDATE GRUPE_A SET MALOPRODAJNA_MARZA = ? WHERE SIFRA = ?"), { marza, grupa });
        return { QStringLiteral("maloprodajna marža grupe %1 %").arg(number(marza)) };
    }

    // A price change typed by hand on the store's lots: one lot at a new
    // price, an article's lots by a percentage of their wholesale or
    // purchase price, or every lot at its purchase price; posted as its
    // window posts it, and now and then deleted again at once.
    Done priceChange(Draws &d)
    {
        const int multiuser = core::NovaMultiuserSifra(db());
        const stock::PriceChangeDraft draft { store, year,
            stock::NoviBrojIzmjeneCijena(db(), store, year), multiuser };
        QString text;
        try {
            switch (d.pick(3)) {
            case 0: {
                QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, \"VELEPRODAJNA CIJENA\" "
                                                          "FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                          "AND KOLICINA <> 0 ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
                    { store, year });
                QList<std::array<double, 3>> found;
                while (lots.next())
                    found.append({ lots.value(0).toDouble(), lots.value(1).toDouble(), lots.value(2).toDouble() });
                if (found.isEmpty())
                    return { {}, true };
                const std::array<double, 3> lot = found[d.pick(int(found.size()))];
                const double nova = d.price();
                stock::upisiStavkuIzmjene(db(), draft, int(lot[0]), int(lot[1]), lot[2], nova);
                text = repricedLot(lot, nova);
                break;
            }
            case 1: {
                const int artikal = goods[d.pick(int(goods.size()))];
                const double postotak = d.of({ -50.0, -12.5, -5.0, 5.0, 10.0, 33.3 });
                const bool odNabavne = d.pick(2) == 1;
                if (stock::dodajUPostotku(db(), draft, { artikal }, postotak, odNabavne) == 0)
                    return { {}, true };
                text = QStringLiteral("izmjena cijena: %1 za %2 % %3")
                           .arg(name(artikal), number(postotak),
                               odNabavne ? QStringLiteral("nabavne") : QStringLiteral("prodajne"));
                break;
            }
            default:
                if (stock::dodajNaNabavnuCijenu(db(), draft) == 0)
                    return { {}, true };
                text = QStringLiteral("izmjena cijena: sve na nabavnu");
            }
            const int broj = stock::KnjiziIzmjenuCijena(db(), store, year, draft.broj, today, multiuser, debugMode);
            if (d.pick(4) == 0) {
                stock::ObrisiIzmjenuCijena(db(), store, year, broj, debugMode);
                text += QStringLiteral(", pa izbrisana");
            }
        } catch (...) {
            core::ObrisiPrivremene(db(), core::PrivremeneStavke::IzmjeneCijena, multiuser);
            throw;
        }
        return { text };
    }

    // A posted price change of the store deleted later from its list of
    // price changes, whatever it refuses.
    Done deletedPriceChange(Draws &d)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_IZMJENE_CIJENA FROM IZMJENE_CIJENA WHERE SKLADISTE = ? "
                                               "AND GODINA = ? AND STORNO = 0 ORDER BY BROJ_IZMJENE_CIJENA"),
            { store, year });
        QList<int> numbers;
        while (q.next())
            numbers << q.value(0).toInt();
        if (numbers.isEmpty())
            return { {}, true };
        const int broj = numbers[d.pick(int(numbers.size()))];
        stock::ObrisiIzmjenuCijena(db(), store, year, broj, debugMode);
        return { QStringLiteral("brisanje izmjene cijena %1").arg(broj) };
    }

    // An article line added to a posted receipt that took its goods off
    // stock, or to a delivery note (a new one posted empty when there is
    // none), opened for correction: goods from a lot of the document's
    // warehouse, now and then more than it holds, at the lot's price or
    // another, some at a discount.
    Done correctedLine(Draws &d, bool deliveryNote)
    {
        sales::CorrectedDocument doc;
        doc.kind = deliveryNote ? core::SalesDocument::Otpremnica : core::SalesDocument::Racun;
        QSqlQuery documents = db().exec(deliveryNote
                ? QStringLiteral("SELECT SKLADISTE, 0, BROJ_OTPREMNICE FROM OTPREMNICE WHERE GODINA = ? "
                                 "ORDER BY BROJ_OTPREMNICE")
                : QStringLiteral("SELECT SKLADISTE, IRA, \"BROJ RACUNA\" FROM RACUNI WHERE GODINA = ? AND SKIDA <> 0 "
                                 "AND STORNO = 0 AND NAKNADNO_SKIDANJE = 0 ORDER BY SKLADISTE, \"BROJ RACUNA\""),
            { year });
        QList<stock::DocumentLines> candidates;
        // A new delivery note is posted with its first line or not at all.
        db::Transaction transaction(db());
        while (documents.next())
            candidates << stock::DocumentLines { documents.value(0).toInt(), documents.value(1).toInt(), year,
                documents.value(2).toInt(), 0 };
        if (deliveryNote && (candidates.isEmpty() || d.pick(3) == 0)) {
            const int broj = int(db().scalar(QStringLiteral("SELECT COALESCE(MAX(BROJ_OTPREMNICE), 0) + 1 FROM "
                                                            "OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ?"),
                                             { store, year })
                                     .toInt());
            stock::TradeBookRow row;
            row.skladiste = store;
            row.godina = year;
            row.tipDokumenta = QStringLiteral("OTPREMNICA");
            row.brojDokumenta = broj;
            row.datum = today;
            const int rbrTk = stock::appendWholesaleRow(db(), row);
            db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, "
                                     "IZMJENA_CIJENA, RBR_TK) VALUES (?, ?, ?, ?, 0, ?)"),
                { store, year, broj, db::isoDate(today), rbrTk });
            candidates = { stock::DocumentLines { store, 0, year, broj, 0 } };
        }
        if (candidates.isEmpty())
            return { {}, true };
        doc.key = candidates[d.pick(int(candidates.size()))];
        QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, \"NABAVNA CIJENA\", "
                                                  "\"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND "
                                                  "GODINA = ? AND KOLICINA > 0 ORDER BY BROJ_PRIMKE, SIFRA_ARTIKLA"),
            { doc.key.skladiste, year });
        QList<std::array<double, 5>> found;
        while (lots.next())
            found.append({ lots.value(0).toDouble(), lots.value(1).toDouble(), lots.value(2).toDouble(),
                lots.value(3).toDouble(), lots.value(4).toDouble() });
        if (found.isEmpty())
            return { {}, true };
        const auto [lot, artikal, naLotu, nabavna, veleprodajna] = found[d.pick(int(found.size()))];
        stock::SalesLine l;
        l.tipStavke = QStringLiteral("ART");
        l.sifra = int(artikal);
        l.brojPrimke = int(lot);
        l.kolicina = core::roundTo(d.of({ 0.25, 0.5, 1.0, 1.0, 1.25 }) * naLotu, 3);
        l.nabavnaCijena = nabavna;
        l.nabavnaVrijednost = l.kolicina * nabavna;
        l.cijenaBezRabata = d.pick(2) == 0 ? veleprodajna : d.price();
        l.vrijednostBezRabata = l.kolicina * l.cijenaBezRabata;
        l.rabatPosto = d.of({ 0.0, 0.0, 5.0, 12.5 });
        l.rabatIznos = l.vrijednostBezRabata * l.rabatPosto / 100;
        l.vrijednost = l.vrijednostBezRabata - l.rabatIznos;
        l.cijena = l.kolicina == 0 ? l.cijenaBezRabata : l.vrijednost / l.kolicina;
        l.rucIznos = l.vrijednost - l.nabavnaVrijednost;
        l.grupaPoreza = QStringLiteral("PDV");
        l.porezPosto = 25;
        l.porezIznos = l.vrijednost * 0.25;
        l.ukupno = l.vrijednost + l.porezIznos;
        l.tipOporezivanja = 10;
        if (l.kolicina <= 0)
            return { {}, true };
        const QString what = QStringLiteral("%1 %2 (skladište %3): dodana stavka %4 %5 × %6 s primke %7")
                                 .arg(deliveryNote ? QStringLiteral("otpremnica") : QStringLiteral("račun"))
                                 .arg(doc.key.brojRacuna)
                                 .arg(doc.key.skladiste)
                                 .arg(name(l.sifra), number(l.kolicina), number(l.cijena))
                                 .arg(l.brojPrimke);
        sales::PrihvatiStavkuIspravka(db(), doc, l, debugMode);
        transaction.commit();
        return { what };
    }

    enum class Till { Store, Shop, WorkOrder };
    // When the till's settings take a receipt's goods off the lots: at
    // posting, with the day's deferred deduction, or with the day's summing
    // (the deferred deduction on beside it, as the configuration keeps it).
    enum class Later { No, Deferred, Summed };

    // A receipt of one or two lines at the till, some at a discount,
    // posted with F12. A line the stock cannot give is refused at entry and
    // left off; a refused posting leaves the lines to be thrown away as
    // closing the till does. `uvjet`: the accepted terms; under other terms
    // than retail the customer has days to pay.
    Done receipt(Draws &d, Till till, Later later = Later::No, int uvjet = 1)
    {
        const bool naknadno = later != Later::No;
        const bool sumiranje = later == Later::Summed;
        TillSale sale(db(),
            { till == Till::Shop ? shop : store, year, store, today, metoda, d.pick(2) == 0 ? 1 : 2,
                till == Till::WorkOrder ? store : 0, pos::skidaSeNaknadno(naknadno, sumiranje, uvjet), debugMode });
        if (uvjet != 1) {
            sale.receipt().uvjetProdaje = uvjet;
            sale.receipt().kupac = kupac;
        }

        QStringList text;
        const int count = till == Till::WorkOrder ? 1 : 1 + d.pick(2);
        for (int i = 0; i < count; ++i) {
            const int artikal = till == Till::WorkOrder ? sendvic : goods[d.pick(int(goods.size()))];
            // A share of what is free, now and then all of it or more.
            const double share = d.of({ 0.1, 0.25, 0.5, 0.5, 1.0, 1.0, 1.25 });
            const double kolicina = till == Till::WorkOrder ? d.of({ 0.5, 1.0, 2.0, 3.0 })
                                                            : core::roundTo(share * freeInStore(artikal), 3);
            if (kolicina <= 0)
                continue;
            const double rabat = d.of({ 0.0, 0.0, 5.0, 10.0, 12.5, 33.0 });
            const pos::EntryResult e = sale.enter(artikal, kolicina, rabat);
            text << QStringLiteral("%1 %2%3%4")
                        .arg(name(artikal), number(kolicina))
                        .arg(rabat != 0 ? QStringLiteral(" rabat %1 %").arg(number(rabat)) : QString())
                        .arg(e.outcome == pos::EntryOutcome::Added ? QString() : QStringLiteral(" (odbijeno: %1)").arg(e.message));
        }
        const QString what = QStringLiteral("račun %1%2%3%4: %5")
                                 .arg(till == Till::Shop ? QStringLiteral("prodavaonice") : QStringLiteral("skladišta"))
                                 .arg(till == Till::WorkOrder ? QStringLiteral(" s radnim nalogom") : QString())
                                 .arg(sumiranje ? QStringLiteral(" uz sumiranje")
                                         : naknadno ? QStringLiteral(" s naknadnim skidanjem")
                                                    : QString())
                                 .arg(uvjet != 1 ? QStringLiteral(" po uvjetima %1").arg(uvjet) : QString())
                                 .arg(text.join(QStringLiteral(", ")));
        if (!sale.hasLines())
            return { what + QStringLiteral(" — nijedna stavka") };
        pos::ReceiptPosting p = sale.posting();
        p.naknadnoSkidanje = naknadno;
        p.sumiranje = sumiranje;
        try {
            return { what + QStringLiteral(" → račun %1").arg(sale.post(p)) };
        } catch (...) {
            sale.close();
            throw;
        }
    }

    // The end of the day's deduction of the deferred receipts of the store
    // or of the shop, with the sandwich made by a work order when its lot
    // is short; a run with problems lists them and changes nothing.
    Done deferredDeduction(Draws &d)
    {
        const int skladiste = d.pick(2) == 0 ? store : shop;
        pos::DeferredDeduction run;
        run.posting.skladiste = skladiste;
        run.posting.godina = year;
        run.posting.skladisteZaliha = store;
        run.posting.skladisnaMetoda = metoda;
        run.posting.skladisteRadnihNaloga = store;
        run.posting.multiuser = core::NovaMultiuserSifra(db());
        run.posting.multiuserRadniNalog = core::NovaMultiuserSifra(db());
        run.posting.debugMode = debugMode;
        run.automatskiRadniNalozi = true;
        run.domacaValuta = QStringLiteral("EUR");
        const QStringList problems = pos::NaknadnoSkidanje(db(), run);
        const QString what = QStringLiteral("naknadno skidanje %1").arg(warehouseName(skladiste));
        return { problems.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, problems.join(QStringLiteral(" "))) };
    }

    // The Z's summing of the day's detailed receipts of the store or of the
    // shop. Once it went, no receipt of the day may wait for it: its goods
    // would never leave the lots.
    Done summing(Draws &d)
    {
        const int skladiste = d.pick(2) == 0 ? store : shop;
        pos::SumirajMaloprodajneRacune(db(), { skladiste, year, metoda, QStringLiteral("admin"), today, today, debugMode });
        const int waiting = db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SKLADISTE = ? AND SUMARNI = 0")
                                            .arg(db::linkedName(QStringLiteral("RACUNI_DETALJNO"))),
                                    { skladiste })
                                .toInt();
        if (waiting != 0)
            throw std::logic_error(std::to_string(waiting) + " receipts left unsummed");
        return { QStringLiteral("sumiranje %1").arg(warehouseName(skladiste)) };
    }

    // An invoice or a delivery note of one or two lines, each entered on a
    // lot of the store that has free goods, some at a discount or another
    // price, posted as the header dialog posts it: the stock side, the
    // header, the check, the commit. A refused posting leaves the lines to
    // be thrown away as closing the window does.
    Done salesDocument(Draws &d, core::SalesDocument vrsta, bool fromShop)
    {
        const bool racun = vrsta == core::SalesDocument::Racun;
        SalesSale sale(db(), { vrsta, fromShop ? shop : store, year, store, d.of({ wholesaleBook, wholesaleBook, 2 }),
                                 today, metoda, debugMode });
        const sales::SalesStockPosting &p = sale.posting();

        QStringList text;
        QList<std::pair<int, int>> entered; // article and lot: a lot once per article
        for (int i = 0, count = 1 + d.pick(2); i < count; ++i) {
            const int artikal = goods[d.pick(int(goods.size()))];
            QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", "
                                                      "\"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                      "AND SIFRA_ARTIKLA = ? AND KOLICINA_PRIVREMENO > 0 ORDER BY BROJ_PRIMKE"),
                { store, year, artikal });
            QList<QVariantList> free;
            while (lots.next())
                free << QVariantList { lots.value(0), lots.value(1), lots.value(2), lots.value(3) };
            if (free.isEmpty())
                continue;
            const QVariantList &lot = free[d.pick(int(free.size()))];
            const double kolicina
                = core::roundTo(d.of({ 0.1, 0.25, 0.5, 1.0, 1.0, 1.25 }) * lot[1].toDouble(), 3);
            if (kolicina <= 0 || entered.contains(std::pair { artikal, lot[0].toInt() }))
                continue;
            entered << std::pair { artikal, lot[0].toInt() };
            const SalesSale::Line l { artikal, lot[0].toInt(), kolicina, lot[2].toDouble(),
                lot[3].toDouble() * d.of({ 1.0, 1.0, 1.0, 1.1, 0.95 }), d.of({ 0.0, 0.0, 5.0, 12.5 }) };
            sale.enter(l);
            text << QStringLiteral("%1 %2 × %3 s primke %4%5")
                        .arg(name(artikal), number(kolicina), number(l.cijenaBezRabata))
                        .arg(l.lot)
                        .arg(l.rabatPosto != 0 ? QStringLiteral(" rabat %1 %").arg(number(l.rabatPosto)) : QString());
        }
        const QString what = QStringLiteral("%1 %2%3: %4")
                                 .arg(racun ? QStringLiteral("faktura knjige %1").arg(p.ira) : QStringLiteral("otpremnica"))
                                 .arg(p.broj)
                                 .arg(fromShop ? QStringLiteral(" prodavaonice") : QString())
                                 .arg(text.join(QStringLiteral(", ")));
        if (entered.isEmpty())
            return { what + QStringLiteral(" — nijedna stavka") };
        sale.post();
        return { what };
    }

    // A posted offer or pro-forma of one or two lines on lots of the store
    // (now and then more than the lot holds, or on a lot that is gone)
    // turned into a new invoice, each line on a lot that holds it, and
    // posted as "Proknjiži" posts it.
    Done fromSourceDocument(Draws &d, core::SalesDocument vrsta)
    {
        const QString header = core::headerTable(vrsta);
        const int ira = d.of({ wholesaleBook, 1 });
        const int broj = db().scalar(QStringLiteral("SELECT COALESCE(MAX(\"BROJ RACUNA\"), 0) + 1 FROM %1 "
                                                    "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ?")
                                         .arg(header),
                                 { store, ira, year })
                              .toInt();
        const core::SalesDocumentKey key { store, ira, year, broj };
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) VALUES (?, ?, ?, ?, ?)")
                      .arg(header),
            { store, ira, year, broj, db::isoDate(today) });
        QStringList text;
        QList<std::pair<int, int>> entered;
        for (int i = 0, count = 1 + d.pick(2); i < count; ++i) {
            const int artikal = goods[d.pick(int(goods.size()))];
            QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", "
                                                      "\"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                                      "AND GODINA = ? AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
                { store, year, artikal });
            if (!lots.next())
                continue;
            const int lot = d.pick(4) == 0 ? lots.value(0).toInt() + 1000 : lots.value(0).toInt();
            // A document holds an article's lot once.
            if (entered.contains(std::pair { artikal, lot }))
                continue;
            entered << std::pair { artikal, lot };
            const double kolicina = core::roundTo(
                d.of({ 0.1, 0.5, 1.0, 1.5 }) * std::max(1.0, lots.value(1).toDouble()), 3);
            const double cijena = lots.value(3).toDouble() * d.of({ 1.0, 0.95 });
            const double vrijednost = kolicina * cijena;
            db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                     "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA_BEZ_RABATA, "
                                     "VRIJEDNOST_BEZ_RABATA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, "
                                     "TIP_OPOREZIVANJA, RBR_STAVKE) "
                                     "VALUES (?, ?, ?, ?, 'ART', ?, ?, ?, ?, ?, ?, ?, ?, ?, 25, ?, ?, 10, ?) ")
                          .arg(core::lineTable(vrsta)),
                { store, ira, year, broj, artikal, lot, kolicina, lots.value(2), kolicina * lots.value(2).toDouble(),
                    cijena, vrijednost, cijena, vrijednost, vrijednost / 4, vrijednost * 1.25, i + 1 });
            text << QStringLiteral("%1 %2 s primke %3").arg(name(artikal), number(kolicina)).arg(lot);
        }
        SalesSale sale(db(), { core::SalesDocument::Racun, store, year, store, wholesaleBook, today, metoda, debugMode });
        const sales::SalesStockPosting &p = sale.posting();
        const QStringList notices
            = sales::PrenesiURacun(db(), vrsta, key, { store, p.ira, year, 0, p.multiuser }, store, d.pick(2) == 0);
        const QString what = QStringLiteral("faktura %1 iz %2 %3: %4 (%5)")
                                 .arg(p.broj)
                                 .arg(vrsta == core::SalesDocument::Ponuda ? QStringLiteral("ponude knjige %1").arg(ira)
                                                                           : QStringLiteral("predračuna"))
                                 .arg(broj)
                                 .arg(text.join(QStringLiteral(", ")), notices.join(QStringLiteral(" ")));
        if (db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { p.multiuser })
                .toInt()
            == 0)
            return { what + QStringLiteral(" — nijedna stavka") };
        // The open invoice holds what its lines take, before the posting
        // counts the lots again.
        if (const QString apart = lotApartFromRecount(); !apart.isEmpty())
            throw std::logic_error("a converted invoice holds what its lines do not: " + apart.toStdString());
        sale.post();
        return { what };
    }

    // A write-off, a stock removal or a return to a supplier of one or two
    // lots of the store that hold free goods, each line entered as the line
    // dialog enters it (now and then more than the lot holds), posted as
    // "Proknjiži" posts it. A refused posting leaves its lines to be thrown
    // away as the next document does.
    Done lotRemoval(Draws &d, const stock::RemovalKind &kind)
    {
        LotRemovalEntry removal(db(), kind, store, year);
        QStringList text;
        for (int i = 0, count = 1 + d.pick(2); i < count; ++i) {
            const int artikal = goods[d.pick(int(goods.size()))];
            QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA_PRIVREMENO FROM NABAVE "
                                                      "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? "
                                                      "AND KOLICINA_PRIVREMENO > 0 ORDER BY BROJ_PRIMKE"),
                { store, year, artikal });
            QList<std::pair<int, double>> free;
            while (lots.next())
                free << std::pair { lots.value(0).toInt(), lots.value(1).toDouble() };
            if (free.isEmpty())
                continue;
            const auto [lot, slobodno] = free[d.pick(int(free.size()))];
            const double kolicina = core::roundTo(d.of({ 0.1, 0.25, 0.5, 1.0, 1.0, 1.25 }) * slobodno, 3);
            // A share of a crumb rounds to nothing, which is no line.
            if (kolicina <= 0)
                continue;
            removal.enter(artikal, lot, kolicina);
            text << QStringLiteral("%1 %2 s primke %3").arg(name(artikal), number(kolicina)).arg(lot);
        }
        const QString what
            = QStringLiteral("%1 %2: %3").arg(kind.tipDokumenta.toLower()).arg(removal.broj()).arg(text.join(QStringLiteral(", ")));
        if (text.isEmpty())
            return { what + QStringLiteral(" — nijedna stavka") };
        removal.post(today, QStringLiteral("Lom"), debugMode);
        return { what };
    }

    // A transfer of one or two lots of the store that have free goods into
    // the shop, each line entered as the line dialog enters it (holding its
    // goods) at the lot's selling price or a tenth more there, and posted as
    // "Proknjiži" posts it. A refused posting leaves the lines to be thrown
    // away as starting the next transfer does.
    Done transfer(Draws &d)
    {
        TransferEntry transfer(db(), store, year);
        QStringList text;
        for (int i = 0, count = 1 + d.pick(2); i < count; ++i) {
            const int artikal = goods[d.pick(int(goods.size()))];
            QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA_PRIVREMENO, \"VELEPRODAJNA CIJENA\" "
                                                      "FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                      "AND SIFRA_ARTIKLA = ? AND KOLICINA_PRIVREMENO > 0 ORDER BY BROJ_PRIMKE"),
                { store, year, artikal });
            QList<QVariantList> free;
            while (lots.next())
                free << QVariantList { lots.value(0), lots.value(1), lots.value(2) };
            if (free.isEmpty())
                continue;
            const QVariantList &lot = free[d.pick(int(free.size()))];
            const double kolicina = core::roundTo(d.of({ 0.1, 0.5, 1.0, 1.0 }) * lot[1].toDouble(), 3);
            const double cijena = lot[2].toDouble() * d.of({ 1.0, 1.0, 1.1 });
            if (kolicina <= 0)
                continue;
            transfer.enter(artikal, lot[0].toInt(), kolicina, cijena);
            text << QStringLiteral("%1 %2 s primke %3 po %4")
                        .arg(name(artikal), number(kolicina))
                        .arg(lot[0].toInt())
                        .arg(number(cijena));
        }
        const QString what = QStringLiteral("međuskladišnica %1 u prodavaonicu: %2")
                                 .arg(transfer.transfer().broj)
                                 .arg(text.join(QStringLiteral(", ")));
        if (text.isEmpty())
            return { what + QStringLiteral(" — nijedna stavka") };
        transfer.post(shop, today, metoda, debugMode);
        return { what };
    }

    // A posted write-off or stock removal deleted from its list.
    Done deletedLotRemoval(Draws &d, const stock::RemovalKind &kind)
    {
        const QList<int> posted = stock::brojeviOtpisa(db(), kind, store, year);
        if (posted.isEmpty())
            return { {}, true };
        const int broj = posted[d.pick(int(posted.size()))];
        db::Transaction transaction(db());
        stock::ObrisiOtpis(db(), kind, store, year, broj, debugMode);
        transaction.commit();
        return { QStringLiteral("brisanje: %1 %2").arg(kind.tipDokumenta.toLower()).arg(broj) };
    }

    // A stock-taking of the store as its window posts it: every lot as the
    // book, one to three of them counted otherwise (fewer, more, none).
    Done stocktaking(Draws &d)
    {
        StocktakingEntry entry(db(), store, year);
        const QList<std::pair<stock::CountedLot, double>> lots = entry.prepare();
        if (lots.isEmpty())
            return { {}, true };
        QStringList text;
        for (int i = 0, n = 1 + d.pick(3); i < n; ++i) {
            const auto &[lot, book] = lots[d.pick(int(lots.size()))];
            const double counted = d.pick(4) == 0 ? 0 : std::max(0.0, book + d.of({ -2.0, -1.0, -0.5, 1.0, 3.0 }));
            entry.count(lot, counted);
            text << QStringLiteral("%1 (primka %2) %3 → %4")
                        .arg(name(lot.sifraArtikla))
                        .arg(lot.brojPrimke)
                        .arg(number(book), number(counted));
        }
        const int posted = entry.post(today, debugMode);
        return { QStringLiteral("inventura %1: %2").arg(posted).arg(text.join(QStringLiteral(", "))) };
    }

    // The latest stock-taking deleted from its list, lots falling below
    // zero agreed to.
    Done deletedStocktaking()
    {
        const QVariant broj = db().scalar(
            QStringLiteral("SELECT MAX(BROJ_INVENTURE) FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ?"),
            { store, year });
        if (broj.isNull())
            return { {}, true };
        stock::IzbrisiInventuru(db(), store, year, broj.toInt(), [] { return true; }, debugMode);
        return { QStringLiteral("brisanje inventure %1").arg(broj.toInt()) };
    }

    // A lot whose quantity is less than the least quantity the steps move
    // but not 0 to ten decimals, as text; empty when there is none. A lot
    // that held hundreds of thousands of units beside quantities of eleven
    // decimals cannot: a double holds 16 digits, so there the remainder
    // may be as large as a few units of the largest quantity's last bit.
    QString lotWithNoise()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, \"NABAVNA CIJENA\" "
                                               "FROM NABAVE WHERE KOLICINA <> 0 AND KOLICINA > -0.0001 "
                                               "AND KOLICINA < 0.0001"));
        const auto noise = [this](int artikal, double kolicina) {
            return core::round10(kolicina) != 0 && std::abs(kolicina) > lastBits(artikal);
        };
        while (q.next() && !noise(q.value(2).toInt(), q.value(3).toDouble())) { }
        if (!q.isValid())
            return {};
        return QStringLiteral("skladište %1, primka %2, %3: količina %4 po nabavnoj cijeni %5")
            .arg(q.value(0).toInt())
            .arg(q.value(1).toInt())
            .arg(name(q.value(2).toInt()), number(q.value(3).toDouble()), number(q.value(4).toDouble()));
    }

    // A few units of the last bit of the largest quantity a note brought
    // of the article: what sums in another order may leave apart.
    double lastBits(int artikal)
    {
        const double largest = db().scalar(QStringLiteral("SELECT MAX(ABS(KOLICINA)) FROM STAVKE_PRIMKI "
                                                          "WHERE TIP_STAVKE = 'ART' AND SIFRA = ?"),
                                        { artikal })
                                   .toDouble();
        return 4 * std::numeric_limits<double>::epsilon() * largest;
    }

    // The first lot whose free quantity is not what a fresh recount makes
    // of it, as text; empty when every lot agrees. The recount is rolled
    // back: the replay goes on with the figures the postings left.
    QString lotApartFromRecount()
    {
        const auto freeQuantities = [this] {
            QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                                   "KOLICINA_PRIVREMENO FROM NABAVE "
                                                   "ORDER BY SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA"));
            QList<QVariantList> lots;
            while (q.next())
                lots << QVariantList { q.value(0), q.value(1), q.value(2), q.value(3), q.value(4) };
            return lots;
        };
        db::Transaction recount(db());
        const QList<QVariantList> posted = freeQuantities();
        core::resetFreeQuantities(db());
        const QList<QVariantList> recounted = freeQuantities();
        for (qsizetype i = 0; i < posted.size(); ++i) {
            const QVariantList &lot = posted[i];
            // To ten decimals and the 15 digits a double holds, as the
            // refused steps' tables compare; a lot of hundreds of thousands
            // holds no ten decimals, so there to the last bits of its size.
            const auto figure = [](const QVariant &v) { return QString::number(core::round10(v.toDouble()), 'g', 15); };
            if (figure(lot[4]) == figure(recounted[i][4])
                || std::abs(lot[4].toDouble() - recounted[i][4].toDouble()) <= lastBits(lot[2].toInt()))
                continue;
            return QStringLiteral("skladište %1, primka %2, %3: količina %4, slobodno %5, a prebrojano %6")
                .arg(lot[0].toInt())
                .arg(lot[1].toInt())
                .arg(name(lot[2].toInt()), number(lot[3].toDouble()), number(lot[4].toDouble()),
                    number(recounted[i][4].toDouble()));
        }
        return {};
    }

    // The first row of a trade book whose running stock value is not what
    // the book's own recount makes of it, as text; empty when every row
    // agrees. A document that takes its row out of the middle, or grows
    // one, must carry the change into every later row. The recount is
    // rolled back, as the free quantities' is.
    QString bookApartFromRecount()
    {
        const auto balances = [this] {
            QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, STANJE_ROBE "
                                                   "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE GODINA = ? "
                                                   "ORDER BY SKLADISTE, RBR"),
                { year });
            QList<QVariantList> rows;
            while (q.next())
                rows << QVariantList { q.value(0), q.value(1), q.value(2), q.value(3), q.value(4) };
            return rows;
        };
        db::Transaction recount(db());
        const QList<QVariantList> posted = balances();
        for (const int skladiste : { store, shop })
            stock::PreracunajKnjiguVeleprodaje(db(), skladiste, year);
        const QList<QVariantList> recounted = balances();
        for (qsizetype i = 0; i < posted.size(); ++i) {
            const QVariantList &row = posted[i];
            // Apart by less than a cent: the recount adds in another order
            // than the postings did, and values of millions keep no more
            // than a few decimals.
            if (core::sameAmount(row[4].toDouble() - recounted[i][4].toDouble(), 0))
                continue;
            return QStringLiteral("%1, RBR %2 (%3 %4): stanje robe %5, a prebrojano %6")
                .arg(warehouseName(row[0].toInt()))
                .arg(row[1].toInt())
                .arg(row[2].toString())
                .arg(row[3].toInt())
                .arg(number(row[4].toDouble()), number(recounted[i][4].toDouble()));
        }
        return {};
    }

    // The tables a refused step must leave as they were.
    // An issue note takes part of a lot's goods off it; a return note puts
    // goods back on a lot (now and then takes some off with a negative
    // line). Lines go in as the line dialog writes them, at the lot's prices.
    Done stockNote(Draws &d, stock::StockNote kind)
    {
        const bool izdatnica = kind == stock::StockNote::Izdatnica;
        const int multiuser = core::NovaMultiuserSifra(db());
        QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA FROM NABAVE "
                                                  "WHERE SKLADISTE = ? AND GODINA = ? AND KOLICINA > 0 "
                                                  "ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
            { store, year });
        QList<QVariantList> held;
        while (lots.next())
            held << QVariantList { lots.value(0), lots.value(1), lots.value(2) };
        if (held.isEmpty())
            return { {}, true };
        QStringList text;
        for (int i = 0, count = 1 + d.pick(2); i < count; ++i) {
            const QVariantList &lot = held[d.pick(int(held.size()))];
            const double share = d.of({ 0.1, 0.25, 0.5, 1.0 });
            const double kolicina = izdatnica || d.pick(4) == 0 ? -core::roundTo(share * lot[2].toDouble(), 3)
                                                               : d.of({ 0.5, 1.0, 2.5, 7.0 });
            const double q = izdatnica ? -kolicina : kolicina;
            stock::upisiStavkuNote(
                db(), kind, { store, year, 0, lot[1].toInt(), lot[0].toInt(), q, multiuser });
            text << QStringLiteral("%1 %2 s primke %3").arg(name(lot[1].toInt()), number(q)).arg(lot[0].toInt());
        }
        stock::NewStockNote note { store, year, multiuser,
            stock::noviBrojNote(db(), kind, store, year),
            today, QString(), 0, debugMode };
        const int broj = stock::proknjiziNotu(db(), kind, note);
        return { QStringLiteral("%1 %2: %3")
                     .arg(izdatnica ? QStringLiteral("izdatnica") : QStringLiteral("povratnica"))
                     .arg(broj)
                     .arg(text.join(QStringLiteral(", "))) };
    }

    // A specifikacija entered by hand against an uncancelled invoice of
    // book 1: lines of the free goods of lots, now and then at a price other
    // than the lot's (levelled at posting), holding their lots until posted.
    // A refused posting throws its lines away, as a new one would.
    Done itemisation(Draws &d)
    {
        const QVariant racun = db().scalar(QStringLiteral("SELECT MIN(\"BROJ RACUNA\") FROM RACUNI WHERE SKLADISTE = ? "
                                                          "AND IRA = 1 AND GODINA = ? AND STORNO = 0"),
            { store, year });
        QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA_PRIVREMENO, "
                                                  "\"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                                  "AND GODINA = ? AND KOLICINA_PRIVREMENO > 0 "
                                                  "ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
            { store, year });
        QList<QVariantList> free;
        while (lots.next())
            free << QVariantList { lots.value(0), lots.value(1), lots.value(2), lots.value(3) };
        if (racun.isNull() || free.isEmpty())
            return { {}, true };
        const int multiuser = core::NovaMultiuserSifra(db());
        QStringList text;
        QList<int> taken;
        for (int i = 0, count = 1 + d.pick(2); i < count; ++i) {
            const int pick = d.pick(int(free.size()));
            // One line a lot: the posted key has room for no other.
            if (taken.contains(pick))
                continue;
            taken << pick;
            const QVariantList &lot = free[pick];
            const double kolicina = core::roundTo(d.of({ 0.1, 0.25, 0.5, 1.0 }) * lot[2].toDouble(), 3);
            const double cijena = lot[3].toDouble() * d.of({ 1.0, 1.0, 1.2, 0.85 });
            if (kolicina <= 0)
                continue;
            sales::UpisiStavkuSpecifikacije(
                db(), { store, year, 0, lot[1].toInt(), lot[0].toInt(), kolicina, cijena, multiuser });
            text << QStringLiteral("%1 %2 s primke %3 po %4")
                        .arg(name(lot[1].toInt()), number(kolicina))
                        .arg(lot[0].toInt())
                        .arg(number(cijena));
        }
        if (text.isEmpty())
            return { {}, true };
        try {
            const sales::PostedItemisation posted = sales::ProknjiziSpecifikaciju(db(),
                { store, year, core::NoviBroj(db(), core::Dokument::Specifikacija, store, year), today, 1,
                    racun.toInt(), 0, multiuser, debugMode });
            return { QStringLiteral("specifikacija %1 uz račun %2: %3")
                         .arg(posted.broj)
                         .arg(racun.toInt())
                         .arg(text.join(QStringLiteral(", "))) };
        } catch (const Error &) {
            core::ObrisiPrivremeneIVratiNaZalihu(db(), core::PrivremeneStavke::Specifikacije, multiuser);
            throw;
        }
    }

    // Sandwiches sold on an invoice of the store as their components: priced
    // from their lots (at their price, above it or given away), written and
    // held all together or not at all, and posted as "Proknjiži" posts
    // them. Under FIFO the components have no lot of their own to go on.
    Done compositeSale(Draws &d)
    {
        if (metoda == stock::metodaFifo)
            return { {}, true };
        SalesSale sale(db(), { core::SalesDocument::Racun, store, year, store, wholesaleBook, today, metoda, debugMode });
        const sales::SalesStockPosting &p = sale.posting();
        sales::LineContext context;
        context.skladiste = store;
        context.godina = year;
        context.godinaCijene = year;
        context.kupac = 1;
        context.datum = today;
        context.uvjetProdaje = 2;
        const sales::ComponentStock stock { store, year, true };
        const QList<sales::SastavniDio> dijelovi = sales::UcitajSastavneDijelove(db(), sendvic, stock);
        const double kolicina = d.of({ 0.5, 1.0, 2.0, 7.0 });
        const double cijena = sales::CijenaPoDijelovima(db(), dijelovi, stock) * d.of({ 1.0, 1.0, 1.3, 0.0 });
        sales::UpisiSlozeniArtikal(
            db(), { store, p.ira, year, 0, p.multiuser }, context, dijelovi, kolicina, cijena, stock, store);
        sale.post();
        return { QStringLiteral("faktura %1: %2 %3 × %4 po sastavnici")
                     .arg(p.broj)
                     .arg(name(sendvic), number(kolicina), number(cijena)) };
    }

    // A work order made by hand: sandwiches made from the store's lots,
    // held to what they can give, at the material price of those lots, and
    // received into the store or the shop. A refused posting leaves the
    // order to be given up, as closing its window does.
    Done handMadeWorkOrder(Draws &d)
    {
        production::NewWorkOrder order;
        order.skladiste = store;
        order.nazivSkladista = QStringLiteral("Skladište");
        order.godina = year;
        order.odrediste = d.pick(2) == 0 ? store : shop;
        order.broj = core::NoviBroj(db(), core::Dokument::RadniNalog, store, year);
        order.datum = today;
        order.multiuser = core::NovaMultiuserSifra(db());
        order.multiuserProizvodnje = core::NovaMultiuserSifra(db());
        order.skladisnaMetoda = metoda;
        order.debugMode = debugMode;
        const double kolicina = production::KolicinaPoZalihi(db(), order, sendvic, d.of({ 0.5, 1.0, 2.0, 3.0 })).kolicina;
        if (core::round10(kolicina) <= 0)
            return { {}, true };
        const double materijal = production::IzracunajProizvodnuCijenu(db(), sendvic, kolicina, store, year);
        const double prodajna = d.price();
        try {
            production::PrihvatiProizvod(db(), order,
                { sendvic, kolicina, materijal, production::ZavisniTroskoviSastavnice(db(), sendvic), prodajna });
            const int broj = production::ProknjiziRadniNalog(db(), order);
            return { QStringLiteral("radni nalog %1: %2 %3 po %4 u %5")
                         .arg(broj)
                         .arg(name(sendvic), number(kolicina), number(prodajna), warehouseName(order.odrediste)) };
        } catch (const Error &) {
            production::OdustaniOdRadnogNaloga(db(), order.multiuser, order.multiuserProizvodnje);
            throw;
        }
    }

    // A posted work order of the store cancelled from its list, whatever
    // it refuses; one whose products' note is gone is cancelled without it
    // when the user says so.
    Done cancelledWorkOrder(Draws &d)
    {
        const QList<int> numbers = production::brojeviRadnihNaloga(db(), store, year);
        if (numbers.isEmpty())
            return { {}, true };
        const int broj = numbers[d.pick(int(numbers.size()))];
        const bool bezPrimke = d.pick(2) == 0;
        production::StornirajRadniNalog(db(), { store, year, broj }, bezPrimke, debugMode);
        return { QStringLiteral("storno radnog naloga %1%2").arg(broj).arg(bezPrimke ? QStringLiteral(" (i bez primke)") : QString()) };
    }

    // A rework order: one or two of the store's goods off a lot that holds
    // some, an hour of work, one product taking it all or two sharing it by
    // averaging, received into the store or the shop. A refused posting
    // leaves its lines to the next order, as the window does.
    Done reworkOrder(Draws &d)
    {
        production::NewWorkOrder order = production::radniNalogDoradaUIzradi();
        order.skladiste = store;
        order.nazivSkladista = QStringLiteral("Skladište");
        order.godina = year;
        order.odrediste = d.pick(2) == 0 ? store : shop;
        order.broj = core::NoviBrojRadnogNalogaDorada(db(), store, year);
        order.datum = today;
        order.multiuser = core::NovaMultiuserSifra(db());
        order.multiuserProizvodnje = core::NovaMultiuserSifra(db());
        order.skladisnaMetoda = metoda;
        order.debugMode = debugMode;
        QStringList taken;
        for (int n = 1 + d.pick(2); n > 0; --n) {
            const int artikal = goods[d.pick(int(goods.size()))];
            const QList<int> lots = production::LotoviArtikla(db(), store, year, artikal);
            if (lots.isEmpty())
                continue;
            const int lot = lots[d.pick(int(lots.size()))];
            const double naLotu = production::StanjeLota(db(), store, year, artikal, lot).kolicina;
            const double kolicina = std::min(naLotu, d.of({ 0.5, 1.0, 2.0, 3.0 }));
            if (core::round10(kolicina) <= 0)
                continue;
            try {
                production::UpisiUtrosenuStavku(db(), order, { artikal, lot, kolicina });
                taken << QStringLiteral("%1 %2 (lot %3)").arg(name(artikal), number(kolicina)).arg(lot);
            } catch (const Error &) {
                // The same lot twice: one line it is.
            }
        }
        if (taken.isEmpty())
            return { {}, true };
        production::UpisiTrosak(db(), order, { QStringLiteral("Rad"), 1, 10 });
        const bool uprosjeci = d.pick(2) == 0;
        const double kolicina = d.of({ 1.0, 2.0, 5.0 });
        const double prodajna = d.price();
        const double vrijednost = production::VrijednostZaRaspodjelu(db(), order.multiuser, false);
        production::UpisiProizvod(db(), order, { sendvic, kolicina, vrijednost / kolicina, prodajna }, false);
        if (uprosjeci)
            production::UpisiProizvod(db(), order, { goods.first(), 1, 0, d.price() }, true);
        const int broj = production::ProknjiziRadniNalogDorada(db(), order);
        return { QStringLiteral("radni nalog dorade %1: %2 u %3 %4%5")
                     .arg(broj)
                     .arg(taken.join(QStringLiteral(", ")), number(kolicina), name(sendvic))
                     .arg(uprosjeci ? QStringLiteral(" uprosječeno") : QString()) };
    }

    // A posted rework order of the store reversed from its list, whatever
    // it refuses.
    Done reversedReworkOrder(Draws &d)
    {
        const QList<int> numbers = production::brojeviRadnihNaloga(db(), store, year, production::radniNalogDorada());
        if (numbers.isEmpty())
            return { {}, true };
        const int broj = numbers[d.pick(int(numbers.size()))];
        const bool bezPrimke = d.pick(2) == 0;
        production::PostedWorkOrderKey key { store, year, broj };
        key.kind = &production::radniNalogDorada();
        production::StornirajRadniNalog(db(), key, bezPrimke, debugMode);
        return { QStringLiteral("storno radnog naloga dorade %1%2")
                     .arg(broj)
                     .arg(bezPrimke ? QStringLiteral(" (i bez primke)") : QString()) };
    }

    // A line of a posted specifikacija deleted under correction, its goods
    // back on their lot, whatever it refuses.
    Done deletedItemisationLine(Draws &d)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE FROM "
                                               "STAVKE_SPECIFIKACIJA WHERE SKLADISTE = ? AND GODINA = ? "
                                               "ORDER BY BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE"),
            { store, year });
        QList<QVariantList> lines;
        while (q.next())
            lines << QVariantList { q.value(0), q.value(1), q.value(2) };
        if (lines.isEmpty())
            return { {}, true };
        const QVariantList &l = lines[d.pick(int(lines.size()))];
        sales::BrisiStavkuSpecifikacije(db(), { store, year, l[0].toInt(), l[1].toInt(), l[2].toInt(), debugMode });
        return { QStringLiteral("brisanje stavke specifikacije %1: %2 s primke %3")
                     .arg(l[0].toInt())
                     .arg(name(l[1].toInt()))
                     .arg(l[2].toInt()) };
    }

    // A posted specifikacija cancelled on the day from the list of
    // specifikacije, or deleted as if never posted, whatever it refuses;
    // one cancelled before is chosen too, and refused. With none posted
    // yet, one is posted first: few sequences come to one otherwise.
    Done reversedItemisation(Draws &d, bool deleted)
    {
        Done first { {}, false };
        QList<int> numbers = itemisationNumbers();
        if (numbers.isEmpty()) {
            first = itemisation(d);
            if (first.skipped)
                return first;
            numbers = itemisationNumbers();
        }
        const int broj = numbers[d.pick(int(numbers.size()))];
        if (deleted)
            sales::ObrisiSpecifikaciju(db(), { store, year, broj, debugMode });
        else
            sales::StornirajSpecifikaciju(db(), { store, year, broj, today, debugMode });
        const QString done = QStringLiteral("%1 specifikacije %2")
                                 .arg(deleted ? QStringLiteral("brisanje") : QStringLiteral("storno"))
                                 .arg(broj);
        return { first.text.isEmpty() ? done : first.text + QStringLiteral("; ") + done };
    }

    QList<int> itemisationNumbers()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_SPECIFIKACIJE FROM SPECIFIKACIJE WHERE SKLADISTE = ? "
                                               "AND GODINA = ? ORDER BY BROJ_SPECIFIKACIJE"),
            { store, year });
        QList<int> numbers;
        while (q.next())
            numbers << q.value(0).toInt();
        return numbers;
    }

    // A posted issue or return note deleted, its goods back where they were.
    Done deletedNote(Draws &d, stock::StockNote kind)
    {
        const QList<int> numbers = stock::brojeviNota(db(), kind, store, year);
        if (numbers.isEmpty())
            return { {}, true };
        const int broj = numbers[d.pick(int(numbers.size()))];
        stock::obrisiNotu(db(), kind, store, year, broj, debugMode);
        return { QStringLiteral("brisanje %1 %2")
                     .arg(kind == stock::StockNote::Izdatnica ? QStringLiteral("izdatnice") : QStringLiteral("povratnice"))
                     .arg(broj) };
    }

    // A posted invoice or till receipt of either warehouse deleted from
    // the invoice list, its delivery notes unlinked.
    Done deletedInvoice(Draws &d)
    {
        const std::optional<stock::DocumentLines> racun = postedInvoice(d, false);
        if (!racun)
            return { {}, true };
        deleteInvoice(*racun);
        return { invoiceDone(QStringLiteral("brisanje"), *racun) };
    }

    void deleteInvoice(const stock::DocumentLines &racun)
    {
        sales::InvoiceDeletion deletion;
        deletion.racun = racun;
        deletion.ask = [](const QString &) { return true; };
        deletion.formatBrojeva = QStringLiteral("#,##0.00");
        deletion.debugMode = debugMode;
        sales::ObrisiProknjizeniRacun(db(), deletion);
    }

    // A posted delivery note of the store deleted from the delivery-note
    // list, whatever it refuses.
    Done deletedDeliveryNote(Draws &d)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_OTPREMNICE FROM OTPREMNICE WHERE SKLADISTE = ? AND "
                                               "GODINA = ? ORDER BY BROJ_OTPREMNICE"),
            { store, year });
        QList<int> notes;
        while (q.next())
            notes << q.value(0).toInt();
        if (notes.isEmpty())
            return { {}, true };
        const int broj = notes[d.pick(int(notes.size()))];
        sales::ObrisiProknjizenuOtpremnicu(db(), { store, year, broj, debugMode });
        return { QStringLiteral("brisanje otpremnice %1").arg(broj) };
    }

    // A posted invoice cancelled on the day, whatever it took or refuses.
    Done cancelledInvoice(Draws &d)
    {
        const std::optional<stock::DocumentLines> racun = postedInvoice(d, true);
        if (!racun)
            return { {}, true };
        sales::InvoiceCancellation c;
        c.racun = *racun;
        c.datumStorna = today;
        c.sVezanimSpecifikacijama = true;
        c.formatBrojeva = QStringLiteral("#,##0.00");
        c.debugMode = debugMode;
        sales::StornirajRacun(db(), c);
        return { invoiceDone(QStringLiteral("storno"), *racun) };
    }

    // The store's open delivery notes, typed or brought in by a package,
    // turned into invoices as "Računi iz otpremnica" turns them.
    Done invoicedDeliveryNotes()
    {
        QList<int> open;
        for (const sales::OpenDeliveryNote &n : sales::otvoreneOtpremnice(db(), store, year))
            open << n.broj;
        if (open.isEmpty())
            return { {}, true };
        db().exec(QStringLiteral("UPDATE OTPREMNICE SET SIFRA_PARTNERA = ?, \"UVJET PRODAJE\" = 2 WHERE SKLADISTE = ? "
                                 "AND GODINA = ? AND COALESCE(SIFRA_PARTNERA, 0) = 0"),
            { kupac, store, year });
        sales::DeliveryNoteInvoicing run;
        run.skladiste = store;
        run.godina = year;
        run.korisnik = QStringLiteral("admin");
        run.debugMode = debugMode;
        run.izabrane = open;
        QStringList made;
        for (const int broj : sales::RacuniIzOtpremnica(db(), run))
            made << QString::number(broj);
        return { QStringLiteral("računi %1 iz otpremnica").arg(made.join(QStringLiteral(", "))) };
    }

    // A lot of the store that a posted invoice, receipt or delivery note
    // sold from re-priced by a price change typed by hand, and then the
    // later levelling: the sale left at the lot's old price and must not be
    // levelled again.
    Done repricedThenLevelled(Draws &d)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT DISTINCT N.BROJ_PRIMKE, N.SIFRA_ARTIKLA, N.\"VELEPRODAJNA CIJENA\" "
                                               "FROM STAVKE_RACUNA S JOIN NABAVE N ON N.SKLADISTE = S.SKLADISTE "
                                               "AND N.GODINA = S.GODINA AND N.BROJ_PRIMKE = S.BROJ_PRIMKE "
                                               "AND N.SIFRA_ARTIKLA = S.SIFRA WHERE S.SKLADISTE = ? AND S.GODINA = ? "
                                               "AND S.TIP_STAVKE = 'ART' AND N.KOLICINA <> 0 ORDER BY 1, 2"),
            { store, year });
        QList<std::array<double, 3>> sold;
        while (q.next())
            sold.append({ q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble() });
        if (sold.isEmpty())
            return { {}, true };
        const std::array<double, 3> lot = sold[d.pick(int(sold.size()))];
        const double nova = d.price();
        const int multiuser = core::NovaMultiuserSifra(db());
        const stock::PriceChangeDraft draft { store, year, stock::NoviBrojIzmjeneCijena(db(), store, year), multiuser };
        try {
            stock::upisiStavkuIzmjene(db(), draft, int(lot[0]), int(lot[1]), lot[2], nova);
            stock::KnjiziIzmjenuCijena(db(), store, year, draft.broj, today, multiuser, debugMode);
        } catch (...) {
            core::ObrisiPrivremene(db(), core::PrivremeneStavke::IzmjeneCijena, multiuser);
            throw;
        }
        return { repricedLot(lot, nova) + QStringLiteral(", ") + laterLevellingOf(store).text };
    }

    // A lot (receiving note, article, price) given a new price, as a step
    // tells it.
    QString repricedLot(const std::array<double, 3> &lot, double nova)
    {
        return QStringLiteral("izmjena cijena: %1 (primka %2) na %3")
            .arg(name(int(lot[1])))
            .arg(int(lot[0]))
            .arg(number(nova));
    }

    // The later levelling of the store's or the shop's invoices.
    Done laterLevelling(Draws &d) { return laterLevellingOf(d.pick(2) == 0 ? store : shop); }

    // The later levelling of a warehouse's invoices, as "Naknadne izmjene
    // cijena" runs it. Its postings levelled every invoice the steps made,
    // so it finds nothing to level.
    Done laterLevellingOf(int skladiste)
    {
        const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(db(), skladiste, year);
        QStringList which;
        for (const sales::LevelledInvoice &l : levelled)
            which << QStringLiteral("%1/%2").arg(l.ira).arg(l.brojRacuna);
        const QString what = QStringLiteral("naknadne izmjene cijena %1").arg(warehouseName(skladiste));
        if (!levelled.isEmpty())
            throw std::logic_error(
                (what + QStringLiteral(" levelled invoices a posting had levelled: ") + which.join(u' ')).toStdString());
        return { what };
    }

    // One of the year's posted invoices, of those not cancelled when
    // `standing`; none when there is none.
    std::optional<stock::DocumentLines> postedInvoice(Draws &d, bool standing)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, IRA, \"BROJ RACUNA\" FROM RACUNI WHERE GODINA = ? "
                                               "AND (STORNO = 0 OR ? = 0) ORDER BY SKLADISTE, IRA, \"BROJ RACUNA\""),
            { year, standing ? 1 : 0 });
        QList<stock::DocumentLines> invoices;
        while (q.next())
            invoices << stock::DocumentLines { q.value(0).toInt(), q.value(1).toInt(), year, q.value(2).toInt(), 0 };
        if (invoices.isEmpty())
            return std::nullopt;
        return invoices[d.pick(int(invoices.size()))];
    }

    static QString invoiceDone(const QString &what, const stock::DocumentLines &racun)
    {
        return QStringLiteral("%1 računa %2 knjige %3 (skladište %4)")
            .arg(what)
            .arg(racun.brojRacuna)
            .arg(racun.ira)
            .arg(racun.skladiste);
    }

    // An article line of a posted invoice or delivery note of the store
    // deleted under its correction.
    Done deletedSalesLine(Draws &d, bool deliveryNote)
    {
        QSqlQuery q = db().exec(deliveryNote
                ? QStringLiteral("SELECT 0, BROJ_OTPREMNICE, SIFRA, BROJ_PRIMKE FROM STAVKE_OTPREMNICA WHERE SKLADISTE = ? "
                                 "AND GODINA = ? AND TIP_STAVKE = 'ART' ORDER BY BROJ_OTPREMNICE, RBR_STAVKE")
                // A cancelled invoice opens for correction with its editing
                // buttons disabled.
                : QStringLiteral("SELECT S.IRA, S.BROJ_RACUNA, S.SIFRA, S.BROJ_PRIMKE FROM STAVKE_RACUNA S JOIN RACUNI R "
                                 "ON R.SKLADISTE = S.SKLADISTE AND R.IRA = S.IRA AND R.GODINA = S.GODINA "
                                 "AND R.\"BROJ RACUNA\" = S.BROJ_RACUNA WHERE S.SKLADISTE = ? AND S.GODINA = ? "
                                 "AND S.TIP_STAVKE = 'ART' AND R.STORNO = 0 ORDER BY S.IRA, S.BROJ_RACUNA, S.RBR_STAVKE"),
            { store, year });
        QList<QVariantList> lines;
        while (q.next())
            lines << QVariantList { q.value(0), q.value(1), q.value(2), q.value(3) };
        if (lines.isEmpty())
            return { {}, true };
        const QVariantList &l = lines[d.pick(int(lines.size()))];
        return { deleteSalesLine(deliveryNote, l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()) };
    }

    // `ira` 0 for a delivery note.
    QString deleteSalesLine(bool deliveryNote, int ira, int broj, int artikal, int lot)
    {
        sales::PostedLineDeletion deletion;
        deletion.document = { deliveryNote ? core::SalesDocument::Otpremnica : core::SalesDocument::Racun,
            { store, ira, year, broj, 0 } };
        deletion.tipStavke = QStringLiteral("ART");
        deletion.sifra = artikal;
        deletion.brojPrimke = lot;
        deletion.ask = [](const QString &) { return true; };
        deletion.formatBrojeva = QStringLiteral("#,##0.00");
        deletion.debugMode = debugMode;
        sales::ObrisiStavkuIspravka(db(), deletion);
        return QStringLiteral("%1 %2: obrisana stavka %3 s primke %4")
            .arg(deliveryNote ? QStringLiteral("otpremnica") : QStringLiteral("račun"))
            .arg(broj)
            .arg(name(artikal))
            .arg(lot);
    }

    // A lot of the store sold out on an invoice or a delivery note, a note
    // of its article posted by mistake and deleted at once, then the sale
    // deleted, or its line under correction. Under a single lot an article
    // the deleted note takes that lot with it; few random sequences come
    // to all four.
    Done soldOutThenDeleted(Draws &d, bool deliveryNote)
    {
        QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA_PRIVREMENO, "
                                                  "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                                  "WHERE SKLADISTE = ? AND GODINA = ? AND KOLICINA_PRIVREMENO > 0 "
                                                  "ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
            { store, year });
        QList<QVariantList> free;
        while (lots.next())
            free << QVariantList { lots.value(0), lots.value(1), lots.value(2), lots.value(3), lots.value(4) };
        if (free.isEmpty())
            return { {}, true };
        const QVariantList &lot = free[d.pick(int(free.size()))];
        const int artikal = lot[1].toInt();
        const int brojPrimke = lot[0].toInt();
        const double kolicina = lot[2].toDouble();
        SalesSale sale(db(), { deliveryNote ? core::SalesDocument::Otpremnica : core::SalesDocument::Racun, store,
                                 year, store, deliveryNote ? 0 : wholesaleBook, today, metoda, debugMode });
        const int ira = sale.posting().ira;
        const int broj = sale.posting().broj;
        sale.enter({ artikal, brojPrimke, kolicina, lot[3].toDouble(), lot[4].toDouble(), 0 });
        sale.post();
        QStringList text { QStringLiteral("%1 %2: %3 %4 s primke %5, sve")
                               .arg(deliveryNote ? QStringLiteral("otpremnica") : QStringLiteral("faktura"))
                               .arg(broj)
                               .arg(name(artikal), number(kolicina))
                               .arg(brojPrimke) };

        ReceivingNoteDraft draft { store, year, today, dobavljac, QStringLiteral("Kraš d.d."), metoda, {}, {}, debugMode };
        const double primljeno = quantity(d);
        const double nabavna = d.price();
        draft.goods << ReceivedGoods { artikal, primljeno, nabavna, sellingPrice(d, nabavna) };
        const int primka = postReceivingNote(db(), draft);
        {
            db::Transaction transaction(db());
            purchasing::ObrisiPrimku(db(), store, year, primka, debugMode);
            transaction.commit();
        }
        text << QStringLiteral("primka %1: %2 %3, pa izbrisana").arg(primka).arg(name(artikal), number(primljeno));

        text << lastly([&] {
            if (d.pick(2) == 0)
                return deleteSalesLine(deliveryNote, ira, broj, artikal, brojPrimke);
            if (deliveryNote) {
                sales::ObrisiProknjizenuOtpremnicu(db(), { store, year, broj, debugMode });
                return QStringLiteral("brisanje otpremnice %1").arg(broj);
            }
            const stock::DocumentLines racun { store, ira, year, broj, 0 };
            deleteInvoice(racun);
            return invoiceDone(QStringLiteral("brisanje"), racun);
        });
        return { text.join(QStringLiteral("; ")) };
    }

    // A price change of one lot of the store posted, goods of that lot
    // taken or brought back by an issue or a return note, then the change
    // deleted from its list. A note after the change keeps the changed
    // price in its trade-book row.
    Done priceChangeDeletedAfterNote(Draws &d)
    {
        QSqlQuery lots = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, \"VELEPRODAJNA CIJENA\", "
                                                  "KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                  "AND KOLICINA_PRIVREMENO > 0 ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
            { store, year });
        QList<QVariantList> found;
        while (lots.next())
            found << QVariantList { lots.value(0), lots.value(1), lots.value(2), lots.value(3) };
        if (found.isEmpty())
            return { {}, true };
        const QVariantList &lot = found[d.pick(int(found.size()))];
        const int brojPrimke = lot[0].toInt();
        const int artikal = lot[1].toInt();
        const double nova = d.price();
        const int multiuser = core::NovaMultiuserSifra(db());
        const stock::PriceChangeDraft draft { store, year, stock::NoviBrojIzmjeneCijena(db(), store, year), multiuser };
        int izmjena = 0;
        try {
            stock::upisiStavkuIzmjene(db(), draft, brojPrimke, artikal, lot[2].toDouble(), nova);
            izmjena = stock::KnjiziIzmjenuCijena(db(), store, year, draft.broj, today, multiuser, debugMode);
        } catch (...) {
            core::ObrisiPrivremene(db(), core::PrivremeneStavke::IzmjeneCijena, multiuser);
            throw;
        }
        QStringList text { QStringLiteral("izmjena cijena %1: %2 (primka %3) na %4")
                               .arg(izmjena)
                               .arg(name(artikal))
                               .arg(brojPrimke)
                               .arg(number(nova)) };

        const stock::StockNote kind = d.pick(3) == 0 ? stock::StockNote::Povratnica : stock::StockNote::Izdatnica;
        const bool izdatnica = kind == stock::StockNote::Izdatnica;
        const double kolicina = izdatnica ? core::roundTo(d.of({ 0.5, 1.0, 1.0 }) * lot[3].toDouble(), 3)
                                          : d.of({ 0.5, 1.0, 2.5 });
        if (kolicina > 0) {
            const int noteCode = core::NovaMultiuserSifra(db());
            stock::upisiStavkuNote(db(), kind, { store, year, 0, artikal, brojPrimke, kolicina, noteCode });
            const int broj = stock::proknjiziNotu(db(), kind,
                { store, year, noteCode, stock::noviBrojNote(db(), kind, store, year), today, QString(), 0, debugMode });
            text << QStringLiteral("%1 %2: %3 %4 s primke %5")
                        .arg(izdatnica ? QStringLiteral("izdatnica") : QStringLiteral("povratnica"))
                        .arg(broj)
                        .arg(name(artikal), number(kolicina))
                        .arg(brojPrimke);
        }
        text << lastly([&] {
            stock::ObrisiIzmjenuCijena(db(), store, year, izmjena, debugMode);
            return QStringLiteral("brisanje izmjene cijena %1").arg(izmjena);
        });
        return { text.join(QStringLiteral("; ")) };
    }

    // A delivery note of free goods of the store invoiced on its own
    // ("Izrada računa na osnovu otpremnica"): the invoice takes no row of the
    // trade book. A receiving note after it takes the next row, and then the
    // invoice is deleted, its note no longer invoiced.
    Done invoicedDeliveryNoteDeleted(Draws &d)
    {
        const std::optional<FreeLot> lot = freeLot(d);
        if (!lot)
            return { {}, true };
        const double kolicina = std::min(core::roundTo(d.of({ 0.25, 0.5, 1.0 }) * lot->slobodno, 3), lot->slobodno);
        if (kolicina <= 0)
            return { {}, true };
        SalesSale sale(db(), { core::SalesDocument::Otpremnica, store, year, store, 0, today, metoda, debugMode });
        sale.enter({ lot->artikal, lot->brojPrimke, kolicina, lot->nabavna, lot->prodajna, 0 });
        const int otpremnica = sale.post();
        db().exec(QStringLiteral("UPDATE OTPREMNICE SET SIFRA_PARTNERA = ?, \"UVJET PRODAJE\" = 2 WHERE SKLADISTE = ? "
                                 "AND GODINA = ? AND BROJ_OTPREMNICE = ?"),
            { kupac, store, year, otpremnica });
        sales::DeliveryNoteInvoicing run;
        run.skladiste = store;
        run.godina = year;
        run.korisnik = QStringLiteral("admin");
        run.debugMode = debugMode;
        run.izabrane = QList<int> { otpremnica };
        const QList<int> invoices = sales::RacuniIzOtpremnica(db(), run);
        QStringList text { QStringLiteral("otpremnica %1: %2 %3 s primke %4, račun %5 iz nje")
                               .arg(otpremnica)
                               .arg(name(lot->artikal), number(kolicina))
                               .arg(lot->brojPrimke)
                               .arg(invoices.value(0)) };
        text << postNoteOf(d, lot->artikal);
        if (invoices.isEmpty())
            return { text.join(QStringLiteral("; ")) };
        const stock::DocumentLines racun { store, 1, year, invoices.first(), 0 };
        text << lastly([&] {
            deleteInvoice(racun);
            return invoiceDone(QStringLiteral("brisanje"), racun);
        });
        return { text.join(QStringLiteral("; ")) };
    }

    // A note of another article, goods of a free lot taken after it by an
    // issue note or a transfer, a line of the taken article then added to
    // that note, a later note of the article, and the later note's item
    // deleted. Under a single lot the added line gave the goods taken
    // another average, which the replay of the year without the deleted
    // item keeps.
    Done itemDeletedAfterAddedLine(Draws &d)
    {
        const std::optional<FreeLot> lot = freeLot(d);
        if (!lot)
            return { {}, true };
        QList<int> others = goods;
        others.removeAll(lot->artikal);
        const int drugi = others[d.pick(int(others.size()))];
        QStringList text { postNoteOf(d, drugi) };
        const int ranija = notes.last().broj;

        const double kolicina = std::min(core::roundTo(d.of({ 0.25, 0.5, 1.0 }) * lot->slobodno, 3), lot->slobodno);
        if (kolicina > 0 && d.pick(2) == 0) {
            const int multiuser = core::NovaMultiuserSifra(db());
            stock::upisiStavkuNote(db(), stock::StockNote::Izdatnica,
                { store, year, 0, lot->artikal, lot->brojPrimke, kolicina, multiuser });
            const int broj = stock::proknjiziNotu(db(), stock::StockNote::Izdatnica,
                { store, year, multiuser, stock::noviBrojNote(db(), stock::StockNote::Izdatnica, store, year), today,
                    QString(), 0, debugMode });
            text << QStringLiteral("izdatnica %1: %2 %3 s primke %4")
                        .arg(broj)
                        .arg(name(lot->artikal), number(kolicina))
                        .arg(lot->brojPrimke);
        } else if (kolicina > 0) {
            TransferEntry transfer(db(), store, year);
            transfer.enter(lot->artikal, lot->brojPrimke, kolicina, lot->prodajna);
            transfer.post(shop, today, metoda, debugMode);
            text << QStringLiteral("međuskladišnica %1 u prodavaonicu: %2 %3 s primke %4")
                        .arg(transfer.transfer().broj)
                        .arg(name(lot->artikal), number(kolicina))
                        .arg(lot->brojPrimke);
        }

        bool added = false;
        text << lastly([&] {
            const double q = quantity(d);
            const double nabavna = d.price();
            const double prodajna = sellingPrice(d, nabavna);
            purchasing::addLineToPostedNote(db(), store, year, ranija,
                { lot->artikal, q, nabavna, q * nabavna, prodajna, q * prodajna }, today, metoda, debugMode);
            added = true;
            return QStringLiteral("na primku %1 dodana stavka: %2 %3 × %4 (prodajna %5)")
                .arg(ranija)
                .arg(name(lot->artikal), number(q), number(nabavna), number(prodajna));
        });
        if (!added)
            return { text.join(QStringLiteral("; ")) };
        text << postNoteOf(d, lot->artikal);
        const int kasnija = notes.last().broj;
        text << lastly([&] {
            purchasing::ObrisiStavkuPrimke(db(), store, year, kasnija, lot->artikal, debugMode);
            return QStringLiteral("s primke %1 izbrisana stavka %2").arg(kasnija).arg(name(lot->artikal));
        });
        return { text.join(QStringLiteral("; ")) };
    }

    // A package of the sender's notes brought in as "Donos" brings it:
    // receiving notes of one or two goods, or a delivery note whose lines
    // of one article, sold there off two lots at other prices, land here
    // on one lot.
    Done importedPackage(Draws &d, exchange::PackageKind kind)
    {
        db::Database &s = sender.db();
        const bool primke = kind == exchange::PackageKind::ReceivingNotes;
        const int first = d.pick(int(sent.goods.size()));
        QStringList text;
        int broj = 0;
        if (primke) {
            ReceivingNoteDraft draft { store, year, today, sent.dobavljac, QStringLiteral("Kraš d.d."), stock::metodaFifo,
                {}, {}, false };
            for (int i = 0; i < 1 + d.pick(2); ++i) {
                const int artikal = sent.goods[(first + i) % sent.goods.size()];
                const double kolicina = quantity(d);
                const double nabavna = d.price();
                const double prodajna = sellingPrice(d, nabavna);
                draft.goods << ReceivedGoods { artikal, kolicina, nabavna, prodajna };
                text << QStringLiteral("%1 %2 × %3 (prodajna %4)").arg(nameIn(s, artikal), number(kolicina),
                    number(nabavna), number(prodajna));
            }
            broj = postReceivingNote(s, draft);
        } else {
            const int artikal = sent.goods[first];
            ReceivingNoteDraft lot { store, year, today, sent.dobavljac, QStringLiteral("Kraš d.d."), stock::metodaFifo,
                { { artikal, 100, 1.00, 2.00 } }, {}, false };
            const int lotA = postReceivingNote(s, lot);
            const int lotB = postReceivingNote(s, lot);
            SalesSale sale(s, { core::SalesDocument::Otpremnica, store, year, store, 0, today, stock::metodaFifo, false });
            for (const int l : d.pick(2) == 0 ? QList<int> { lotA } : QList<int> { lotA, lotB }) {
                const double kolicina = 1 + d.pick(3);
                const double cijena = d.price();
                sale.enter({ artikal, l, kolicina, 1.00, cijena, 0 });
                text << QStringLiteral("%1 %2 × %3").arg(nameIn(s, artikal), number(kolicina), number(cijena));
            }
            broj = sale.post();
        }
        const QString path = QDir(packages.path()).filePath(exchange::packageDatabaseName(kind));
        {
            // The package is made from the program folder's template.
            const struct Kept {
                QString folder = programFolder();
                ~Kept() { setProgramFolder(folder); }
            } kept;
            setProgramFolder(programDir());
            exchange::PripremiPaket(s, { kind, store, broj, broj }, path);
        }
        exchange::ImportContext ctx;
        ctx.skladiste = store;
        ctx.godina = year;
        ctx.skladisnaMetoda = metoda;
        ctx.debugMode = debugMode;
        const exchange::ImportResult done = exchange::DonesiPaket(db(), kind, path, ctx);
        if (primke)
            notes << Note { done.brojevi.value(0), false };
        return { QStringLiteral("donos %1 %2: %3").arg(primke ? QStringLiteral("primke") : QStringLiteral("otpremnice"))
                     .arg(done.brojevi.value(0))
                     .arg(text.join(QStringLiteral(", "))) };
    }

    // The last part of a step of several postings: a refusal of the user's
    // kind is its text, the postings before it standing, and must leave the
    // stock as it found it; the check's refusals and database errors fail
    // the step as they would alone.
    template <typename Run> QString lastly(Run run)
    {
        const QStringList before = tableDump(db(), stockTables());
        try {
            return run();
        } catch (const Error &e) {
            if (isCheckRefusal(e) || !e.detail().isEmpty())
                throw;
            if (tableDump(db(), stockTables()) != before)
                throw std::logic_error("a refusal left the stock changed");
            return QStringLiteral("odbijeno: %1").arg(e.message());
        }
    }

    static QStringList stockTables()
    {
        return { QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("NABAVE"),
            QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("TRGOVACKA_KNJIGA_MALOPRODAJE"),
            QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("STAVKE_IZMJENA_CIJENA"), QStringLiteral("RACUNI"),
            QStringLiteral("STAVKE_RACUNA"), QStringLiteral("MEDUSKLADISNICE"), QStringLiteral("STAVKE_MEDUSKLADISNICA"),
            QStringLiteral("RADNI_NALOZI"), QStringLiteral("STAVKE_RADNIH_NALOGA"), QStringLiteral("OTPREMNICE"),
            QStringLiteral("STAVKE_OTPREMNICA"), QStringLiteral("INVENTURE"), QStringLiteral("STAVKE_INVENTURA"),
            QStringLiteral("IZDATNICE"), QStringLiteral("STAVKE_IZDATNICA"), QStringLiteral("POVRATNICE"),
            QStringLiteral("STAVKE_POVRATNICA"),
            QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), QStringLiteral("STAVKE_RACUNA_PRIVREMENO"),
            QStringLiteral("RASHODI"), QStringLiteral("STAVKE_RASHODA"), QStringLiteral("STAVKE_RASHODA_PRIVREMENO"),
            QStringLiteral("ODJAVE"), QStringLiteral("STAVKE_ODJAVA"), QStringLiteral("STAVKE_ODJAVA_PRIVREMENO"),
            QStringLiteral("POVRATNICE_DOBAVLJACIMA"), QStringLiteral("STAVKE_POVRATNICA_DOBAVLJACIMA"),
            QStringLiteral("STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO"), QStringLiteral("SPECIFIKACIJE"),
            QStringLiteral("STAVKE_SPECIFIKACIJA"), QStringLiteral("STAVKE_SPECIFIKACIJA_PRIVREMENO") };
    }

    const QString metoda;
    const bool debugMode;
    const QDate today { year, 12, 17 };

private:
    // Mostly whole units, sometimes halves, quarters or thirds.
    static double quantity(Draws &d)
    {
        const double whole = 1 + d.pick(12);
        return whole + d.of({ 0.0, 0.0, 0.0, 0.5, 0.25, 1.0 / 3 });
    }

    static double sellingPrice(Draws &d, double nabavna)
    {
        return std::round(nabavna * d.of({ 1.1, 1.25, 1.3333, 1.5, 2.0 }) * 100) / 100;
    }

    static core::HeaderCosts headerCosts(Draws &d, double fakturna)
    {
        core::HeaderCosts c;
        c.FAKTURNA_VRIJEDNOST = fakturna;
        c.RABAT_POSTO = d.of({ 0.0, 2.0, 5.0, 10.0 });
        c.RABAT_IZNOS = fakturna * c.RABAT_POSTO / 100;
        const double netto = fakturna - c.RABAT_IZNOS;
        c.CARINA_POSTO = d.of({ 0.0, 3.0 });
        c.CARINA_IZNOS = netto * c.CARINA_POSTO / 100;
        c.SPEDICIJA_POSTO = d.of({ 0.0, 1.5 });
        c.SPEDICIJA_IZNOS = netto * c.SPEDICIJA_POSTO / 100;
        c.ZAVISNI_TROSAK_POSTO = d.of({ 0.0, 4.0, 7.5 });
        c.ZAVISNI_TROSAK_IZNOS = netto * c.ZAVISNI_TROSAK_POSTO / 100;
        return c;
    }

    static QString costsText(const core::HeaderCosts &c)
    {
        return QStringLiteral("rabat %1 %, carina %2 %, špedicija %3 %, zavisni troškovi %4 %")
            .arg(number(c.RABAT_POSTO), number(c.CARINA_POSTO), number(c.SPEDICIJA_POSTO),
                number(c.ZAVISNI_TROSAK_POSTO));
    }

    // A lot of the store with free goods, its prices.
    struct FreeLot
    {
        int brojPrimke = 0;
        int artikal = 0;
        double slobodno = 0;
        double nabavna = 0;
        double prodajna = 0;
    };

    std::optional<FreeLot> freeLot(Draws &d)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA_PRIVREMENO, "
                                               "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                               "WHERE SKLADISTE = ? AND GODINA = ? AND KOLICINA_PRIVREMENO > 0 "
                                               "ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
            { store, year });
        QList<FreeLot> free;
        while (q.next())
            free.append({ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
                q.value(4).toDouble() });
        if (free.isEmpty())
            return std::nullopt;
        return free[d.pick(int(free.size()))];
    }

    // A receiving note of the one article, kept among the notes.
    QString postNoteOf(Draws &d, int artikal)
    {
        ReceivingNoteDraft draft { store, year, today, dobavljac, QStringLiteral("Kraš d.d."), metoda, {}, {}, debugMode };
        const double kolicina = quantity(d);
        const double nabavna = d.price();
        const double prodajna = sellingPrice(d, nabavna);
        draft.goods << ReceivedGoods { artikal, kolicina, nabavna, prodajna };
        const int broj = postReceivingNote(db(), draft);
        notes << Note { broj, false };
        return QStringLiteral("primka %1: %2 %3 × %4 (prodajna %5)")
            .arg(broj)
            .arg(name(artikal), number(kolicina), number(nabavna), number(prodajna));
    }

    std::optional<Note> chooseNote(Draws &d, bool cancelledOnes)
    {
        QList<Note> candidates;
        for (const Note &n : notes)
            if (n.cancelled == cancelledOnes)
                candidates << n;
        if (candidates.isEmpty())
            return std::nullopt;
        return candidates[d.pick(int(candidates.size()))];
    }

    static QString warehouseName(int skladiste)
    {
        return skladiste == store ? QStringLiteral("skladišta") : QStringLiteral("prodavaonice");
    }

    double freeInStore(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA_PRIVREMENO), 0) FROM NABAVE WHERE SKLADISTE = ? "
                                   "AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
                { store, year, artikal })
            .toDouble();
    }

    bool onNote(int broj, int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                   "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
                { store, year, broj, artikal })
            .isValid();
    }

    static QString nameIn(db::Database &db, int artikal)
    {
        return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
    }

    TempCompany company;
    std::optional<CompanyBaseline> baseline;
    TempCompany sender;
    std::optional<CompanyBaseline> senderBaseline;
    shopcompany::Made sent;
    QTemporaryDir packages;
    int grupa = 0;
    int dobavljac = 0;
    QList<int> goods;
    int sendvic = 0;
    int kupac = 0; // buys under other terms than retail
};

} // namespace velto::test::replay
