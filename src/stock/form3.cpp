/*
 * Runs the article list and the fields of its current article on top of CodeListWindow, for which
 * recordSource() and rowSource() supply the queries. The group in m_grupa decides what is read; an
 * invalid value stands for all articles, so it is set before refresh(). Typing in Text5 searches
 * the list texts through m_search, a cache dropped when listRows is reset, reordered or changed,
 * while m_barkodMod turns the same box into a barcode entry that acts on Enter. The combos and the
 * vehicle check box are stored when they are left, by way of eventFilter().
 */
#include "stock/form3.h"

#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/hoverstatus.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/dodanired.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/newtaxgroupdialog.h"
#include "stock/articlelookups.h"
#include "stock/artikli.h"
#include "stock/dodatnipodaci.h"
#include "stock/form10.h"
#include "stock/form184.h"
#include "stock/form4.h"
#include "stock/sifarnikartikala.h"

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
};

// Ctrl+B, which barcode scanners can send ahead of the code.
bool isBarcodePrefix(const QKeyEvent *key)
{
    // Ctrl with a letter yields the letter's control character: B is 0x42, and its lower five bits
    // give 0x02. The second test covers events that carry no such text; testFlag() lets further
    // modifiers such as Shift pass.
    return key->text() == QStringLiteral("\x02")
        || (key->key() == Qt::Key_B && key->modifiers().testFlag(Qt::ControlModifier));
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

Form3::Form3(QWidget *parent)
    : CodeListWindow(artikli, parent)
    , Text5(kit::lineEdit(this, "Text5", "Upišite tekst po kojem želite tražiti artikle ( * zamjenjuje znakove)"))
    , Command6(kit::button(this, "Command6", "Traži", "Kliknite ovdje za traženje po upisanom tekstu"))
    , Label8(label("Label8", ""))
    , DBCombo2(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala za prikaz"))
    , Command3(kit::button(this, "Command3", "Svi artikli", "Kliknite ovdje za prikaz svih artikala"))
    , Text1(boundField("Text1", "NAZIV", "Naziv artikla možete izmijeniti", Save::OnKeyRelease))
    , Text2(boundField("Text2", "OPIS", "Šifru artikla možete izmijeniti", Save::OnLeave))
    , Text11(boundField("Text11", "BARKOD", "Barkod možete izmijeniti", Save::OnLeave))
    , Text3(boundField("Text3", "JED_M", "Jedinicu mjere možete izmijeniti", Save::OnLeave))
    , Text4(boundField("Text4", "MIN_ZAL", "Minimalnu zalihu možete izmijeniti", Save::OnLeave, Kind::Number))
    , Text7(boundField("Text7", "PAKOVANJE", "Pakovanje možete izmijeniti", Save::OnLeave, Kind::Number))
    , Text6(boundField("Text6", "NAPOMENA", "Napomenu možete izmijeniti", Save::WithRow))
    , Text9(boundField("Text9", "CARINA%", "Carinu možete izmijeniti", Save::WithRow, Kind::Number))
    , DBCombo1(kit::boundCombo(this, "DBCombo1", "Grupu artikla možete izmijeniti"))
    , Command4(kit::button(this, "Command4", "...", "Kliknite ovdje za upis nove grupe artikala"))
    , DBCombo3(kit::boundCombo(this, "DBCombo3", "Grupu poreza možete izmijeniti"))
    , Command5(kit::button(this, "Command5", "...", "Kliknite ovdje za upis nove grupe poreza"))
    , Text8(boundField("Text8", "CIJENA_U_VALUTI", "Cijenu u valuti bez poreza", Save::OnLeave, Kind::Number))
    , Text10(kit::numberEdit(this, "Text10", "Cijenu u valuti sa porezom"))
    , DBCombo4(kit::boundCombo(this, "DBCombo4", "Valutu možete izmijeniti"))
    , Command7(kit::button(this, "Command7", "...", "Kliknite ovdje za upis nove valute"))
    , Label7(label("Label7", ""))
    , Label10(label("Label10", ""))
    , Label17(label("Label17", ""))
    , Label21(label("Label21", ""))
    , Label23(label("Label23", ""))
    , Label12(label("Label12", ""))
    , Label15(label("Label15", ""))
    , Check1(kit::checkBox(this, "Check1", "Vozilo"))
    , Command8(kit::button(this, "Command8", "Podaci", "Kliknite ovdje za podatke o vozilu"))
    , Command9(kit::button(this, "Command9", "Dodatni podaci"))
    , Command10(kit::button(this, "Command10", "Traži dodatni podatak"))
    , Command11(kit::button(this, "Command11", "Ambalaža"))
    , m_grupe(new QSqlQueryModel(this))
    , m_grupePoreza(new QSqlQueryModel(this))
    , m_valute(new QSqlQueryModel(this))
{
    kit::statusOnHover(Command3, QStringLiteral(" Prikaz svih artikala"));
    kit::statusOnHover(Command4, QStringLiteral(" Dodavanje nove grupe artikla"));
    kit::statusOnHover(Command5, QStringLiteral(" Dodavanje nove grupe poreza"));
    Label7->setToolTip(QStringLiteral("Zadnji dobavljač izabranog artikla"));
    Label10->setToolTip(QStringLiteral("Stanje zaliha izabranog artikla po svim nabavama"));
    Label17->setToolTip(QStringLiteral("Stanje rezervacija izabranog artikla"));
    Label21->setToolTip(QStringLiteral("Nabavna cijena izabranog artikla po zadnjoj primci"));
    Label23->setToolTip(QStringLiteral("Marža izabranog artikla po zadnjoj primci"));
    Label12->setToolTip(QStringLiteral("Cijena izabranog artikla bez poreza po zadnjoj primci"));
    Label15->setToolTip(QStringLiteral("Cijena izabranog artikla sa porezom po zadnjoj primci"));

    // placeControls() also creates the caption labels, and applySettings() looks controls up by
    // object name and needs each name to exist, so the placing has to come first.
    placeControls();
    applySettings();
    orderFields();

    Text5->installEventFilter(this);
    // No list text is longer than a name, " - " and a code.
    Text5->setMaxLength(255 + 3 + 20);
    for (QWidget *control : {static_cast<QWidget *>(DBCombo1), static_cast<QWidget *>(DBCombo3),
                             static_cast<QWidget *>(DBCombo4), static_cast<QWidget *>(Check1)})
        control->installEventFilter(this);
    // A scanned code arrives as typed characters; in barcode mode they must not move the list one
    // by one, so the search waits and enterUTrazilici() looks up the whole code.
    connect(Text5, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_barkodMod)
            trazi(text);
    });
    // The list texts are made again after a read or a row read anew.
    connect(listRows, &QAbstractItemModel::modelReset, this, [this] { m_search.reset(); });
    connect(listRows, &QAbstractItemModel::rowsMoved, this, [this] { m_search.reset(); });
    connect(listRows, &QAbstractItemModel::dataChanged, this, [this] { m_search.reset(); });
    connect(Command6, &QPushButton::clicked, this, &Form3::traziDalje);
    connect(DBCombo2, &QComboBox::activated, this, &Form3::izborGrupe);
    connect(Command3, &QPushButton::clicked, this, &Form3::sviArtikli);
    kit::whenLeft(Text10, [this] { priceWithTaxLeft(); });
    connect(Check1, &QCheckBox::clicked, this, &Form3::vehicleClicked);
    connect(Command8, &QPushButton::clicked, this, &Form3::vehicleData);
    connect(Command9, &QPushButton::clicked, this, [this] {
        try {
            dodatniPodaciArtikla(this, currentSifra().toInt());
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
    connect(Command10, &QPushButton::clicked, this, [this] { traziDodatniPodatak(this); });
    connect(Command11, &QPushButton::clicked, this, &Form184::prikazi);
    // A row added through "..." is read into the lists and becomes the
    // article's choice, stored as leaving its combo stores it.
    const auto newRow = [this](kit::BoundCombo *combo, auto dialog, auto left) {
        // Captured by value, since newRow's parameters are gone by the time of the click. The
        // dialog is made on each click and held by the unique_ptr until the new row is chosen.
        // With an empty list there is no article to store the choice in, hence the row test.
        return [this, combo, dialog, left] {
            const auto added = dialog(this);
            masterdata::dodajIIzaberi(*added, combo, [this] { readCodeLists(); }, [this, left](const QVariant &) {
                if (currentRow() >= 0)
                    left();
            });
        };
    };
    connect(Command4, &QPushButton::clicked, this,
            newRow(DBCombo1, [](QWidget *w) { return std::make_unique<Form10>(w); },
                   [this] { groupLeft(DBCombo1, "GRUPA_A"); }));
    connect(Command5, &QPushButton::clicked, this,
            newRow(DBCombo3, [](QWidget *w) { return std::make_unique<masterdata::NewTaxGroupDialog>(w); },
                   [this] { taxGroupLeft(); }));
    connect(Command7, &QPushButton::clicked, this,
            newRow(DBCombo4, [](QWidget *w) { return std::make_unique<masterdata::NewCurrencyDialog>(w); },
                   [this] { groupLeft(DBCombo4, "VALUTA"); }));

    kit::BusyCursor busy;
    // The call belongs here and not in the base constructor, where virtual calls would not yet
    // reach this class's recordSource(). m_grupa is still invalid, so the query has no group
    // condition.
    load();
    try {
        readCodeLists();
        DBCombo2->bind(m_grupe, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        DBCombo1->bind(m_grupe, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        DBCombo3->bind(m_grupePoreza, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        DBCombo4->bind(m_valute, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // load() has read all articles: they are counted and their first
        // shown again with the combos bound, not read a second time.
        chooseAllArticles();
        makeCurrent(currentRow());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form3::~Form3()
{
    // The frame's fields are quiet by now; the window's own follow.
    for (QWidget *control : std::initializer_list<QWidget *>{Text5, Text10, Check1, DBCombo1, DBCombo3, DBCombo4}) {
        // The child widgets are deleted only in the QWidget destructor, when the members of this
        // class are gone. A focus change or text signal on the way would otherwise run handlers
        // such as trazi() or groupLeft() on a half-destroyed window.
        control->disconnect(this);
        control->removeEventFilter(this);
    }
}

void Form3::Sifarnici_artikli_Click()
{
    kit::setStatusText(QStringLiteral(" Podaci o artiklima"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form3"), [] { return new Form3; });
}

void Form3::placeControls()
{
    // The name row leaves room at its end for "Vozilo" and "Podaci".
    const double nazivWidth = state().ProdajaVozila ? 0.28 : 0.40;
    // Row n puts its captions at 0.03 + n * 0.07 and its fields 0.03 below: row 4 has them at 0.31
    // and 0.34. Two halves (from 0.55 and 0.76, 0.19 wide) and three thirds (from 0.55, 0.69 and
    // 0.83, 0.12 wide) both end at 0.95.
    const double left = 0.55, half = 0.19, right = 0.76, third = 0.12;
    const auto row = [](int n) { return 0.03 + n * 0.07; };
    const auto field = [&](int n) { return row(n) + 0.03; };
    proportions()
        .place(Text5, 0.05, 0.05, 0.35)
        .place(Command6, 0.41, 0.05, 0.09)
        .place(nameList, 0.05, 0.10, 0.45, 0.70)
        .place(Label8, 0.05, 0.81, 0.45)
        .place(DBCombo2, 0.05, 0.85, 0.45)
        .place(label("Label1", "Naziv :"), left, row(0), nazivWidth)
        .place(Text1, left, field(0), nazivWidth)
        .place(Check1, 0.84, field(0), 0.05)
        .place(Command8, 0.90, field(0), 0.05)
        .place(label("Label2", "Šifra :"), left, row(1), half)
        .place(Text2, left, field(1), half)
        .place(label("Label26", "Barkod :"), right, row(1), half)
        .place(Text11, right, field(1), half)
        .place(label("Label3", "Jedinica mjere :"), left, row(2), third)
        .place(Text3, left, field(2), third)
        .place(label("Label4", "Min. zaliha :"), 0.69, row(2), third)
        .place(Text4, 0.69, field(2), third)
        .place(label("Label19", "Pakovanje :"), 0.83, row(2), third)
        .place(Text7, 0.83, field(2), third)
        .place(label("Label5", "Napomena :"), left, row(3), 0.28)
        .place(Text6, left, field(3), 0.28)
        .place(label("Label27", "Carina % :"), 0.85, row(3), 0.10)
        .place(Text9, 0.85, field(3), 0.10)
        .place(label("Label13", "Grupa artikla :"), left, row(4), half)
        .place(DBCombo1, left, field(4), 0.16)
        .place(Command4, 0.71, field(4), 0.03)
        .place(label("Label18", "Grupa poreza :"), right, row(4), half)
        .place(DBCombo3, right, field(4), 0.16)
        .place(Command5, 0.92, field(4), 0.03)
        .place(Command9, left, field(5), half)
        .place(Command10, right, field(5), half)
        .place(label("Label24", "Cijena u valuti :"), left, row(6), 0.26)
        .place(Text8, left, field(6), third)
        .place(Text10, 0.69, field(6), third)
        .place(label("Label25", "Valuta :"), 0.83, row(6), third)
        .place(DBCombo4, 0.83, field(6), 0.09)
        .place(Command7, 0.92, field(6), 0.03)
        .place(label("Label6", "Zadnji dobavljač :"), left, row(7), 0.20)
        .place(Label7, left, field(7), 0.20)
        .place(label("Label9", "Stanje :"), 0.77, row(7), 0.08)
        .place(Label10, 0.77, field(7), 0.08)
        .place(label("Label16", "Rezerv. :"), 0.87, row(7), 0.08)
        .place(Label17, 0.87, field(7), 0.08)
        .place(label("Label20", "Nabavna cijena :"), left, row(8), half)
        .place(Label21, left, field(8), half)
        .place(label("Label22", "Marža :"), right, row(8), half)
        .place(Label23, right, field(8), half)
        .place(label("Label11", "Cijena bez poreza :"), left, row(9), half)
        .place(Label12, left, field(9), half)
        .place(label("Label14", "Cijena sa porezom :"), right, row(9), half)
        .place(Label15, right, field(9), half);
    // Each "..." is as tall as the combo beside it.
    for (QPushButton *dots : {Command4, Command5, Command7})
        dots->setFixedHeight(DBCombo1->sizeHint().height());
    // Four equal buttons from the right column's edge.
    const double width = 0.0925;
    QWidget *const buttons[] = {Command3, Command11, deleteButton, addButton};
    // Four widths of 0.0925 and three gaps of 0.01 make 0.40, so the last button ends at 0.95 like
    // the fields above.
    for (int i = 0; i < 4; ++i)
        proportions().place(buttons[i], left + i * (width + 0.01), 0.85, width);
}

void Form3::applySettings()
{
    const ProgramState &s = state();
    // Captions are hidden together with their fields, so both names have to be listed. A hidden
    // control keeps its place; only the name field takes over the room of the hidden vehicle
    // controls, through the same ProdajaVozila setting in placeControls().
    const auto show = [this](std::initializer_list<const char *> names, bool visible) {
        for (const char *name : names)
            findChild<QWidget *>(QLatin1String(name))->setVisible(visible);
    };
    show({"Check1", "Command8"}, s.ProdajaVozila);
    show({"Command9", "Command10"}, s.ArtikliDodatniPodaci);
    show({"Label24", "Text8", "Text10", "Label25", "DBCombo4", "Command7"}, s.PrikazCijenaUValuti);
    show({"Command11"}, s.KoristenjeAmbalaze);
    show({"Label20", "Label21", "Label22", "Label23", "Label6", "Label7"}, s.VidljiveNabavneCijene);
}

void Form3::orderFields()
{
    // Enter walks the fields in this order, as Tab does, and on to the
    // buttons; a hidden field is passed over. The search box keeps its
    // Enter for the barcode.
    QWidget *const order[] = {Text5, Command6, nameList, Text1, Text2, Text11, Text3, Text4, Text7, Text6, Text9,
                              DBCombo1, DBCombo3, Text8, Text10, DBCombo4, Command3, Command11, deleteButton, addButton};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    kit::keepEnter(Text5);
    kit::enterMovesFocus(this);
}

// Refills the same three models, so the combos bound to them need no new bind(). m_grupe feeds
// both the article's group and the filter combo; a group added through "..." turns up in both.
void Form3::readCodeLists()
{
    readRows(m_grupe, QStringLiteral("SELECT * FROM GRUPE_A ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV")));
    readRows(m_grupePoreza,
        QStringLiteral("SELECT * FROM GRUPE_POREZA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    readRows(m_valute, QStringLiteral("SELECT * FROM VALUTE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
}

// The group goes in as a bound value: with m_grupa 7 the condition is GRUPA_A = ? and the list of
// values holds 7. Without a group there is no condition and no value.
masterdata::CodeListWindow::RecordSource Form3::recordSource() const
{
    if (!m_grupa.isValid())
        return {upitArtikala(), {}};
    return {upitArtikala(QStringLiteral("GRUPA_A = ?")), {m_grupa}};
}

// Gives the query for one article alone, so that a changed row need not cost a read of the whole
// list. The group stays in the condition: with group 7 shown, an article just moved to group 9
// yields no row. The values must follow the order of the question marks, group first.
masterdata::CodeListWindow::RecordSource Form3::rowSource(const QVariant &key) const
{
    // An order that only SQL can place reads the whole list again.
    if (!mjestoUPopisu(state().PrikazArtikalaRaspored, QSqlRecord()))
        return {};
    if (!m_grupa.isValid())
        return {upitArtikala(QStringLiteral("SIFRA = ?")), {key}};
    return {upitArtikala(QStringLiteral("GRUPA_A = ? AND SIFRA = ?")), {m_grupa, key}};
}

// Compares the places that the order setting gives two records, byte by byte. Of two equal places
// neither comes before the other, as a strict order requires. An order without a place is already
// turned down by rowSource(); the empty value only keeps the comparison defined.
bool Form3::rowBefore(const QSqlRecord &a, const QSqlRecord &b) const
{
    const QString &raspored = state().PrikazArtikalaRaspored;
    return mjestoUPopisu(raspored, a).value_or(QByteArray()) < mjestoUPopisu(raspored, b).value_or(QByteArray());
}

void Form3::sviArtikli()
{
    kit::BusyCursor busy;
    kit::setStatusText(QStringLiteral(" Prikaz svih artikala")); // before the long read
    // Cleared before refresh(), because recordSource() takes the condition from it.
    m_grupa = QVariant();
    refresh();
    chooseAllArticles();
}

// Puts the window's state on all articles without reading the list; the callers see to that: the
// constructor and sviArtikli() beforehand, showEntryDialog() by way of the frame afterwards.
// Clearing the combo by index does not run izborGrupe(), as activated is sent only for a user's
// choice.
void Form3::chooseAllArticles()
{
    kit::setStatusText(QStringLiteral(" Prikaz svih artikala"));
    m_grupa = QVariant();
    try {
        showCount();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    DBCombo2->setCurrentIndex(-1);
}

void Form3::showCount()
{
    const qlonglong izabrano = brojArtikala(database(), m_grupa);
    Label8->setText(m_grupa.isValid() ? QStringLiteral("Za izabranu grupu artikala : %1 art.").arg(izabrano)
                                      : QStringLiteral("Za sve grupe artikala : %1 art.").arg(izabrano));
}

void Form3::rowsChanged()
{
    // A count that cannot be read keeps the one shown.
    try {
        showCount();
    } catch (const Error &) {
    }
}

void Form3::izborGrupe()
{
    kit::BusyCursor busy;
    kit::setStatusText(QStringLiteral(" Prikaz artikala iz grupe ") + DBCombo2->currentText());
    const QVariant grupa = DBCombo2->boundValue();
    if (!grupa.isValid())
        return;
    // A count that cannot be read counts as an empty group.
    qlonglong izabrano = 0;
    try {
        izabrano = brojArtikala(database(), grupa);
    } catch (const Error &) {
    }
    // m_grupa is not touched until the count is known, so an empty group never becomes the filter
    // here and the list is not left blank. For a group that has articles, the count is reused for
    // the label, which saves the second query showCount() would make.
    if (izabrano == 0) {
        kit::inform(this, QStringLiteral("Ova grupa artikala je prazna. Bit će prikazani svi artikli."));
        sviArtikli();
        return;
    }
    m_grupa = grupa;
    refresh();
    Label8->setText(QStringLiteral("Za izabranu grupu artikala : %1 art.").arg(izabrano));
}

// Returns the first row at or after from whose list text matches, or a negative number if there is
// none. The search object is built at the first search after a change of the rows and kept for the
// following keystrokes. It knows texts by row number, so it would give wrong rows if it outlived a
// reorder; hence the resets in the constructor.
int Form3::firstMatch(const QString &typed, int from)
{
    if (!m_search) {
        const QSqlRecord columns = listRows->record();
        const auto columnOf = [this, &columns](const QString &name) {
            // Captures the column number by value: these functions are kept in m_search and called
            // long after the local record is gone.
            return [this, at = columns.indexOf(name)](int row) { return listRows->index(row, at).data().toString(); };
        };
        const auto text = columnOf(QStringLiteral("NAZIV1"));
        // A list in the order of its texts' leading column is searched where
        // it stands, reading only the rows the search probes; any other
        // order gets its texts' keys sorted once.
        const ProgramState &s = state();
        const std::optional<SastavTeksta> sastav = sastavTeksta(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored);
        // The direct search needs the parts of the list text as columns of their own. If the
        // settings give no such make-up, or the query did not deliver the leading or a named
        // trailing column, the texts are copied instead.
        if (sastav && columns.contains(sastav->prvi) && (sastav->drugi.isEmpty() || columns.contains(sastav->drugi))) {
            core::KeyOrderedList list;
            list.size = listRows->rowCount();
            list.text = text;
            list.leading = columnOf(sastav->prvi);
            if (!sastav->drugi.isEmpty())
                list.trailing = columnOf(sastav->drugi);
            list.trailingOrdered = sastav->drugiPoredan;
            m_search.emplace(std::move(list));
        } else {
            QStringList texts;
            texts.reserve(listRows->rowCount());
            for (int row = 0; row < listRows->rowCount(); ++row)
                texts << text(row);
            m_search.emplace(std::move(texts));
        }
    }
    return m_search->first(typed, from);
}

// A pattern that can match nothing is refused once, in the status line, so
// that typing on goes undisturbed.
void Form3::trazi(const QString &typed)
{
    int row = -1;
    try {
        // Searched from the top at each change, so that lengthening the text narrows the hit
        // instead of moving on from the last one. No match leaves the current article as it is.
        row = firstMatch(typed, 0);
    } catch (const Error &error) {
        kit::setStatusText(u' ' + error.message());
        return;
    }
    if (row >= 0)
        makeCurrent(row);
}

void Form3::traziDalje()
{
    const QString typed = Text5->text();
    int row = -1;
    try {
        // Starts behind the current row, or the same article would be found each time. With row 4
        // current the search covers row 5 onward; if nothing is there, the second search from 0
        // can come back to row 4 itself when it is the sole match.
        row = firstMatch(typed, currentRow() + 1);
        if (row < 0) {
            kit::inform(this, QStringLiteral("Nema više sličnih zapisa. Pretraživanje počinje ponovno od početka."));
            row = firstMatch(typed, 0);
        }
    } catch (const Error &error) {
        kit::inform(this, error.message());
        return;
    }
    if (row >= 0)
        makeCurrent(row);
}

void Form3::ukljuciBarkodMod(bool fromList)
{
    // Set before clear(): the textChanged it causes then finds the mode on and starts no search.
    m_barkodMod = true;
    if (fromList) {
        Text5->clear();
        Text5->setFocus();
    }
}

// In barcode mode the code typed is turned into an article, which is made current; otherwise Enter
// just empties the box. After a failed lookup the early return leaves the mode on, so the next
// code can be scanned without a new prefix.
void Form3::enterUTrazilici()
{
    if (m_barkodMod) {
        try {
            const QVariant sifra = artikalSBarkodom(database(), Text5->text());
            // An article outside the group shown brings all articles back.
            if (rowOf(sifra) < 0)
                sviArtikli();
            // The row is asked for again, since sviArtikli() may have filled the list anew and an
            // earlier number would not hold.
            makeCurrent(rowOf(sifra));
        } catch (const Error &error) {
            kit::showError(this, error);
            Text5->clear();
            Text5->setFocus();
            return;
        }
    }
    // Emptied while the mode is still on, so that after a barcode the clearing does not search for
    // an empty text, which could move away from the article just found.
    Text5->clear();
    Text5->setFocus();
    m_barkodMod = false;
}

QVariant Form3::showEntryDialog()
{
    const QVariant dodan = Form4(this).addRow();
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

void Form3::deleteRow(db::Database &db, const QVariant &sifra)
{
    izbrisiArtikal(db, sifra);
}

// Keys are caught before the control sees them: returning true keeps the prefix out of the search
// text and away from the list. Leaving events are only observed and go on to the base class, as
// the control still has to handle losing the focus; the combos and the check box are stored on the
// way.
bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == Text5 || watched == nameList)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isBarcodePrefix(key)) {
            ukljuciBarkodMod(watched == nameList);
            return true;
        }
        if (watched == Text5 && isEnter(key)) {
            enterUTrazilici();
            return true;
        }
    }
    if (kit::isLeaving(event)) {
        if (watched == DBCombo1)
            groupLeft(DBCombo1, "GRUPA_A");
        else if (watched == DBCombo4)
            groupLeft(DBCombo4, "VALUTA");
        else if (watched == DBCombo3)
            taxGroupLeft();
        else if (watched == Check1)
            saveCurrent();
    }
    return CodeListWindow::eventFilter(watched, event);
}

} // namespace velto::stock
