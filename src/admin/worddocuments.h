#pragma once

#include "db/error.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

class QSqlQuery;
class QTextDocument;

namespace velto::db {
class Database;
}

// Numbered documents for a partner, made from the templates of their
// types and kept in the register WordDokumenti. A template in the data
// folder is either rich text of the program's own (HTML as QTextDocument
// writes it), written out as OpenDocument text, or an OpenDocument text
// (.odt) or Office Open XML (.docx) document the firm made in its word
// processor, filled in its own format. Documents go into the data folder's
// documents folder.
namespace velto::admin {

// The list the user has to choose in before a document can be made.
class WordChoiceError : public Error
{
public:
    enum class List { Partner, Type };
    explicit WordChoiceError(List list);
    List list() const { return m_list; }

private:
    List m_list;
};

// One document type of WORD_TIPOVI_DOKUMENATA. Throws WordChoiceError
// (Type) when no type has the code.
struct WordDocumentType
{
    int sifra = 0;
    QString naziv;
    QString templateFile;
};
WordDocumentType wordDocumentType(db::Database &db, int sifra);

// Where the documents are written: "dokumenti" in the data folder.
QString wordDocumentsFolder(const QString &dataFolder);

// The template's full path: TEMPLATE_FILE names a file inside the data
// folder (a backslash counts as a folder separator). Throws velto::Error
// for an empty name, an absolute one and one that climbs out with "..".
QString wordTemplatePath(const QString &dataFolder, const QString &templateFile);

// What a template is, told by its name's extension (in either case):
// .odt and .docx are filled in their own format, .doc (Word's old binary
// format) cannot be filled, and anything else is the program's rich text.
enum class WordTemplateFormat { RichText, OpenDocument, OfficeOpenXml, OldWord };
WordTemplateFormat wordTemplateFormat(const QString &templateFile);

// The extension of a document made from a template of the format: "odt"
// for rich text and OpenDocument, "docx" for Office Open XML.
QString wordDocumentExtension(WordTemplateFormat format);

// "<type's name>_<year>_<number>.<extension>". Throws velto::Error when the
// type's name cannot make a file name: empty, too long, or holding a
// folder separator, a control character or one that a Windows share
// refuses.
QString wordDocumentFileName(
    const QString &typeName, int godina, int broj, const QString &extension = QStringLiteral("odt"));

// A template's text (or, for .odt and .docx, its bytes); throws
// velto::Error when it is missing, is no regular file (a device, a pipe, a
// folder), is larger than a template may be or cannot be read. Saving
// writes the whole file anew or leaves it as it was.
QString readWordTemplate(const QString &path);
QByteArray readWordTemplateFile(const QString &path);
void saveWordTemplate(const QString &path, const QString &html);

// One placeholder word of a template and what takes its place.
struct WordPlaceholder
{
    QString text;
    QString value;
};

// The placeholders of a new document: the firm, the partner, the type's
// name, the number and the date. Empty columns are filled with nothing.
// Throws WordChoiceError (Partner) when no partner has the code.
QList<WordPlaceholder> wordPlaceholders(
    db::Database &db, int partner, const QString &typeName, int broj, const QDate &datum);

// Replaces every occurrence of every placeholder (letters in either case)
// in one pass: a value that holds a placeholder's word stays as it is. Rich
// text has no headers or footers: the whole document is its main text.
void fillPlaceholders(QTextDocument &document, const QList<WordPlaceholder> &placeholders);

// An .odt or .docx template (the whole zip archive) filled: every
// placeholder replaced in the text parts (.odt: content.xml and styles.xml
// with its headers and footers; .docx: word/document.xml and its
// word/header*.xml and word/footer*.xml), also where the word processor has
// split the word over several spans or runs of one paragraph; the values
// written as XML text. Every other entry is copied unchanged, and an .odt's
// mimetype comes first, stored. Throws velto::Error, naming the template
// by templateName, when it is no such archive, a text part is no XML, or
// its text parts together would unpack into more than a template may hold
// (told before any of them is read).
QByteArray fillWordPackage(const QByteArray &package, WordTemplateFormat format,
    const QList<WordPlaceholder> &placeholders, const QString &templateName);

// A new document as the window asks for it.
struct NewWordDocument
{
    int skladiste = 0;
    int godina = 0;
    int tip = 0;
    int partner = 0;
    QDate datum;
};

struct MadeWordDocument
{
    int broj = 0;
    QString file; // its full path, as FILE keeps it
};

// Makes the document: the template filled, written in its format under a
// file name of its own, and its register row added with the next number of the
// warehouse, year and type, taken under the company's write lock. A file
// of that name that is already there (another warehouse or company) stays:
// the new one takes "_2", "_3", ... after its number. When the file cannot
// be written nothing is registered; when the row cannot be added the file
// goes again. A .doc template is refused before anything is written.
// Throws WordChoiceError for a missing partner or type and velto::Error
// for the rest, a template that asks for more memory than there is
// among them: the clerk is told, and nothing is written.
MadeWordDocument NoviWordDokument(db::Database &db, const QString &dataFolder, const NewWordDocument &document);

// The document list of a warehouse and year: TIP_DOKUMENTA, "Tip
// dokumenta", Broj, Partner, File; a document whose type or partner is gone
// is not listed.
QSqlQuery wordDocumentList(db::Database &db, int skladiste, int godina);

// A listed document: its register row and file.
struct WordDocumentKey
{
    int skladiste = 0;
    int godina = 0;
    int tip = 0;
    int broj = 0;
    QString file;
};

// The file of a registered document; throws velto::Error "Nije izabran
// dokument." when the register holds no such row.
QString wordDocumentFile(db::Database &db, const WordDocumentKey &key);

// Deletes the document's register row and its file together. A file that
// cannot be deleted (or is not there) keeps the row, and a row that cannot
// be deleted keeps the file: velto::Error says so.
void ObrisiWordDokument(db::Database &db, const WordDocumentKey &key);

} // namespace velto::admin
