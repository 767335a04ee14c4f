/*
 * Shows the price calculation of one receiving-note item as a grid of fields and writes the
 * accepted result as a line of the note. The window is built from two tables, rows and fields, and
 * then load() fills m_calc from the database and the item entry. From then on m_calc holds the
 * figures and the fields only show them rounded: typed() and left() pass the user's input to
 * m_calc, and the dependent fields are refreshed from it. Accepting turns m_calc into a
 * ReceivingLine and, depending on the mode, adds it to the lines being entered or changes a posted
 * note.
 */
#include "purchasing/pricecalculationdialog.h"

#include "purchasing/receivingpackaging.h"

#include "core/numberformat.h"
#include "db/transaction.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "purchasing/pricecalculationdata.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnotehost.h"
#include "state/programstate.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace velto::purchasing {

namespace {

using P = Polje;

// A field of the grid: its value, its name, its place and how it is used.
struct FieldSpec
{
    // Also the index into m_fields and into the calculation's values, so each Polje may stand in
    // the table once.
    Polje polje;
    const char *name;
    int row; // from the top of the grid
    int column; // 0 percent, 1 price, 2 value
    // nullptr makes the field disabled and unconnected; an empty string keeps it editable, just
    // without a tooltip.
    const char *tip; // none for a field that is worked out
};

// The rows' captions, top to bottom.
struct RowSpec
{
    // The widget's object name. layOut() and load() find some captions by it and use the result
    // unchecked, so a renamed caption has to be renamed there too.
    const char *name;
    const char *caption;
};

// The position in this table is the grid row that FieldSpec::row refers to; a row inserted here
// shifts the numbers in the table of fields.
constexpr RowSpec rows[] = {
    { "Label23", "F. cij. sa ambalažom" },
    { "Label19", "FAKT. CIJ./VRIJ. (u valuti)" },
    { "Label3", "FAKT. CIJ./VRIJ." },
    { "Label4", "Rabat" },
    { "Label5", "Netto fak.c./v." },
    { "Label14", "Carina" },
    { "Label20", "Špedicija" },
    { "Label6", "Zavisni troškovi" },
    { "Label7", "NABAVNA C./V." },
    { "Label8", "Marža" },
    { "Label9", "Cijena bez poreza" },
    { "Label10", "Porez %/iznos" },
    { "Label18", "Cijena sa porezom" },
    { "Label24", "Cij. sa por. i amb." },
    { "Label11", "Malop. marža" },
    { "Label12", "MPC" },
};

// In the tab order of the window.
constexpr FieldSpec fields[] = {
    { P::CijenaSAmbalazom, "Text31", 0, 1, "Upišite fakturnu cijenu artikla" },
    { P::VrijednostSAmbalazom, "Text30", 0, 2, "Upišite vrijednost artikla" },
    { P::CijenaUValuti, "Text26", 1, 1, "Upišite fakturnu cijenu artikla" },
    { P::VrijednostUValuti, "Text25", 1, 2, "Upišite vrijednost artikla" },
    { P::FakturnaCijena, "Text1", 2, 1, "Upišite fakturnu cijenu artikla" },
    { P::FakturnaVrijednost, "Text2", 2, 2, "Upišite vrijednost artikla" },
    { P::RabatPosto, "Text3", 3, 0, "Upišite rabat u postotku koji Vam je odobrio Vaš dobavljač" },
    { P::RabatCijena, "Text4", 3, 1, "Upišite rabat u iznosu koji Vam je odobrio dobavljač po jednom artiklu" },
    { P::RabatVrijednost, "Text5", 3, 2,
        "Upišite rabat u iznosu koji Vam je odobrio dobavljač na ukupnu količinu artikla" },
    { P::NettoFakturnaCijena, "Text6", 4, 1, nullptr },
    { P::NettoFakturnaVrijednost, "Text7", 4, 2, nullptr },
    { P::CarinaPosto, "Text22", 5, 0, "Upišite carinu po artiklu u postotku" },
    { P::CarinaCijena, "Text23", 5, 1, "Upišite carinu po artiklu u iznosu" },
    { P::CarinaVrijednost, "Text24", 5, 2, "Upišite carinu po ukupnoj količini artikla u iznosu" },
    { P::SpedicijaPosto, "Text27", 6, 0, "Upišite špediciju po artiklu u postotku" },
    { P::SpedicijaCijena, "Text28", 6, 1, "Upišite špediciju po artiklu u iznosu" },
    { P::SpedicijaVrijednost, "Text29", 6, 2, "Upišite špediciju po ukupnoj količini artikla u iznosu" },
    { P::ZtrPosto, "Text8", 7, 0, "Upišite zavisni trošak po artiklu u postotku" },
    { P::ZtrCijena, "Text9", 7, 1, "Upišite zavisni trošak po artiklu u iznosu" },
    { P::ZtrVrijednost, "Text10", 7, 2, "Upišite zavisni trošak po ukupnoj količini artikla u iznosu" },
    { P::NabavnaCijena, "Text11", 8, 1, nullptr },
    { P::NabavnaVrijednost, "Text12", 8, 2, nullptr },
    { P::MarzaPosto, "Text13", 9, 0, "Upišite Vašu veleprodajnu maržu u postotku" },
    { P::MarzaIznos, "Text14", 9, 1, "Upišite Vašu veleprodajnu maržu u iznosu po jednom artiklu" },
    { P::CijenaBezPoreza, "Text15", 10, 1, "Upišite cijenu bez poreza" },
    { P::PorezPosto, "Text16", 11, 0, nullptr },
    { P::PorezIznos, "Text17", 11, 1, nullptr },
    { P::CijenaSPorezom, "Text18", 12, 1, "Upišite cijenu sa porezom" },
    { P::CijenaSPorezomIAmbalazom, "Text32", 13, 1, "" },
    { P::MaloprodajnaMarza, "Text19", 14, 0, "Upišite maloprodajnu maržu po artiklu u postotku" },
    { P::MaloprodajnaMarzaIznos, "Text20", 14, 1, "Upišite maloprodajnu maržu po artiklu u iznosu" },
    { P::MaloprodajnaCijena, "Text21", 15, 1, "Upišite maloprodajnu cijenu" },
};

// One row every 0.05 of the window's height.
double rowTop(int row)
{
    // Row 0 starts at 0.06, row 8 at 0.46 and the last one, row 15, at 0.81 of the height.
    return 0.06 + 0.05 * row;
}

} // namespace

