#include "admin/worddocuments.h"
#include "admin/worddocumentswindow.h"
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "state/programfolder.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

using namespace velto;

namespace {

// Stands for the desktop's program: keeps the files it was asked to open.
class DesktopProgram : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url.toLocalFile(); }
};

// A company with a firm, two partners and two document types, and a data
// folder of its own holding the types' templates.
class WordDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        setDataFolder(data.path());
        company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Prodavač d.o.o.', ADRESA = 'Vukovarska 3', "
                                         "MJESTO = 'Zagreb', \"MB/JMBG\" = '0123456', TELEFON = '01 234 567'"));
        for (const auto &[sifra, naziv] : { std::pair { 10, "Gradnja d.o.o." }, std::pair { 11, "Žitar j.d.o.o." } })
            test::insertRow(company.db(), QStringLiteral("PARTNERI"),
                { { QStringLiteral("SIFRA"), sifra }, { QStringLiteral("NAZIV"), QString::fromUtf8(naziv) },
                    { QStringLiteral("ADRESA"), QStringLiteral("Ilica 12") } });
        addType(1, QStringLiteral("Ponuda"), QStringLiteral("ponuda.html"));
        addType(2, QStringLiteral("Ugovor"), QStringLiteral("predlosci\\ugovor.html"));
        writeTemplate(QStringLiteral("ponuda.html"), QStringLiteral("<p>Za PartnerNaziv od FirmaNaziv</p>"));
        writeTemplate(QStringLiteral("predlosci/ugovor.html"), QStringLiteral("<p>Ugovor br. BrojDokumenta</p>"));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        test::closeDocumentWindows();
        setDataFolder(QString());
    }

    void addType(int sifra, const QString &naziv, const QString &templateFile)
    {
        test::insertRow(company.db(), QStringLiteral("WORD_TIPOVI_DOKUMENATA"),
            { { QStringLiteral("SIFRA"), sifra }, { QStringLiteral("NAZIV"), naziv },
                { QStringLiteral("TEMPLATE_FILE"), templateFile } });
    }
    void writeTemplate(const QString &name, const QString &body)
    {
        QTextDocument document;
        document.setHtml(body);
        admin::saveWordTemplate(QDir(data.path()).filePath(name), document.toHtml());
    }
    admin::MadeWordDocument make(int tip, int skladiste = test::skladiste, int godina = test::godina, int partner = 10)
    {
        return admin::NoviWordDokument(
            company.db(), data.path(), { skladiste, godina, tip, partner, QDate(godina, 3, 15) });
    }
    QString documentsFolder() const { return admin::wordDocumentsFolder(data.path()); }
    QStringList documentFiles() const { return QDir(documentsFolder()).entryList(QDir::Files); }
    int registered() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM WordDokumenti")).toInt(); }
    // The list's rows as "type number partner".
    QStringList listed(int skladiste, int godina)
    {
        QStringList rows;
        QSqlQuery list = admin::wordDocumentList(company.db(), skladiste, godina);
        while (list.next())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(list.value(1).toString(), list.value(2).toString(), list.value(3).toString());
        return rows;
    }

    test::TempCompany company;
    QTemporaryDir data;
    DesktopProgram desktop;
};

