// The sales analyses, the stock on hand, the extra lists and the services
// price list of "Izvještaji", each run as its menu item runs it: asked
// through its dialog (the customer-and-article picker, the number and date
// limits, the search box) or at once, printed into a new preview whose text
// holds the title with the period as typed and the rows of the fixture,
// summed by hand; a cancel prints nothing and leaves the status text.

#include "../printfixture.h"

#include "kit/statustext.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/limits/reportpickers.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace velto;

namespace {

// Wholesale warehouse 1 and the shop 2, 2012. Articles Banana (code B-1,
// group Voće, minimum 10), Čokolada (code C'2, minimum 1) and Ćevapi
// (E-3), all at 25 %; the service Servis at 40,00 without tax.
//
// Lots of warehouse 1 in 2012: note 1 Banana 4 at 5,00 selling at 8,00 and
// Čokolada 3 at 10,00 selling at 20,00; note 2 Banana 2 at 6,00 selling at
// 8,00 and Ćevapi run out; so Banana 6 worth 32,00 / 48,00 and Čokolada 3
// worth 30,00 / 60,00, tax 12,00 + 15,00. Beside them Ćevapi 9 in the
// shop and Čokolada 50 in 2011, which no stock of 2012 in warehouse 1 holds.
//
// Invoices of warehouse 1 (value without tax, margin):
//   book 1 no 1, 5.3.  Alfa  Banana 2 200/5, Čokolada 1 30/12, packaging 3/3
//   book 1 no 2, 10.3. Beta  Čokolada 3 90/36, Servis 1 40/40
//   book 1 no 3, 2.4.  Alfa  Banana 5 50/10 (after the period)
//   book 1 no 4, 12.3. Beta  Banana 100 1000/500, cancelled
//   book 2 no 2, 20.3. Delta Ćevapi 1 11/1 (another book: counted)
//   book 2 no 7, 21.3. Delta, no lines (beyond the numbers book 1 offers)
// and of the shop: book 1 no 1, 15.3. Gama Ćevapi 9 777/77, Servis 2 80/8.
class SalesStockReports : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = 1;
        kit::setStatusLabel(&status);
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (1, 'Veleprodaja', 0), "
                               "(2, 'Dućan', -1)"));
        const qint64 pdv = db.insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 25', 25)"));
        const qint64 voce = db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Voće')"));
        const auto article = [&](const char *opis, const char *naziv, qint64 grupa, double minimum) {
            return db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL)"
                                            " VALUES (?, ?, 'kom', ?, ?, ?)"),
                { QString::fromUtf8(opis), QString::fromUtf8(naziv), grupa, pdv, minimum });
        };
        const qint64 banana = article("B-1", "Banana", voce, 10);
        const qint64 cokolada = article("C'2", "Čokolada", 0, 1);
        const qint64 cevapi = article("E-3", "Ćevapi", 0, 0);
        const qint64 servis = db.insert(
            QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES ('Servis', 'h', 40, ?)"), { pdv });

        const struct
        {
            int skladiste, godina, primka;
            qint64 artikl;
            double kolicina, nabavna, prodajna;
        } lots[] = {
            { 1, 2012, 1, banana, 4, 5, 8 },
            { 1, 2012, 1, cokolada, 3, 10, 20 },
            { 1, 2012, 2, banana, 2, 6, 8 },
            { 1, 2012, 2, cevapi, 0, 7, 9 },
            { 2, 2012, 1, cevapi, 9, 7, 9 },
            { 1, 2011, 1, cokolada, 50, 10, 20 },
        };
        for (const auto &l : lots)
            db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                                   " \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { l.skladiste, l.godina, l.primka, l.artikl, l.kolicina, l.nabavna, l.prodajna });

        const auto partner = [&](const char *naziv, const char *oib) {
            return db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, OIB) VALUES (?, ?)"),
                { QString::fromUtf8(naziv), QString::fromUtf8(oib) });
        };
        const qint64 alfa = partner("Alfa", "11111111111");
        const qint64 beta = partner("Beta", "22222222222");
        const qint64 gama = partner("Gama", "33333333333");
        const qint64 delta = partner("Delta", "44444444444");
        const struct
        {
            int skladiste, knjiga, broj;
            const char *datum;
            qint64 kupac;
            int storno;
        } invoices[] = {
            { 1, 1, 1, "2012-03-05", alfa, 0 },
            { 1, 1, 2, "2012-03-10", beta, 0 },
            { 1, 1, 3, "2012-04-02", alfa, 0 },
            { 1, 1, 4, "2012-03-12", beta, 1 },
            { 1, 2, 2, "2012-03-20", delta, 0 },
            { 1, 2, 7, "2012-03-21", delta, 0 },
            { 2, 1, 1, "2012-03-15", gama, 0 },
        };
        for (const auto &i : invoices)
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM,"
                                   " \"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO) VALUES (?, ?, 2012, ?, ?, ?, 2, ?)"),
                { i.skladiste, i.knjiga, i.broj, QString::fromLatin1(i.datum), i.kupac, i.storno });
        const struct
        {
            int skladiste, knjiga, broj;
            const char *tip;
            qint64 sifra;
            double kolicina, vrijednost, ruc;
        } lines[] = {
            { 1, 1, 1, "ART", banana, 2, 200, 5 },
            { 1, 1, 1, "ART", cokolada, 1, 30, 12 },
            { 1, 1, 1, "AMB", 1, 1, 3, 3 },
            { 1, 1, 2, "ART", cokolada, 3, 90, 36 },
            { 1, 1, 2, "USL", servis, 1, 40, 40 },
            { 1, 1, 3, "ART", banana, 5, 50, 10 },
            { 1, 1, 4, "ART", banana, 100, 1000, 500 },
            { 1, 2, 2, "ART", cevapi, 1, 11, 1 },
            { 2, 1, 1, "ART", cevapi, 9, 777, 77 },
            { 2, 1, 1, "USL", servis, 2, 80, 8 },
        };
        for (const auto &l : lines)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, RUC_IZNOS, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_)"
                                   " VALUES (?, ?, 2012, ?, ?, ?, 1, ?, ?, ?, ?, ?)"),
                { l.skladiste, l.knjiga, l.broj, QString::fromLatin1(l.tip), l.sifra, l.kolicina, l.ruc, l.vrijednost,
                    l.vrijednost / 4, l.vrijednost * 1.25 });
    }

    void TearDown() override
    {
        kit::setStatusLabel(nullptr);
        PrintFixture::TearDown();
    }

    QLabel status;
};

