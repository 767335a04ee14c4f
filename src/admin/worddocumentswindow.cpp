/*
 * Builds the window in which a clerk picks a partner and a document type, makes a numbered
 * document from the type's template, and opens or deletes the documents listed. The window handles
 * choices, messages and focus; the work on files and the register is left to the functions of
 * worddocuments.h. One connection, opened on first use, serves the partner, type and document
 * models, so their rows must go before it closes. Actions on a listed document first get its key
 * from currentDocument, and those that change data read the affected lists again afterwards.
 */
#include "admin/worddocumentswindow.h"

#include "admin/worddocuments.h"
#include "admin/wordtemplateeditor.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/desktopprogram.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/tableeditordialog.h"
#include "state/childwindows.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::admin {

namespace {

// Caption and hint hold Croatian letters and are read as UTF-8, while the object name is plain
// ASCII. The parent owns the button.
QPushButton *wordButton(const char *caption, const char *name, const char *hint, QWidget *parent)
{
    auto *made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QLatin1String(name));
    made->setToolTip(QString::fromUtf8(hint));
    return made;
}

} // namespace

// The widgets are const pointers, so they have to be made in the initializer list; the body only
// sets them up. A failed read is reported and the window still opens, with the lists after the
// failed one left unread.
WordDocumentsWindow::WordDocumentsWindow(QWidget *parent)
    : QWidget(parent)
    , partnerCombo(new kit::BoundCombo(this))
    , newPartnerButton(wordButton("...", "Command1", "Kliknite ovdje za upis novog partnera", this))
    , typeCombo(new kit::BoundCombo(this))
    , typesButton(wordButton("...", "Command2", "Kliknite ovdje za upis novog tipa dokumenta", this))
    , templateButton(
          wordButton("Predložak", "Command5", "Kliknite ovdje za uređivanje predloška izabranog tipa dokumenta", this))
    , documentGrid(new kit::BoundGrid(this))
    , deleteButton(wordButton("Briši", "Command6", "Kliknite ovdje za brisanje izabranog dokumenta", this))
    , openButton(wordButton("Otvori", "Command3", "Kliknite ovdje za otvaranje izabranog dokumenta", this))
    , newButton(wordButton("Novi", "Command4", "Kliknite ovdje za kreiranje novog dokumenta", this))
    , m_partners(new QSqlQueryModel(this))
    , m_types(new QSqlQueryModel(this))
    , m_documents(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form183"));
    setWindowTitle(QStringLiteral("Word dokumenti"));
    auto *partnerLabel = new QLabel(QStringLiteral("Partner :"), this);
    partnerLabel->setObjectName(QStringLiteral("Label1"));
    auto *typeLabel = new QLabel(QStringLiteral("Tip dokumenta :"), this);
    typeLabel->setObjectName(QStringLiteral("Label2"));
    auto *gridCaption = new QLabel(QStringLiteral("Postojeći Word dokumenti"), this);
    partnerCombo->setObjectName(QStringLiteral("DBCombo1"));
    partnerCombo->setToolTip(QStringLiteral("Izaberite partnera"));
    typeCombo->setObjectName(QStringLiteral("DBCombo2"));
    typeCombo->setToolTip(QStringLiteral("Izaberite tip dokumenta"));
    partnerLabel->setBuddy(partnerCombo);
    typeLabel->setBuddy(typeCombo);
    documentGrid->setObjectName(QStringLiteral("DBGrid1"));
    documentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    documentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    documentGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    gridCaption->setBuddy(documentGrid);
    // The type's code stays hidden; the file takes the width left.
    documentGrid->setColumns({ kit::textColumn("Tip dokumenta", "Tip dokumenta"), kit::wholeColumn("Broj", "Broj"),
        kit::textColumn("Partner", "Partner"), kit::nameColumn("File", "File") });
    // The grid is given its model once, still empty; readDocuments later changes only the rows in
    // it. The combos, in contrast, are bound again at each read.
    documentGrid->setModel(m_documents);

    // The "..." buttons get the height of the combos they stand beside. The places below are
    // fractions: the partner combo starts at 0.35 and is 0.55 wide, so it ends at 0.90, where its
    // button begins.
    const int rowHeight = partnerCombo->sizeHint().height();
    newPartnerButton->setFixedHeight(rowHeight);
    typesButton->setFixedHeight(rowHeight);
    (new kit::Proportions(this))
        ->place(partnerLabel, 0.05, 0.02, 0.30)
        .place(partnerCombo, 0.35, 0.02, 0.55)
        .place(newPartnerButton, 0.90, 0.02, 0.05)
        .place(typeLabel, 0.05, 0.09, 0.30)
        .place(typeCombo, 0.35, 0.09, 0.55)
        .place(typesButton, 0.90, 0.09, 0.05)
        .place(templateButton, 0.35, 0.16, 0.10)
        .place(gridCaption, 0.05, 0.195, 0.90)
        .place(documentGrid, 0.05, 0.23, 0.90, 0.62)
        .place(deleteButton, 0.05, 0.90, 0.10)
        .place(openButton, 0.20, 0.90, 0.10)
        .place(newButton, 0.85, 0.90, 0.10);
    setTabOrder(partnerCombo, typeCombo);
    setTabOrder(typeCombo, newButton);

    connect(newPartnerButton, &QPushButton::clicked, this, &WordDocumentsWindow::addPartner);
    connect(typesButton, &QPushButton::clicked, this, &WordDocumentsWindow::editTypes);
    connect(templateButton, &QPushButton::clicked, this, &WordDocumentsWindow::editTemplate);
    connect(newButton, &QPushButton::clicked, this, &WordDocumentsWindow::makeDocument);
    connect(openButton, &QPushButton::clicked, this, &WordDocumentsWindow::openDocument);
    connect(deleteButton, &QPushButton::clicked, this, &WordDocumentsWindow::deleteDocument);
    // The index that the signal carries is dropped: openDocument asks the grid for its current
    // row, just as it does for the button.
    connect(documentGrid, &QAbstractItemView::doubleClicked, this, &WordDocumentsWindow::openDocument);

    // If readTypes throws, for example, the partners are already in but readDocuments is skipped.
    // The busy cursor goes with the block, before the handler shows its message.
    try {
        kit::BusyCursor busy;
        readPartners();
        readTypes();
        readDocuments();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Both combos start without a choice, so that a document is never made for a partner or type
    // that merely came first in the list.
    partnerCombo->setCurrentIndex(-1);
    typeCombo->setCurrentIndex(-1);
    setFocusProxy(partnerCombo);
}

// m_db is destroyed right after this body, but the models are child objects that live until the
// QWidget base goes. Without clearing them here their queries would outlast the connection.
WordDocumentsWindow::~WordDocumentsWindow()
{
    // The rows go before the connection they were read on.
    m_partners->clear();
    m_types->clear();
    m_documents->clear();
}

void WordDocumentsWindow::showWindow()
{
    kit::setStatusText(QStringLiteral(" Word dokumenti"));
    try {
        // The name is the one the constructor gives the window, so the two must stay the same.
        showSingleChildWindow(QStringLiteral("Form183"), [] { return new WordDocumentsWindow; });
    } catch (const Error &error) {
        kit::showError(nullptr, error);
    }
}

// The path is read from the program's state only at the first call, and the connection then stays
// for the window's life. If opening throws, m_db stays empty and the next call tries again.
db::Database &WordDocumentsWindow::database()
{
    if (!m_db)
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    return *m_db;
}

void WordDocumentsWindow::readPartners()
{
    // The choice is kept by its code, not its row: a new partner sorted ahead of it may move it
    // from row 4 to row 5, and the code still finds it.
    const QVariant chosen = partnerCombo->boundValue();
    kit::showRows(m_partners,
        database().select(
            QStringLiteral("SELECT SIFRA, NAZIV FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"))));
    partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    partnerCombo->setBoundValue(chosen);
}

