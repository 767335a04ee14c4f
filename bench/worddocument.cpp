// Making a Word document on the large company: the partner and the type
// found, the template read and filled, the number taken under the write
// lock, the OpenDocument file written and its row added, beside the raw
// statements and the same file work. Once from the program's own rich
// text, once from an .odt the firm made (unzipped, filled, zipped again).

#include "company.h"
#include "measure.h"

#include "admin/worddocuments.h"

#include "db/database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <list>

#include <benchmark/benchmark.h>

#include <zip.h>

using namespace velto;

namespace {

// Both raw sides put one fixed word in for each of these names. No name is contained in another,
// so the order of replacing does not matter.
const char *const placeholders[] = { "FirmaNaziv", "FirmaAdresa", "FirmaMjesto", "FirmaMB", "FirmaTelefon",
    "PartnerNaziv", "PartnerAdresa", "PartnerMjesto", "PartnerMB", "TipDokumenta", "BrojDokumenta",
    "DatumDokumenta" };

// All twelve placeholders occur here, FirmaNaziv and FirmaAdresa twice, so a fill that stops at
// the first hit of a name leaves text behind.
const char *const templateText
    = "<h1>TipDokumenta br. BrojDokumenta</h1><p>FirmaNaziv, FirmaAdresa, FirmaMjesto, MB FirmaMB, tel. "
      "FirmaTelefon</p><p>Za: PartnerNaziv, PartnerAdresa, PartnerMjesto, MB PartnerMB</p><p>Datum: DatumDokumenta</p>"
      "<p>Poštovani, FirmaNaziv (FirmaAdresa) šalje ponudu.</p>";

// The company of the benchmark's arguments, a raw connection beside the
// program's, and a data folder whose template file is document type
// `tip`'s, with a folder of its own for the raw side's files.
struct TemplateAtHand
{
    // Opens the company on the server when the second argument is not zero, otherwise from the
    // local files. The template itself is not written here: the caller puts it at templatePath
    // before anything is measured.
    TemplateAtHand(const benchmark::State &state, int tip, const QString &templateFile)
        : size(bench::sizeOf(state, 2))
        , files(size)
        , company(state.range(1) ? bench::serverCompany(size) : files.path())
        , db(company)
        , raw(company)
        , templatePath(QDir(data.path()).filePath(templateFile))
        , rawFolder(QDir(data.path()).filePath(QStringLiteral("raw")))
    {
        // Deleting first lets the insert succeed whether or not the company already has a type
        // under this code.
        db.exec(QStringLiteral("DELETE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = ?"), { tip });
        db.exec(QStringLiteral("INSERT INTO WORD_TIPOVI_DOKUMENATA (SIFRA, NAZIV, TEMPLATE_FILE) "
                               "VALUES (?, 'Ponuda', ?)"),
            { tip, templateFile });
        // Neither QFile nor zip_open makes missing folders, so the raw side could not write its
        // first document without this.
        QDir().mkpath(rawFolder);
    }

