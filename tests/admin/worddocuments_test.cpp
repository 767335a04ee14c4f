/*
 * Makes documents from templates in a temporary data folder and checks the files written, the rows
 * in WordDokumenti and what the desktop was asked to open. Zip helpers write a firm's own .odt and
 * .docx templates and read the filled archives back, and an XML reader reduces a part to lines of
 * text that can be compared. The fixture supplies a firm, partners, document types and templates,
 * catches file links in place of the desktop, and points the desktop's folders at temporary ones,
 * so programs installed on the machine do not matter. A running theme is that a file and its row
 * come and go together: after a refusal the tests count both. The data folder, the link handler
 * and the environment variables belong to the whole process and are put back after a test.
 */
#include "admin/worddocuments.h"
#include "admin/worddocumentswindow.h"
#include "admin/wordtemplateeditor.h"
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "state/programfolder.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QTextEdit>
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <sys/stat.h>

using namespace velto;

namespace {

// A zip archive written with libzip, entry by entry in order; a stored
// entry keeps its bytes as they are.
struct ZipEntry
{
    QString name;
    QByteArray bytes;
    // False asks for deflate when writing. When reading back it stands for whatever method is not
    // plain storing.
    bool stored = false;
};

// Returns nothing because googletest's ASSERT macros need a void function. A failure in here ends
// the helper but not the test that called it.
void writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int error = 0;
    // Replaces an archive already at the path instead of adding entries to it.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(archive) << error;
    for (const ZipEntry &entry : entries) {
        // The last argument, 0, leaves the bytes with the caller: libzip keeps a pointer to them
        // and reads them at zip_close. That works because the entries belong to the caller and
        // outlive this function.
        zip_source_t *source = zip_source_buffer(archive, entry.bytes.constData(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, 0);
        ASSERT_GE(index, 0) << zip_strerror(archive);
        zip_set_file_compression(archive, index, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // Closing is what compresses the entries and writes the file, so errors in the data or on the
    // disk turn up here and not in the loop.
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// A zip archive read back: its entries in order, each with its
// compression.
QList<ZipEntry> readZip(const QString &path)
{
    QList<ZipEntry> entries;
    int error = 0;
    // ZIP_CHECKCONS makes libzip compare the archive's headers with each other on opening, so an
    // archive that could merely be read some way is refused.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // A function that returns a value cannot use ASSERT, so the failure is recorded and the
        // empty list goes back; the callers' checks on it then fail as well.
        ADD_FAILURE() << "no zip archive: " << path.toStdString() << " " << error;
        return entries;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        // The size is the unpacked one from the archive's directory, and the read below has to
        // return exactly as many bytes.
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive, index, 0);
        EXPECT_EQ(zip_fread(file, bytes.data(), stat.size), zip_int64_t(stat.size)) << stat.name;
        zip_fclose(file);
        entries.append({ QString::fromUtf8(stat.name), bytes, stat.comp_method == ZIP_CM_STORE });
    }
    // Nothing was changed, so the archive is dropped without being written.
    zip_discard(archive);
    return entries;
}

// The text of an XML part as a reader sees it: the character data of its
// paragraphs (w:p, text:p, text:h), one line each. A part that is no
// well-formed XML fails the test.
QString xmlParagraphs(const QByteArray &xml)
{
    QString text;
    // Counts the paragraphs open at the moment. Text counts while one is open, and a line ends
    // when the outermost closes, so a paragraph nested in another adds to its line instead of
    // starting a new one.
    int depth = 0;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // QXmlStreamReader gives the local name without its prefix, so one comparison serves both
        // formats. Runs and spans are passed over while their text is kept: "Partner" and "Naziv"
        // in two runs of a paragraph come out as "PartnerNaziv" and a line break.
        const bool paragraph = reader.name() == QLatin1String("p") || reader.name() == QLatin1String("h");
        if (reader.isStartElement() && paragraph)
            ++depth;
        else if (reader.isEndElement() && paragraph && --depth == 0)
            text += u'\n';
        else if (reader.isCharacters() && depth > 0)
            text += reader.text();
    }
    // The loop also stops at an error, so without this check a part cut off in the middle would
    // pass with the text read up to there.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return text;
}

// Holds the twelve words once each, in the order of the list below, so one line put into a part
// covers them all.
const QString everyPlaceholder = QStringLiteral(
    "FirmaNaziv, FirmaAdresa, FirmaMjesto, MB FirmaMB, tel. FirmaTelefon; PartnerNaziv, PartnerAdresa, "
    "PartnerMjesto, MB PartnerMB; TipDokumenta br. BrojDokumenta od DatumDokumenta");
// Used to look for leftovers in the filled files. A new placeholder belongs here, in the line
// above and in the table of values in the test of the formats.
const QStringList placeholderWords { "FirmaNaziv", "FirmaAdresa", "FirmaMjesto", "FirmaMB", "FirmaTelefon",
    "PartnerNaziv", "PartnerAdresa", "PartnerMjesto", "PartnerMB", "TipDokumenta", "BrojDokumenta",
    "DatumDokumenta" };

// Stands for the desktop's program: keeps the files it was asked to open.
class DesktopProgram : public QObject
{
    Q_OBJECT
public:
    // Paths in the order they were asked for; the tests count them or clear them between steps.
    QStringList opened;
public Q_SLOTS:
    // QDesktopServices calls this by its name, given as a string in SetUp. It therefore has to
    // stay a slot of a Q_OBJECT class, and renaming it would not be caught by the compiler. The
    // moc file included at the end of the source belongs to this class.
    void open(const QUrl &url) { opened << url.toLocalFile(); }
};

// The desktop's folders of programs and of their associations, made for
// the test and restored after it: only the programs a test adds count,
// none installed on the machine. The types of files stay the system's,
// which the type database reads from a data folder of its own.
class DesktopFolders
{
public:
    DesktopFolders()
    {
        // Has to come before the variables are changed, because the search goes through the very
        // folders they name. When one of these objects is made while another is alive, the folder
        // found is the outer one's link, which still leads to the system's types.
        const QString types = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QStringLiteral("mime"), QStandardPaths::LocateDirectory);
        // A link cannot be made in a folder that is not there.
        QDir(m_root.path()).mkpath(QStringLiteral("types"));
        QFile::link(types, m_root.filePath(QStringLiteral("types/mime")));
        for (const auto &[variable, folder] : variables)
            m_saved.append(qgetenv(variable));
        // A second loop, begun once the old values are saved. The folders named need not exist:
        // addProgram and write create them when they put something in.
        for (const auto &[variable, folder] : variables)
            qputenv(variable, QFile::encodeName(m_root.filePath(QLatin1String(folder))));
        // Overrides the value just set in the loop: the data folders are "share", where a test
        // puts its programs, and "types", which holds nothing but the link to the system's types.
        qputenv("XDG_DATA_DIRS",
            QFile::encodeName(
                m_root.filePath(QStringLiteral("share")) + u':' + m_root.filePath(QStringLiteral("types"))));
    }
    ~DesktopFolders()
    {
        // Values are matched with their variables by position. This runs before the members go, so
        // the environment no longer names the temporary folder when it is removed.
        for (qsizetype i = 0; i < m_saved.size(); ++i)
            qputenv(variables[i].first, m_saved.at(i));
    }
    // A program's entry in the folder ("share" is the system's, "data" the
    // user's), with its lines after the group's header.
    void addProgram(const char *folder, const QString &id, const QString &lines)
    {
        // The lines passed in follow directly after Exec and so belong to the same group; each has
        // to end with a line break of its own.
        write(QStringLiteral("%1/applications/%2").arg(QLatin1String(folder), id),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Pisac\nExec=pisac %U\n") + lines);
    }
    void write(const QString &name, const QString &text)
    {
        const QString path = m_root.filePath(name);
        // QFile creates the file but not the folders above it, and a name such as
        // "config/mimeapps.list" needs its folder first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

private:
    // Pairs of a variable and its folder below the temporary root. The saved values are kept in
    // this order, so the order must not change between construction and destruction.
    static constexpr std::pair<const char *, const char *> variables[] = { { "XDG_DATA_HOME", "data" },
        { "XDG_DATA_DIRS", "share" }, { "XDG_CONFIG_HOME", "config" }, { "XDG_CONFIG_DIRS", "etc" } };
    QTemporaryDir m_root;
    QList<QByteArray> m_saved;
};

// Ends with a line break so that a test can append another key, as the hidden program does with
// "Hidden=true".
const QString wordProcessorTypes
    = QStringLiteral("MimeType=application/vnd.oasis.opendocument.text;"
                     "application/vnd.openxmlformats-officedocument.wordprocessingml.document;\n");

// A company with a firm, two partners and two document types, and a data
// folder of its own holding the types' templates; the desktop has a word
// processor for both formats.
class WordDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Log on and data folder come first, since the windows opened in the tests take no company
        // or folder as an argument and have to find both in the shared state.
        test::logOn(company.path());
        setDataFolder(data.path());
        company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Prodavač d.o.o.', ADRESA = 'Vukovarska 3', "
                                         "MJESTO = 'Zagreb', \"MB/JMBG\" = '0123456', TELEFON = '01 234 567'"));
        for (const auto &[sifra, naziv] : { std::pair { 10, "Gradnja d.o.o." }, std::pair { 11, "Žitar j.d.o.o." } })
            test::insertRow(company.db(), QStringLiteral("PARTNERI"),
                { { QStringLiteral("SIFRA"), sifra }, { QStringLiteral("NAZIV"), QString::fromUtf8(naziv) },
                    { QStringLiteral("ADRESA"), QStringLiteral("Ilica 12") } });
        addType(1, QStringLiteral("Ponuda"), QStringLiteral("ponuda.html"));
        // Stored with a backslash, the way a path is typed on Windows, while the template is
        // written below with a slash. Every document made from this type therefore also checks
        // that the two lead to the same file.
        addType(2, QStringLiteral("Ugovor"), QStringLiteral("predlosci\\ugovor.html"));
        writeTemplate(QStringLiteral("ponuda.html"), QStringLiteral("<p>Za PartnerNaziv od FirmaNaziv</p>"));
        writeTemplate(QStringLiteral("predlosci/ugovor.html"), QStringLiteral("<p>Ugovor br. BrojDokumenta</p>"));
        // From here on a file link goes to the test's object, and no real program is started. The
        // handler is held by the process, not by the fixture.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        desktopFolders.addProgram("share", QStringLiteral("pisac.desktop"), wordProcessorTypes);
    }
    void TearDown() override
    {
        // The handler is taken away while the object it points to still exists, as the fixture's
        // members are destroyed after TearDown.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        test::closeDocumentWindows();
        setDataFolder(QString());
    }

    // The template need not exist: several tests add a type whose file is missing or refused.
    void addType(int sifra, const QString &naziv, const QString &templateFile)
    {
        test::insertRow(company.db(), QStringLiteral("WORD_TIPOVI_DOKUMENATA"),
            { { QStringLiteral("SIFRA"), sifra }, { QStringLiteral("NAZIV"), naziv },
                { QStringLiteral("TEMPLATE_FILE"), templateFile } });
    }
    void writeTemplate(const QString &name, const QString &body)
    {
        // The body goes through a QTextDocument, so the file holds the complete HTML that Qt
        // writes and not the short fragment given. The text survives this, the markup does not
        // stay as typed, which is why the tests compare plain text.
        QTextDocument document;
        document.setHtml(body);
        admin::saveWordTemplate(QDir(data.path()).filePath(name), document.toHtml());
    }
    // The defaults cover the usual case, so a call names what differs from it. The date lies in
    // the year asked for, on 15 March, so the year and the date agree.
    admin::MadeWordDocument make(int tip, int skladiste = test::skladiste, int godina = test::godina, int partner = 10)
    {
        return admin::NoviWordDokument(
            company.db(), data.path(), { skladiste, godina, tip, partner, QDate(godina, 3, 15) });
    }
    QString documentsFolder() const { return admin::wordDocumentsFolder(data.path()); }
    QStringList documentFiles() const { return QDir(documentsFolder()).entryList(QDir::Files); }
    // Counts the rows of all warehouses, years and types, so a row added under a wrong key would
    // be noticed too.
    int registered() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM WordDokumenti")).toInt(); }
    // The list's rows as "type number partner".
    QStringList listed(int skladiste, int godina)
    {
        // Built from the query that fills the list, not from the table, so documents which that
        // query leaves out are missing here while registered() still counts them.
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
    DesktopFolders desktopFolders;
};