TEST_F(WordDocuments, NumbersCountPerWarehouseYearAndTypeAndNameTheirFiles)
{
    struct Case
    {
        int tip, skladiste, godina;
        int broj;
        const char *file;
    };
    const Case cases[] = {
        { 1, test::skladiste, 2013, 1, "Ponuda_2013_1.odt" },
        { 1, test::skladiste, 2013, 2, "Ponuda_2013_2.odt" },
        { 2, test::skladiste, 2013, 1, "Ugovor_2013_1.odt" }, // each type counts on its own
        { 1, test::skladiste, 2014, 1, "Ponuda_2014_1.odt" }, // a new year starts again
        { 1, test::skladiste, 2013, 3, "Ponuda_2013_3.odt" },
        // Another warehouse counts apart, and the file of the same name
        // already there stays as it is.
        { 1, 2, 2013, 1, "Ponuda_2013_1_2.odt" },
    };
    for (const Case &c : cases) {
        const admin::MadeWordDocument made = make(c.tip, c.skladiste, c.godina);
        EXPECT_EQ(made.broj, c.broj) << c.file;
        EXPECT_EQ(made.file, QDir(documentsFolder()).filePath(QLatin1String(c.file)));
        EXPECT_EQ(company.db()
                      .scalar(QStringLiteral("SELECT FILE FROM WordDokumenti WHERE SKLADISTE = ? AND GODINA = ? "
                                             "AND TIP_DOKUMENTA = ? AND BROJ = ? AND PARTNER = 10"),
                          { c.skladiste, c.godina, c.tip, c.broj })
                      .toString(),
            made.file);
        QFile file(made.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_TRUE(file.read(100).contains("application/vnd.oasis.opendocument.text")) << "OpenDocument text";
    }
    EXPECT_EQ(documentFiles().size(), std::size(cases));
    EXPECT_EQ(registered(), std::size(cases));
}

TEST_F(WordDocuments, PlaceholdersTakeTheirFirstOccurrencesInTurn)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("FirmaNaziv, FirmaNaziv, FirmaNaziv; FirmaAdresa FirmaAdresa FirmaAdresa; "
                                         "FirmaMjesto FirmaMB FirmaTelefon; PartnerNaziv i PartnerNaziv; "
                                         "PartnerAdresa PartnerMjesto PartnerMB; TipDokumenta br. BrojDokumenta "
                                         "od DatumDokumenta; partnernaziv"));
    admin::fillPlaceholders(
        document, admin::wordPlaceholders(company.db(), 11, QStringLiteral("Ponuda"), 4, QDate(2013, 5, 2)));
    // The partner has no place or number: they are filled with nothing.
    EXPECT_EQ(document.toPlainText(),
        QStringLiteral("Prodavač d.o.o., Prodavač d.o.o., FirmaNaziv; Vukovarska 3 Vukovarska 3 FirmaAdresa; "
                       "Zagreb 0123456 01 234 567; Žitar j.d.o.o. i PartnerNaziv; Ilica 12  ; Ponuda br. 4 od %1; "
                       "partnernaziv")
            .arg(core::formatDate(QDate(2013, 5, 2))));

    EXPECT_THROW(
        {
            try {
                admin::wordPlaceholders(company.db(), 999, QStringLiteral("Ponuda"), 1, QDate(2013, 5, 2));
            } catch (const admin::WordChoiceError &error) {
                EXPECT_EQ(error.list(), admin::WordChoiceError::List::Partner);
                EXPECT_EQ(error.message(), QStringLiteral("Nije izabran partner."));
                throw;
            }
        },
        admin::WordChoiceError);
}

TEST_F(WordDocuments, TemplatesStayInsideTheDataFolder)
{
    const QDir folder(data.path());
    EXPECT_EQ(admin::wordTemplatePath(data.path(), QStringLiteral("ponuda.html")), folder.filePath("ponuda.html"));
    EXPECT_EQ(admin::wordTemplatePath(data.path(), QStringLiteral("predlosci\\ugovor.html")),
        folder.filePath("predlosci/ugovor.html"));
    EXPECT_EQ(admin::wordTemplatePath(data.path(), QStringLiteral("./predlosci//ugovor.html")),
        folder.filePath("predlosci/ugovor.html"));
    for (const char *refused : { "", "  ", "/etc/passwd", "..\\..\\tajno.html", "predlosci/../../tajno.html", "..",
             "C:\\Velto\\ponuda.doc", "\\\\server\\dijeljeno\\ponuda.doc" })
        EXPECT_THROW(admin::wordTemplatePath(data.path(), QString::fromUtf8(refused)), Error) << refused;
}

TEST_F(WordDocuments, ATypeNameThatMakesNoFileNameIsRefusedAndNothingWritten)
{
    EXPECT_EQ(admin::wordDocumentFileName(QStringLiteral("Ponuda kupcu"), 2013, 4),
        QStringLiteral("Ponuda kupcu_2013_4.odt"));
    int sifra = 10;
    for (const QString &name :
        { QString(), QStringLiteral("  "), QStringLiteral("../Ponuda"), QStringLiteral("Ponuda\\kupcu"),
            QStringLiteral("Ponuda: kupac"), QStringLiteral("Ponuda\nkupcu"), QString(201, u'p') }) {
        EXPECT_THROW(admin::wordDocumentFileName(name, 2013, 1), Error) << name.toStdString();
        addType(++sifra, name, QStringLiteral("ponuda.html"));
        EXPECT_THROW(make(sifra), Error) << name.toStdString();
    }
    EXPECT_EQ(registered(), 0);
    EXPECT_TRUE(documentFiles().isEmpty());
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList({ "ponuda.html", "predlosci" }))
        << "nothing is written outside the documents folder either";
}

