/*
 * Runs the article window: a paged list on the left, the current article's fields on the right,
 * and a search box above the list that also takes barcodes. The frame CodeListWindow loads, shows
 * and stores rows; this class tells it through pagedList() which rows belong to the list,
 * depending on the group in m_grupa. Searching works on m_searchRows, a second reader of the same
 * list, and hands back an article code, which rowOf turns into a row of the visible list. Two
 * flags steer this: m_barkodMod holds back the search while a barcode is entered, and m_searchRead
 * tells whether the second reader is up to date.
 */
#include "stock/articles/articlelistwindow.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/hoverstatus.h"
#include "kit/keys.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/addtocombo.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/taxgroups.h"
#include "state/articlelists.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/additionaldata.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlerules.h"
#include "stock/articles/articles.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "stock/packaging/articlepackagingwindow.h"

#include "core/likepattern.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <memory>

namespace velto::stock {

namespace {

// Filled by position, like an array of texts. In place of a statement the list comes from
// pagedList(), and NAZIV1 is the column whose text the list shows.
const masterdata::CodeListWindow::Member artikli{
    "Form3",
    "Artikli",
    "ARTIKLI",
    nullptr, // the window reads its rows itself
    "Izaberite artikal",
    "Kliknite ovdje za dodavanje novog artikla",
    "Kliknite ovdje za brisanje izabranog artikla",
    "Sigurno želite izbrisati artikal ",
    " Dodavanje novog artikla",
    " Brisanje artikla",
    "NAZIV1",
    true, // the list holds its text; the current article is read whole
    true, // a page at a time
};

} // namespace

// Fields made by boundField belong to a column of ARTIKLI and are given their moment of saving
// here. The search box, the price with tax, the combos and the check box are plain controls, so
// the constructor has to connect them or install the event filter for them itself.
ArticleListWindow::ArticleListWindow(QWidget *parent)
    : CodeListWindow(artikli, parent)
    , searchEdit(kit::lineEdit(this, "Text5", "Upišite tekst po kojem želite tražiti artikle ( * zamjenjuje znakove)"))
    , findButton(kit::button(this, "Command6", "Traži", "Kliknite ovdje za traženje po upisanom tekstu"))
    , countLabel(label("Label8", ""))
    , groupFilterCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala za prikaz"))
    , allArticlesButton(kit::button(this, "Command3", "Svi artikli", "Kliknite ovdje za prikaz svih artikala"))
    , nameEdit(boundField("Text1", "NAZIV", "Naziv artikla možete izmijeniti", Save::OnKeyRelease))
    , descriptionEdit(boundField("Text2", "OPIS", "Šifru artikla možete izmijeniti", Save::OnLeave))
    , barcodeEdit(boundField("Text11", "BARKOD", "Barkod možete izmijeniti", Save::OnLeave))
    , unitEdit(boundField("Text3", "JED_M", "Jedinicu mjere možete izmijeniti", Save::OnLeave))
    , minimumStockEdit(boundField("Text4", "MIN_ZAL", "Minimalnu zalihu možete izmijeniti", Save::OnLeave, Kind::Number))
    , packageEdit(boundField("Text7", "PAKOVANJE", "Pakovanje možete izmijeniti", Save::OnLeave, Kind::Number))
    , noteEdit(boundField("Text6", "NAPOMENA", "Napomenu možete izmijeniti", Save::WithRow))
    , dutyEdit(boundField("Text9", "CARINA%", "Carinu možete izmijeniti", Save::WithRow, Kind::Number))
    , groupCombo(kit::boundCombo(this, "DBCombo1", "Grupu artikla možete izmijeniti"))
    , newGroupButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis nove grupe artikala"))
    , taxGroupCombo(kit::boundCombo(this, "DBCombo3", "Grupu poreza možete izmijeniti"))
    , newTaxGroupButton(kit::button(this, "Command5", "...", "Kliknite ovdje za upis nove grupe poreza"))
    , priceEdit(boundField("Text8", "CIJENA_U_VALUTI", "Cijenu u valuti bez poreza", Save::OnLeave, Kind::Number))
    , priceWithTaxEdit(kit::numberEdit(this, "Text10", "Cijenu u valuti sa porezom"))
    , currencyCombo(kit::boundCombo(this, "DBCombo4", "Valutu možete izmijeniti"))
    , newCurrencyButton(kit::button(this, "Command7", "...", "Kliknite ovdje za upis nove valute"))
    , lastSupplierLabel(label("Label7", ""))
    , stockLabel(label("Label10", ""))
    , reservedLabel(label("Label17", ""))
    , purchasePriceLabel(label("Label21", ""))
    , markupLabel(label("Label23", ""))
    , priceWithoutTaxLabel(label("Label12", ""))
    , priceWithTaxLabel(label("Label15", ""))
    , vehicleCheck(kit::checkBox(this, "Check1", "Vozilo"))
    , vehicleDataButton(kit::button(this, "Command8", "Podaci", "Kliknite ovdje za podatke o vozilu"))
    , extraDataButton(kit::button(this, "Command9", "Dodatni podaci"))
    , findExtraDataButton(kit::button(this, "Command10", "Traži dodatni podatak"))
    , packagingButton(kit::button(this, "Command11", "Ambalaža"))
    , m_grupe(new QSqlQueryModel(this))
    , m_grupePoreza(new QSqlQueryModel(this))
    , m_valute(new QSqlQueryModel(this))
    , m_searchRows(new kit::PagedRows(this))
{
    kit::statusOnHover(allArticlesButton, QStringLiteral(" Prikaz svih artikala"));
    kit::statusOnHover(newGroupButton, QStringLiteral(" Dodavanje nove grupe artikla"));
    kit::statusOnHover(newTaxGroupButton, QStringLiteral(" Dodavanje nove grupe poreza"));
    lastSupplierLabel->setToolTip(QStringLiteral("Zadnji dobavljač izabranog artikla"));
    stockLabel->setToolTip(QStringLiteral("Stanje zaliha izabranog artikla po svim nabavama"));
    reservedLabel->setToolTip(QStringLiteral("Stanje rezervacija izabranog artikla"));
    purchasePriceLabel->setToolTip(QStringLiteral("Nabavna cijena izabranog artikla po zadnjoj primci"));
    markupLabel->setToolTip(QStringLiteral("Marža izabranog artikla po zadnjoj primci"));
    priceWithoutTaxLabel->setToolTip(QStringLiteral("Cijena izabranog artikla bez poreza po zadnjoj primci"));
    priceWithTaxLabel->setToolTip(QStringLiteral("Cijena izabranog artikla sa porezom po zadnjoj primci"));

    // This order matters: placeControls creates many of the labels that applySettings then looks
    // up by name to show or hide.
    placeControls();
    applySettings();
    orderFields();

    // Rows of one line each: their height is the first row's, not every
    // one of a hundred thousand laid out.
    nameList->setUniformItemSizes(true);
    searchEdit->installEventFilter(this);
    // No list text is longer than a name, " - " and a code.
    searchEdit->setMaxLength(255 + 3 + 20);
    // These four have no column bound by the frame; eventFilter sees them being left and stores
    // their values.
    for (QWidget *control : {static_cast<QWidget *>(groupCombo), static_cast<QWidget *>(taxGroupCombo),
                             static_cast<QWidget *>(currencyCombo), static_cast<QWidget *>(vehicleCheck)})
        control->installEventFilter(this);
    // While a barcode is entered, a partial code must not move the list; it is looked up as a
    // whole on Enter.
    connect(searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_barkodMod)
            trazi(text);
    });
    // A list read anew may be another group's.
    connect(listRows, &QAbstractItemModel::modelReset, this, [this] { m_searchRead = false; });
    connect(findButton, &QPushButton::clicked, this, &ArticleListWindow::traziDalje);
    connect(groupFilterCombo, &QComboBox::activated, this, &ArticleListWindow::izborGrupe);
    connect(allArticlesButton, &QPushButton::clicked, this, &ArticleListWindow::sviArtikli);
    kit::whenLeft(priceWithTaxEdit, [this] { priceWithTaxLeft(); });
    connect(vehicleCheck, &QCheckBox::clicked, this, &ArticleListWindow::vehicleClicked);
    connect(vehicleDataButton, &QPushButton::clicked, this, &ArticleListWindow::vehicleData);
    connect(extraDataButton, &QPushButton::clicked, this, [this] {
        try {
            // dodatniPodaciArtikla does not catch errors, so they are reported here. With no
            // current article the code passed is 0.
            dodatniPodaciArtikla(this, currentSifra().toInt());
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
    connect(findExtraDataButton, &QPushButton::clicked, this, [this] { traziDodatniPodatak(this); });
    connect(packagingButton, &QPushButton::clicked, this, &ArticlePackagingWindow::prikazi);
    // A row added through "..." is read into the lists and becomes the
    // article's choice, stored as leaving its combo stores it.
    const auto newRow = [this](kit::BoundCombo *combo, auto dialog, auto left) {
        // Everything is captured by value, because the returned slot lives on after newRow and the
        // constructor have ended. Each click makes a fresh dialog through the factory and destroys
        // it when the slot returns. Without a current article the new row is still added and
        // chosen, but there is nothing to store it in, so left() is not called.
        return [this, combo, dialog, left] {
            const auto added = dialog(this);
            masterdata::dodajIIzaberi(*added, combo, [this] { readCodeLists(); }, [this, left](const QVariant &) {
                if (currentRow() >= 0)
                    left();
            });
        };
    };
    connect(newGroupButton, &QPushButton::clicked, this,
            newRow(groupCombo, [](QWidget *w) { return std::make_unique<NewArticleGroupDialog>(w); },
                   [this] { groupLeft(groupCombo, "GRUPA_A"); }));
    connect(newTaxGroupButton, &QPushButton::clicked, this,
            newRow(taxGroupCombo, [](QWidget *w) { return std::make_unique<masterdata::NewTaxGroupDialog>(w); },
                   [this] { taxGroupLeft(); }));
    connect(newCurrencyButton, &QPushButton::clicked, this,
            newRow(currencyCombo, [](QWidget *w) { return std::make_unique<masterdata::NewCurrencyDialog>(w); },
                   [this] { groupLeft(currencyCombo, "VALUTA"); }));

    kit::BusyCursor busy;
    load();
    try {
        readCodeLists();
        // The filter and the article's own group combo share one model: a single read refreshes
        // both, while each keeps a choice of its own.
        groupFilterCombo->bind(m_grupe, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        groupCombo->bind(m_grupe, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        taxGroupCombo->bind(m_grupePoreza, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        currencyCombo->bind(m_valute, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // load() has read all articles: they are counted and their first
        // shown again with the combos bound, not read a second time.
        chooseAllArticles();
        makeCurrent(currentRow());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

ArticleListWindow::~ArticleListWindow()
{
    // The frame's fields are quiet by now; the window's own follow.
    for (QWidget *control : std::initializer_list<QWidget *>{searchEdit, priceWithTaxEdit, vehicleCheck, groupCombo, taxGroupCombo, currencyCombo}) {
        // The base class destroys these controls after this destructor has run. A focus change
        // during that time would otherwise call slots and the event filter of a window whose own
        // members are already gone.
        control->disconnect(this);
        control->removeEventFilter(this);
    }
    // The second reader is emptied while the base class, and with it database(), still exists.
    m_searchRows->clear();
}

void ArticleListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o artiklima"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form3"), [] { return new ArticleListWindow; });
}

void ArticleListWindow::placeControls()
{
    // The name row leaves room at its end for "Vozilo" and "Podaci".
    const double nazivWidth = state().ProdajaVozila ? 0.28 : 0.40;
    const double left = 0.55, half = 0.19, right = 0.76, third = 0.12;
    // A row is a label with its field 0.03 below it, and rows stand 0.07 apart: row(4) is 0.31 and
    // field(4) is 0.34. The last one, row 9, has its field at 0.69.
    const auto row = [](int n) { return 0.03 + n * 0.07; };
    const auto field = [&](int n) { return row(n) + 0.03; };
    proportions()
        .place(searchEdit, 0.05, 0.05, 0.35)
        .place(findButton, 0.41, 0.05, 0.09)
        .place(nameList, 0.05, 0.10, 0.45, 0.70)
        .place(countLabel, 0.05, 0.81, 0.45)
        .place(groupFilterCombo, 0.05, 0.85, 0.45)
        .place(label("Label1", "Naziv :"), left, row(0), nazivWidth)
        .place(nameEdit, left, field(0), nazivWidth)
        .place(vehicleCheck, 0.84, field(0), 0.05)
        .place(vehicleDataButton, 0.90, field(0), 0.05)
        .place(label("Label2", "Šifra :"), left, row(1), half)
        .place(descriptionEdit, left, field(1), half)
        .place(label("Label26", "Barkod :"), right, row(1), half)
        .place(barcodeEdit, right, field(1), half)
        .place(label("Label3", "Jedinica mjere :"), left, row(2), third)
        .place(unitEdit, left, field(2), third)
        .place(label("Label4", "Min. zaliha :"), 0.69, row(2), third)
        .place(minimumStockEdit, 0.69, field(2), third)
        .place(label("Label19", "Pakovanje :"), 0.83, row(2), third)
        .place(packageEdit, 0.83, field(2), third)
        .place(label("Label5", "Napomena :"), left, row(3), 0.28)
        .place(noteEdit, left, field(3), 0.28)
        .place(label("Label27", "Carina % :"), 0.85, row(3), 0.10)
        .place(dutyEdit, 0.85, field(3), 0.10)
        .place(label("Label13", "Grupa artikla :"), left, row(4), half)
        .place(groupCombo, left, field(4), 0.16)
        .place(newGroupButton, 0.71, field(4), 0.03)
        .place(label("Label18", "Grupa poreza :"), right, row(4), half)
        .place(taxGroupCombo, right, field(4), 0.16)
        .place(newTaxGroupButton, 0.92, field(4), 0.03)
        .place(extraDataButton, left, field(5), half)
        .place(findExtraDataButton, right, field(5), half)
        .place(label("Label24", "Cijena u valuti :"), left, row(6), 0.26)
        .place(priceEdit, left, field(6), third)
        .place(priceWithTaxEdit, 0.69, field(6), third)
        .place(label("Label25", "Valuta :"), 0.83, row(6), third)
        .place(currencyCombo, 0.83, field(6), 0.09)
        .place(newCurrencyButton, 0.92, field(6), 0.03)
        .place(label("Label6", "Zadnji dobavljač :"), left, row(7), 0.20)
        .place(lastSupplierLabel, left, field(7), 0.20)
        .place(label("Label9", "Stanje :"), 0.77, row(7), 0.08)
        .place(stockLabel, 0.77, field(7), 0.08)
        .place(label("Label16", "Rezerv. :"), 0.87, row(7), 0.08)
        .place(reservedLabel, 0.87, field(7), 0.08)
        .place(label("Label20", "Nabavna cijena :"), left, row(8), half)
        .place(purchasePriceLabel, left, field(8), half)
        .place(label("Label22", "Marža :"), right, row(8), half)
        .place(markupLabel, right, field(8), half)
        .place(label("Label11", "Cijena bez poreza :"), left, row(9), half)
        .place(priceWithoutTaxLabel, left, field(9), half)
        .place(label("Label14", "Cijena sa porezom :"), right, row(9), half)
        .place(priceWithTaxLabel, right, field(9), half);
    kit::tabAfter(groupCombo, newGroupButton);
    kit::tabAfter(taxGroupCombo, newTaxGroupButton);
    kit::tabAfter(currencyCombo, newCurrencyButton);
    // Each "..." is as tall as the combo beside it.
    for (QPushButton *dots : {newGroupButton, newTaxGroupButton, newCurrencyButton})
        dots->setFixedHeight(groupCombo->sizeHint().height());
    // Four equal buttons from the right column's edge.
    const double width = 0.0925;
    // The step is 0.0925 + 0.01, so the buttons begin at 0.55, 0.6525, 0.755 and 0.8575, and the
    // last ends at 0.95, flush with the fields above.
    QWidget *const buttons[] = {allArticlesButton, packagingButton, deleteButton, addButton};
    for (int i = 0; i < 4; ++i)
        proportions().place(buttons[i], left + i * (width + 0.01), 0.85, width);
}

// Hides the controls of features that are switched off in the program's settings. The controls are
// found by object name and used without a null check, so each name listed must belong to a control
// that already exists.
void ArticleListWindow::applySettings()
{
    const ProgramState &s = state();
    const auto show = [this](std::initializer_list<const char *> names, bool visible) {
        for (const char *name : names)
            findChild<QWidget *>(QLatin1String(name))->setVisible(visible);
    };
    show({"Check1", "Command8"}, s.ProdajaVozila);
    show({"Command9", "Command10"}, s.ArtikliDodatniPodaci);
    show({"Label24", "Text8", "Text10", "Label25", "DBCombo4", "Command7"}, s.PrikazCijenaUValuti);
    show({"Command11"}, s.KoristenjeAmbalaze);
    // The last supplier and the markup go with the purchase price: one setting shows or hides all
    // three, with their captions.
    show({"Label20", "Label21", "Label22", "Label23", "Label6", "Label7"}, s.VidljiveNabavneCijene);
}

void ArticleListWindow::orderFields()
{
    // Enter walks the fields in this order, as Tab does, and on to the
    // buttons; a hidden field is passed over. The search box keeps its
    // Enter for the barcode.
    kit::setTabOrder({ searchEdit, findButton, nameList, nameEdit, descriptionEdit, barcodeEdit, unitEdit,
        minimumStockEdit, packageEdit, noteEdit, dutyEdit, groupCombo, taxGroupCombo, priceEdit, priceWithTaxEdit,
        currencyCombo, allArticlesButton, packagingButton, deleteButton, addButton });
    kit::keepEnter(searchEdit);
    kit::enterMovesFocus(this);
}

// Refills the three models in place, so combos bound to them need no new binding. Errors go to the
// caller. It runs at the start and again whenever a dialog may have added a group, a tax group or
// a currency.
void ArticleListWindow::readCodeLists()
{
    readRows(m_grupe, QStringLiteral("SELECT * FROM GRUPE_A ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV")));
    readRows(m_grupePoreza, masterdata::upitGrupaPoreza());
    readRows(m_valute, QStringLiteral("SELECT * FROM VALUTE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
}

// The frame's list and the search both take their rows from here, so they stay the same list as
// long as m_grupa is set before either is read.
kit::PagedList ArticleListWindow::pagedList() const
{
    return popisProzoraArtikala(m_grupa);
}

void ArticleListWindow::sviArtikli()
{
    kit::BusyCursor busy;
    kit::setStatusText(QStringLiteral(" Prikaz svih artikala")); // before the long read
    // The group is dropped before refresh(), since the rows are read through pagedList().
    m_grupa = QVariant();
    refresh();
    chooseAllArticles();
}

// Sets the window to all articles without reading the list: group, count, status line and filter
// combo. The constructor and sviArtikli call it after the rows were read, showEntryDialog before
// they are.
void ArticleListWindow::chooseAllArticles()
{
    kit::setStatusText(QStringLiteral(" Prikaz svih artikala"));
    m_grupa = QVariant();
    try {
        showCount();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Setting the index from code does not emit activated, so izborGrupe is not started by it.
    groupFilterCombo->setCurrentIndex(-1);
}

// An invalid m_grupa makes the count one of all articles, and the caption follows the same test.
// An Error is left to the caller: chooseAllArticles shows it, rowsChanged ignores it.
void ArticleListWindow::showCount()
{
    const qlonglong izabrano = brojArtikala(database(), m_grupa);
    countLabel->setText(m_grupa.isValid() ? QStringLiteral("Za izabranu grupu artikala : %1 art.").arg(izabrano)
                                      : QStringLiteral("Za sve grupe artikala : %1 art.").arg(izabrano));
}

void ArticleListWindow::rowsChanged()
{
    // A count that cannot be read keeps the one shown.
    try {
        showCount();
    } catch (const Error &) {
    }
}

// The group is counted before anything changes, so m_grupa and the list keep their old state until
// the new group is known to have articles. An empty group leads back to all articles, which also
// clears the filter combo.
void ArticleListWindow::izborGrupe()
{
    kit::BusyCursor busy;
    kit::setStatusText(QStringLiteral(" Prikaz artikala iz grupe ") + groupFilterCombo->currentText());
    const QVariant grupa = groupFilterCombo->boundValue();
    if (!grupa.isValid())
        return;
    // A count that cannot be read counts as an empty group.
    qlonglong izabrano = 0;
    try {
        izabrano = brojArtikala(database(), grupa);
    } catch (const Error &) {
    }
    if (izabrano == 0) {
        kit::inform(this, QStringLiteral("Ova grupa artikala je prazna. Bit će prikazani svi artikli."));
        sviArtikli();
        return;
    }
    // Must be set before refresh(), which reads the rows of the group in m_grupa.
    m_grupa = grupa;
    refresh();
    countLabel->setText(QStringLiteral("Za izabranu grupu artikala : %1 art.").arg(izabrano));
}

namespace {

// Where the matches of a typed text begin in a list whose text is made as
// given: each match's leading part begins with it, so that they all stand
// from its key on along the index. It is the typed text up to a wildcard,
// up to a letter the key does not fold (é, ß: matched only in the
// pattern) and, where a trailing part follows " - ", up to a blank; none
// for a list of another make, whose matches may stand anywhere.
QString beginningOfMatches(const QString &typed, const std::optional<SastavTeksta> &sastav)
{
    if (!sastav)
        return {};
    static const QString croatian = QStringLiteral("čćđšžČĆĐŠŽ");
    qsizetype end = 0;
    // "vij*m6" gives "vij" and "café" gives "caf". "vijak m6" gives "vijak" where a trailing part
    // follows, as the blank may already belong to the " - " between the parts, and stays whole
    // where the list shows one part only.
    while (end < typed.size()) {
        const QChar c = typed.at(end);
        if (QStringLiteral("*?#[").contains(c) || (c.unicode() >= 0x80 && !croatian.contains(c))
            || (c == u' ' && !sastav->drugi.isEmpty()))
            break;
        ++end;
    }
    return typed.left(end);
}

} // namespace

// Returns the code of the first article whose list text fits the typed pattern, or an invalid
// QVariant. With afterCurrent the search begins behind the current article. If the matches have a
// known beginning, it jumps to them along the index and stops behind the last; otherwise it walks
// the whole list in one statement. Neither way moves the visible list. Errors go to the caller.
QVariant ArticleListWindow::firstMatch(const QString &typed, bool afterCurrent)
{
    const QRegularExpression pattern = core::beginsLike(typed);
    const ProgramState &s = state();
    const std::optional<SastavTeksta> sastav = sastavTeksta(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored);
    const QString beginning = beginningOfMatches(typed, sastav);
    // This way is also taken for a list of another make, and for a text that begins with a letter
    // the key does not fold.
    if (beginning.isEmpty() && !typed.isEmpty()) {
        // Nothing bounds the matches along the index (a pattern that begins
        // with a wildcard): the list is walked in one statement, in its
        // order, as far as the first match.
        const QVariant after = afterCurrent && currentRow() >= 0 ? currentSifra() : QVariant();
        // The condition on the group repeats that of the visible list, so a match is not taken
        // from a group that is not shown.
        QSqlQuery q = m_grupa.isValid()
            ? database().exec(upitPopisaArtikala(QStringLiteral("GRUPA_A = ?")), { m_grupa })
            : database().exec(upitPopisaArtikala());
        const int text = q.record().indexOf(QStringLiteral("NAZIV1"));
        const int sifra = q.record().indexOf(QStringLiteral("SIFRA"));
        // Rows are skipped up to and including the current article. With the codes 4, 9, 12 and 9
        // as the current one, 4 and 9 are passed over and 12 is the first to be tested. If the
        // current article does not turn up, nothing is found.
        bool past = !after.isValid();
        while (q.next()) {
            if (!past)
                past = q.value(sifra).toString() == after.toString();
            else if (pattern.match(q.value(text).toString()).hasMatch())
                return q.value(sifra);
        }
        return {};
    }
    const QByteArray beginningKey = db::croatianSortKey(beginning);

    kit::PagedRows &rows = *m_searchRows;
    // The reader is kept between keystrokes and read again only after the visible list was reset,
    // which clears the flag.
    if (!m_searchRead) {
        rows.read(database(), pagedList());
        m_searchRead = true;
    }
    const int text = rows.columnOf(QStringLiteral("NAZIV1"));
    const int sifra = rows.columnOf(QStringLiteral("SIFRA"));
    // With no known make there is no leading column. Only an empty text gets this far in that
    // case, and it fits the first row.
    const int leading = sastav ? rows.columnOf(sastav->prvi) : -1;
    // Whether the row's leading key is below the matches' (-1), among them
    // (0) or above them (1); every row matches an empty text.
    const auto standing = [&](int row) {
        if (leading < 0)
            return 0;
        // Keys are compared, not texts, so the order is that of the index. For the text "vi" the
        // name "vaza" stands below (-1), "vijak" among the matches (0) and "voda" above them (1).
        const QByteArray key = db::croatianSortKey(rows.index(row, leading).data().toString());
        return key.startsWith(beginningKey) ? 0 : key < beginningKey ? -1 : 1;
    };

    int row = -1;
    if (afterCurrent && currentRow() >= 0) {
        // The row has to be located anew, because the current row is counted in the visible list
        // and this is another reader. If the current article stands among the matches, the walk
        // goes on from the next row. If it stands above them, the loop below ends at its first
        // test, and the caller starts over from the beginning.
        row = rows.locate(QStringLiteral("SIFRA"), currentSifra());
        if (row >= 0 && standing(row) < 0)
            row = -1; // the matches lie ahead: sought below
        else if (row >= 0)
            ++row;
    }
    if (row < 0 && leading >= 0) {
        // Jumps to where the matches begin instead of paging there from the top. A negative result
        // means that the loop below is not entered.
        row = rows.seek(beginning);
    } else if (row < 0) {
        rows.read(database(), pagedList());
        row = 0;
    }
    for (; row >= 0; ++row) {
        // Rows arrive a page at a time, so the walk fetches the next page when it runs past those
        // read. The second test is for a fetch that brought no rows; without it the code below
        // would ask for a row that does not exist.
        if (row >= rows.rowCount()) {
            if (!rows.canFetchMore({}))
                break;
            rows.fetchMore({});
            if (row >= rows.rowCount())
                break;
        }
        // Keys rise along the list, so no match can follow the first row above the beginning. This
        // keeps a search without a result from reading the list to its end.
        if (standing(row) > 0)
            break;
        // The beginning only narrows the rows down, and the full pattern decides: for "vij*m6" the
        // rows beginning with "vij" are walked until one also has the "m6".
        if (pattern.match(rows.index(row, text).data().toString()).hasMatch())
            return rows.index(row, sifra).data();
    }
    return {};
}

// A pattern that can match nothing is refused once, in the status line, so
// that typing on goes undisturbed.
void ArticleListWindow::trazi(const QString &typed)
{
    QVariant found;
    try {
        found = firstMatch(typed, false);
    } catch (const Error &error) {
        kit::setStatusText(u' ' + error.message());
        return;
    }
    // The match is a code, not a row number, since the search counts rows in its own reader. With
    // no match the current article stays.
    if (found.isValid())
        makeCurrent(rowOf(found));
}

// Goes to the next match behind the current article, and from the end of the list round to its
// beginning. If the current article is the only match, the second pass finds it again. Unlike
// trazi, which runs while the user types, this one answers a click and reports a bad pattern in a
// message box.
void ArticleListWindow::traziDalje()
{
    const QString typed = searchEdit->text();
    QVariant found;
    try {
        found = firstMatch(typed, true);
        if (!found.isValid()) {
            kit::inform(this, QStringLiteral("Nema više sličnih zapisa. Pretraživanje počinje ponovno od početka."));
            found = firstMatch(typed, false);
        }
    } catch (const Error &error) {
        kit::inform(this, error.message());
        return;
    }
    if (found.isValid())
        makeCurrent(rowOf(found));
}

void ArticleListWindow::ukljuciBarkodMod(bool fromList)
{
    // Set before the box is cleared: clear() emits textChanged, which would otherwise start a
    // search for an empty text and move the list.
    m_barkodMod = true;
    if (fromList) {
        searchEdit->clear();
        searchEdit->setFocus();
    }
}

// Ends an entry in the search box. In barcode mode the text is looked up first and its article
// made current; in both cases the box is then emptied and ready for the next entry.
void ArticleListWindow::enterUTrazilici()
{
    if (m_barkodMod) {
        try {
            const QVariant sifra = artikalSBarkodom(database(), searchEdit->text());
            // An article outside the group shown brings all articles back.
            if (rowOf(sifra) < 0)
                sviArtikli();
            // The row is asked for again, as sviArtikli may have read the list anew and the
            // article then has another place in it.
            makeCurrent(rowOf(sifra));
        } catch (const Error &error) {
            // The early return skips the line that switches the mode off, so after a failed lookup
            // the next barcode can be entered at once.
            kit::showError(this, error);
            searchEdit->clear();
            searchEdit->setFocus();
            return;
        }
    }
    // Cleared while the barcode mode is still on, so that emptying the box after a lookup does not
    // search and move away from the article just found.
    searchEdit->clear();
    searchEdit->setFocus();
    m_barkodMod = false;
}

QVariant ArticleListWindow::showEntryDialog()
{
    // The dialog is a temporary and is destroyed at the end of this statement, before the code
    // lists are read again. The result is kept and returned to the frame at the end.
    const QVariant dodan = NewArticleDialog(this).addRow();
    // The dialog may have added a group, a tax group or a currency through
    // its "..." buttons.
    try {
        readCodeLists();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Whether an article was added or not, all articles are listed again:
    // the frame reads them once the dialog is closed.
    chooseAllArticles();
    nameList->setFocus();
    return dodan;
}

void ArticleListWindow::deleteRow(db::Database &db, const QVariant &sifra)
{
    // Whatever forbids the deletion is decided in izbrisiArtikal, and its Error passes on to the
    // frame.
    izbrisiArtikal(db, sifra);
}

// Keys handled here are swallowed with true, so neither the control nor the frame acts on them
// again. Leaving a control is only observed: the value is stored, and the event then goes on to
// the frame, so the focus moves as usual.
bool ArticleListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == searchEdit || watched == nameList)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (kit::isBarcodePrefix(key)) {
            // From the list the focus has to move to an emptied search box; in the box itself the
            // text already typed is kept.
            ukljuciBarkodMod(watched == nameList);
            return true;
        }
        if (watched == searchEdit && kit::isEnter(key)) {
            enterUTrazilici();
            return true;
        }
    }
    // The group and the currency differ only in their column and share groupLeft. The tax group
    // has a function of its own, and the check box is stored with the current row.
    if (kit::isLeaving(event)) {
        if (watched == groupCombo)
            groupLeft(groupCombo, "GRUPA_A");
        else if (watched == currencyCombo)
            groupLeft(currencyCombo, "VALUTA");
        else if (watched == taxGroupCombo)
            taxGroupLeft();
        else if (watched == vehicleCheck)
            saveCurrent();
    }
    return CodeListWindow::eventFilter(watched, event);
}

} // namespace velto::stock