// The cases run in order on one database and depend on each other: the number expected in a case
// comes from the documents made in the cases before it.
TEST_F(WordDocuments, NumbersCountPerWarehouseYearAndTypeAndNameTheirFiles)
{
    struct Case
    {
        int tip, skladiste, godina;
        int broj;
        const char *file;
    };
    // The fifth case gets 3 although two documents of other kinds were made since number 2,
    // because neither the contract nor the year 2014 moves the count for offers in 2013. The last
    // gets number 1 in its own count, but the name for it is taken, so its file ends in "_1_2".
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
        // The row is looked for by its complete key and the partner, so an empty answer means that
        // one of them was stored differently. The path kept in it must be the one handed back to
        // the caller.
        EXPECT_EQ(company.db()
                      .scalar(QStringLiteral("SELECT FILE FROM WordDokumenti WHERE SKLADISTE = ? AND GODINA = ? "
                                             "AND TIP_DOKUMENTA = ? AND BROJ = ? AND PARTNER = 10"),
                          { c.skladiste, c.godina, c.tip, c.broj })
                      .toString(),
            made.file);
        QFile file(made.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        // The type's name can be read in the raw bytes because that entry comes first and is not
        // compressed; a file that merely has the extension would fail.
        EXPECT_TRUE(file.read(100).contains("application/vnd.oasis.opendocument.text")) << "OpenDocument text";
    }
    // As many files as cases: had one document been written over another's file, the count would
    // be short.
    EXPECT_EQ(documentFiles().size(), std::size(cases));
    EXPECT_EQ(registered(), std::size(cases));
}