    // Members are built in the order declared, whatever the initialiser list says: size before
    // files, files before the path, the path before both connections, and data before the two
    // paths taken from it. Moving one up would read an unbuilt member.
    const bench::Size size;
    bench::BenchCompany files;
    const QString company;
    db::Database db;
    bench::Raw raw;
    // The folder is removed with everything in it when the fixture goes, the template and the raw
    // side's documents included.
    QTemporaryDir data;
    const QString templatePath;
    const QString rawFolder;
};

// Measures the rich text route under document type 1. The fixture and template are made before
// compare, so neither side's time holds them.
void MakeAWordDocument(benchmark::State &state)
{
    TemplateAtHand at(state, 1, QStringLiteral("ponuda.html"));
    {
        // The text goes through a QTextDocument so that the saved template is the full HTML Qt
        // writes out, styles included, and not the short string above. The block frees this
        // document before the measuring starts.
        QTextDocument document;
        document.setHtml(QString::fromUtf8(templateText));
        admin::saveWordTemplate(at.templatePath, document.toHtml());
    }
    db::Database &db = at.db;
    bench::Raw &raw = at.raw;
    const QString &rawFolder = at.rawFolder;

    bench::compare(
        state,
        [&](bench::Untimed &) {
            admin::NoviWordDokument(db, at.data.path(), { 1, 2026, 1, 1, QDate(2026, 3, 10) });
        },
        [&] {
            // Static, so the count goes on over every call in the process, later sizes and engines
            // included. The first number is 1000001, and each one names both a row and a file.
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            raw.run(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("SELECT SIFRA, NAZIV, TEMPLATE_FILE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = 1"));
            // The template is read and parsed before the transaction begins, which keeps that work
            // out of the time the write lock is held.
            QFile source(at.templatePath);
            source.open(QIODevice::ReadOnly);
            QTextDocument document;
            document.setHtml(QString::fromUtf8(source.readAll()));
            // In SQLite this takes the write lock at once, so no other writer can add a number
            // between the MAX below and the insert. The lock is then held while the document is
            // filled and written, until COMMIT.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            // The answer is not used, as the number comes from the counter; the query is run for
            // its cost, and so are the partner and firm reads after it.
            raw.run(QStringLiteral("SELECT MAX(BROJ) FROM WordDokumenti WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND TIP_DOKUMENTA = 1"));
            raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\" FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\", TELEFON FROM PODACI_FIRME"));
            // insertText replaces the found selection and leaves the cursor behind the new word,
            // where the next find starts. FirmaNaziv is thus found twice, and the third find
            // returns a null cursor that ends the loop.
            for (const char *placeholder : placeholders)
                for (QTextCursor found = document.find(QLatin1String(placeholder), 0); !found.isNull();
                     found = document.find(QLatin1String(placeholder), found))
                    found.insertText(QStringLiteral("vrijednost"));
            const QString path = QDir(rawFolder).filePath(QStringLiteral("Ponuda_2026_%1.odt").arg(number));
            QFile file(path);
            // NewOnly makes the open fail where the name is taken, so an earlier document is not
            // overwritten.
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            QTextDocumentWriter(&file, "odf").write(&document);
            file.close();
            // The row is added after the file is closed, and others see it only from COMMIT on,
            // when the document is already on disk.
            raw.run(QStringLiteral("INSERT INTO WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ, PARTNER, FILE) "
                                   "VALUES (1, 2026, 1, ?, 1, ?)"),
                { number, path });
            raw.run(QStringLiteral("COMMIT"));
        });
}

