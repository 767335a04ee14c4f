// "Deklaracije": the document buttons link the documents of the working
// warehouse and year to their rows of the inventory book and open the
// picker of the kind they print; the picker prints the chosen document.

#include "reports/salesprintfixture.h"

#include "books/inventorybooklinks.h"
#include "reports/shelf/declarationsmenu.h"
#include "reports/shelf/pricechangelabelpicker.h"
#include "reports/shelf/receivingnotelabelpicker.h"
#include "support/gui.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Holds the notes, the price changes and a hand-written inventory book whose document texts name
// them. The first test links against these rows as they stand; the second adds rows to another
// book and goes through the menu.
class DeclarationsMenu : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (1, 'Trgovina', 1)"));
        const qint64 dobavljac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Dobavljač d.o.o.')"));
        // Every note starts with the link 55, so that a new link, a link cleared to 0 and one left
        // alone can be told apart. Note 8 has no supplier, and warehouse 2 has a note 7 too, to
        // show that the number alone does not decide.
        for (const auto &[skladiste, broj, partner] : {std::tuple{1, 7, QVariant(dobavljac)}, std::tuple{1, 8, QVariant()},
                                                      std::tuple{1, 9, QVariant(dobavljac)}, std::tuple{2, 7, QVariant()}})
            db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\","
                                     " RBR_KNJIGE_POPISA) VALUES (?, 2012, ?, '2012-03-15', ?, 55)"),
                      {skladiste, broj, partner});
        db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM)"
                                 " VALUES (1, 2012, 4, '2012-04-02'), (1, 2012, 5, '2012-04-03')"));
        // The first row gets a null number and the others 1 to 4: the condition has already raised
        // rbr when rbr - 1 is read, so the second row sees 2 and stores 1. Note 8 thus stands in
        // row 1, note 7 in rows 2 and 4, and price change 4 in row 3.
        int rbr = 0;
        for (const char *isprava : {"DONOS SA STRANE 0", "PRIMKA 8 - ", "PRIMKA 7 - Dobavljač d.o.o.",
                                    "IZMJENA CIJENA 4", "PRIMKA 7 - Dobavljač d.o.o."})
            db().exec(QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, ISPRAVA) VALUES (1, ?, ?)"),
                      {rbr++ == 0 ? QVariant() : QVariant(rbr - 1), QString::fromUtf8(isprava)});
    }

    // Takes the first column of each row in the query's order. A null reads as 0, so a 0 in the
    // result means no link, whether the column holds null or zero.
    QList<int> links(const QString &sql)
    {
        QList<int> found;
        QSqlQuery rows = db().select(sql);
        while (rows.next())
            found << rows.value(0).toInt();
        return found;
    }
};

TEST_F(DeclarationsMenu, DocumentsAreLinkedToTheirOwnRowsOfTheBook)
{
    books::PoveziPrimkeSKnjigomPopisa(db(), 1, 2012);
    books::PoveziIzmjeneCijenaSKnjigomPopisa(db(), 1, 2012);
    // Note 7 takes the first of its two rows, note 8 the row ending in the
    // blank, note 9 none; warehouse 2 keeps its link.
    EXPECT_EQ(links(QStringLiteral("SELECT RBR_KNJIGE_POPISA FROM PRIMKE ORDER BY SKLADISTE, \"BROJ PRIMKE\"")),
              QList<int>({2, 1, 0, 55}));
    // Change 4 has its text in row 3 of the book; change 5 has none.
    EXPECT_EQ(links(QStringLiteral("SELECT RBR_KNJIGE_POPISA FROM IZMJENE_CIJENA ORDER BY BROJ_IZMJENE_CIJENA")),
              QList<int>({3, 0}));
}