TEST_F(WordDocuments, NothingIsRegisteredWithoutItsFileNorLeftWithoutItsRow)
{
    // The template is missing.
    addType(3, QStringLiteral("Račun"), QStringLiteral("racun.html"));
    EXPECT_THROW(make(3), Error);
    EXPECT_EQ(registered(), 0);

    // The row cannot be added: the file written goes again.
    {
        test::RefusedWrites refused(company.db(), QStringLiteral("INSERT"), QStringLiteral("WordDokumenti"),
            QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
        EXPECT_THROW(make(1), Error);
    }
    EXPECT_EQ(registered(), 0);
    EXPECT_TRUE(documentFiles().isEmpty()) << documentFiles().join(u' ').toStdString();

    // The file cannot be written: the documents folder is a file.
    ASSERT_TRUE(QDir(documentsFolder()).removeRecursively());
    QFile blocker(documentsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(make(1), Error);
    EXPECT_EQ(registered(), 0);

    // No such partner or type: the list to choose in is named.
    for (const auto &[tip, partner, list] : { std::tuple { 1, 999, admin::WordChoiceError::List::Partner },
             std::tuple { 99, 10, admin::WordChoiceError::List::Type } }) {
        try {
            make(tip, test::skladiste, test::godina, partner);
            ADD_FAILURE() << "made without a partner or type";
        } catch (const admin::WordChoiceError &error) {
            EXPECT_EQ(error.list(), list);
        }
    }
    EXPECT_EQ(registered(), 0);
}

TEST_F(WordDocuments, TheListHoldsTheWarehouseAndYearWithTheirTypesAndPartners)
{
    make(1);
    make(2, test::skladiste, test::godina, 11);
    make(1, 2);
    make(1, test::skladiste, test::godina + 1);
    EXPECT_EQ(listed(test::skladiste, test::godina),
        QStringList({ "Ponuda 1 Gradnja d.o.o.", QString::fromUtf8("Ugovor 1 Žitar j.d.o.o.") }));

    // A partner or type gone takes its documents out of the list; their
    // rows and files stay.
    company.db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = 11"));
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList({ "Ponuda 1 Gradnja d.o.o." }));
    company.db().exec(QStringLiteral("DELETE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = 1"));
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList());
    EXPECT_EQ(registered(), 4);
    EXPECT_EQ(documentFiles().size(), 4);
}

TEST_F(WordDocuments, DeletingTakesTheFileThenTheRowAndKeepsTheRowOfAFileThatStays)
{
    const admin::MadeWordDocument first = make(1);
    const admin::MadeWordDocument second = make(1);
    const admin::WordDocumentKey firstKey { test::skladiste, test::godina, 1, first.broj, first.file };
    admin::ObrisiWordDokument(company.db(), firstKey);
    EXPECT_FALSE(QFile::exists(first.file));
    EXPECT_TRUE(QFile::exists(second.file));
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList({ "Ponuda 2 Gradnja d.o.o." }));
    EXPECT_THROW(admin::wordDocumentFile(company.db(), firstKey), Error) << "the row is gone";

    // A file that cannot be deleted (here a folder stands in its place)
    // and one no longer there keep their rows.
    const admin::WordDocumentKey secondKey { test::skladiste, test::godina, 1, second.broj, second.file };
    ASSERT_TRUE(QFile::remove(second.file));
    EXPECT_THROW(admin::ObrisiWordDokument(company.db(), secondKey), Error);
    ASSERT_TRUE(QDir().mkpath(QDir(second.file).filePath(QStringLiteral("otvoreno"))));
    EXPECT_THROW(admin::ObrisiWordDokument(company.db(), secondKey), Error);
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList({ "Ponuda 2 Gradnja d.o.o." }));
}