void WordDocumentsWindow::readTypes()
{
    // Kept by code as in readPartners, so a type stays chosen even when editTypes has given it
    // another name.
    const QVariant chosen = typeCombo->boundValue();
    kit::showRows(m_types,
        database().select(QStringLiteral("SELECT SIFRA, NAZIV FROM WORD_TIPOVI_DOKUMENATA ORDER BY ")
            + db::croatianOrder(QStringLiteral("NAZIV"))));
    typeCombo->bind(m_types, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    typeCombo->setBoundValue(chosen);
}

void WordDocumentsWindow::readDocuments()
{
    kit::showRows(m_documents, wordDocumentList(database(), state().SifraSkladista, state().GodinaKnjizenja));
}

void WordDocumentsWindow::addPartner()
{
    // The list is read again however the dialog ended. The new partner can be chosen only after
    // that, because its row is not in the old list.
    const QVariant added = masterdata::NewPartnerDialog(this).addRow();
    try {
        readPartners();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    if (added.isValid())
        partnerCombo->setBoundValue(added);
    partnerCombo->setFocus();
}

void WordDocumentsWindow::editTypes()
{
    {
        // The inner block destroys the editor before the lists are read again. They are read
        // whether or not it was loaded and shown.
        masterdata::TableEditorDialog editor(
            QStringLiteral("WORD_TIPOVI_DOKUMENATA"), QStringLiteral("Word tipovi dokumenata"), this);
        if (editor.isLoaded())
            editor.exec();
    }
    try {
        kit::BusyCursor busy;
        readTypes();
        // A type renamed shows its new name in the list of documents too.
        readDocuments();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    typeCombo->setFocus();
}

// Missing choices are caught here before any work starts, partner first, and the focus goes to the
// combo that needs one. Only a document that was really made reaches the refresh and the opening
// at the end.
void WordDocumentsWindow::makeDocument()
{
    if (!partnerCombo->boundCode()) {
        kit::inform(this, WordChoiceError(WordChoiceError::List::Partner).message());
        partnerCombo->setFocus();
        return;
    }
    if (!typeCombo->boundCode()) {
        kit::inform(this, WordChoiceError(WordChoiceError::List::Type).message());
        typeCombo->setFocus();
        return;
    }
    MadeWordDocument made;
    try {
        kit::BusyCursor busy;
        NewWordDocument document;
        document.skladiste = state().SifraSkladista;
        document.godina = state().GodinaKnjizenja;
        document.tip = *typeCombo->boundCode();
        document.partner = *partnerCombo->boundCode();
        document.datum = QDate::currentDate();
        // Both choices are set by now, yet the partner or type may have been deleted since the
        // lists were read. That too comes back as a WordChoiceError, whose handler must stand
        // before the one for its base class Error.
        made = NoviWordDokument(database(), dataFolder(), document);
    } catch (const WordChoiceError &error) {
        kit::inform(this, error.message());
        (error.list() == WordChoiceError::List::Partner ? partnerCombo : typeCombo)->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The document is already registered and written, so a list that fails to refresh is reported
    // by itself and does not stop the document from opening.
    try {
        readDocuments();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    kit::openInDesktopProgram(this, made.file);
}

// The template's format decides the way: a name ending in .docx goes to the desktop's program,
// while one ending in .html counts as rich text and opens in WordTemplateEditor.
void WordDocumentsWindow::editTemplate()
{
    QString path;
    QString html;
    try {
        if (!typeCombo->boundCode())
            throw WordChoiceError(WordChoiceError::List::Type);
        const WordDocumentType type = wordDocumentType(database(), *typeCombo->boundCode());
        path = wordTemplatePath(dataFolder(), type.templateFile);
        if (wordTemplateFormat(type.templateFile) != WordTemplateFormat::RichText) {
            // The firm's own word-processor document is edited in the
            // desktop's program for it.
            if (!QFile::exists(path))
                throw Error(QStringLiteral("Ne postoji predložak %1.").arg(QDir::toNativeSeparators(path)));
            kit::openInDesktopProgram(this, path);
            return;
        }
        // When the file is missing and the user agrees to make it, html stays empty and the editor
        // opens blank. Nothing is written until the user saves there.
        if (QFile::exists(path)) {
            html = readWordTemplate(path);
        } else if (!kit::ask(this,
                       QStringLiteral("Ne postoji predložak %1. Želite li ga napraviti?")
                           .arg(QDir::toNativeSeparators(path)))) {
            typeCombo->setFocus();
            return;
        }
    } catch (const WordChoiceError &error) {
        kit::inform(this, error.message());
        typeCombo->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        typeCombo->setFocus();
        return;
    }
    WordTemplateEditor editor(path, html, this);
    editor.exec();
    typeCombo->setFocus();
}

std::optional<WordDocumentKey> WordDocumentsWindow::currentDocument()
{
    const QModelIndex current = documentGrid->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nije izabran dokument."));
        documentGrid->setFocus();
        return std::nullopt;
    }
    // The columns follow wordDocumentList: 0 is the type's code, 2 the number and 4 the file. A
    // row of 3, "Ugovor", 12, a partner and a path gives tip 3 and broj 12. Changing that query's
    // column order breaks this.
    const QSqlRecord row = m_documents->record(current.row());
    WordDocumentKey key;
    // The list has no columns for warehouse and year, so they come from the program's state, where
    // readDocuments takes them too.
    key.skladiste = state().SifraSkladista;
    key.godina = state().GodinaKnjizenja;
    key.tip = row.value(0).toInt();
    key.broj = row.value(2).toInt();
    key.file = row.value(4).toString();
    return key;
}

void WordDocumentsWindow::openDocument()
{
    const std::optional<WordDocumentKey> key = currentDocument();
    if (!key)
        return;
    try {
        // The path is asked of the register again, so a row deleted since the list was read ends
        // in an error. A registered file may also be gone from the disk, hence the check that
        // follows.
        const QString path = wordDocumentFile(database(), *key);
        if (!QFile::exists(path))
            throw Error(QStringLiteral("Ne postoji datoteka dokumenta %1.").arg(QDir::toNativeSeparators(path)));
        kit::openInDesktopProgram(this, path);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void WordDocumentsWindow::deleteDocument()
{
    const std::optional<WordDocumentKey> key = currentDocument();
    if (!key)
        return;
    try {
        kit::BusyCursor busy;
        // Row and file go together or both stay. On an error the list is therefore left as it is.
        ObrisiWordDokument(database(), *key);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Has its own try block, so that a failed refresh is not taken for a failed deletion.
    try {
        readDocuments();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    documentGrid->setFocus();
}

} // namespace velto::admin