// Checks the filling alone, on a document in memory. Words repeat, stand next to each other with a
// space between, and the last one is in small letters and is filled nevertheless.
TEST_F(WordDocuments, EveryPlaceholderIsFilledAndNoValueIsSearchedAgain)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("FirmaNaziv, FirmaNaziv, FirmaNaziv; FirmaAdresa FirmaAdresa FirmaAdresa; "
                                         "FirmaMjesto FirmaMB FirmaTelefon; PartnerNaziv i PartnerNaziv; "
                                         "PartnerAdresa PartnerMjesto PartnerMB; TipDokumenta br. BrojDokumenta "
                                         "od DatumDokumenta; partnernaziv"));
    // The partner's name holds a placeholder's word: it stays as it is.
    company.db().exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = 'Žitar FirmaNaziv' WHERE SIFRA = 11"));
    // For partner 11 the name becomes "Žitar FirmaNaziv". Filling word after word over the whole
    // text would turn its second half into the firm's name, depending on the order of the words.
    admin::fillPlaceholders(
        document, admin::wordPlaceholders(company.db(), 11, QStringLiteral("Ponuda"), 4, QDate(2013, 5, 2)));
    // The partner has no place or number: they are filled with nothing.
    EXPECT_EQ(document.toPlainText(),
        QStringLiteral("Prodavač d.o.o., Prodavač d.o.o., Prodavač d.o.o.; Vukovarska 3 Vukovarska 3 Vukovarska 3; "
                       "Zagreb 0123456 01 234 567; Žitar FirmaNaziv i Žitar FirmaNaziv; Ilica 12  ; Ponuda br. 4 od "
                       "%1; Žitar FirmaNaziv")
            .arg(core::formatDate(QDate(2013, 5, 2))));

    // The inner catch looks at the contents of the error and throws it on, so that the outer macro
    // can still check that one was thrown and that its type is right.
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

