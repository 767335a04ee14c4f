#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/modelrows.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/lines/articlelinewriter.h"
#include "sales/lines/compositelinedialog.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesdocumentlines.h"
#include "sales/salesfixture.h"
#include "support/compositecompany.h"
#include "support/queryplans.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>

using namespace velto;

namespace {

// A new document of each kind takes its lines through the article line
// dialog and "Sl. artikli": juice that comes in a bottle, water, a used
// vehicle and a table sold as its legs and top.
class AcceptedLines : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        lineDialogSettings();
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { skladiste });
        made = test::compositecompany::make(db(), skladiste, godina, state().SkladisnaMetoda);
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac', -1)")));
        sok = article("Sok");
        voda = article("Voda");
        golf = article("Golf");
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_VOZILA (SIFRA, VRSTA_VOZILA) VALUES (?, 'Polovno vozilo')"),
            { golf });
        const int boca = int(
            db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca', 'kom', 0.5)")));
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, 2)"),
            { sok, boca });
        lot(sok, 5, 100, 0.8, 1.3);
        lot(voda, 5, 100, 0.4, 0.7);
        lot(golf, 7, 1, 10000, 12000);
    }

    void TearDown() override
    {
        delete dialog;
        SalesFixture::TearDown();
    }

    int article(const char *naziv)
    {
        const int artikal = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_P) "
                                                           "VALUES (?, 'kom', ?)"),
            { QString::fromUtf8(naziv), test::pdv }));
        db().exec(QStringLiteral("UPDATE ARTIKLI SET BARKOD = ? WHERE SIFRA = ?"), { barcode(artikal), artikal });
        return artikal;
    }

    void lot(int artikal, int broj, double kolicina, double nabavna, double veleprodajna)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }

    sales::SalesDocumentWindow *newDocument(const std::function<void()> &start)
    {
        sales::SalesDocumentWindow *window = opened(start);
        if (!window)
            return nullptr;
        window->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
        window->customerCombo->setBoundValue(kupac);
        window->conditionCombo->setBoundValue(2);
        window->bookCombo->setBoundValue(1);
        return window;
    }

    // The dialog as "Artikli" opens it, shown without its own event loop.
    void openDialog()
    {
        dialog = new sales::ArticleLineDialog(w);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->setModal(false);
        dialog->ArtPolja = state().PrikazArtikalaPolja;
        dialog->ArtRaspored = state().PrikazArtikalaRaspored;
        dialog->setArticles(sales::articlePickList(dialog->ArtPolja, dialog->ArtRaspored, true, { skladiste, godina }));
        dialog->show();
        QCoreApplication::processEvents();
    }

    // The article's barcode scanned and the quantity typed, each field
    // left, then accepted.
    void accept(int artikal, const char *kolicina)
    {
        dialog->articleCombo->lineEdit()->selectAll();
        for (const QChar c : barcode(artikal)) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(dialog->articleCombo, &key);
        }
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(dialog->articleCombo, &left);
        ASSERT_EQ(dialog->article(), artikal);
        dialog->quantityEdit->setText(QString::fromLatin1(kolicina));
        QCoreApplication::sendEvent(dialog->quantityEdit, &left);
        dialog->acceptButton->click();
    }

    static QString barcode(int artikal) { return QStringLiteral("385%1").arg(artikal, 6, 10, QLatin1Char('0')); }

    // "Sl. artikli" as the clerk answers it: the tables and their quantity
    // accepted; a used vehicle's price with tax.
    void answerDialog(QWidget *modal, const char *tables)
    {
        if (auto *price = qobject_cast<QInputDialog *>(modal)) {
            price->setTextValue(QStringLiteral("12500"));
            price->accept();
            return;
        }
        auto *composite = qobject_cast<sales::CompositeLineDialog *>(modal);
        ASSERT_TRUE(composite);
        composite->articleCombo->setBoundValue(made.stol);
        composite->quantityEdit->setFocus();
        composite->quantityEdit->selectAll();
        QTest::keyClicks(composite->quantityEdit, QString::fromLatin1(tables));
        composite->acceptButton->click();
        if (composite->isVisible())
            composite->reject();
    }

    // Every cell of the rows, row by row.
    static QStringList shown(const QAbstractItemModel &rows)
    {
        QStringList lines;
        for (int row = 0; row < rows.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < rows.columnCount(); ++column)
                cells << rows.index(row, column).data().toString();
            lines << cells.join(u'|');
        }
        return lines;
    }

    // The grid's lines as the window reads them when it opens.
    QStringList freshlyRead(core::SalesLines lines)
    {
        QSqlQueryModel fresh;
        kit::showRows(
            &fresh, core::openBinding(w->database(), sales::privremeneStavke(lines, w->MultiuserRacun, {})));
        const QStringList rows = shown(fresh);
        fresh.clear();
        return rows;
    }

    // The grids and totals are what a fresh read of the document shows.
    void expectAsFreshlyRead(const char *step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(shown(*w->articleLines), freshlyRead(core::SalesLines::Artikli));
        EXPECT_EQ(shown(*w->serviceLines), freshlyRead(core::SalesLines::Usluge));
        EXPECT_EQ(shown(*w->packagingLines), freshlyRead(core::SalesLines::Ambalaza));
        const core::SalesTotals totals = core::ZbrojPrivremenogRacuna(db(), w->MultiuserRacun);
        EXPECT_EQ(w->valueLabel->text(), core::formatCurrency(totals.value));
        EXPECT_EQ(w->taxLabel->text(), core::formatCurrency(totals.tax));
        EXPECT_EQ(w->totalLabel->text(), core::formatCurrency(totals.total));
        EXPECT_TRUE(w->postButton->isEnabled());
    }

    test::compositecompany::Made made;
    int kupac = 0, sok = 0, voda = 0, golf = 0;
    sales::SalesDocumentWindow *w = nullptr;
    QPointer<sales::ArticleLineDialog> dialog;
};