PriceCalculationDialog::PriceCalculationDialog(
    Mode mode, db::Database &db, ReceivingNoteHost &host, const Item &item, int brojPrimke, QWidget *parent)
    : QDialog(parent)
    , articleLabel(kit::label(this, "Label15", ""))
    , quantityLabel(kit::label(this, "Label16", ""))
    , latestPriceLabel(kit::label(this, "Label17", ""))
    , earlierNetLabel(kit::label(this, "Label21", ""))
    , currencyPriceLabel(kit::label(this, "Label22", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa artikla na primku"))
    , cancelButton(
          kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla na primku"))
    , m_mode(mode)
    , m_db(db)
    , m_host(host)
    , m_brojPrimke(brojPrimke)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Kalkulacija cijena"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The order matters: layOut() and chainEnter() use the edits that createFields() makes, and
    // load() hides, disables and fills them, so it comes last.
    createFields();
    layOut();
    chainEnter();
    connect(acceptButton, &QPushButton::clicked, this, &PriceCalculationDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    load(item);
}

PriceCalculationDialog::~PriceCalculationDialog()
{
    // Deleting the fields moves the focus out of them; a hidden window
    // calculates nothing then.
    hide();
}

// Makes one edit per table entry and files it under its Polje, so that field() can find it. Only
// editable fields are connected; worked-out ones change solely through showValues().
void PriceCalculationDialog::createFields()
{
    for (const FieldSpec &f : fields) {
        QLineEdit *const edit = kit::numberEdit(this, f.name, f.tip && *f.tip ? f.tip : nullptr);
        m_fields[size_t(f.polje)] = edit;
        if (!f.tip) {
            edit->setEnabled(false);
            continue;
        }
        kit::selectAllOnFocus(edit);
        // textEdited, unlike textChanged, is not sent for setText(), so refreshing the fields from
        // the calculation is not mistaken for typing.
        connect(edit, &QLineEdit::textEdited, this, [this, p = f.polje] { typed(p); });
        // Runs on leaving the field even when nothing was typed; left() tells the two cases apart.
        kit::whenLeft(edit, [this, p = f.polje] { left(p); });
    }
    QList<QWidget *> order;
    // Disabled and hidden fields may stand in the order, since Qt passes over them when Tab is
    // pressed.
    for (const FieldSpec &f : fields)
        order << m_fields[size_t(f.polje)];
    order << acceptButton << cancelButton;
    kit::setTabOrder(order);
    // Buttons in a QDialog are auto-default, so Enter in a field could press one of them; here
    // Enter has to move through the grid instead.
    cancelButton->setAutoDefault(false);
    acceptButton->setAutoDefault(false);
}

// Positions are fractions of the window's width and height, handed to kit::Proportions. The
// captions, the column headings and the fields share the same row and column steps, so a change to
// one needs the others changed as well.
void PriceCalculationDialog::layOut()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    // Set before the size hints are read further down, because they depend on the font.
    setFont(font);
    kit::placeOnScreen(this, 0.1, 0.05, 0.8, 0.9);
    auto *const place = new kit::Proportions(this);
    place->place(kit::label(this, "Label13", "%"), 0.28, 0.01, 0.2)
        .place(kit::label(this, "Label1", "CIJENA :"), 0.52, 0.01, 0.2)
        .place(kit::label(this, "Label2", "VRIJEDNOST :"), 0.76, 0.01, 0.2);
    for (int row = 0; row < int(std::size(rows)); ++row) {
        QLabel *const caption = kit::label(this, rows[row].name, rows[row].caption);
        // The first two rows have no percent field, so their captions may run on to 0.44, short of
        // the price column at 0.52. The others must end at 0.24, before the percent column at
        // 0.28.
        place->place(caption, 0.04, rowTop(row), row < 2 ? 0.4 : 0.2);
        if (row == 1)
            caption->setStyleSheet(QStringLiteral("color: blue"));
    }
    for (const FieldSpec &f : fields)
        place->place(field(f.polje), 0.28 + 0.24 * f.column, rowTop(f.row), 0.2);
    field(P::CijenaUValuti)->setStyleSheet(QStringLiteral("color: blue"));
    field(P::VrijednostUValuti)->setStyleSheet(QStringLiteral("color: blue"));
    // The retail rows hold the group's margin for the item, never shown.
    for (const char *name : { "Label11", "Label12" })
        findChild<QLabel *>(QString::fromLatin1(name))->hide();
    // Hiding touches only the widgets: the calculation keeps the retail margin, and
    // calculatedLine() writes it into the line.
    for (const Polje p : { P::MaloprodajnaMarza, P::MaloprodajnaMarzaIznos, P::MaloprodajnaCijena })
        field(p)->hide();

    // The item box stacks its facts one below another: the name as high as
    // two fields, or as the lines of a longer name, the others as high as
    // one field each.
    auto *const box = new QFrame(this);
    box->setObjectName(QStringLiteral("Shape1"));
    box->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255)"));
    box->lower();
    // Fills the free part of the value column: the last value field is in row 8, and the box
    // begins at 0.51, the top of row 9.
    place->place(box, 0.76, 0.51, 0.2, 0.28);
    auto *const facts = new QVBoxLayout(box);
    facts->setContentsMargins(4, 4, 4, 4);
    facts->setSpacing(2);
    QLabel *const labels[] = { articleLabel, quantityLabel, latestPriceLabel, earlierNetLabel, currencyPriceLabel };
    const char *const tips[] = { "Naziv artikla", "Količina", "Zadnja prodajna cijena bez poreza",
        "Zadnja netto fakturna cijena u valuti", "Cijena u valuti" };
    // The count has to match both arrays above, which pair label and tooltip by position.
    for (int i = 0; i < 5; ++i) {
        labels[i]->setParent(box);
        labels[i]->setToolTip(QString::fromUtf8(tips[i]));
        labels[i]->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255)"));
        facts->addWidget(labels[i]);
    }
    // Takes up the spare height, so the facts stay together at the top of the box.
    facts->addStretch(1);
    // A new style sheet replaces the one set in the loop, so the background has to be repeated
    // along with the text colour.
    articleLabel->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255); color: red"));
    // A field's natural height serves as the unit for the facts, which keeps them in step with the
    // font.
    const int line = field(P::CijenaBezPoreza)->sizeHint().height();
    articleLabel->setWordWrap(true);
    articleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    articleLabel->setMinimumHeight(2 * line);
    for (QLabel *fact : { quantityLabel, latestPriceLabel, earlierNetLabel, currencyPriceLabel })
        fact->setFixedHeight(line);
    earlierNetLabel->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255); color: blue"));
    currencyPriceLabel->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255); color: blue"));
    place->place(cancelButton, 0.8, 0.84, 0.15).place(acceptButton, 0.8, 0.9, 0.15);
}