TEST_F(WordDocuments, TheWindowMakesListsOpensAndDeletesDocuments)
{
    admin::WordDocumentsWindow window;
    window.show();
    test::activate(&window);
    window.partnerCombo->setBoundValue(10);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.newButton, Qt::LeftButton); }),
        QStringList({ "Nije izabran tip dokumenta." }));
    EXPECT_EQ(window.focusWidget(), window.typeCombo);
    EXPECT_EQ(registered(), 0);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.openButton, Qt::LeftButton); }),
        QStringList({ "Nije izabran dokument." }));
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.templateButton, Qt::LeftButton); }),
        QStringList({ "Nije izabran tip dokumenta." }));

    window.typeCombo->setBoundValue(2);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.newButton, Qt::LeftButton); }), QStringList());
    const QString made = QDir(documentsFolder()).filePath(QStringLiteral("Ugovor_%1_1.odt").arg(test::godina));
    EXPECT_EQ(desktop.opened, QStringList({ made })) << "the new document opens in the desktop's program";
    ASSERT_EQ(window.documentGrid->model()->rowCount(), 1);
    EXPECT_EQ(window.documentGrid->model()->index(0, 4).data().toString(), made);

    window.documentGrid->setCurrentIndex(window.documentGrid->model()->index(0, 1));
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.openButton, Qt::LeftButton); }), QStringList());
    EXPECT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.deleteButton, Qt::LeftButton); }), QStringList());
    EXPECT_EQ(window.documentGrid->model()->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(made));
    EXPECT_EQ(registered(), 0);
}

TEST_F(WordDocuments, TheTemplateIsEditedAndSavedInTheProgramsOwnEditor)
{
    const QString path = QDir(data.path()).filePath(QStringLiteral("ponuda.html"));
    admin::WordTemplateEditor editor(path, admin::readWordTemplate(path));
    editor.show();
    QTextCursor end(editor.textEdit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" DatumDokumenta"));
    QTest::mouseClick(editor.saveButton, Qt::LeftButton);
    QTextDocument saved;
    saved.setHtml(admin::readWordTemplate(path));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Za PartnerNaziv od FirmaNaziv DatumDokumenta"));

    // Closing with changes unsaved asks; "Odustani" keeps the editor open.
    end.insertText(QStringLiteral("!"));
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(editor.closeButton, Qt::LeftButton); },
                  [](const QMessageBox &) { return QStringLiteral("Odustani"); }),
        QStringList({ "Predložak je promijenjen. Spremiti promjene?" }));
    EXPECT_TRUE(editor.isVisible());

    EXPECT_THROW(admin::readWordTemplate(QDir(data.path()).filePath(QStringLiteral("nema.html"))), Error);
}

TEST_F(WordDocuments, AMissingTemplateIsMadeOnlyWhenTheUserAsks)
{
    addType(3, QStringLiteral("Račun"), QStringLiteral("racun.html"));
    const QString path = QDir(data.path()).filePath(QStringLiteral("racun.html"));
    admin::WordDocumentsWindow window;
    window.show();
    window.typeCombo->setBoundValue(3);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.templateButton, Qt::LeftButton); }),
        QStringList({ QStringLiteral("Ne postoji predložak %1. Želite li ga napraviti?").arg(path) }));
    EXPECT_FALSE(QFile::exists(path));

    // Yes: an empty template in the editor, written by "Spremi".
    bool edited = false;
    test::messagesDuring([&] { QTest::mouseClick(window.templateButton, Qt::LeftButton); },
        [](const QMessageBox &) { return QStringLiteral("Da"); },
        [&](QWidget *dialog) {
            auto *editor = qobject_cast<admin::WordTemplateEditor *>(dialog);
            ASSERT_TRUE(editor);
            editor->textEdit->setPlainText(QStringLiteral("Račun br. BrojDokumenta"));
            QTest::mouseClick(editor->saveButton, Qt::LeftButton);
            editor->close();
            edited = true;
        });
    EXPECT_TRUE(edited);
    QTextDocument saved;
    saved.setHtml(admin::readWordTemplate(path));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Račun br. BrojDokumenta"));
}

} // namespace

#include "worddocuments_test.moc"