TEST_F(DeclarationsMenu, EachDocumentButtonOpensItsPickerWhichPrintsTheChosenDocument)
{
    // Two pieces on the one line of note 7 are what the count of two declarations further down
    // comes from.
    db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA,"
                             " CIJENA, RBR_STAVKE) VALUES (1, 2012, 7, 'ART', ?, 2, 10, 1)"),
              {jakna});
    // The book as it stands puts note 7 first (the rows written by hand
    // above are of an older build), after another warehouse's note.
    for (const auto &[skladiste, rbr, broj] : {std::tuple{2, 1, 7}, std::tuple{1, 1, 7}, std::tuple{1, 2, 8}})
        db().exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA,"
                                 " BROJ_DOKUMENTA, DATUM) VALUES (?, 2012, ?, 'PRIMKA', ?, '2012-03-15')"),
                  {skladiste, rbr, broj});
    reports::DeclarationsMenu menu;
    menu.show();
    QTest::mouseClick(test::child<QPushButton>(&menu, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    // Row 1, not the row 2 that the hand-written book would give, shows that the button brings the
    // book up to date before it links the notes.
    EXPECT_EQ(links(QStringLiteral("SELECT RBR_KNJIGE_POPISA FROM PRIMKE WHERE SKLADISTE = 1 AND \"BROJ PRIMKE\" = 7")),
              QList<int>({1}));
    reports::ReceivingNoteLabelPicker *picker = nullptr;
    // The menu hands out no pointer to the picker it opens, so it is looked for among the
    // top-level windows. Hidden ones are passed over, and a window of another class would leave
    // picker null and stop the test at the assertion.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("Form100") && widget->isVisible())
            picker = qobject_cast<reports::ReceivingNoteLabelPicker *>(widget);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Izbor primke za ispis deklaracija"));
    // The three notes of warehouse 1; the note of warehouse 2 is not offered.
    EXPECT_EQ(picker->numberList->count(), 3);
    picker->numberEdit->setText(QStringLiteral("7"));
    picker->acceptChoice();
    // Deferred deletions wait for an event loop, which this test does not run, so they are
    // delivered by hand. The picker may be gone afterwards and is not touched again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Ispis grupnih deklaracija za primku br. 7"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM DEKLARACIJE")).toInt(), 2);

    reports::DeclarationsMenu second;
    second.show();
    QTest::mouseClick(test::child<QPushButton>(&second, QStringLiteral("Command4")), Qt::LeftButton);
    reports::PriceChangeLabelPicker *changes = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("Form101") && widget->isVisible())
            changes = qobject_cast<reports::PriceChangeLabelPicker *>(widget);
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->numberList->count(), 2);
    // The second row is change 5, whose date 2012-04-03 the label shows as 03.04.2012.
    changes->numberList->setCurrentRow(1);
    EXPECT_EQ(changes->dateLabel->text(), QStringLiteral("03.04.2012"));
    changes->acceptChoice();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The preview of note 7 may still be open beside the new one, so the caption is looked for
    // among all of them and not at a fixed place.
    QStringList captions;
    for (const reports::ReportPreviewWindow *preview : previews())
        captions << preview->windowTitle();
    EXPECT_TRUE(captions.contains(QStringLiteral("Ispis deklaracija za izmjenu cijena br. 5")))
        << captions.join(u'\n').toStdString();
}

TEST_F(DeclarationsMenu, AReceivingNoteNumberThatIsNoNumberIsToldBeforeThePickerCloses)
{
    // An empty field is passed over without a word, while text that is not wholly a number brings
    // the message. "7-" is there because it begins with a valid note number, which must not be
    // enough to print note 7.
    const struct
    {
        const char *typed;
        QStringList messages;
    } cases[] = {
        { "", {} },
        { "12a", { QStringLiteral("Nije ispravno upisan broj primke.") } },
        { "7-", { QStringLiteral("Nije ispravno upisan broj primke.") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Made on the heap, so that a deferred deletion delivered below can free it; a picker on
        // the stack would be destroyed twice.
        auto *picker = new reports::ReceivingNoteLabelPicker(reports::LabelKind::Declarations);
        picker->show();
        // Pasted: the field takes no such text from the keys.
        picker->numberEdit->setText(QString::fromUtf8(c.typed));
        // Whole lists are compared, so a second message fails the case as a missing one does.
        EXPECT_EQ(test::messagesDuring([&] { picker->acceptChoice(); }), c.messages);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Neither a preview nor a row of declarations may come of such a number.
        EXPECT_TRUE(previews().isEmpty());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM DEKLARACIJE")).toInt(), 0);
    }
}

} // namespace