// Sets where Enter leads from each editable field that can be seen. Worked-out rows such as the
// net invoice price are left out of the chain, because their fields are disabled.
void PriceCalculationDialog::chainEnter()
{
    const auto to = [this](Polje from, std::initializer_list<QWidget *> targets) {
        kit::enterMovesTo(field(from), targets, kit::EnterKey::Dropped);
    };
    // Down the grid, row by row; the retail warehouse's price with tax
    // comes after the price without tax.
    const Polje chain[] = { P::CijenaSAmbalazom, P::VrijednostSAmbalazom, P::CijenaUValuti, P::VrijednostUValuti,
        P::FakturnaCijena, P::FakturnaVrijednost, P::RabatPosto, P::RabatCijena, P::RabatVrijednost, P::CarinaPosto,
        P::CarinaCijena, P::CarinaVrijednost, P::SpedicijaPosto, P::SpedicijaCijena, P::SpedicijaVrijednost,
        P::ZtrPosto, P::ZtrCijena, P::ZtrVrijednost, P::MarzaPosto, P::MarzaIznos };
    // Stops one short of the end, as the last field, MarzaIznos, gets its target separately below.
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        to(chain[i], { field(chain[i + 1]) });
    // A change of a posted item keeps its margin: past the costs lies
    // "Prihvati".
    to(P::ZtrVrijednost, { field(P::MarzaPosto), acceptButton });
    to(P::MarzaIznos, { field(P::CijenaBezPoreza) });
    // In a wholesale warehouse Enter goes from the price without tax straight to the button; the
    // price with tax can still be reached by Tab or mouse.
    if (state().MaloprodajnoSkladiste)
        to(P::CijenaBezPoreza, { field(P::CijenaSPorezom) });
    else
        to(P::CijenaBezPoreza, { acceptButton });
    // The field with packaging is hidden when the company does not use packaging, hence the button
    // as a second target.
    to(P::CijenaSPorezom, { field(P::CijenaSPorezomIAmbalazom), acceptButton });
    to(P::CijenaSPorezomIAmbalazom, { acceptButton });
}

