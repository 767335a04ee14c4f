#include "admin/worddocuments.h"

#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace velto::admin {

namespace {

// A template is a page or a few of rich text; more is not a template.
constexpr qint64 largestTemplate = 32 * 1024 * 1024;
// The type's name with "_yyyy_n_k.odt" stays within a file name's 255 bytes.
constexpr int longestTypeName = 200;
// A new document takes "_2", "_3", ... past files already there; so many
// clashes mean something else is wrong.
constexpr int mostClashes = 1000;

const QString wordDocumentByKey = QStringLiteral(
    " WHERE SKLADISTE = ? AND GODINA = ? AND TIP_DOKUMENTA = ? AND BROJ = ? AND COALESCE(FILE, '') = ?");

QVariantList wordDocumentKeyValues(const WordDocumentKey &key)
{
    return { key.skladiste, key.godina, key.tip, key.broj, key.file };
}

void checkWordDocumentYear(int godina)
{
    if (godina < 1900 || godina > 2100)
        throw Error(QStringLiteral("Godina knjiženja %1 nije ispravna.").arg(godina));
}

// Opens a file of the name, or of the name with "_2", "_3", ... before its
// extension, that did not exist: never one another instance has just made.
QString createWordDocumentFile(QFile &file, const QString &folder, const QString &name)
{
    const QFileInfo info(name);
    for (int clash = 1; clash <= mostClashes; ++clash) {
        const QString path = QDir(folder).filePath(
            clash == 1 ? name : QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(clash).arg(info.suffix()));
        file.setFileName(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!file.exists())
            break;
    }
    throw Error(QStringLiteral("Dokument %1 nije moguće zapisati u mapu %2: %3")
                    .arg(name, QDir::toNativeSeparators(folder), file.errorString()));
}

} // namespace

WordChoiceError::WordChoiceError(List list)
    : Error(
        list == List::Partner ? QStringLiteral("Nije izabran partner.") : QStringLiteral("Nije izabran tip dokumenta."))
    , m_list(list)
{ }

WordDocumentType wordDocumentType(db::Database &db, int sifra)
{
    QSqlQuery row = db.exec(
        QStringLiteral("SELECT SIFRA, NAZIV, TEMPLATE_FILE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = ?"), { sifra });
    if (!row.next())
        throw WordChoiceError(WordChoiceError::List::Type);
    return { row.value(0).toInt(), row.value(1).toString(), row.value(2).toString() };
}

QString wordDocumentsFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("dokumenti"));
}

QString wordTemplatePath(const QString &dataFolder, const QString &templateFile)
{
    QString name = templateFile.trimmed();
    name.replace(u'\\', u'/');
    const Error refused(QStringLiteral("Predložak \"%1\" mora biti ime datoteke unutar mape %2.")
                            .arg(templateFile, QDir::toNativeSeparators(dataFolder)));
    // A drive letter or a share ("C:", "//server") is a path of its own.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(u'/') || name.contains(u':'))
        throw refused;
    for (const QString &part : name.split(u'/'))
        if (part == QLatin1String(".."))
            throw refused;
    for (const QChar c : name)
        if (c.unicode() < 0x20)
            throw refused;
    return QDir(dataFolder).filePath(QDir::cleanPath(name));
}

QString wordDocumentFileName(const QString &typeName, int godina, int broj)
{
    static const QString refusedCharacters = QStringLiteral("/\\:*?\"<>|");
    bool usable = !typeName.trimmed().isEmpty() && typeName.toUtf8().size() <= longestTypeName;
    for (const QChar c : typeName)
        usable = usable && c.unicode() >= 0x20 && c.unicode() != 0x7f && !refusedCharacters.contains(c);
    if (!usable)
        throw Error(QStringLiteral("Od naziva tipa dokumenta \"%1\" ne može se napraviti ime datoteke: naziv ne smije "
                                   "biti prazan ni predug niti sadržavati znakove / \\ : * ? \" < > |.")
                        .arg(typeName));
    return QStringLiteral("%1_%2_%3.odt").arg(typeName).arg(godina).arg(broj);
}