// The firm's own templates, each in its format, hold every placeholder in
// body, header and footer, some split over spans or runs the way a word
// processor leaves them; the partner's values need escaping.
TEST_F(WordDocuments, EveryFormatHasEveryPlaceholderFilledInBodyHeaderAndFooter)
{
    // The values hold an ampersand, angle brackets and quotes. Put into XML as they are, they
    // would break the part; escaped twice, they would read back as entities.
    test::insertRow(company.db(), QStringLiteral("PARTNERI"),
        { { QStringLiteral("SIFRA"), 12 }, { QStringLiteral("NAZIV"), QStringLiteral("A & B <d.o.o.>") },
            { QStringLiteral("ADRESA"), QStringLiteral("Trg \"Bana\" 1") }, { QStringLiteral("MJESTO"), "Pula" },
            { QStringLiteral("MB/JMBG"), "98765" } });
    const QString odfText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    const QString odfHead = QStringLiteral(
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" xmlns:text=\"%1\"")
                                .arg(odfText);
    const QString wordHead
        = QStringLiteral("xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"");
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0 slika", 20);
    const auto bytes = [](const QString &xml) { return xml.toUtf8(); };
    // The lines as the filled document reads: placeholders split in the
    // template are whole here.
    const QString splitLine = QStringLiteral("Za PartnerNaziv iz PartnerMjesto, FirmaNaziv");
    // Three ways of splitting: PartnerNaziv over a bold and a plain run, PartnerMjesto with a
    // spelling mark between its halves, and FirmaNaziv over three runs as "Fir", "maNaz" and "iv".
    // The attribute xml:space keeps the spaces at the edges of a run.
    const QString docxRuns = QStringLiteral(
        "<w:p><w:r><w:t xml:space=\"preserve\">Za </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>Partner</w:t></w:r>"
        "<w:r><w:t>Naziv</w:t></w:r><w:r><w:t xml:space=\"preserve\"> iz Partner</w:t></w:r>"
        "<w:proofErr w:type=\"spellStart\"/><w:r><w:t>Mjesto, Fir</w:t></w:r><w:r><w:t>maNaz</w:t></w:r>"
        "<w:r><w:t>iv</w:t></w:r></w:p>");
    // The same line in OpenDocument, where pieces of a word stand partly in spans and partly in
    // the paragraph itself, and the middle of FirmaNaziv lies in a span within a span.
    const QString odtSpans = QStringLiteral(
        "<text:p>Za <text:span text:style-name=\"T1\">Partner</text:span><text:span>Naziv</text:span> iz "
        "Partner<text:span>Mjesto</text:span>, Fir<text:span><text:span>maNaz</text:span></text:span>iv</text:p>");

    struct Case
    {
        QString templateFile;
        QString typeName;
        QList<ZipEntry> entries; // none: rich text of the program's own
        QString html;
        QString extension;
        // Names the parts whose text is expected to change. Entries of the template not listed
        // here have to come out byte for byte as they went in.
        QMap<QString, QStringList> parts; // each text part's lines, unfilled
    };
    // The second template's name has a backslash and an extension in capitals, and its document
    // still ends in "docx". The third is the program's own rich text and becomes an "odt", so its
    // parts are new and there is no template archive to compare with.
    const QList<Case> cases = {
        { QStringLiteral("ponuda.odt"), QStringLiteral("Ponuda"),
            {
                { "mimetype", "application/vnd.oasis.opendocument.text", true },
                { "content.xml",
                    bytes(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content %1 "
                                         "office:version=\"1.2\"><office:body><office:text><text:p>%2</text:p>%3"
                                         "<text:h text:outline-level=\"1\">TipDokumenta BrojDokumenta</text:h>"
                                         "</office:text></office:body></office:document-content>")
                              .arg(odfHead, everyPlaceholder, odtSpans)) },
                { "styles.xml",
                    bytes(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles %1>"
                                         "<office:master-styles><style:master-page style:name=\"Standard\">"
                                         "<style:header><text:p>%2</text:p></style:header><style:footer>%3"
                                         "</style:footer></style:master-page></office:master-styles>"
                                         "</office:document-styles>")
                              .arg(odfHead, everyPlaceholder, odtSpans)) },
                { "Pictures/logo.png", picture, true },
                { "META-INF/manifest.xml", "<manifest:manifest/>" },
            },
            {}, "odt",
            { { "content.xml", { everyPlaceholder, splitLine, "TipDokumenta BrojDokumenta" } },
                { "styles.xml", { everyPlaceholder, splitLine } } } },
        { QStringLiteral("predlosci\\Ugovor.DOCX"), QStringLiteral("Ugovor"),
            {
                { "[Content_Types].xml", "<Types/>" },
                { "word/document.xml",
                    bytes(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                         "<w:document %1><w:body><w:p><w:r><w:t>%2</w:t></w:r></w:p>%3</w:body>"
                                         "</w:document>")
                              .arg(wordHead, everyPlaceholder, docxRuns)) },
                { "word/header1.xml",
                    bytes(QStringLiteral("<w:hdr %1><w:p><w:r><w:t>%2</w:t></w:r></w:p></w:hdr>")
                              .arg(wordHead, everyPlaceholder)) },
                { "word/footer2.xml", bytes(QStringLiteral("<w:ftr %1>%2</w:ftr>").arg(wordHead, docxRuns)) },
                { "word/media/image1.png", picture },
            },
            {}, "docx",
            { { "word/document.xml", { everyPlaceholder, splitLine } }, { "word/header1.xml", { everyPlaceholder } },
                { "word/footer2.xml", { splitLine } } } },
        { QStringLiteral("dopis.html"), QStringLiteral("Dopis"), {},
            QStringLiteral("<p>%1</p><p>Za <b>Partner</b>Naziv iz Partner<i>Mjesto</i>, FirmaNaziv</p>")
                .arg(everyPlaceholder),
            "odt", { { "content.xml", { everyPlaceholder, splitLine } } } },
    };
    // What each word is expected to turn into, as a reader of the document sees it and therefore
    // unescaped. The entry at position 9, TipDokumenta, is set anew for each case. BrojDokumenta
    // is 1 throughout, because every case has a type of its own and so its first number.
    QList<std::pair<QString, QString>> values = {
        { "FirmaNaziv", QString::fromUtf8("Prodavač d.o.o.") }, { "FirmaAdresa", "Vukovarska 3" },
        { "FirmaMjesto", "Zagreb" }, { "FirmaMB", "0123456" }, { "FirmaTelefon", "01 234 567" },
        { "PartnerNaziv", "A & B <d.o.o.>" }, { "PartnerAdresa", "Trg \"Bana\" 1" }, { "PartnerMjesto", "Pula" },
        { "PartnerMB", "98765" }, { "TipDokumenta", "Ponuda" }, { "BrojDokumenta", "1" },
        { "DatumDokumenta", core::formatDate(QDate(test::godina, 3, 15)) },
    };

    // Raised before use, so the types start at 21, clear of the fixture's 1 and 2.
    int tip = 20;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.templateFile.toStdString());
        const QString path = admin::wordTemplatePath(data.path(), c.templateFile);
        if (c.entries.isEmpty())
            writeTemplate(c.templateFile, c.html);
        else {
            // writeZip creates no folders, and the second template lies in one below the data
            // folder.
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeZip(path, c.entries);
        }
        addType(++tip, c.typeName, c.templateFile);
        const admin::MadeWordDocument made = make(tip, test::skladiste, test::godina, 12);
        // The name is built from the type's name and not from the template's: "dopis.html" of the
        // type "Dopis" gives a name that starts with "Dopis_".
        EXPECT_EQ(QFileInfo(made.file).fileName(),
            QStringLiteral("%1_%2_1.%3").arg(c.typeName).arg(test::godina).arg(c.extension));
        values[9].second = c.typeName;

        const QList<ZipEntry> written = readZip(made.file);
        QMap<QString, QByteArray> byName;
        for (const ZipEntry &entry : written)
            byName.insert(entry.name, entry.bytes);
        for (auto part = c.parts.cbegin(); part != c.parts.cend(); ++part) {
            // The expected text is built from the unfilled lines by plain replacement. That is
            // enough here, since no value contains one of the words.
            QString expected;
            for (QString line : part.value()) {
                for (const auto &[word, value] : values)
                    line.replace(word, value);
                expected += line + u'\n';
            }
            ASSERT_TRUE(byName.contains(part.key())) << part.key().toStdString();
            // Compared as text, so the document may leave the value in whichever run or span it
            // likes, as long as the line reads right.
            EXPECT_EQ(xmlParagraphs(byName.value(part.key())), expected) << part.key().toStdString();
        }
        // No placeholder is left anywhere, and the rest of the archive is
        // as the template had it, in its order and compression.
        for (const ZipEntry &entry : written)
            for (const QString &word : placeholderWords)
                EXPECT_FALSE(entry.bytes.contains(word.toUtf8())) << entry.name.toStdString() << " " << word.toStdString();
        if (!c.entries.isEmpty()) {
            // Fatal, because the loop below reads both lists by the same position.
            ASSERT_EQ(written.size(), c.entries.size());
            for (qsizetype i = 0; i < written.size(); ++i) {
                EXPECT_EQ(written.at(i).name, c.entries.at(i).name);
                EXPECT_EQ(written.at(i).stored, c.entries.at(i).stored) << c.entries.at(i).name.toStdString();
                if (!c.parts.contains(c.entries.at(i).name)) {
                    // Reached for entries such as the picture and the manifest, which the filling
                    // has no reason to touch.
                    EXPECT_EQ(written.at(i).bytes, c.entries.at(i).bytes) << c.entries.at(i).name.toStdString();
                }
            }
        }
    }
}