// Fills the calculation in layers: the article's defaults, over them the posted line when one is
// being changed, and last the prices from the item entry. Each layer has its own try, so a failure
// is shown and the next ones still run on what is there. Later layers rely on earlier ones, so
// their order must stay.
void PriceCalculationDialog::load(const Item &item)
{
    const ProgramState &s = state();
    m_sifraArtikla = item.sifraArtikla;
    // A quantity that cannot be read counts as 0; it goes into every context() from here on.
    m_kolicina = core::readNumber(item.kolicina).value_or(0);
    articleLabel->setText(item.naziv);
    quantityLabel->setText(item.kolicina + u' ' + item.jedinicaMjere);
    latestPriceLabel->setText(item.zadnjaCijena);
    try {
        // Comes before anything is calculated, because context() passes this amount to the rows
        // with packaging.
        if (s.KoristenjeAmbalaze)
            m_iznosAmbalaze = IznosAmbalaze(m_db, m_sifraArtikla);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    if (!s.KoristenjeAmbalaze) {
        for (const char *name : { "Label23", "Label24" })
            findChild<QLabel *>(QString::fromLatin1(name))->hide();
        for (const Polje p : { P::CijenaSAmbalazom, P::VrijednostSAmbalazom, P::CijenaSPorezomIAmbalazom })
            field(p)->hide();
    }
    try {
        const ArticleDefaults defaults = UcitajPodatkeArtikla(
            m_db, s.SifraSkladista, s.GodinaKnjizenja, m_sifraArtikla, m_host.calculationHeader());
        // Set before the calculation starts, so the reference prices are seen even if
        // startCalculation() throws.
        currencyPriceLabel->setText(defaults.cijenaUValuti);
        if (defaults.earlier)
            earlierNetLabel->setText(defaults.earlier->nettoUValuti);
        startCalculation(m_calc, defaults, s.PrethodniPodaciUKalkulaciji, context());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    if (m_mode == Mode::Promjena) {
        // The selling side stays as posted.
        for (const Polje p : { P::MarzaPosto, P::MarzaIznos, P::CijenaBezPoreza, P::CijenaSPorezom })
            field(p)->setEnabled(false);
        try {
            // Needs the defaults in place, since the tax rate comes from them and not from the
            // posted line. What was loaded before a failure stays and is shown below.
            UcitajStavkuPrimke(
                m_db, s.SifraSkladista, s.GodinaKnjizenja, m_brojPrimke, m_sifraArtikla, m_calc, context());
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
    try {
        takeEnteredPrices(m_calc, item.nabavnaCijena, item.prodajnaCijena, context());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Runs whether or not the steps above failed, so the window shows exactly what the calculation
    // holds.
    showValues();
    // Without packaging the first field of the grid is hidden and could not take the focus, so the
    // currency price leads.
    kit::setFirstInTabOrder(field(s.KoristenjeAmbalaze ? P::CijenaSAmbalazom : P::CijenaUValuti));
}

// Built anew for each call and filled by position, so the order has to match the members of
// CalculationContext.
CalculationContext PriceCalculationDialog::context() const
{
    // The note's rate is read afresh: its header may change it meanwhile.
    return { m_kolicina, m_host.calculationHeader().tecaj, m_iznosAmbalaze, m_mode == Mode::Promjena,
        state().FormatBrojeva };
}

// Only the text is rounded to the company's format; the calculation keeps its longer value.
QString PriceCalculationDialog::shown(Polje p) const
{
    return core::formatNumber(m_calc[p], state().FormatBrojeva);
}

void PriceCalculationDialog::showValues()
{
    for (const FieldSpec &f : fields) {
        QLineEdit *const edit = field(f.polje);
        const QString text = shown(f.polje);
        // setText() clears the selection and moves the cursor even for an equal text, which would
        // disturb the field that has just received the focus with its content selected.
        if (edit->text() != text)
            edit->setText(text);
    }
}

// Runs at each keystroke. It marks the field as typed for left(), and for the currency price and
// value it also updates the dependent fields at once; other fields wait until they are left.
void PriceCalculationDialog::typed(Polje p)
{
    // Set before the early return below, because left() needs the mark for every field.
    m_typed[size_t(p)] = true;
    QLineEdit *const edit = field(p);
    // Text that cannot become a number is replaced by a selected 0, so the next key overwrites it.
    // setText() sends no textEdited, so this does not call typed() again.
    if (!core::isNumberBeingTyped(edit->text())) {
        edit->setText(QStringLiteral("0"));
        edit->selectAll();
    }
    // The currency value and the row with packaging follow the typing.
    const double value = core::readNumber(edit->text()).value_or(0);
    try {
        if (p == P::CijenaUValuti)
            m_calc.currencyPriceTyped(value, context());
        else if (p == P::VrijednostUValuti)
            m_calc.currencyValueTyped(value, context());
        else
            return;
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // The field being typed in is skipped: writing the formatted number into it would change the
    // text under the user's cursor.
    for (const Polje follows : { P::VrijednostUValuti, P::CijenaSAmbalazom, P::VrijednostSAmbalazom })
        if (follows != p)
            field(follows)->setText(shown(follows));
}

// Hands the field's value to the calculation and shows all that follows from it. The mark is
// cleared in the same step, so passing through the field again without typing counts as untouched.
void PriceCalculationDialog::left(Polje p)
{
    // A field passed over keeps its whole value behind the rounded text; a
    // typed text still on its way to a number ("-", ",") counts as 0.
    const bool typed = std::exchange(m_typed[size_t(p)], false);
    // With 3.456789 in the calculation shown as 3.46, passing through hands on 3.456789, while
    // typing 3.46 hands on exactly 3.46. Reading the text each time would lose digits just by
    // tabbing through the grid.
    const double value = typed ? core::readNumber(field(p)->text()).value_or(0) : m_calc[p];
    try {
        m_calc.left(p, value, context());
    } catch (const Error &error) {
        // The steps before the failing one have been stored, so the fields are refreshed before
        // the message opens and the user sees the current state behind it.
        showValues();
        kit::showError(this, error);
        return;
    }
    showValues();
}

void PriceCalculationDialog::prihvati()
{
    // Upis adds to the lines still being entered; the other modes work on a posted note.
    if (m_mode == Mode::Upis)
        upisi();
    else
        knjizi();
}

// Writes the line under the user's MultiuserSifra among the lines still being entered. An article
// that is already there is reported as DuplicateItem, and the user then decides whether the
// quantities are added together.
void PriceCalculationDialog::upisi()
{
    const ProgramState &s = state();
    // Taken once, so whichever of the three writes below runs gets the same figures.
    const ReceivingLine line = calculatedLine(m_sifraArtikla, m_calc, context());
    try {
        // Inside the outer try, which also catches an Error thrown by the writes in the inner
        // handler; a handler's own try block does not cover it.
        const int broj = m_host.noteNumber();
        try {
            UpisiStavkuPrivremeno(m_db, s.SifraSkladista, s.GodinaKnjizenja, s.MultiuserSifra, broj, line);
        } catch (const DuplicateItem &) {
            // The packaging comes in with the goods whether or not their
            // line takes the quantity.
            if (kit::ask(this, QStringLiteral("Ovaj artikal je već upisan. Želite li dodati na postojeću stavku?")))
                DodajNaPostojecuStavku(m_db, s.SifraSkladista, s.GodinaKnjizenja, s.MultiuserSifra, broj, line);
            else
                UpisiAmbalazuPrimke(
                    m_db, s.SifraSkladista, s.GodinaKnjizenja, s.MultiuserSifra, line.sifraArtikla, line.kolicina);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    showLinesAndClose();
}

// Writes to the posted note at once. Ispravak adds a new line to the host's current note, with its
// date and the stock method; otherwise the line on note m_brojPrimke, the one load() read, is
// changed.
void PriceCalculationDialog::knjizi()
{
    const ProgramState &s = state();
    try {
        if (m_mode == Mode::Ispravak)
            addLineToPostedNote(m_db, s.SifraSkladista, s.GodinaKnjizenja, m_host.noteNumber(),
                calculatedLine(m_sifraArtikla, m_calc, context()), m_host.noteDate(), s.SkladisnaMetoda, s.DebugMode);
        else
            changePostedLine(m_db, s.SifraSkladista, s.GodinaKnjizenja, m_brojPrimke,
                calculatedLine(m_sifraArtikla, m_calc, context()), s.DebugMode);
    } catch (const Error &error) {
        // Rolled back: the calculation stays for another try.
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        // Returning here skips the close, so m_calc and the fields keep their figures and
        // accepting can be repeated.
        return;
    }
    showLinesAndClose();
}

// The note's window shows its lines again; the dialog stays open when it
// cannot.
void PriceCalculationDialog::showLinesAndClose()
{
    // The host refreshes first and the dialog closes after it, so a failed refresh is reported
    // while this window is still there to own the message.
    try {
        m_host.linesWritten();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Closes with the Accepted result, while the cancel button ends in reject(), so the caller can
    // tell the two apart.
    accept();
}

} // namespace velto::purchasing