// Each accepted line puts into the grids the rows it added or changed, the
// others left as they were read: a new article, more of it on its line
// with its packaging grown, a used vehicle as its vehicle line and its
// margin's service line, a composite article as its components' lines.
TEST_F(AcceptedLines, EachLineChangesOnlyItsRowsAndTheGridsShowWhatAFreshReadShows)
{
    const struct
    {
        const char *kind;
        void (*start)();
    } kinds[] = {
        { "Račun", [] { sales::ZapocniRacun(); } },
        { "Ponuda", [] { sales::ZapocniPonudu(); } },
        { "Predračun", [] { sales::ZapocniPredracun(); } },
        { "Otpremnica", [] { sales::ZapocniOtpremnicu(); } },
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.kind);
        w = newDocument(kind.start);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->TipDokumenta, QString::fromUtf8(kind.kind));
        openDialog();
        QSignalSpy articlesRead(w->articleLines, &QAbstractItemModel::modelReset);
        QSignalSpy servicesRead(w->serviceLines, &QAbstractItemModel::modelReset);
        QSignalSpy packagingRead(w->packagingLines, &QAbstractItemModel::modelReset);
        QSignalSpy articlesAdded(w->articleLines, &QAbstractItemModel::rowsInserted);
        QSignalSpy packagingAdded(w->packagingLines, &QAbstractItemModel::rowsInserted);
        const char *tables = "2";
        test::MessageLog messages([](const QMessageBox &) { return QStringLiteral("Da"); },
            [&](QWidget *modal) { answerDialog(modal, tables); });

        accept(sok, "3");
        expectAsFreshlyRead("the juice and its bottles");
        accept(voda, "2");
        expectAsFreshlyRead("the water");
        accept(sok, "1,5");
        expectAsFreshlyRead("more juice on its line");
        accept(golf, "1");
        expectAsFreshlyRead("the used vehicle");
        delete dialog;
        w->compositeArticleButton->click();
        expectAsFreshlyRead("the tables");
        tables = "1";
        w->compositeArticleButton->click();
        expectAsFreshlyRead("another table");
        EXPECT_EQ(messages.texts,
            QStringList { QStringLiteral("Ovaj artikal je već upisan. Želite li dodati na postojeću stavku?") });

        // Juice, water, the vehicle, legs and tops; one bottle line; the
        // vehicle's margin.
        EXPECT_EQ(w->articleLines->rowCount(), 5);
        EXPECT_EQ(w->packagingLines->rowCount(), 1);
        EXPECT_EQ(w->serviceLines->rowCount(), 1);
        EXPECT_EQ(articlesAdded.size(), 5);
        EXPECT_EQ(packagingAdded.size(), 1);
        // The document's lines were never read again.
        EXPECT_EQ(articlesRead.size(), 0);
        EXPECT_EQ(servicesRead.size(), 0);
        EXPECT_EQ(packagingRead.size(), 0);

        w->Knjizenje = true;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the window reads after a line went in, and its totals, walks the
