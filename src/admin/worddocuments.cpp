#include "admin/worddocuments.h"

#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/columnlimits.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "reports/engine/boundedfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSqlQuery>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <list>
#include <memory>
#include <new>

namespace velto::admin {

namespace {

// A template is a page or a few of rich text; more is not a template. The
// bound holds for the file and for all its text parts unpacked together:
// a small archive may unpack into far more than its size.
constexpr qint64 largestTemplate = 32 * reports::megabyte;
// The parts of an archive a word processor writes are a few dozen.
constexpr zip_int64_t mostTemplateParts = 10000;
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
    if (!db::isCompanyYear(godina))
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

// The placeholders as one pattern: each place in a text is tried for the
// longest word first, in either case; the first value of a word counts.
class PlaceholderPattern
{
public:
    explicit PlaceholderPattern(const QList<WordPlaceholder> &placeholders)
    {
        QStringList words;
        for (const WordPlaceholder &placeholder : placeholders) {
            if (placeholder.text.isEmpty() || m_values.contains(placeholder.text.toCaseFolded()))
                continue;
            m_values.insert(placeholder.text.toCaseFolded(), placeholder.value);
            words << QRegularExpression::escape(placeholder.text);
        }
        std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        // With no word the pattern matches nothing.
        m_regex.setPattern(words.isEmpty() ? QStringLiteral("(?!)") : words.join(u'|'));
        m_regex.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    }
    const QRegularExpression &regex() const { return m_regex; }
    QString value(const QString &found) const { return m_values.value(found.toCaseFolded()); }

private:
    QRegularExpression m_regex;
    QHash<QString, QString> m_values;
};

// Characters XML cannot hold (control characters other than tab and line
// ends, lone surrogates, U+FFFE and U+FFFF) are left out of a value.
QString xmlText(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            text += c;
            text += value.at(++i);
        } else if ((c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') && !c.isSurrogate()
            && c.unicode() != 0xfffe && c.unicode() != 0xffff) {
            text += c;
        }
    }
    return text;
}

// How a format's text parts hold their words: the paragraphs in which a
// placeholder is sought, the elements whose character data is text, and
// the elements that stand for a character (a tab, a line break) and so
// part the words on either side.
struct XmlTextParts
{
    QString ns;
    QStringList paragraphs;
    QString textElement; // empty: character data of any element of ns
    QStringList breaks;
};

const XmlTextParts &xmlTextParts(WordTemplateFormat format)
{
    static const XmlTextParts openDocument { QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"),
        { QStringLiteral("p"), QStringLiteral("h") }, QString(),
        { QStringLiteral("s"), QStringLiteral("tab"), QStringLiteral("line-break") } };
    static const XmlTextParts officeOpenXml { QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"),
        { QStringLiteral("p") }, QStringLiteral("t"),
        { QStringLiteral("tab"), QStringLiteral("br"), QStringLiteral("cr"), QStringLiteral("sym"),
            QStringLiteral("ptab") } };
    return format == WordTemplateFormat::OfficeOpenXml ? officeOpenXml : openDocument;
}

// Stands between the texts of a paragraph that a placeholder cannot span.
constexpr char16_t textBreak = 0xffff;

Error invalidXmlPart(const QXmlStreamReader &reader, const QString &partName, const QString &templateName)
{
    return Error(QStringLiteral("Predložak %1 nije ispravan: dio %2 nije ispravan XML (redak %3: %4).")
                     .arg(QDir::toNativeSeparators(templateName), partName)
                     .arg(reader.lineNumber())
                     .arg(reader.errorString()));
}

// The character data of a text part as read: every token in order, the
// ordinal of the element holding each, and each paragraph's text joined
// from its fragments (the spans or runs of one paragraph), a textBreak
// wherever a placeholder cannot go on.
struct XmlPartText
{
    struct Fragment
    {
        qsizetype segment;
        qsizetype begin; // where its text begins in the paragraph's joined text
    };
    struct Paragraph
    {
        QString joined;
        QList<Fragment> fragments;
    };
    QList<QString> segments;
    QList<qsizetype> segmentElement;
    QList<Paragraph> paragraphs;
};

XmlPartText readXmlPartText(
    const QByteArray &xml, const XmlTextParts &parts, const QString &partName, const QString &templateName)
{
    struct Open
    {
        qsizetype element;
        bool text;
    };
    XmlPartText read;
    QXmlStreamReader reader(xml);
    QList<Open> open;
    QList<qsizetype> openParagraphs;
    qsizetype elements = 0;
    const auto addBreak = [&] {
        if (!openParagraphs.isEmpty())
            read.paragraphs[openParagraphs.last()].joined += QChar(textBreak);
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const bool ours = reader.namespaceUri() == parts.ns;
            const QString name = reader.name().toString();
            open.append({ ++elements, ours && (parts.textElement.isEmpty() || name == parts.textElement) });
            if (ours && parts.paragraphs.contains(name)) {
                addBreak();
                openParagraphs.append(read.paragraphs.size());
                read.paragraphs.append(XmlPartText::Paragraph {});
            } else if (ours && parts.breaks.contains(name)) {
                addBreak();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (reader.namespaceUri() == parts.ns && parts.paragraphs.contains(reader.name().toString())
                && !openParagraphs.isEmpty()) {
                openParagraphs.removeLast();
                addBreak();
            }
            if (!open.isEmpty())
                open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (!openParagraphs.isEmpty() && !open.isEmpty() && open.last().text) {
                XmlPartText::Paragraph &paragraph = read.paragraphs[openParagraphs.last()];
                paragraph.fragments.append({ read.segments.size(), paragraph.joined.size() });
                paragraph.joined += reader.text();
            }
            read.segments.append(reader.text().toString());
            read.segmentElement.append(open.isEmpty() ? 0 : open.last().element);
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw invalidXmlPart(reader, partName, templateName);
    return read;
}

// The new text of the fragments that hold a placeholder, by their segment:
// a value goes into the fragment where its placeholder begins, and the
// placeholder's rest is taken out of the fragments after. `changedElements`
// gets the elements holding them.
QHash<qsizetype, QString> filledFragments(
    const XmlPartText &read, const PlaceholderPattern &pattern, QSet<qsizetype> &changedElements)
{
    struct Found
    {
        qsizetype begin, end;
        QString value;
    };
    QHash<qsizetype, QString> filled;
    for (const XmlPartText::Paragraph &paragraph : read.paragraphs) {
        QList<Found> found;
        for (QRegularExpressionMatchIterator it = pattern.regex().globalMatch(paragraph.joined); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            found.append({ match.capturedStart(), match.capturedEnd(), xmlText(pattern.value(match.captured())) });
        }
        if (found.isEmpty())
            continue;
        qsizetype next = 0; // the first placeholder not yet wholly passed
        for (const XmlPartText::Fragment &fragment : paragraph.fragments) {
            const QString &text = read.segments.at(fragment.segment);
            const qsizetype end = fragment.begin + text.size();
            QString result;
            qsizetype at = fragment.begin;
            while (at < end) {
                while (next < found.size() && found.at(next).end <= at)
                    ++next;
                if (next == found.size() || found.at(next).begin >= end) {
                    result += QStringView(text).mid(at - fragment.begin);
                    break;
                }
                const Found &placeholder = found.at(next);
                if (placeholder.begin > at) {
                    result += QStringView(text).mid(at - fragment.begin, placeholder.begin - at);
                    at = placeholder.begin;
                }
                if (placeholder.begin == at)
                    result += placeholder.value;
                at = std::min(end, placeholder.end);
            }
            if (result != text) {
                filled.insert(fragment.segment, result);
                changedElements.insert(read.segmentElement.at(fragment.segment));
            }
        }
    }
    return filled;
}

// The part written again token by token, the filled fragments in place of
// their character data.
QByteArray rewriteXmlPart(const QByteArray &xml, const QHash<qsizetype, QString> &filled,
    const QSet<qsizetype> &changedElements, bool officeOpenXml, const QString &partName,
    const QString &templateName)
{
    QByteArray written;
    QXmlStreamReader reader(xml);
    QXmlStreamWriter writer(&written);
    qsizetype elements = 0;
    qsizetype segment = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // A part without an XML declaration gets none.
            if (reader.documentVersion().isEmpty())
                break;
            if (reader.isStandaloneDocument())
                writer.writeStartDocument(reader.documentVersion().toString(), true);
            else
                writer.writeStartDocument(reader.documentVersion().toString());
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement: {
            ++elements;
            // Names are written as they stand, with their prefixes and
            // their namespace declarations, so the part reads as before.
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations())
                writer.writeAttribute(declaration.prefix().isEmpty()
                        ? QStringLiteral("xmlns")
                        : QStringLiteral("xmlns:") + declaration.prefix().toString(),
                    declaration.namespaceUri().toString());
            bool spaceKept = false;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                if (attribute.isDefault())
                    continue;
                spaceKept = spaceKept || attribute.qualifiedName() == QLatin1String("xml:space");
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            // A run's text keeps the spaces at its ends only when told to.
            if (officeOpenXml && !spaceKept && changedElements.contains(elements))
                writer.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters: {
            const auto replaced = filled.constFind(segment);
            const QString text = replaced != filled.cend() ? *replaced : reader.text().toString();
            if (reader.isCDATA())
                writer.writeCDATA(text);
            else
                writer.writeCharacters(text);
            ++segment;
            break;
        }
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(
                reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::DTD:
            writer.writeDTD(reader.text().toString());
            break;
        case QXmlStreamReader::EntityReference:
            writer.writeEntityReference(reader.name().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw invalidXmlPart(reader, partName, templateName);
    if (writer.hasError())
        throw Error(QStringLiteral("Dokument od predloška %1 nije moguće napraviti: dio %2 nije zapisan.")
                        .arg(QDir::toNativeSeparators(templateName), partName));
    return written;
}

// A text part filled in two readings: the first finds the placeholders in
// each paragraph's joined text, the second writes the part again with the
// fragments' new text. A part with no placeholder stays byte for byte.
QByteArray fillXmlPart(const QByteArray &xml, const XmlTextParts &parts, const PlaceholderPattern &pattern,
    bool officeOpenXml, const QString &partName, const QString &templateName)
{
    const XmlPartText read = readXmlPartText(xml, parts, partName, templateName);
    QSet<qsizetype> changedElements;
    const QHash<qsizetype, QString> filled = filledFragments(read, pattern, changedElements);
    if (filled.isEmpty())
        return xml;
    return rewriteXmlPart(xml, filled, changedElements, officeOpenXml, partName, templateName);
}

bool isTextPart(WordTemplateFormat format, const QString &name)
{
    if (format == WordTemplateFormat::OpenDocument)
        return name == QLatin1String("content.xml") || name == QLatin1String("styles.xml");
    static const QRegularExpression headerOrFooter(QStringLiteral("^word/(header|footer)[0-9]*\\.xml$"));
    return name == QLatin1String("word/document.xml") || headerOrFooter.match(name).hasMatch();
}

struct ZipDiscard
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipDiscard>;

// The bytes of an archive's entry of the size given; null when it cannot
// be read whole.
QByteArray entryBytes(zip_t *archive, zip_uint64_t index, zip_uint64_t size)
{
    zip_file_t *entry = zip_fopen_index(archive, index, 0);
    if (!entry)
        return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(entry, bytes.data(), size);
    zip_fclose(entry);
    return read == zip_int64_t(size) ? bytes : QByteArray();
}

// What a source holds, read from its start; null when it cannot be read
// whole.
QByteArray sourceBytes(zip_source_t *source)
{
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(source) != 0)
        return {};
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    return read == zip_int64_t(stat.size) ? bytes : QByteArray();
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

WordTemplateFormat wordTemplateFormat(const QString &templateFile)
{
    const QString suffix = QFileInfo(QString(templateFile).replace(u'\\', u'/').trimmed()).suffix().toLower();
    if (suffix == QLatin1String("odt"))
        return WordTemplateFormat::OpenDocument;
    if (suffix == QLatin1String("docx"))
        return WordTemplateFormat::OfficeOpenXml;
    if (suffix == QLatin1String("doc"))
        return WordTemplateFormat::OldWord;
    return WordTemplateFormat::RichText;
}

QString wordDocumentExtension(WordTemplateFormat format)
{
    return format == WordTemplateFormat::OfficeOpenXml ? QStringLiteral("docx") : QStringLiteral("odt");
}

QString wordDocumentFileName(const QString &typeName, int godina, int broj, const QString &extension)
{
    static const QString refusedCharacters = QStringLiteral("/\\:*?\"<>|");
    bool usable = !typeName.trimmed().isEmpty() && typeName.toUtf8().size() <= longestTypeName;
    for (const QChar c : typeName)
        usable = usable && c.unicode() >= 0x20 && c.unicode() != 0x7f && !refusedCharacters.contains(c);
    if (!usable)
        throw Error(QStringLiteral("Od naziva tipa dokumenta \"%1\" ne može se napraviti ime datoteke: naziv ne smije "
                                   "biti prazan ni predug niti sadržavati znakove / \\ : * ? \" < > |.")
                        .arg(typeName));
    return QStringLiteral("%1_%2_%3.%4").arg(typeName).arg(godina).arg(broj).arg(extension);
}

QString readWordTemplate(const QString &path)
{
    return QString::fromUtf8(readWordTemplateFile(path));
}

QByteArray readWordTemplateFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw Error(QStringLiteral("Ne postoji predložak %1.").arg(QDir::toNativeSeparators(path)));
    return reports::readBoundedFile(path, largestTemplate);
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
    const PlaceholderPattern pattern(placeholders);
    QTextCursor at(&document);
    for (;;) {
        QTextCursor found = document.find(pattern.regex(), at);
        if (found.isNull())
            break;
        // The value takes the placeholder's character format; the search
        // goes on after it.
        found.insertText(pattern.value(found.selectedText()));
        at = found;
    }
}

QByteArray fillWordPackage(const QByteArray &package, WordTemplateFormat format,
    const QList<WordPlaceholder> &placeholders, const QString &templateName)
{
    const QString shown = QDir::toNativeSeparators(templateName);
    const auto zipFailed = [&](const QString &what, zip_error_t *error) {
        return Error(QStringLiteral("%1 %2: %3").arg(what, shown, QString::fromUtf8(zip_error_strerror(error))));
    };
    if (format != WordTemplateFormat::OpenDocument && format != WordTemplateFormat::OfficeOpenXml)
        throw Error(QStringLiteral("Predložak %1 nije dokument .odt ni .docx.").arg(shown));

    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t *)> errorFreed(&error, zip_error_fini);
    zip_source_t *source = zip_source_buffer_create(package.constData(), package.size(), 0, &error);
    if (!source)
        throw zipFailed(QStringLiteral("Predložak nije moguće pročitati"), &error);
    ZipArchive in(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!in) {
        zip_source_free(source);
        throw Error(QStringLiteral("Predložak %1 nije ispravan dokument .%2: %3")
                        .arg(shown, wordDocumentExtension(format), QString::fromUtf8(zip_error_strerror(&error))));
    }

    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target)
        throw zipFailed(QStringLiteral("Dokument nije moguće napraviti od predloška"), &error);
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t *)> targetFreed(target, zip_source_free);
    // The archive written keeps its buffer for reading afterwards.
    zip_source_keep(target);
    ZipArchive out(zip_open_from_source(target, ZIP_TRUNCATE, &error));
    if (!out)
        throw zipFailed(QStringLiteral("Dokument nije moguće napraviti od predloška"), &error);
    const auto archiveFailed = [&](zip_t *archive) {
        return Error(QStringLiteral("Dokument nije moguće napraviti od predloška %1: %2")
                         .arg(shown, QString::fromUtf8(zip_strerror(archive))));
    };

    const PlaceholderPattern pattern(placeholders);
    const XmlTextParts &parts = xmlTextParts(format);
    std::list<QByteArray> kept; // the new parts' bytes, until the archive is written
    const Error tooLarge(QStringLiteral("Predložak %1 je prevelik: njegovi dijelovi s tekstom zajedno imaju više od "
                                        "%2 MB.")
                             .arg(shown)
                             .arg(largestTemplate / reports::megabyte));
    const zip_int64_t entries = zip_get_num_entries(in.get(), 0);
    if (entries > mostTemplateParts)
        throw Error(
            QStringLiteral("Predložak %1 ima više od %2 dijelova: ne čita se.").arg(shown).arg(mostTemplateParts));
    // What the text parts unpack into, all of them together, is bounded
    // before any is read.
    zip_uint64_t unpacked = 0;
    QList<zip_uint64_t> order;
    for (zip_int64_t index = 0; index < entries; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(in.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw archiveFailed(in.get());
        const QString name = QString::fromUtf8(stat.name);
        const bool mimetype = format == WordTemplateFormat::OpenDocument && name == QLatin1String("mimetype");
        if (mimetype || (!name.endsWith(u'/') && isTextPart(format, name))) {
            if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(largestTemplate) - unpacked)
                throw tooLarge;
            unpacked += stat.size;
        }
        // An OpenDocument's mimetype is the archive's first entry.
        if (mimetype)
            order.prepend(index);
        else
            order.append(index);
    }
    // The values may make the filled parts larger than the template's;
    // twice its bound is more than any firm's data fills.
    qint64 filledBytes = 0;
    bool mainPart = false;
    for (const zip_uint64_t index : std::as_const(order)) {
        zip_stat_t stat;
        if (zip_stat_index(in.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw archiveFailed(in.get());
        const QString name = QString::fromUtf8(stat.name);
        const bool mimetype = format == WordTemplateFormat::OpenDocument && name == QLatin1String("mimetype");
        zip_int64_t added = -1;
        if (name.endsWith(u'/')) {
            added = zip_dir_add(out.get(), stat.name, ZIP_FL_ENC_GUESS);
        } else if (mimetype || isTextPart(format, name)) {
            QByteArray bytes = entryBytes(in.get(), index, stat.size);
            if (bytes.isNull())
                throw archiveFailed(in.get());
            if (!mimetype) {
                bytes = fillXmlPart(bytes, parts, pattern, format == WordTemplateFormat::OfficeOpenXml, name,
                    templateName);
                mainPart = mainPart || name == QLatin1String("content.xml")
                    || name == QLatin1String("word/document.xml");
            }
            filledBytes += bytes.size();
            if (filledBytes > 2 * largestTemplate)
                throw tooLarge;
            kept.push_back(bytes);
            zip_source_t *filled = zip_source_buffer(out.get(), kept.back().constData(), kept.back().size(), 0);
            if (!filled)
                throw archiveFailed(out.get());
            added = zip_file_add(out.get(), stat.name, filled, ZIP_FL_ENC_GUESS);
            if (added < 0)
                zip_source_free(filled);
            else if (zip_set_file_compression(out.get(), added, mimetype ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0)
                throw archiveFailed(out.get());
        } else {
            // Pictures, settings and the rest go over as they are stored.
            zip_source_t *copied = zip_source_zip(out.get(), in.get(), index, ZIP_FL_COMPRESSED, 0, -1);
            if (!copied)
                throw archiveFailed(out.get());
            added = zip_file_add(out.get(), stat.name, copied, ZIP_FL_ENC_GUESS);
            if (added < 0)
                zip_source_free(copied);
        }
        if (added < 0)
            throw archiveFailed(out.get());
        if ((stat.valid & ZIP_STAT_MTIME) && zip_file_set_mtime(out.get(), added, stat.mtime, 0) != 0)
            throw archiveFailed(out.get());
    }
    if (!mainPart)
        throw Error(QStringLiteral("Predložak %1 nije ispravan dokument .%2: nema dijela %3.")
                        .arg(shown, wordDocumentExtension(format),
                            format == WordTemplateFormat::OpenDocument ? QStringLiteral("content.xml")
                                                                      : QStringLiteral("word/document.xml")));
    if (zip_close(out.get()) != 0)
        throw archiveFailed(out.get());
    (void)out.release();

    const QByteArray written = sourceBytes(target);
    if (written.isNull())
        throw zipFailed(QStringLiteral("Dokument nije moguće napraviti od predloška"), zip_source_error(target));
    return written;
}

namespace {

MadeWordDocument makeWordDocument(db::Database &db, const QString &dataFolder, const NewWordDocument &document)
{
    checkWordDocumentYear(document.godina);
    if (!db::isCompanyDate(document.datum))
        throw Error(QStringLiteral("Datum dokumenta nije ispravan."));
    if (!db.scalar(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = ?"), { document.partner }).isValid())
        throw WordChoiceError(WordChoiceError::List::Partner);
    const WordDocumentType type = wordDocumentType(db, document.tip);
    const WordTemplateFormat format = wordTemplateFormat(type.templateFile);
    const QString templatePath = wordTemplatePath(dataFolder, type.templateFile);
    if (format == WordTemplateFormat::OldWord)
        throw Error(QStringLiteral("Predložak %1 je Wordov dokument starog oblika (.doc), koji program ne može "
                                   "popuniti. Spremite ga u programu za obradu teksta kao .docx ili .odt i upišite "
                                   "novo ime predloška u tip dokumenta.")
                        .arg(QDir::toNativeSeparators(templatePath)));
    const QString extension = wordDocumentExtension(format);
    // The name is checked before anything is read or written.
    wordDocumentFileName(type.naziv, document.godina, 1, extension);
    const QByteArray templateBytes = readWordTemplateFile(templatePath);
    QTextDocument filled;
    if (format == WordTemplateFormat::RichText)
        filled.setHtml(QString::fromUtf8(templateBytes));

    const QString folder = wordDocumentsFolder(dataFolder);
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("Mapu dokumenata %1 nije moguće napraviti.").arg(QDir::toNativeSeparators(folder)));

    // The number is read and written under the write lock: two users making
    // a document of one type at once get two numbers.
    db::Transaction transaction(db);
    MadeWordDocument made;
    made.broj = core::NoviBrojWordDokumenta(db, document.skladiste, document.godina, type.sifra);
    const QList<WordPlaceholder> placeholders
        = wordPlaceholders(db, document.partner, type.naziv, made.broj, document.datum);
    QByteArray package;
    if (format == WordTemplateFormat::RichText)
        fillPlaceholders(filled, placeholders);
    else
        package = fillWordPackage(templateBytes, format, placeholders, templatePath);
    QFile file;
    made.file = createWordDocumentFile(
        file, folder, wordDocumentFileName(type.naziv, document.godina, made.broj, extension));
    try {
        const bool written = format == WordTemplateFormat::RichText
            ? QTextDocumentWriter(&file, "odf").write(&filled)
            : file.write(package) == package.size();
        if (!written || !file.flush())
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

} // namespace

MadeWordDocument NoviWordDokument(db::Database &db, const QString &dataFolder, const NewWordDocument &document)
{
    // Whatever a template asks of the memory past its bounds ends as the
    // clerk's message, with nothing written: the transaction is rolled
    // back and the file removed on the way out.
    try {
        return makeWordDocument(db, dataFolder, document);
    } catch (const std::bad_alloc &) {
        throw Error(QStringLiteral("Dokument nije napravljen: za predložak nema dovoljno memorije."));
    }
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
    // The row goes first, under the write lock, and the file only once the
    // row could go: a row that cannot be deleted keeps its file, and a file
    // that cannot be deleted keeps its row, the deletion undone.
    db::Transaction transaction(db);
    const QString path = wordDocumentFile(db, key);
    db.exec(QStringLiteral("DELETE FROM WordDokumenti") + wordDocumentByKey, wordDocumentKeyValues(key));
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        throw Error(QStringLiteral("Ne postoji datoteka dokumenta %1. Dokument nije izbrisan.")
                        .arg(QDir::toNativeSeparators(path)));
    if (!QFileInfo(path).isFile() || !file.remove())
        throw Error(
            QStringLiteral("Datoteku dokumenta %1 nije moguće izbrisati%2. Dokument nije izbrisan.")
                .arg(QDir::toNativeSeparators(path),
                    file.error() == QFileDevice::NoError ? QString() : QStringLiteral(": ") + file.errorString()));
    transaction.commit();
}

} // namespace velto::admin