// Old Word documents and templates that are no archive of their format
// are refused, each with its reason: no file is written, no row added.
TEST_F(WordDocuments, ATemplateThatCannotBeFilledIsRefusedAndNothingWritten)
{
    // The root element is not closed, so the part is not well-formed, although the placeholder in
    // it could be found as plain text.
    const QString content = QStringLiteral("<office:document-content "
                                           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
                                           "<text:p>FirmaNaziv</text:p>");
    struct Case
    {
        const char *templateFile;
        // An archive to write with writeZip; when empty, the bytes in the next field are written
        // as the whole file.
        QList<ZipEntry> entries;
        QByteArray bytes;
        const char *message;
    };
    // The old format is refused by extension in small and in capital letters. The others have a
    // supported extension but fail one step further each: no archive, an archive whose text part
    // is broken, and an archive without that part.
    const Case cases[] = {
        { "stari.doc", {}, QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1 FirmaNaziv", 19), "(.doc)" },
        { "STARI.DOC", {}, QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8), "(.doc)" },
        { "kriv.docx", {}, QByteArray("<w:document>FirmaNaziv</w:document>"), "nije ispravan dokument .docx" },
        { "nedovrsen.odt", { { "mimetype", "application/vnd.oasis.opendocument.text", true }, { "content.xml", content.toUtf8() } },
            {}, "nije ispravan XML" },
        { "bez_teksta.odt", { { "mimetype", "application/vnd.oasis.opendocument.text", true } }, {},
            "nema dijela content.xml" },
    };
    int tip = 30;
    for (const Case &c : cases) {
        const QString path = QDir(data.path()).filePath(QLatin1String(c.templateFile));
        if (c.entries.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        } else {
            writeZip(path, c.entries);
        }
        addType(++tip, QStringLiteral("Ponuda"), QLatin1String(c.templateFile));
        // EXPECT_THROW would not show the message, and the message is what tells the clerk the
        // reason, so the error is caught here. Running past make is recorded as a failure.
        try {
            make(tip);
            ADD_FAILURE() << c.templateFile << " filled";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.message))) << error.message().toStdString();
        }
    }
    // Counted once after the loop: a file or a row left by any of the five cases would show.
    EXPECT_EQ(registered(), 0);
    EXPECT_TRUE(documentFiles().isEmpty()) << documentFiles().join(u' ').toStdString();
}