// How an item asks its limits, and what the test types there.
enum class Asks { Nothing, Picker, Limits, Search, Partners };

// Runs the item's row; a picker is accepted (or cancelled) as it opens,
// the number and date limits get 1 to 4 and March (after checking that
// book 1's numbers are offered), the search box gets the text, the
// envelopes' window Alfa and Gama. The messages shown meanwhile.
QStringList runItem(const char *item, int index, Asks asks, const QString &search, bool cancel)
{
    const reports::CatalogueRow *row = reports::menuReport(QLatin1String(item), index);
    if (!row) {
        ADD_FAILURE() << "no row " << item;
        return {};
    }
    return test::messagesDuring(
        [&] {
            reports::runCatalogueRow(*row);
            if (asks != Asks::Picker)
                return;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *picker = qobject_cast<reports::CustomerArticlePicker *>(w); picker && picker->isVisible())
                    (cancel ? picker->cancelButton : picker->acceptButton)->click();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        {},
        [&](QWidget *dialog) {
            if (auto *box = qobject_cast<QInputDialog *>(dialog)) {
                EXPECT_EQ(box->textValue(), QStringLiteral("*"));
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Stanje na skladištu"));
                box->setTextValue(search);
                cancel ? box->reject() : box->accept();
                return;
            }
            if (dialog->objectName() == QLatin1String("Form162")) {
                auto *list = test::child<QListView>(dialog, QStringLiteral("DBList1"));
                EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QModelIndex entry = list->model()->index(row, list->modelColumn());
                    if (QStringList { "Alfa", "Gama" }.contains(entry.data().toString()))
                        list->selectionModel()->select(entry, QItemSelectionModel::Select);
                }
                // The window has no "Odustani": it is closed.
                if (cancel)
                    dialog->close();
                else
                    test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
                return;
            }
            ASSERT_EQ(dialog->objectName(), QStringLiteral("Form38"));
            auto *od = test::child<QLineEdit>(dialog, QStringLiteral("Text1"));
            auto *doBroja = test::child<QLineEdit>(dialog, QStringLiteral("Text2"));
            EXPECT_EQ(od->text() + u'-' + doBroja->text(), QStringLiteral("1-4"));
            if (cancel) {
                test::child<QPushButton>(dialog, QStringLiteral("Command2"))->click();
                return;
            }
            od->setText(QStringLiteral("1"));
            doBroja->setText(QStringLiteral("4"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text3"))->setText(QStringLiteral("1.3.2012"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text4"))->setText(QStringLiteral("31.3.2012"));
            test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
        });
}