// An .odt as a word processor leaves it: a few paragraphs with words split
// over spans, a header and footer, and a picture.
void writeOdtTemplate(const QString &path)
{
    // Both XML parts use these three prefixes, so each root element has to declare them.
    const QByteArray head = "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";
    QByteArray paragraphs;
    // The end of a span cuts PartnerNaziv in two, so the XML does not hold it as one run of
    // characters. The other nine placeholders stand whole, which gives 180 plain hits over the 20
    // paragraphs.
    for (int i = 0; i < 20; ++i)
        paragraphs += "<text:p text:style-name=\"P1\">Poštovani, <text:span text:style-name=\"T1\">Partner"
                      "</text:span>Naziv (PartnerAdresa, PartnerMjesto, MB PartnerMB): FirmaNaziv, FirmaAdresa, "
                      "FirmaMjesto šalje TipDokumenta br. BrojDokumenta od DatumDokumenta.</text:p>";
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content " + head
        + "><office:body><office:text>" + paragraphs + "</office:text></office:body></office:document-content>";
    // OpenDocument keeps page headers and footers in styles.xml, so filling content.xml alone
    // would miss them. FirmaTelefon occurs only here.
    const QByteArray styles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles " + head
        + "><office:master-styles><style:master-page style:name=\"Standard\"><style:header><text:p>FirmaNaziv, "
          "FirmaAdresa, tel. FirmaTelefon</text:p></style:header><style:footer><text:p>TipDokumenta br. "
          "BrojDokumenta</text:p></style:footer></style:master-page></office:master-styles>"
          "</office:document-styles>";
    const QByteArray picture(20000, 'x');
    const QByteArray mimetype = "application/vnd.oasis.opendocument.text";
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // OpenDocument wants mimetype as the first entry and uncompressed, so that the file type can
    // be read near the start of the archive. The order of this array is the order in the archive.
    const std::pair<const char *, const QByteArray *> entries[] = { { "mimetype", &mimetype },
        { "content.xml", &content }, { "styles.xml", &styles }, { "Pictures/logo.png", &picture } };
    for (const auto &[name, bytes] : entries) {
        // The last 0 leaves the buffer with the caller: libzip keeps only the pointer and reads
        // the bytes in zip_close, so the four arrays must live until then.
        const zip_int64_t index
            = zip_file_add(archive, name, zip_source_buffer(archive, bytes->constData(), bytes->size(), 0), 0);
        zip_set_file_compression(archive, index, bytes == &mimetype ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    zip_close(archive);
}

// The same comparison under document type 2, with a zipped template. Here the raw side works on
// the XML as text and builds no QTextDocument.
void MakeAWordDocumentFromAnOdt(benchmark::State &state)
{
    TemplateAtHand at(state, 2, QStringLiteral("ponuda.odt"));
    writeOdtTemplate(at.templatePath);
    db::Database &db = at.db;
    bench::Raw &raw = at.raw;
    const QString &templatePath = at.templatePath;
    const QString &rawFolder = at.rawFolder;

    bench::compare(
        state,
        [&](bench::Untimed &) {
            admin::NoviWordDokument(db, at.data.path(), { 1, 2026, 2, 1, QDate(2026, 3, 10) });
        },
        [&] {
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            raw.run(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("SELECT SIFRA, NAZIV, TEMPLATE_FILE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = 2"));
            // This archive must stay open until the new one is closed, because entries copied from
            // it are read only at that point.
            zip_t *in = zip_open(QFile::encodeName(templatePath).constData(), ZIP_RDONLY, nullptr);
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT MAX(BROJ) FROM WordDokumenti WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND TIP_DOKUMENTA = 2"));
            raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\" FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\", TELEFON FROM PODACI_FIRME"));
            const QString path = QDir(rawFolder).filePath(QStringLiteral("Ponuda_2026_%1.odt").arg(number));
            // ZIP_EXCL refuses a file that already exists, as NewOnly does on the rich text route.
            zip_t *out = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, nullptr);
            // Keeps the filled parts alive until zip_close reads them, since their sources hold
            // bare pointers. A buffer local to the loop would be gone by then.
            std::list<QByteArray> parts;
            // Going by index keeps the template's order, and so mimetype stays first.
            for (zip_int64_t index = 0; index < zip_get_num_entries(in, 0); ++index) {
                zip_stat_t stat;
                zip_stat_index(in, index, 0, &stat);
                const QByteArray name(stat.name);
                zip_source_t *source = nullptr;
                // mimetype holds no placeholder and comes out unchanged; it takes this branch to
                // be added again from plain bytes and stored.
                if (name == "content.xml" || name == "styles.xml" || name == "mimetype") {
                    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
                    zip_file_t *file = zip_fopen_index(in, index, 0);
                    zip_fread(file, bytes.data(), stat.size);
                    zip_fclose(file);
                    QString text = QString::fromUtf8(bytes);
                    for (const char *placeholder : placeholders)
                        text.replace(QLatin1String(placeholder), QStringLiteral("vrijednost"));
                    parts.push_back(text.toUtf8());
                    source = zip_source_buffer(out, parts.back().constData(), parts.back().size(), 0);
                } else {
                    // Hands the entry on still compressed, from its start to its end, so the
                    // picture is neither inflated nor deflated again.
                    source = zip_source_zip(out, in, index, ZIP_FL_COMPRESSED, 0, -1);
                }
                const zip_int64_t added = zip_file_add(out, stat.name, source, 0);
                zip_set_file_compression(out, added, name == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
            }
            // The new archive is written here, from both the filled parts and the open template,
            // so it has to come before the discard. zip_discard then lets the template go without
            // writing to it.
            zip_close(out);
            zip_discard(in);
            raw.run(QStringLiteral("INSERT INTO WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ, PARTNER, FILE) "
                                   "VALUES (1, 2026, 2, ?, 1, ?)"),
                { number, path });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// The round count is fixed because each round leaves a row and a file behind. Real time also
// counts waiting for the disk or the server, which processor time would leave out.
BENCHMARK(MakeAWordDocumentFromAnOdt)
    ->Apply(bench::sizesAndEngines)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(MakeAWordDocument)
    ->Apply(bench::sizesAndEngines)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