TEST_F(WordDocuments, AnOpenDocumentsMimetypeStaysFirstAndStored)
{
    // The word processor's archive has the mimetype elsewhere: the document
    // puts it first, stored, as readers of OpenDocument look for it.
    writeZip(QDir(data.path()).filePath(QStringLiteral("dopis.odt")),
        { { "content.xml",
              "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
              "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
              "<text:p>FirmaNaziv</text:p></office:document-content>" },
            { "mimetype", "application/vnd.oasis.opendocument.text" } });
    addType(3, QStringLiteral("Dopis"), QStringLiteral("dopis.odt"));
    const admin::MadeWordDocument made = make(3);
    QFile file(made.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The local header of the first entry: method 0 (stored), name
    // "mimetype", then the type itself uncompressed.
    const QByteArray head = file.read(38 + 8 + 39 + 64);
    // A zip entry starts with a fixed header of 30 bytes, followed by the name, here 8 characters,
    // and the contents, here 39. Less than 77 bytes would make the reads below run past the end.
    ASSERT_GE(head.size(), 30 + 8 + 39);
    EXPECT_EQ(head.left(4), QByteArray("PK\x03\x04", 4));
    // Bytes 8 and 9 hold the compression method. Both must be zero, so joining them with OR is
    // enough and their order does not matter.
    EXPECT_EQ(head.at(8) | head.at(9), 0) << "stored";
    // Two bytes, the lower one first. The cast to quint8 keeps a byte above 127 from turning
    // negative. For "mimetype" the bytes are 8 and 0, which gives 8.
    const int nameLength = quint8(head.at(26)) | quint8(head.at(27)) << 8;
    const int extraLength = quint8(head.at(28)) | quint8(head.at(29)) << 8;
    EXPECT_EQ(head.mid(30, nameLength), "mimetype");
    // Without an extra field the contents start at byte 38, that is 30 + 8. Its length is added
    // because the format allows one between the name and the contents.
    EXPECT_EQ(head.mid(30 + nameLength + extraLength, 39), "application/vnd.oasis.opendocument.text");
    const QList<ZipEntry> written = readZip(made.file);
    ASSERT_EQ(written.size(), 2);
    // The template had this part first; here it is second, behind the mimetype, and it is filled.
    EXPECT_EQ(xmlParagraphs(written.at(1).bytes), QString::fromUtf8("Prodavač d.o.o.\n"));
}

TEST_F(WordDocuments, TheFirmsOwnTemplateOpensInTheDesktopsProgram)
{
    const QString path = QDir(data.path()).filePath(QStringLiteral("dopis.odt"));
    // The archive holds no text part, so it could not be filled. It does not have to be: here it
    // is handed to the desktop as it is.
    writeZip(path, { { "mimetype", "application/vnd.oasis.opendocument.text", true } });
    addType(3, QStringLiteral("Dopis"), QStringLiteral("dopis.odt"));
    addType(4, QStringLiteral("Ugovor"), QStringLiteral("ugovor.docx"));
    admin::WordDocumentsWindow window;
    window.show();
    window.typeCombo->setBoundValue(3);
    // An empty list of messages means that the click raised no message box; what it did do is seen
    // in the desktop's object.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.templateButton, Qt::LeftButton); }), QStringList());
    EXPECT_EQ(desktop.opened, QStringList({ path }));

    // One not there is not made: the program cannot write the firm's format.
    window.typeCombo->setBoundValue(4);
    // The same button asks whether to create the file when the missing template is an .html one.
    // Here the message ends without that question.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.templateButton, Qt::LeftButton); }),
        QStringList({ QStringLiteral("Ne postoji predložak %1.")
                          .arg(QDir::toNativeSeparators(QDir(data.path()).filePath(QStringLiteral("ugovor.docx")))) }));
    // Still the one file from the click before, so nothing was opened for the missing template.
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_FALSE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("ugovor.docx"))));
}

TEST_F(WordDocuments, TemplatesStayInsideTheDataFolder)
{
    // The accepted forms lead to one clean path: backslashes become slashes, and a leading "./" or
    // a doubled slash disappears.
    const QDir folder(data.path());
    EXPECT_EQ(admin::wordTemplatePath(data.path(), QStringLiteral("ponuda.html")), folder.filePath("ponuda.html"));
    EXPECT_EQ(admin::wordTemplatePath(data.path(), QStringLiteral("predlosci\\ugovor.html")),
        folder.filePath("predlosci/ugovor.html"));
    EXPECT_EQ(admin::wordTemplatePath(data.path(), QStringLiteral("./predlosci//ugovor.html")),
        folder.filePath("predlosci/ugovor.html"));
    // Refused are empty and blank names, absolute paths, drive and server paths, and those that
    // climb out. "predlosci/../../tajno.html" starts inside the folder but goes up two steps after
    // one down, so it ends next to it.
    for (const char *refused : { "", "  ", "/etc/passwd", "..\\..\\tajno.html", "predlosci/../../tajno.html", "..",
             "C:\\Velto\\ponuda.doc", "\\\\server\\dijeljeno\\ponuda.doc" })
        EXPECT_THROW(admin::wordTemplatePath(data.path(), QString::fromUtf8(refused)), Error) << refused;
}

TEST_F(WordDocuments, ATypeNameThatMakesNoFileNameIsRefusedAndNothingWritten)
{
    EXPECT_EQ(admin::wordDocumentFileName(QStringLiteral("Ponuda kupcu"), 2013, 4),
        QStringLiteral("Ponuda kupcu_2013_4.odt"));
    // Raised before use as well, so each bad name gets a type of its own from 11 on.
    int sifra = 10;
    for (const QString &name :
        { QString(), QStringLiteral("  "), QStringLiteral("../Ponuda"), QStringLiteral("Ponuda\\kupcu"),
            QStringLiteral("Ponuda: kupac"), QStringLiteral("Ponuda\nkupcu"), QString(201, u'p') }) {
        // The name is tried directly and then through a type in the database, so the check is
        // known to be reached on the way a real document takes.
        EXPECT_THROW(admin::wordDocumentFileName(name, 2013, 1), Error) << name.toStdString();
        addType(++sifra, name, QStringLiteral("ponuda.html"));
        EXPECT_THROW(make(sifra), Error) << name.toStdString();
    }
    EXPECT_EQ(registered(), 0);
    EXPECT_TRUE(documentFiles().isEmpty());
    // Both entries were put there by the fixture. A name such as "../Ponuda" that got through
    // could leave its file outside the documents folder, where the check above would not look.
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList({ "ponuda.html", "predlosci" }))
        << "nothing is written outside the documents folder either";
}

TEST_F(WordDocuments, NothingIsRegisteredWithoutItsFileNorLeftWithoutItsRow)
{
    // The template is missing.
    addType(3, QStringLiteral("Račun"), QStringLiteral("racun.html"));
    // A missing template stops the making before a number is used or a row is added.
    EXPECT_THROW(make(3), Error);
    EXPECT_EQ(registered(), 0);

    // The row cannot be added: the file written goes again.
    {
        // Makes the database refuse inserts into this table. The braces end the refusal, so the
        // steps after them fail for their own reasons and not for this one.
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
    // Four documents, of which two belong to the warehouse and year listed. The third is in
    // warehouse 2 and the fourth in the following year, and both have to stay out of the list.
    make(1);
    make(2, test::skladiste, test::godina, 11);
    make(1, 2);
    make(1, test::skladiste, test::godina + 1);
    EXPECT_EQ(listed(test::skladiste, test::godina),
        QStringList({ "Ponuda 1 Gradnja d.o.o.", QString::fromUtf8("Ugovor 1 Žitar j.d.o.o.") }));

    // A partner or type gone takes its documents out of the list; their
    // rows and files stay.
    company.db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = 11"));
    // Deleting the partner leaves one row in the list, deleting the type leaves none, while the
    // counts at the end still find four rows and four files.
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList({ "Ponuda 1 Gradnja d.o.o." }));
    company.db().exec(QStringLiteral("DELETE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = 1"));
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList());
    EXPECT_EQ(registered(), 4);
    EXPECT_EQ(documentFiles().size(), 4);
}