using Row = QStringList;

// Whether a line of the text, its blanks made single, holds the cells in
// this order.
bool rowShown(const QString &text, const Row &cells)
{
    const QStringList lines = text.split(u'\n');
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        const QString one = line.simplified();
        qsizetype from = 0;
        for (const QString &cell : cells) {
            if ((from = one.indexOf(cell, from)) < 0)
                return false;
            from += cell.size();
        }
        return true;
    });
}

struct Item
{
    const char *item;
    int index;
    Asks asks;
    QString search;
    int skladiste;
    const char *status;
    const char *caption;
    const char *title; // what the page shows on top, the period as typed
    QList<Row> rows; // each one line of the text, its cells in this order
    QStringList order; // texts that come in this order
    QStringList absent;
};

QList<Item> everyItem()
{
    // The picker opens on the year being posted, 2012 being past; the one
    // service of the company, chosen alone, is named.
    const QStringList cancelled = { "1.000,00", "500,00" };
    const QStringList stock = { "Ćevapi", "50,00", "9,00" };
    return {
        { "v_artikli_detaljno", 1, Asks::Picker, {}, 1, " Izvještaj veleprodaje po kupcima i artiklima",
            "Izvještaj veleprodaje od : 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima",
            "Izvještaj veleprodaje od 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima",
            { { "Banana", "7,00", "250,00", "62,50", "312,50" }, { "Čokolada", "1,00", "30,00", "7,50", "37,50" },
                { "Čokolada", "3,00", "90,00", "22,50", "112,50" }, { "Ćevapi", "1,00", "11,00", "2,75", "13,75" } },
            { "Alfa", "Beta", "Delta" }, cancelled + QStringList { "Gama", "Servis" } },
        { "v_artikli_grupe", 1, Asks::Picker, {}, 1,
            " Izvještaj veleprodaje po kupcima i artiklima sortirano po grupama artikala",
            "Izvještaj veleprodaje od : 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima sortirano po "
            "grupama artikala",
            "Izvještaj veleprodaje od 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima sortirano po "
            "grupama artikala",
            { { "Alfa", "Banana", "7,00", "250,00" }, { "Beta", "Čokolada", "3,00", "90,00" } }, { "Voće" },
            cancelled },
        { "v_usluge", 1, Asks::Picker, {}, 1, " Izvještaj veleprodaje po kupcima i uslugama",
            "Izvještaj veleprodaje od : 01.01.2012 do 31.12.2012 po raznim kupcima i usluzi : Servis",
            "Izvještaj veleprodaje od 01.01.2012 do 31.12.2012 po raznim kupcima i usluzi : Servis",
            { { "Servis", "1,00", "40,00", "10,00", "50,00" } }, { "Beta" }, { "Banana", "Gama", "80,00" } },
        { "m_artikli_detaljno", 1, Asks::Picker, {}, 2, " Izvještaj maloprodaje po kupcima i artiklima",
            "Izvještaj maloprodaje od : 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima",
            "Izvještaj maloprodaje od 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima",
            { { "Ćevapi", "9,00", "777,00", "194,25", "971,25" } }, { "Gama" }, { "Alfa", "Banana", "Servis" } },
        { "m_artikli_grupe", 1, Asks::Picker, {}, 2,
            " Izvještaj maloprodaje po kupcima i artiklima sortirano po grupama artikala",
            "Izvještaj maloprodaje od : 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima sortirano po "
            "grupama artikala",
            "Izvještaj maloprodaje od 01.01.2012 do 31.12.2012 po raznim kupcima i raznim artiklima sortirano po "
            "grupama artikala",
            { { "Gama", "Ćevapi", "9,00", "777,00" } }, {}, { "Alfa", "Banana" } },
        { "m_usluge", 1, Asks::Picker, {}, 2, " Izvještaj maloprodaje po kupcima i uslugama",
            "Izvještaj maloprodaje od : 01.01.2012 do 31.12.2012 po raznim kupcima i usluzi : Servis",
            "Izvještaj maloprodaje od 01.01.2012 do 31.12.2012 po raznim kupcima i usluzi : Servis",
            { { "Servis", "2,00", "80,00", "20,00", "100,00" } }, { "Gama" }, { "Beta", "40,00" } },

        // Over book 1's numbers 1 to 4 and March: Alfa 17 / 230, Beta 76 /
        // 130 and Delta of book 2 1 / 11; not the packaging, the April
        // invoice, the cancelled one or the shop's.
        { "Prodaja_po_kupcima_zarada", 1, Asks::Limits, {}, 1,
            " Izvještaj o prodaji sortiran po najboljim kupcima u odnosu na zaradu",
            "Izvještaj o prodaji sortiran po najboljim kupcima u odnosu na zaradu",
            "Izvještaj o prodaji sortiran po najboljim kupcima u odnosu na zaradu od 1.3.2012 do 31.3.2012",
            { { "Beta", "76,00", "130,00" }, { "Alfa", "17,00", "230,00" }, { "Delta", "1,00", "11,00" },
                { "94,00", "371,00" } },
            { "Beta", "Alfa", "Delta" }, cancelled + QStringList { "Gama", "260,00" } },
        { "Prodaja_po_kupcima_promet", 1, Asks::Limits, {}, 1,
            " Izvještaj o prodaji sortiran po najboljim kupcima u odnosu na promet",
            "Izvještaj o prodaji sortiran po najboljim kupcima u odnosu na promet",
            "Izvještaj o prodaji sortiran po najboljim kupcima u odnosu na promet od 1.3.2012 do 31.3.2012",
            { { "Alfa", "17,00", "230,00" }, { "Beta", "76,00", "130,00" }, { "94,00", "371,00" } },
            { "Alfa", "Beta", "Delta" }, cancelled + QStringList { "Gama" } },
        { "Prodaja_po_artiklima_zarada", 1, Asks::Limits, {}, 1,
            " Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na zaradu",
            "Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na zaradu",
            "Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na zaradu od 1.3.2012 do "
            "31.3.2012",
            { { "C'2", "Čokolada", "4,00", "48,00", "120,00" }, { "Servis", "1,00", "40,00", "40,00" },
                { "B-1", "Banana", "2,00", "5,00", "200,00" }, { "E-3", "Ćevapi", "1,00", "1,00", "11,00" } },
            { "Čokolada", "Servis", "Banana", "Ćevapi" }, cancelled + QStringList { "777,00", "3,00" } },
        { "Prodaja_po_art_usl_promet", 1, Asks::Limits, {}, 1,
            " Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na promet",
            "Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na promet",
            "Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na promet od 1.3.2012 do "
            "31.3.2012",
            { { "Banana", "2,00", "5,00", "200,00" }, { "Čokolada", "4,00", "48,00", "120,00" } },
            { "Banana", "Čokolada", "Servis", "Ćevapi" }, cancelled },
        // The whole year of warehouse 1, every book, months 1 to 12.
        { "Prodaja_po_kol_mj", 1, Asks::Nothing, {}, 1, " Izvještaj o prodanim količinama artikala po mjesecima",
            "Izvještaj o prodanim količinama artikala po mjesecima",
            "Izvještaj o prodanim količinama artikala po mjesecima",
            { { "B-1", "Banana", "0 0 2 5 0 0 0 0 0 0 0 0 7" }, { "C'2", "Čokolada", "0 0 4 0 0 0 0 0 0 0 0 0 4" },
                { "E-3", "Ćevapi", "0 0 1 0 0 0 0 0 0 0 0 0 1" } },
            {}, { "Servis", "107", "777" } },

        { "Ispis_min_zal", 1, Asks::Nothing, {}, 1, " Ispis artikala ispod minimalne zalihe",
            "Ispis artikala ispod minimalne zalihe", "Artikli ispod minimalne zalihe",
            { { "B-1", "Banana", "6,00", "10,00", "4,00" } }, {}, { "Čokolada", "Ćevapi" } },
        // An envelope to each partner chosen, none to the others.
        { "Ispis_koverti", 1, Asks::Partners, {}, 1, " Ispis kuverti", "Ispis kuverti", "", { { "Alfa" }, { "Gama" } },
            { "Alfa", "Gama" }, { "Beta", "Delta" } },
        // Every partner, whatever the warehouse.
        { "Ispis_partnera", 1, Asks::Nothing, {}, 2, " Ispis partnera", "Ispis partnera", "Popis partnera",
            { { "Alfa", "11111111111" }, { "Beta", "22222222222" }, { "Gama", "33333333333" },
                { "Delta", "44444444444" } },
            { "Alfa", "Beta", "Delta", "Gama" }, {} },
        { "Cjenik_usluga", 1, Asks::Nothing, {}, 1, " Cjenik usluga", "Izvještaj : Cjenik usluga", "CJENIK USLUGA",
            { { "Servis", "h", "40,00", "25,00", "50,00" } }, {}, {} },

        { "Stanje1", 1, Asks::Nothing, {}, 1, " Stanje na skladištu", "Stanje na skladištu", "Stanje na skladištu",
            { { "B-1", "Banana", "6,00", "32,00", "48,00" }, { "C'2", "Čokolada", "3,00", "30,00", "60,00" },
                { "62,00", "108,00" }, { "25,00", "108,00", "27,00" } },
            { "Banana", "Čokolada" }, stock },
        // Either case of the letters; the tax of the articles found only.
        { "Stanje1", 3, Asks::Search, QStringLiteral("b*"), 1, " Stanje na skladištu", "Stanje na skladištu",
            "Stanje na skladištu", { { "B-1", "Banana", "6,00", "32,00", "48,00" }, { "25,00", "48,00", "12,00" } },
            {}, stock + QStringList { "Čokolada" } },
        // The code, its quote searched for as typed.
        { "Stanje1", 4, Asks::Search, QStringLiteral("c'*"), 1, " Stanje na skladištu", "Stanje na skladištu",
            "Stanje na skladištu",
            { { "C'2", "Čokolada", "3,00", "30,00", "60,00" }, { "25,00", "60,00", "15,00" } }, {},
            stock + QStringList { "Banana" } },
        // Typed quotes stay inside the pattern: no name is like this text.
        { "Stanje1", 3, Asks::Search, QStringLiteral("x' OR {ARTIKLI.NAZIV} like '*"), 1, " Stanje na skladištu",
            "Stanje na skladištu", "Stanje na skladištu", { { "Ukupno", "0,00", "0,00" } }, {},
            stock + QStringList { "Banana", "Čokolada" } },
        // The till's price: 8,00 and 20,00 with 25 %.
        { "Stanje1", 5, Asks::Nothing, {}, 1, " Stanje na skladištu - samo prodajne cijene",
            "Stanje na skladištu - samo prodajne cijene", "Stanje na skladištu - samo prodajne cijene",
            { { "Banana", "6,00", "8,00", "10,00", "48,00" }, { "Čokolada", "3,00", "20,00", "25,00", "60,00" },
                { "25,00", "108,00", "27,00" } },
            {}, stock + QStringList { "32,00" } },
        { "Stanje2", 1, Asks::Nothing, {}, 1, " Stanje na skladištu", "Stanje na skladištu",
            "Stanje na skladištu po primkama",
            { { "Banana", "4,00", "5,00", "8,00", "20,00", "32,00" },
                { "Čokolada", "3,00", "10,00", "20,00", "30,00", "60,00" },
                { "Banana", "2,00", "6,00", "8,00", "12,00", "16,00" } },
            { "Primka 1", "Čokolada", "Primka 2" }, { "Ćevapi", "9,00" } },
        { "Stanje3", 1, Asks::Nothing, {}, 1, " Stanje na skladištu", "Stanje na skladištu",
            "Stanje na skladištu po grupama proizvoda",
            { { "C'2", "Čokolada", "3,00", "30,00", "60,00" }, { "B-1", "Banana", "6,00", "32,00", "48,00" } },
            { "Čokolada", "Voće", "Banana" }, stock },
    };
}