QString readWordTemplate(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw Error(QStringLiteral("Ne postoji predložak %1.").arg(QDir::toNativeSeparators(path)));
    if (file.size() > largestTemplate)
        throw Error(QStringLiteral("Predložak %1 je prevelik.").arg(QDir::toNativeSeparators(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Predložak %1 nije moguće pročitati: %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    return QString::fromUtf8(file.readAll());
}

void saveWordTemplate(const QString &path, const QString &html)
{
    const auto failed = [&path](const QString &why) {
        return Error(QStringLiteral("Predložak %1 nije spremljen: %2").arg(QDir::toNativeSeparators(path), why));
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw failed(QStringLiteral("mapu nije moguće napraviti."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    file.write(html.toUtf8());
    if (!file.commit())
        throw failed(file.errorString());
}

QList<WordPlaceholder> wordPlaceholders(
    db::Database &db, int partner, const QString &typeName, int broj, const QDate &datum)
{
    QSqlQuery partnerRow = db.exec(
        QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\" FROM PARTNERI WHERE SIFRA = ?"), { partner });
    if (!partnerRow.next())
        throw WordChoiceError(WordChoiceError::List::Partner);
    // A company without its own row fills the firm's placeholders with nothing.
    QSqlQuery firm = db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\", TELEFON FROM PODACI_FIRME"));
    const bool firmRow = firm.next();
    const auto firmValue = [&](int column) { return firmRow ? firm.value(column).toString() : QString(); };
    return {
        { QStringLiteral("FirmaNaziv"), firmValue(0) },
        { QStringLiteral("FirmaAdresa"), firmValue(1) },
        { QStringLiteral("FirmaNaziv"), firmValue(0) },
        { QStringLiteral("FirmaAdresa"), firmValue(1) },
        { QStringLiteral("FirmaMjesto"), firmValue(2) },
        { QStringLiteral("FirmaMB"), firmValue(3) },
        { QStringLiteral("FirmaTelefon"), firmValue(4) },
        { QStringLiteral("PartnerNaziv"), partnerRow.value(0).toString() },
        { QStringLiteral("PartnerAdresa"), partnerRow.value(1).toString() },
        { QStringLiteral("PartnerMjesto"), partnerRow.value(2).toString() },
        { QStringLiteral("PartnerMB"), partnerRow.value(3).toString() },
        { QStringLiteral("TipDokumenta"), typeName },
        { QStringLiteral("BrojDokumenta"), QString::number(broj) },
        { QStringLiteral("DatumDokumenta"), core::formatDate(datum) },
    };
}

void fillPlaceholders(QTextDocument &document, const QList<WordPlaceholder> &placeholders)
{
    for (const WordPlaceholder &placeholder : placeholders) {
        QTextCursor found = document.find(placeholder.text, 0);
        // The value takes the placeholder's character format.
        if (!found.isNull())
            found.insertText(placeholder.value);
    }
}

MadeWordDocument NoviWordDokument(db::Database &db, const QString &dataFolder, const NewWordDocument &document)
{
    checkWordDocumentYear(document.godina);
    if (!document.datum.isValid() || document.datum.year() < 1900 || document.datum.year() > 2100)
        throw Error(QStringLiteral("Datum dokumenta nije ispravan."));
    if (!db.scalar(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = ?"), { document.partner }).isValid())
        throw WordChoiceError(WordChoiceError::List::Partner);
    const WordDocumentType type = wordDocumentType(db, document.tip);
    // The name is checked before anything is read or written.
    wordDocumentFileName(type.naziv, document.godina, 1);
    QTextDocument filled;
    filled.setHtml(readWordTemplate(wordTemplatePath(dataFolder, type.templateFile)));

    const QString folder = wordDocumentsFolder(dataFolder);
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("Mapu dokumenata %1 nije moguće napraviti.").arg(QDir::toNativeSeparators(folder)));

    // The number is read and written under the write lock: two users making
    // a document of one type at once get two numbers.
    db::Transaction transaction(db);
    MadeWordDocument made;
    made.broj = core::NoviBrojWordDokumenta(db, document.skladiste, document.godina, type.sifra);
    fillPlaceholders(filled, wordPlaceholders(db, document.partner, type.naziv, made.broj, document.datum));
    QFile file;
    made.file = createWordDocumentFile(file, folder, wordDocumentFileName(type.naziv, document.godina, made.broj));
    try {
        QTextDocumentWriter writer(&file, "odf");
        if (!writer.write(&filled) || !file.flush())
            throw Error(QStringLiteral("Dokument %1 nije moguće zapisati: %2")
                            .arg(QDir::toNativeSeparators(made.file), file.errorString()));
        file.close();
        db.exec(QStringLiteral("INSERT INTO WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ, PARTNER, FILE) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
            { document.skladiste, document.godina, type.sifra, made.broj, document.partner, made.file });
        transaction.commit();
    } catch (...) {
        file.close();
        QFile::remove(made.file);
        throw;
    }
    return made;
}

QSqlQuery wordDocumentList(db::Database &db, int skladiste, int godina)
{
    return db.select(
        QStringLiteral("SELECT d.TIP_DOKUMENTA, t.NAZIV AS \"Tip dokumenta\", d.BROJ AS Broj, p.NAZIV AS Partner, "
                       "d.FILE AS File FROM WordDokumenti d "
                       "INNER JOIN WORD_TIPOVI_DOKUMENATA t ON t.SIFRA = d.TIP_DOKUMENTA "
                       "INNER JOIN PARTNERI p ON p.SIFRA = d.PARTNER "
                       "WHERE d.SKLADISTE = ? AND d.GODINA = ? ORDER BY ")
            + db::croatianOrder(QStringLiteral("t.NAZIV")) + QStringLiteral(", d.BROJ"),
        { skladiste, godina });
}

QString wordDocumentFile(db::Database &db, const WordDocumentKey &key)
{
    QSqlQuery row
        = db.exec(QStringLiteral("SELECT FILE FROM WordDokumenti") + wordDocumentByKey, wordDocumentKeyValues(key));
    if (!row.next())
        throw Error(QStringLiteral("Nije izabran dokument."));
    return row.value(0).toString();
}

void ObrisiWordDokument(db::Database &db, const WordDocumentKey &key)
{
    const QString path = wordDocumentFile(db, key);
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        throw Error(QStringLiteral("Ne postoji datoteka dokumenta %1. Dokument nije izbrisan.")
                        .arg(QDir::toNativeSeparators(path)));
    if (!QFileInfo(path).isFile() || !file.remove())
        throw Error(
            QStringLiteral("Datoteku dokumenta %1 nije moguće izbrisati%2. Dokument nije izbrisan.")
                .arg(QDir::toNativeSeparators(path),
                    file.error() == QFileDevice::NoError ? QString() : QStringLiteral(": ") + file.errorString()));
    db::Transaction transaction(db);
    db.exec(QStringLiteral("DELETE FROM WordDokumenti") + wordDocumentByKey, wordDocumentKeyValues(key));
    transaction.commit();
}

} // namespace velto::admin