TEST_F(WordDocuments, DeletingTakesTheRowAndTheFileTogetherOrNeither)
{
    const admin::MadeWordDocument first = make(1);
    const admin::MadeWordDocument second = make(1);
    // The key carries the file's path besides the number, so the deletion is told both things it
    // has to remove.
    const admin::WordDocumentKey firstKey { test::skladiste, test::godina, 1, first.broj, first.file };
    admin::ObrisiWordDokument(company.db(), firstKey);
    EXPECT_FALSE(QFile::exists(first.file));
    EXPECT_TRUE(QFile::exists(second.file));
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList({ "Ponuda 2 Gradnja d.o.o." }));
    // Asking for the file of a deleted document is an error and does not give an empty path.
    EXPECT_THROW(admin::wordDocumentFile(company.db(), firstKey), Error) << "the row is gone";

    // A file that cannot be deleted (here a folder stands in its place)
    // and one no longer there keep their rows.
    const admin::WordDocumentKey secondKey { test::skladiste, test::godina, 1, second.broj, second.file };
    // The file is removed behind the program's back. The deletion then fails and the row stays, so
    // the document does not disappear from the list unnoticed.
    ASSERT_TRUE(QFile::remove(second.file));
    EXPECT_THROW(admin::ObrisiWordDokument(company.db(), secondKey), Error);
    // The folder gets another one inside it, because an empty folder might still be removed by a
    // call meant for files. One with contents cannot be.
    ASSERT_TRUE(QDir().mkpath(QDir(second.file).filePath(QStringLiteral("otvoreno"))));
    EXPECT_THROW(admin::ObrisiWordDokument(company.db(), secondKey), Error);
    EXPECT_EQ(listed(test::skladiste, test::godina), QStringList({ "Ponuda 2 Gradnja d.o.o." }));

    // A row that cannot be deleted (another user's lock) keeps its file.
    const admin::MadeWordDocument third = make(1);
    {
        // Puts a refused DELETE on the row's side of the operation. The file must still be there
        // afterwards, so it cannot have been removed for good before the row was.
        test::RefusedWrites refused(company.db(), QStringLiteral("DELETE"), QStringLiteral("WordDokumenti"),
            QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
        EXPECT_THROW(admin::ObrisiWordDokument(company.db(),
                         admin::WordDocumentKey { test::skladiste, test::godina, 1, third.broj, third.file }),
            Error);
    }
    EXPECT_TRUE(QFile::exists(third.file));
    EXPECT_EQ(listed(test::skladiste, test::godina),
        QStringList({ "Ponuda 2 Gradnja d.o.o.", "Ponuda 3 Gradnja d.o.o." }));
}

TEST_F(WordDocuments, TheWindowMakesListsOpensAndDeletesDocuments)
{
    admin::WordDocumentsWindow window;
    window.show();
    // The check of the focused field below needs the window active.
    test::activate(&window);
    window.partnerCombo->setBoundValue(10);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.newButton, Qt::LeftButton); }),
        QStringList({ "Nije izabran tip dokumenta." }));
    // After the message the focus goes to the list in which the choice is missing, and the partner
    // already chosen leaves the type as the one to name.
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
    // Fatal, because the next line reads the row's column 4, which holds the path of the file.
    ASSERT_EQ(window.documentGrid->model()->rowCount(), 1);
    EXPECT_EQ(window.documentGrid->model()->index(0, 4).data().toString(), made);

    // Opening and deleting act on the grid's current row, so it is set explicitly here. Without a
    // current row the button gives the message seen above.
    window.documentGrid->setCurrentIndex(window.documentGrid->model()->index(0, 1));
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.openButton, Qt::LeftButton); }), QStringList());
    EXPECT_EQ(desktop.opened.size(), 2);
    // The empty list shows that this window deletes the document without asking first.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.deleteButton, Qt::LeftButton); }), QStringList());
    EXPECT_EQ(window.documentGrid->model()->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(made));
    // Grid, file and table are checked separately, as each could be left behind by itself.
    EXPECT_EQ(registered(), 0);
}

TEST_F(WordDocuments, TheTemplateIsEditedAndSavedInTheProgramsOwnEditor)
{
    const QString path = QDir(data.path()).filePath(QStringLiteral("ponuda.html"));
    admin::WordTemplateEditor editor(path, admin::readWordTemplate(path));
    editor.show();
    // The cursor belongs to the editor's document, so inserting through it counts as an edit by
    // the user. It moves along with its insertions and can be used again for the second change.
    QTextCursor end(editor.textEdit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" DatumDokumenta"));
    QTest::mouseClick(editor.saveButton, Qt::LeftButton);
    // The file holds HTML, so it is loaded into a document and compared as plain text, which
    // leaves the formatting Qt adds out of it.
    QTextDocument saved;
    saved.setHtml(admin::readWordTemplate(path));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Za PartnerNaziv od FirmaNaziv DatumDokumenta"));

    // Closing with changes unsaved asks; "Odustani" keeps the editor open.
    end.insertText(QStringLiteral("!"));
    // The function passed second names the button to press on the message box. The save before
    // this made the first change clean, so the question is about the "!" alone.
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
    // No button is named for the answer here, and the file must then not be made: leaving the
    // question without a clear yes counts as no.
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
    // Read through the same function that the making of documents is checked against, so the new
    // file is known to be a usable template and not just present.
    saved.setHtml(admin::readWordTemplate(path));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Račun br. BrojDokumenta"));
}