TEST_F(SalesStockReports, EachPrintsItsRowsUnderItsTitle)
{
    for (const Item &c : everyItem()) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.index));
        state().SifraSkladista = c.skladiste;
        kit::setStatusText(QString());
        const QStringList told = runItem(c.item, c.index, c.asks, c.search, false);
        EXPECT_EQ(told, QStringList());
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), QString::fromUtf8(c.caption));
        const QString text = test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("r.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(c.title))) << text.toStdString();
        for (const Row &row : c.rows)
            EXPECT_TRUE(rowShown(text, row)) << row.join(u'|').toStdString() << "\n" << text.toStdString();
        qsizetype at = 0;
        for (const QString &next : c.order) {
            const qsizetype found = text.indexOf(next, at);
            EXPECT_GE(found, 0) << next.toStdString() << " in order\n" << text.toStdString();
            at = found < 0 ? at : found;
        }
        for (const QString &absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
        closePreviews();
    }
}

// The stock state's tax subreport, "STANJE_S_POREZ.RPT", is found beside
// its layout whatever the case of the installation's file name, and
// prints the tax by rate.
TEST_F(SalesStockReports, TheTaxSubreportIsFoundWhateverTheCaseOfItsFileName)
{
    state().SifraSkladista = 1;
    QString current = QStringLiteral("stanje_s_porez.rpt");
    for (const char *name : {"STANJE_S_POREZ.RPT", "Stanje_S_Porez.rpt", "stanje_s_porez.rpt"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QFile::rename(layoutPath(current), layoutPath(QString::fromUtf8(name))));
        current = QString::fromUtf8(name);
        EXPECT_EQ(runItem("Stanje1", 1, Asks::Nothing, {}, false), QStringList());
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        const QString text = test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("r.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        EXPECT_TRUE(rowShown(text, {"25,00", "108,00", "27,00"})) << text.toStdString();
        closePreviews();
    }
}

// The stock on hand comes in Croatian order whatever the letters' case,
// where the bytes of the names would order them otherwise (č after D, lj
// before lu, nj before nu, š after T), each article's lots summed and an
// article whose lots come to nothing left out; the totals and the tax
// sum every article shown.
TEST_F(SalesStockReports, TheStockOnHandComesInCroatianOrderWithItsTotals)
{
    state().SifraSkladista = 1;
    db::Database &db = company.db();
    const QVariant pdv = db.scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE NAZIV = 'PDV 25'"));
    const auto lot = [&](int primka, qint64 artikl, double kolicina) {
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                               " \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, 2012, ?, ?, ?, 1, 2)"),
                {primka, artikl, kolicina});
    };
    const auto article = [&](const char *naziv) {
        return db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M, GRUPA_P) VALUES (?, ?, 'kom', ?)"),
                         {QStringLiteral("N-") + QString::fromUtf8(naziv), QString::fromUtf8(naziv), pdv});
    };
    // Listed out of order, so that neither the codes nor the table's order
    // give the names' order.
    for (const char *naziv : {"Žganci", "šećer", "Njoki", "Ljubičica", "čaj", "Tikva", "Zelje", "Nula", "Lubenica",
                              "Dinja", "Cikla"})
        lot(3, article(naziv), 1);
    const qint64 dinja = db.scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = 'Dinja'")).toLongLong();
    lot(4, dinja, 2);
    const qint64 ananas = article("Ananas");
    lot(3, ananas, 2);
    lot(4, ananas, -2);

    const QStringList order = {"Banana", "Cikla", "čaj", "Čokolada", "Dinja", "Lubenica", "Ljubičica", "Nula",
                               "Njoki", "šećer", "Tikva", "Zelje", "Žganci"};
    const struct
    {
        int index;
        Row dinjaRow, totals, tax;
    } forms[] = {
        {1, {"N-Dinja", "Dinja", "3,00", "3,00", "6,00"}, {"Ukupno", "75,00", "134,00"}, {"25,00", "134,00", "33,50"}},
        {5, {"N-Dinja", "Dinja", "3,00", "2,00", "2,50", "6,00"}, {"Ukupno", "134,00"}, {"25,00", "134,00", "33,50"}},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.index);
        EXPECT_EQ(runItem("Stanje1", form.index, Asks::Nothing, {}, false), QStringList());
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        const QString text = test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("r.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        qsizetype at = 0;
        for (const QString &next : order) {
            const qsizetype found = text.indexOf(u' ' + next + u' ', at);
            EXPECT_GE(found, 0) << next.toStdString() << " in order\n" << text.toStdString();
            at = found < 0 ? at : found;
        }
        for (const Row &row : {form.dinjaRow, form.totals, form.tax})
            EXPECT_TRUE(rowShown(text, row)) << row.join(u'|').toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Ananas")));
        closePreviews();
    }
}