// window's own lines along an index, however many lines other windows
// hold.
TEST_F(AcceptedLines, TheWrittenLinesAndTheTotalsAreReadAlongTheWindowsCode)
{
    {
        db::Transaction transaction(db());
        for (int code = 1; code <= 40; ++code)
            for (int rbr = 1; rbr <= 50; ++rbr)
                db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, "
                                         "BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, RBR_STAVKE, "
                                         "Multiuser_sifra) VALUES (1, 1, 2026, ?, ?, ?, ?, 1, ?, ?)"),
                    { code, rbr % 5 == 0 ? QStringLiteral("AMB") : QStringLiteral("ART"), rbr % 7 == 0 ? sok : rbr,
                        rbr, rbr, 1000 + code });
        // Other articles' packaging: a shop's many bottled drinks.
        for (int artikal = 10000; artikal < 10500; ++artikal)
            db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, 1, 1)"),
                { artikal });
        transaction.commit();
    }
    db().exec(QStringLiteral("ANALYZE"));
    const bool server = db().onServer();
    // The lines, or the articles' packaging, read whole.
    static const QRegularExpression wholeTable(QStringLiteral(
        "^SCAN (S|ARTIKLI_AMBALAZA)( |$)|Seq Scan on (stavke_racuna_privremeno|artikli_ambalaza)"));
    const sales::WrittenLines written { { sok, made.noga, made.ploca }, true };
    for (core::SalesLines lines : { core::SalesLines::Artikli, core::SalesLines::Ambalaza, core::SalesLines::Usluge }) {
        const sales::NamedStatement read = sales::upisaneStavke(lines, 1001, written);
        SCOPED_TRACE(read.sql.toStdString());
        // The server reads a test's small tables whole unless that is made
        // dear, as a shop's large ones make it.
        if (server)
            db().exec(QStringLiteral("SET enable_seqscan = off"));
        QSqlQuery plan = db().selectNamed(
            (server ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + read.sql, read.values);
        QStringList steps;
        while (plan.next())
            steps << plan.value(server ? 0 : 3).toString().trimmed();
        if (server)
            db().exec(QStringLiteral("RESET enable_seqscan"));
        ASSERT_FALSE(steps.isEmpty());
        for (const QString &step : std::as_const(steps))
            EXPECT_FALSE(wholeTable.match(step).hasMatch()) << steps.join(u'\n').toStdString();
    }
    if (!server) {
        EXPECT_EQ(test::fullScans(db(),
                      QStringLiteral("SELECT SUM(VRIJEDNOST_), SUM(POREZ_IZNOS), SUM(UKUPNO_) "
                                     "FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                      { 1001 }),
            "");
    }
    // Whether a line of the entry's article and lot is there already, asked
    // at every line accepted: of an article of many open lines and of one
    // of few, and of the code 1 a service line's key shares.
    for (const int artikal : { sok, 3, 1 })
        EXPECT_EQ(test::tableScans(db(), sales::upitPostojeceStavke(), { 1, 1, 2026, 7, artikal, 0, 1007 },
                      { QStringLiteral("STAVKE_RACUNA_PRIVREMENO") }),
            "")
            << artikal;
}

} // namespace
