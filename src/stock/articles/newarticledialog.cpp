/*
 * Builds the dialog for a new article, fills its three lists and defaults, and hands the typed
 * texts to upisiNoviArtikal for checking and saving. The lists are read over a connection kept in
 * m_db, while store() opens its own for the write. entered() is the single place where the
 * controls become a NoviArtikal; it serves both the save and the Esc check for unsaved input. A
 * refused article comes back as OdbijeniArtikal, whose entry is mapped to the control to correct.
 */
#include "stock/articles/newarticledialog.h"

#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/hoverstatus.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "masterdata/addtocombo.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/taxgroups.h"
#include "state/programstate.h"
#include "stock/articles/articles.h"
#include "stock/articles/newarticlegroupdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::stock {

// dots() reads the size hint of groupCombo, so that member has to be initialised before the "..."
// buttons. Members are initialised in the order of their declaration, not of this list.
NewArticleDialog::NewArticleDialog(QWidget *parent)
    : EntryDialog("Form4", "Upis novog artikla", " Upis novog artikla", parent)
    , nameEdit(field("Text2", "Upišite naziv novog artikla"))
    , descriptionEdit(field("Text3", "Upišite šifru novog artikla"))
    , barcodeEdit(field("Text9", "Upišite ili skenirajte barkod novog artikla"))
    , unitEdit(field("Text4", "Upišite jedinicu mjere novog artikla"))
    , minimumStockEdit(
          numberField("Text5", "Upišite minimalnu zalihu (program Vam javlja kad zaliha padne ispod ove vrijednosti)"))
    , packageEdit(numberField("Text6", "Upišite količinu u jednom pakovanju"))
    , noteEdit(field("Text1", "Upišite napomenu novog artikla"))
    , dutyEdit(numberField("Text8", "Upišite carinu % novog artikla"))
    , groupCombo(kit::boundCombo(this, "DBCombo1", "Grupu artikla možete izmijeniti"))
    , taxGroupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu poreza"))
    , priceEdit(numberField("Text7", "Upišite cijenu u valuti (možete upisati i nula)"))
    , currencyCombo(kit::boundCombo(this, "DBCombo3", "Izaberite valutu"))
    , newGroupButton(dots("Command4", "Kliknite ovdje za upis nove grupe artikala"))
    , newTaxGroupButton(dots("Command3", "Kliknite ovdje za upis nove grupe poreza"))
    , newCurrencyButton(dots("Command5", "Kliknite ovdje za upis nove valute"))
    , groupRows(new QSqlQueryModel(this))
    , taxGroupRows(new QSqlQueryModel(this))
    , currencyRows(new QSqlQueryModel(this))
{
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa novog artikla"));
    // The starting texts come from the defaults of NoviArtikal, so a changed default there shows
    // up here without further edits.
    const NoviArtikal zadano;
    unitEdit->setText(zadano.jedinicaMjere);
    minimumStockEdit->setText(zadano.minimalnaZaliha);
    packageEdit->setText(zadano.pakovanje);
    dutyEdit->setText(zadano.carina);
    priceEdit->setText(zadano.cijenaUValuti);

    // Each caption stands 4 % of the height above its entry, as wide as it;
    // a list with its "..." ends where the fields of its column end.
    const struct
    {
        const char *name;
        const char *caption;
        QWidget *entry;
        // Fractions of the dialog's size, not pixels: an entry at left 0.55 with width 0.40 ends
        // at 0.95.
        double left, top, width;
    } entries[] = {
        { "Label2", "Naziv :", nameEdit, 0.05, 0.10, 0.90 },
        { "Label3", "Šifra :", descriptionEdit, 0.05, 0.21, 0.40 },
        { "Label9", "Barkod :", barcodeEdit, 0.55, 0.21, 0.40 },
        { "Label4", "Jedinica mjere :", unitEdit, 0.05, 0.32, 0.40 },
        { "Label5", "Minimalna zaliha :", minimumStockEdit, 0.55, 0.32, 0.18 },
        { "Label6", "Pakovanje :", packageEdit, 0.77, 0.32, 0.18 },
        { "Label1", "Napomena :", noteEdit, 0.05, 0.43, 0.40 },
        { "Label8", "Carina % :", dutyEdit, 0.55, 0.43, 0.40 },
        { "Label10", "Grupa artikla :", groupCombo, 0.05, 0.54, 0.40 },
        { "Label11", "Grupa poreza :", taxGroupCombo, 0.55, 0.54, 0.36 },
        { "Label7", "Cijena u valuti :", priceEdit, 0.05, 0.65, 0.40 },
        { "Label12", "Valuta :", currencyCombo, 0.55, 0.65, 0.36 },
    };
    for (const auto &e : entries) {
        QLabel *caption = label(e.name, e.caption);
        // The name entry at 0.10 gets its caption at 0.06.
        proportions().place(caption, e.left, e.top - 0.04, e.width).place(e.entry, e.left, e.top, e.width);
        // Without foreign-currency prices their entries are hidden, yet
        // still written with their defaults.
        if (!state().PrikazCijenaUValuti && (e.entry == priceEdit || e.entry == currencyCombo)) {
            caption->hide();
            e.entry->hide();
        }
    }
    // A button's left edge is the left plus the width of its combo, 0.55 + 0.36 = 0.91 for the tax
    // group. Moving or resizing a combo in the table above means changing its button here too.
    proportions()
        .place(newGroupButton, 0.45, 0.54, 0.04)
        .place(newTaxGroupButton, 0.91, 0.54, 0.04)
        .place(newCurrencyButton, 0.91, 0.65, 0.04)
        .place(cancelButton, 0.60, 0.80, 0.15)
        .place(acceptButton, 0.80, 0.80, 0.15);
    newCurrencyButton->setVisible(state().PrikazCijenaUValuti);
    kit::tabAfter(groupCombo, newGroupButton);
    kit::tabAfter(taxGroupCombo, newTaxGroupButton);
    kit::tabAfter(currencyCombo, newCurrencyButton);

    kit::setTabOrder({ nameEdit, descriptionEdit, barcodeEdit, unitEdit, minimumStockEdit, packageEdit, noteEdit,
        dutyEdit, groupCombo, taxGroupCombo, priceEdit, currencyCombo, acceptButton, cancelButton, newGroupButton,
        newTaxGroupButton, newCurrencyButton });
    nameEdit->setFocus();

    kit::statusOnHover(newGroupButton, QStringLiteral(" Upis nove grupe artikala"));
    kit::statusOnHover(newTaxGroupButton, QStringLiteral(" Upis nove grupe poreza"));
    // The entry dialog lives on the stack for the length of the click; addThrough runs it and has
    // the list read again.
    connect(newGroupButton, &QPushButton::clicked, this, [this] {
        NewArticleGroupDialog dialog(this);
        addThrough(dialog, groupRows, groupCombo, "GRUPE_A");
    });
    connect(newTaxGroupButton, &QPushButton::clicked, this, [this] {
        masterdata::NewTaxGroupDialog dialog(this);
        addThrough(dialog, taxGroupRows, taxGroupCombo, "GRUPE_POREZA");
    });
    connect(newCurrencyButton, &QPushButton::clicked, this, [this] {
        masterdata::NewCurrencyDialog dialog(this);
        addThrough(dialog, currencyRows, currencyCombo, "VALUTE");
    });
    // When this fails the dialog stays open after the message. m_db is empty if the opening itself
    // failed, a case addThrough checks for.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readList(groupRows, groupCombo, "GRUPE_A");
        readList(taxGroupRows, taxGroupCombo, "GRUPE_POREZA");
        readList(currencyRows, currencyCombo, "VALUTE");
        // The article group has no default. Left unchosen, it holds no number that
        // upisiNoviArtikal can read as a key, so the article is refused until the user picks one.
        groupCombo->setCurrentIndex(-1);
        const auto grupaPoreza = masterdata::zadanaGrupaPoreza(*m_db);
        // Without a default group an invalid value is passed on, not 0, which would look like a
        // key.
        taxGroupCombo->setBoundValue(grupaPoreza ? QVariant(*grupaPoreza) : QVariant());
        const auto valuta = zadanaValuta(*m_db);
        currencyCombo->setBoundValue(valuta ? QVariant(*valuta) : QVariant());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Esc, pressed to step back a field as at the till, does not throw away
    // what was typed unasked; "Odustani" and the close box cancel at once.
    m_opened = entered();
    // The snapshot has to be taken after the defaults and lists are set, or these would count as
    // typed. Contents are compared, not keystrokes: changing the package from 1 to 2 and back to 1
    // lets Esc close without a question.
    kit::onEscape(this, [this] {
        if (entered() == m_opened || kit::ask(this, QStringLiteral("Želite li odustati od upisa novog artikla ?")))
            reject();
    });
}