// A new document opens in the desktop's program for its kind. Where no
// program on the machine opens that kind the clerk is told so, and the
// document made stays listed; the desktop's lists of associations and the
// types a kind derives from count as its own, a hidden program does not.
TEST_F(WordDocuments, ANewDocumentNoProgramOpensIsToldAndStaysListed)
{
    const struct
    {
        const char *desktop;
        // Null when the case adds no program at all.
        const char *folder;
        QString lines;
        const char *association; // the user's mimeapps.list, when not empty
        bool opens;
    } cases[] = {
        { "no program", nullptr, {}, "", false },
        { "the user's own program", "data", wordProcessorTypes, "", true },
        { "a hidden program", "share", wordProcessorTypes + QStringLiteral("Hidden=true\n"), "", false },
        { "a program for zip archives", "share", QStringLiteral("MimeType=application/zip;\n"), "", true },
        { "a program for plain text", "share", QStringLiteral("MimeType=text/plain;\n"), "", false },
        { "an association", "share", {},
            "[Default Applications]\napplication/vnd.oasis.opendocument.text=pisac.desktop;\n", true },
        { "an association to a program not there", nullptr, {},
            "[Added Associations]\napplication/vnd.oasis.opendocument.text=pisac.desktop;\n", false },
    };
    admin::WordDocumentsWindow window;
    window.show();
    test::activate(&window);
    window.partnerCombo->setBoundValue(10);
    window.typeCombo->setBoundValue(2);
    int broj = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.desktop);
        // Takes the place of the fixture's folders for one round, and with them hides the word
        // processor registered there. At the end of the round the fixture's values are put back,
        // so no program carries over from one case to the next.
        DesktopFolders folders;
        if (c.folder)
            folders.addProgram(c.folder, QStringLiteral("pisac.desktop"), c.lines);
        if (*c.association)
            folders.write(QStringLiteral("config/mimeapps.list"), QString::fromUtf8(c.association));
        // The object keeps what was opened in earlier rounds, and the check below compares the
        // complete list.
        desktop.opened.clear();
        // The number grows by one per round whether the document could be opened or not, because
        // it is made and registered in either case. For the same reason it is also the number of
        // rows expected at the end of the round.
        const QString made
            = QDir(documentsFolder()).filePath(QStringLiteral("Ugovor_%1_%2.odt").arg(test::godina).arg(++broj));
        const QStringList told = test::messagesDuring([&] { QTest::mouseClick(window.newButton, Qt::LeftButton); });
        EXPECT_EQ(told,
            c.opens ? QStringList()
                    : QStringList {
                        QStringLiteral("Dokument %1 nije moguće otvoriti: za tu vrstu datoteka nije određen program.")
                            .arg(QDir::toNativeSeparators(made)) });
        // A case without a program must not pass the file on at all, rather than pass it on and
        // report the failure afterwards.
        EXPECT_EQ(desktop.opened, c.opens ? QStringList { made } : QStringList());
        EXPECT_TRUE(QFile::exists(made));
        EXPECT_EQ(window.documentGrid->model()->rowCount(), broj);
    }
}

// A template is read only as a regular file of bounded size, and a .docx
// only while all its text parts unpack together within the bound: a link
// to a device, a pipe, a folder, and many headers of a small archive that
// unpack into far more are refused with the clerk's message, and nothing
// is written or registered.
TEST_F(WordDocuments, ATemplateBeyondItsBoundsIsRefusedAndNothingWritten)
{
    const QDir folder(data.path());
    // A device that delivers bytes without end: reading until the end would not finish, so the
    // kind of file has to be looked at before its contents.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("nula.docx"))));
    // Opening a pipe for reading waits until someone writes to it. If the code simply opened it,
    // the test would hang here rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("cijev.odt"))).constData(), 0600), 0);
    ASSERT_TRUE(folder.mkdir(QStringLiteral("mapa.docx")));
    // Each header alone is far within the bound; together they are not.
    const QByteArray header = "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                              "<w:p><w:r><w:t>"
        + QByteArray(1024 * 1024, 'A') + "</w:t></w:r></w:p></w:hdr>";
    QList<ZipEntry> headers { { "word/document.xml",
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r>"
        "<w:t>FirmaNaziv</w:t></w:r></w:p></w:body></w:document>" } };
    // Forty headers of a little over 1 MB each unpack to more than 40 MB, above the 32 MB that the
    // message names, while a single one stays far below it.
    for (int i = 1; i <= 40; ++i)
        headers.append({ QStringLiteral("word/header%1.xml").arg(i), header });
    writeZip(folder.filePath(QStringLiteral("zaglavlja.docx")), headers);
    // The repeated letter packs so well that the archive is under 1 MB. The refusal can therefore
    // not come from the size of the file and must come from counting what is unpacked.
    ASSERT_LT(QFileInfo(folder.filePath(QStringLiteral("zaglavlja.docx"))).size(), 1024 * 1024);

    const struct
    {
        const char *templateFile;
        // The first three are refused for what they are, whatever their extension says, the last
        // for its size, and the wording tells the two grounds apart.
        QString message;
    } cases[] = {
        { "nula.docx", QStringLiteral("nije obična datoteka: ne čita se.") },
        { "cijev.odt", QStringLiteral("nije obična datoteka: ne čita se.") },
        { "mapa.docx", QStringLiteral("nije obična datoteka: ne čita se.") },
        { "zaglavlja.docx", QStringLiteral("zajedno imaju više od 32 MB") },
    };
    int tip = 40;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.templateFile);
        // The types start at 41, and no case reuses the one before it.
        addType(++tip, QStringLiteral("Ponuda"), QLatin1String(c.templateFile));
        try {
            make(tip);
            ADD_FAILURE() << "made";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(c.message)) << error.message().toStdString();
        }
    }
    // The archive with many headers could have been filled part by part; these counts show that
    // nothing of it had been written when the bound was reached.
    EXPECT_EQ(registered(), 0);
    EXPECT_TRUE(documentFiles().isEmpty()) << documentFiles().join(u' ').toStdString();
}

} // namespace

#include "worddocuments_test.moc"