// "Odustani" in the picker or the limits, the envelopes' window closed,
// Cancel in the search box and OK on an emptied one: nothing opens,
// nothing is told, the item's status text stays.
TEST_F(SalesStockReports, ACancelPrintsNothing)
{
    const struct
    {
        const char *item;
        int index;
        Asks asks;
        QString search;
        bool cancel;
        const char *status;
    } cases[] = {
        { "v_artikli_detaljno", 1, Asks::Picker, {}, true, " Izvještaj veleprodaje po kupcima i artiklima" },
        { "m_usluge", 1, Asks::Picker, {}, true, " Izvještaj maloprodaje po kupcima i uslugama" },
        { "Prodaja_po_kupcima_zarada", 1, Asks::Limits, {}, true,
            " Izvještaj o prodaji sortiran po najboljim kupcima u odnosu na zaradu" },
        { "Prodaja_po_art_usl_promet", 1, Asks::Limits, {}, true,
            " Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na promet" },
        { "Ispis_koverti", 1, Asks::Partners, {}, true, "" },
        { "Stanje1", 3, Asks::Search, QStringLiteral("b*"), true, " Stanje na skladištu" },
        { "Stanje1", 3, Asks::Search, QString(), false, " Stanje na skladištu" },
        { "Stanje1", 4, Asks::Search, QString(), false, " Stanje na skladištu" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.index));
        kit::setStatusText(QString());
        EXPECT_EQ(runItem(c.item, c.index, c.asks, c.search, c.cancel), QStringList());
        EXPECT_TRUE(previews().isEmpty());
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
    }
}

} // namespace