// Defined here because deleting the database through its unique_ptr needs the complete type, which
// this file includes.
NewArticleDialog::~NewArticleDialog() = default;

// Makes a small "..." button as high as the combos. The tip is read as UTF-8 because it may hold
// Croatian letters; the object name is plain Latin-1.
QPushButton *NewArticleDialog::dots(const char *name, const char *tip)
{
    auto *button = new QPushButton(QStringLiteral("..."), this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setFixedHeight(groupCombo->sizeHint().height());
    return button;
}

// Reads the rows of a combo's table again; the choice stays.
void NewArticleDialog::readList(QSqlQueryModel *data, kit::BoundCombo *combo, const char *table)
{
    // Noted before the model is refilled, since new rows can reset the combo's selection.
    const QVariant chosen = combo->boundValue();
    // A table name cannot be a bound value, so it is put into the statement as text. Pass only
    // fixed names, as the callers here do, and only tables with the columns NAZIV and SIFRA.
    kit::showRows(data,
        m_db->select(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                         .arg(QLatin1String(table), db::croatianOrder(QStringLiteral("NAZIV")))));
    // The model object stays the same across reads, so the binding is made once.
    if (combo->model() != data)
        combo->bind(data, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    combo->setBoundValue(chosen);
}

// Runs an entry dialog and refreshes the list it adds to. The callback keeps only pointers, so
// table must outlive it; the callers pass string literals.
void NewArticleDialog::addThrough(masterdata::EntryDialog &dialog, QSqlQueryModel *data, kit::BoundCombo *combo, const char *table)
{
    // Without a connection the list cannot be read again, but the entry dialog can still be used.
    if (!m_db) {
        dialog.exec();
        return;
    }
    // The added row is the one chosen.
    masterdata::dodajIIzaberi(dialog, combo, [=, this] { readList(data, combo, table); });
}

// The values are matched to the fields of NoviArtikal by position. Most are plain strings, so two
// swapped lines would still compile and store, say, the note as the duty; keep this order and the
// struct's the same.
NoviArtikal NewArticleDialog::entered() const
{
    return {
        nameEdit->text(),
        descriptionEdit->text(),
        barcodeEdit->text(),
        unitEdit->text(),
        minimumStockEdit->text(),
        packageEdit->text(),
        noteEdit->text(),
        dutyEdit->text(),
        priceEdit->text(),
        groupCombo->boundValue(),
        taxGroupCombo->boundValue(),
        currencyCombo->boundValue(),
    };
}

// Returns true only after the article is written. Only refusals are caught here; other database
// errors pass on to the caller.
bool NewArticleDialog::store()
{
    // Read once, so that the name put into the program state below is the one that was saved.
    const NoviArtikal artikal = entered();
    // In the order of PoljeArtikla.
    QWidget *const fields[] = { nameEdit, descriptionEdit, noteEdit, dutyEdit, barcodeEdit, unitEdit, priceEdit, minimumStockEdit, packageEdit, currencyCombo, groupCombo,
        taxGroupCombo };
    try {
        db::Database db(state().PutanjaBaze);
        const int sifra = upisiNoviArtikal(db, artikal);
        // Set only after the insert has been committed, so a refused article leaves the previous
        // name and SIFRA in place.
        state().NoviArtikalNaziv = artikal.naziv;
        state().NoviArtikalSifra = sifra;
        added(sifra);
        return true;
    } catch (const OdbijeniArtikal &refused) {
        // A duplicate carries no entry, so there is no control to point to and the message is
        // shown alone.
        if (!refused.polje()) {
            kit::inform(this, refused.message());
            return false;
        }
        // The enum value is the index: Carina is 3, which is dutyEdit. A new value in PoljeArtikla
        // needs its control at the same place in the array.
        return refuse(fields[int(*refused.polje())], refused.message());
    }
}

} // namespace velto::stock
