/*
 * Runs one till window: keys, scans and buttons become receipt lines, deletions, reports and
 * posting. The constructor only builds and wires the controls; otvori() then clears old lines,
 * fills the lists, lays the window out and sets m_opened, which the resize and activation handlers
 * wait for. Keys typed in the watched controls pass through eventFilter to ObradiTipku, and
 * keyPressEvent serves the window when no control has the focus. The receipt's lines live in the
 * database under m_codes.racun, so OsvjeziStavke and ZbrojiUkupno read them again after a change.
 * Closing the window gives the receipt and its codes up.
 */
#include "pos/tillwindow.h"

#include "core/numberformat.h"
#include "core/postingerror.h"
#include "core/saleslists.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/windowplacing.h"
#include "pos/articlesearchlist.h"
#include "pos/cashdrawer.h"
#include "pos/controltapedialog.h"
#include "pos/customerdisplay.h"
#include "pos/posreports.h"
#include "pos/receiptreprint.h"
#include "pos/tillarticlelist.h"
#include "pos/tillheader.h"
#include "pos/tillopening.h"
#include "pos/tillservicelinedialog.h"
#include "sales/lines/compositelinedialog.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"
#include "stock/packaging/packagingreturndialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::pos {

namespace {

// Heights the layout keeps are given in twips, 15 to a pixel on a screen of
// 96 dots per inch.
int twips(int value)
{
    // Integer division drops the rest: 300 gives 20 pixels, 252 gives 16 and 852 gives 56.
    return value / 15;
}

QFont arial(double points, bool bold = true)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The grid's columns.
enum GridColumn { TipStavke, Sifra, BrojPrimke, Oznaka, Naziv, Kol, Jmj, Cijena, Ukupno };

const QString keyHelp = QStringLiteral("Barkod i kol.-F4  Barkod-F5  Traži-F6  Usluge-F7  Sl.proiz.-Home  Briši-F8  ");
const QString keyHelpXZ = QStringLiteral("X-F9  Z-F10  ");
const QString keyHelpEnd = QStringLiteral("Kont. traka-F2  Ispis-F3  Log off-Page Up");

QString keyHelpFor(bool xz)
{
    // The X and Z keys are named only to a user who may use them, which is why the help text is
    // kept in three pieces.
    return keyHelp + (xz ? keyHelpXZ : QString()) + keyHelpEnd;
}

QList<TillWindow *> openTills()
{
    QList<TillWindow *> tills;
    // Hidden tills are left out, so one that was closed but not yet deleted does not hold its till
    // number. The calling till can be in the list itself.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *till = qobject_cast<TillWindow *>(w); till && !till->isHidden())
            tills << till;
    return tills;
}

} // namespace

// Reads no rows from the database; that waits for otvori(). The window flag makes the till a
// window of its own even when it has a parent that owns it. The controls must be built before they
// are connected, since connectControls uses their pointers.
TillWindow::TillWindow(const TillCodes &codes, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_codes(codes)
{
    setObjectName(QStringLiteral("Form115"));
    setFont(arial(9.75));
    buildControls();
    connectControls();
}

TillWindow::~TillWindow()
{
    // The rows go before the connection they were read on; the emptied
    // warehouse list is no choice of another warehouse to read articles of.
    m_opened = false;
    // The models are children of the window and are deleted by the base class, after m_db is
    // already gone. Clearing them here releases their queries while the connection still exists.
    for (QSqlQueryModel *model : {lineRows, customerRows, termsRows, warehouseRows})
        model->clear();
    searchList->clear();
}

db::Database &TillWindow::database()
{
    // The connection is opened at the first use and kept for the life of the window, so a later
    // change of PutanjaBaze does not reach a till that has already read something. If opening
    // throws, m_db stays empty and the next call tries again.
    if (!m_db)
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    return *m_db;
}

void TillWindow::buildControls()
{
    numberCaption = kit::label(this, "Label2", "Broj računa :");
    numberEdit = kit::lineEdit(this, "Text1");
    dateCaption = kit::label(this, "Label3", "Datum :");
    dateEdit = kit::lineEdit(this, "Text2");
    articleNameLabel = kit::label(this, "Label8", "Naziv");
    articleNameLabel->setFont(arial(12));
    articleNameLabel->setStyleSheet(QStringLiteral("color: red"));
    priceLabel = kit::label(this, "Label6", "Cijena");
    stockLabel = kit::label(this, "Label7", "Količina");
    for (QLabel *blue : { priceLabel, stockLabel })
        blue->setStyleSheet(QStringLiteral("color: blue"));
    customerCombo = kit::boundCombo(this, "DBCombo2", "Izaberite kupca");
    newPartnerButton = kit::button(this, "Command5", "...", "Kliknite ovdje za upis novog partnera");
    termsCombo = kit::boundCombo(this, "DBCombo3", "Izaberite uvjet prodaje");
    newTermsButton = kit::button(this, "Command6", "...", "Kliknite ovdje za upis novog uvjeta prodaje");
    lotCombo = new QComboBox(this);
    lotCombo->setObjectName(QStringLiteral("DBCombo5"));
    lotCombo->setToolTip(QStringLiteral("Izaberite primku po kojoj je artikal zaprimljen"));
    // Hidden until otvori() knows from the settings whether the cashier chooses lots.
    lotCombo->setVisible(false);
    stockWarehouseCombo = kit::boundCombo(this, "DBCombo4", "Izaberite skladište sa kojeg idu automatske međuskladišnice");
    const QString cyan = QStringLiteral("background-color: rgb(192, 255, 255)");
    // The fields a scanner types into show plainly which of them has the
    // focus: a style sheet's background alone would drop the focus frame.
    const QString scanField = QStringLiteral(
        "QLineEdit { background-color: rgb(192, 255, 255); border: 1px solid rgb(128, 128, 128); padding: 1px; }"
        "QLineEdit:focus { border: 2px solid rgb(0, 0, 255); padding: 0px; }");
    barcodeEdit = kit::lineEdit(this, "Text4", "Ovdje postavite kursor za upotrebu bar kod čitača");
    // Border and padding add up to 2 pixels in both states (1 + 1 without the focus, 2 + 0 with
    // it), so the text does not shift when the focus comes.
    barcodeEdit->setStyleSheet(scanField);
    searchList = new ArticleSearchList(this);
    searchList->setObjectName(QStringLiteral("DBCombo1"));
    searchList->setToolTip(QStringLiteral("Izaberite artikal (za promjenu sortiranja pritisnite Pause/Break tipku)"));
    searchList->textLine()->setStyleSheet(scanField);
    searchList->list()->setStyleSheet(cyan);
    quantityCaption = kit::label(this, "Label4", "Količina :");
    quantityEdit = kit::numberEdit(this, "Text3", "Upišite količinu artikla koju prodajete");
    discountCheck = kit::checkBox(this, "Check3", " Popust", "Kliknite ovdje ako želite dati popust");
    discountEdit = kit::numberEdit(this, "Text5", "Upišite postotak popusta");
    // Follows discountCheck from here on: the toggled signal connected in connectControls enables
    // and disables it.
    discountEdit->setEnabled(false);
    lineGrid = new kit::BoundGrid(this);
    lineGrid->setObjectName(QStringLiteral("DBGrid1"));
    lineGrid->horizontalHeader()->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    lineGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    lineGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    lineGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A receipt's lines read by their articles' codes, first on the left.
    lineGrid->setRowNumbersShown(false);
    amountLabel = kit::label(this, "Label5", "");
    amountLabel->setToolTip(QStringLiteral("Iznos računa"));
    amountLabel->setFont(arial(34.5));
    amountLabel->setStyleSheet(QStringLiteral("color: blue"));
    printCheck = kit::checkBox(this, "Check2", " Ispis", "Kliknite ovdje za ispis računa odmah nakon knjiženja");
    printCheck->setChecked(true);
    postButton = kit::button(this, "Command1", "Proknjiži  F12", "Kliknite ovdje za knjiženje računa");
    // Enter on the date leads here, and a further Enter posts.
    postButton->setAutoDefault(true);
    drawerButton = kit::button(this, "Command4", "Ladica F11");
    xButton = kit::button(this, "Command2", "X");
    zButton = kit::button(this, "Command3", "Z");
    for (QPushButton *small : { drawerButton, xButton, zButton })
        small->setFont(arial(6.75, false));
    keyHelpLabel = kit::label(this, "Label1", "");
    keyHelpLabel->setFont(arial(8.25, false));

    const auto model = [this](const char *name) {
        auto *m = new QSqlQueryModel(this);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    searchList->rows()->setObjectName(QStringLiteral("Data1"));
    lineRows = model("Data2");
    customerRows = model("Data5");
    termsRows = model("Data6");
    warehouseRows = model("Data7");
    lineGrid->setModel(lineRows);
    // Prices and amounts in the currency form; the line's kind, code and
    // lot stay hidden.
    lineGrid->setColumns({ kit::textColumn("Šifra", "Šifra"), kit::textColumn("Artikal/Usluga", "Artikal/Usluga"),
        kit::quantityColumn("Kol", "Kol"), kit::textColumn("Jmj", "Jmj"), kit::amountColumn("Cijena", "Cijena"),
        kit::amountColumn("Ukupno", "Ukupno") });

    // One order serves the three modes, because Qt passes over hidden and disabled controls. It
    // starts with the entry fields, and Esc walks it backwards through focusPreviousChild.
    kit::setTabOrder({ barcodeEdit, searchList->textLine(), quantityEdit, discountCheck, discountEdit, lineGrid, numberEdit, dateEdit, customerCombo, newPartnerButton,
        termsCombo, newTermsButton, lotCombo, stockWarehouseCombo, printCheck, postButton, drawerButton, xButton, zButton });
}

void TillWindow::connectControls()
{
    // The key dispatcher works from these controls, and from no other.
    for (QWidget *w : std::initializer_list<QWidget *> { postButton, zButton, drawerButton, dateEdit, quantityEdit, barcodeEdit, discountEdit,
             searchList->textLine(), customerCombo, termsCombo, lineGrid, printCheck, discountCheck })
        w->installEventFilter(this);
    // Watched as well, for the focus and for Enter, but eventFilter returns for this field before
    // it reaches the dispatcher.
    numberEdit->installEventFilter(this);

    connect(discountCheck, &QCheckBox::toggled, discountEdit, &QWidget::setEnabled);
    connect(postButton, &QPushButton::clicked, this, &TillWindow::proknjiziRacun);
    connect(xButton, &QPushButton::clicked, this, &TillWindow::xReport);
    connect(zButton, &QPushButton::clicked, this, &TillWindow::zReport);
    connect(drawerButton, &QPushButton::clicked, this, &TillWindow::openCashDrawer);
    connect(newPartnerButton, &QPushButton::clicked, this, &TillWindow::newPartner);
    connect(newTermsButton, &QPushButton::clicked, this, &TillWindow::newTerms);
    connect(searchList, &ArticleSearchList::changed, this, &TillWindow::searchChanged);
    // Fires for changes made by the program too, not just for the cashier's choice. The article is
    // shown again for the new lot before stockCap runs; with no article chosen only stockCap runs.
    connect(lotCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_article)
            showArticle(m_article);
        stockCap();
    });
    // activated comes only from the cashier's own choice, so setting the customer in otvori() does
    // not show an article again.
    connect(customerCombo, &QComboBox::activated, this, [this] {
        if (m_article)
            showArticle(m_article);
    });
    connect(stockWarehouseCombo, &QComboBox::currentIndexChanged, this, &TillWindow::warehouseChanged);

    const QString zero = core::formatNumber(0, state().FormatBrojeva);
    kit::checkNumberEntry(quantityEdit, zero);
    kit::checkNumberEntry(discountEdit, zero);
    // Checks while typing, not only on Enter. A text that does not read as a number yet, such as a
    // lone minus sign, is left alone, and a till allowed to sell beyond its stock is not capped
    // here.
    connect(quantityEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (core::readNumber(text) && !settings().sellsBeyondStock())
            stockCap();
    });
    kit::whenLeft(numberEdit, [this] { numberLeft(); });
    kit::whenLeft(dateEdit, [this] { dateLeft(); });
    kit::whenLeft(customerCombo, [this] { customerLeft(); });
    kit::whenLeft(termsCombo, [this] { termsLeft(); });
}

// Put together anew at each call, so a changed program setting counts from the next call on.
// naknadnoSkidanje also depends on m_uvjetProdaje, so the answer can change within one receipt
// when the terms of sale do.
TillSettings TillWindow::settings() const
{
    const ProgramState &s = state();
    TillSettings t;
    t.skladisnaMetoda = s.SkladisnaMetoda;
    t.izborPrimke = s.IzborPrimkeUPosKasi;
    t.automatskiRadniNalozi = s.AutomatskiRadniNalozi;
    t.naknadnoSkidanje
        = skidaSeNaknadno(s.NaknadnoSkidanjeArtikalaPos, s.SumiranjeMaloprodajnihRacuna, m_uvjetProdaje);
    t.cijeneIzArtikala = s.CijeneIzArtikala;
    t.skladisteRadnihNaloga = s.SifraSkladistaRadnihNaloga;
    return t;
}

// A copy of what the window holds at this moment; later edits do not reach a dialog that was given
// it. Number, customer and terms that cannot be read as whole numbers become 0. uvjetProdajeIzbor
// is what the terms list shows and uvjetProdaje is what m_uvjetProdaje holds, so the two can
// differ.
TillReceipt TillWindow::receipt() const
{
    TillReceipt r;
    r.skladiste = state().SifraSkladista;
    r.godina = state().GodinaKnjizenja;
    r.skladisteZaliha = m_skladisteZaliha;
    r.multiuser = m_codes.racun;
    r.brojRacuna = numberEdit->text().toInt();
    r.datum = core::parseDate(dateEdit->text().trimmed());
    r.kupac = customerCombo->boundValue().toInt();
    r.uvjetProdajeIzbor = termsCombo->boundValue().toInt();
    r.uvjetProdaje = m_uvjetProdaje;
    return r;
}

// The opening runs every step whatever became of the one before.
void TillWindow::otvori()
{
    kit::BusyCursor busy;
    const ProgramState &s = state();
    // Catches Error and nothing wider: another kind of exception leaves otvori() before m_opened
    // is set. Work that must not be lost with a failed step therefore belongs in a step of its
    // own.
    const auto step = [](const auto &action) {
        try {
            action();
        } catch (const Error &) {
            // The cashier sees what is missing: an empty list or field.
        }
    };
    lotCombo->setVisible(settings().lotChoice());
    discountCheck->setEnabled(s.DozvoljenaPromjenaCijene);
    applyRights();
    // The lowest number no other open till has.
    QList<int> taken;
    for (TillWindow *till : openTills())
        if (till != this)
            taken << till->brojBlagajne();
    // With tills 1 and 3 open this stops at 2, so the number of a closed till is taken again.
    for (m_brojBlagajne = 1; taken.contains(m_brojBlagajne); ++m_brojBlagajne) { }
    PostaviNaslov();
    // Goes ahead of the total and the line list, which are read further down and would otherwise
    // still count the old lines.
    step([&] { ObrisiPrivremeneRacune(database(), s.MultiuserSifra); });
    // The lists come before the choices below, since a customer, terms or warehouse is chosen by
    // its code among the rows the lists hold.
    step([&] { fillLists(); });
    step([&] {
        m_sifraPartnera = kupacUMaloprodaji(database());
        customerCombo->setBoundValue(m_sifraPartnera);
    });
    m_uvjetProdaje = 1;
    termsCombo->setBoundValue(1);
    m_skladisteZaliha = s.SifraSkladistaZaliha;
    {
        // Keeps warehouseChanged from running for this first choice; the articles are read by the
        // next step instead, once m_skladisteZaliha is set.
        const QSignalBlocker quiet(stockWarehouseCombo);
        stockWarehouseCombo->setBoundValue(m_skladisteZaliha);
    }
    step([&] {
        reloadArticles(articleNaming(database()), int(openingListForm(s.AutomatskiRadniNalozi, s.CijeneIzArtikala)));
    });
    step([&] { numberEdit->setText(QString::number(nextRetailNumber())); });
    dateEdit->setText(core::formatDate(QDate::currentDate()));
    m_stockLimit = {};
    stockLabel->setProperty("Tag", QStringLiteral("0"));
    resetToZero(quantityEdit);
    ZbrojiUkupno();
    resetToZero(discountEdit);
    // Window size: the screen, less a strip for the task bar when several
    // tills share it.
    kit::placeOnScreen(this, 0, 0, 1, s.PosMultiWindow ? 0.95 : 1);
    // Must follow the placing of the window: the layout is worked out from its width and height,
    // and resizeEvent does not lay anything out before m_opened is set.
    EKRAN_2();
    // The grid's columns take their widths from the laid-out grid.
    step([&] { OsvjeziStavke(); });
    IspisNaDisplejKupca(this, QStringLiteral("Velto POS"), QStringLiteral("Dobrodošli"));
    if (s.KoristenjeAmbalaze)
        keyHelpLabel->setText(keyHelpLabel->text() + QStringLiteral("  Povrat ambalaža-Insert"));
    // Set last, so that resize and activation events arriving during the opening find nothing to
    // do.
    m_opened = true;
}

void TillWindow::readCustomers()
{
    // Only the model is filled anew; the tie between list and model is made in fillLists.
    kit::showRows(customerRows, database().select(core::customerListSql()));
}

void TillWindow::readTerms()
{
    kit::showRows(termsRows, database().select(core::salesConditionListSql()));
}

void TillWindow::fillLists()
{
    readCustomers();
    customerCombo->bind(customerRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    readTerms();
    termsCombo->bind(termsRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Holds to the end of the function, so neither the new rows nor the binding below passes for a
    // choice of another warehouse.
    const QSignalBlocker quiet(stockWarehouseCombo);
    kit::showRows(warehouseRows,
        database().select(
            QStringLiteral("SELECT * FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"))));
    stockWarehouseCombo->bind(warehouseRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void TillWindow::applyRights()
{
    // Disabling the buttons does not stop the keys, so ObradiTipku tests the same right again for
    // F9 and F10.
    const bool xz = state().DozvoljenZKase;
    xButton->setEnabled(xz);
    zButton->setEnabled(xz);
    keyHelpLabel->setText(keyHelpFor(xz));
}

void TillWindow::PostaviNaslov()
{
    setWindowTitle(QStringLiteral("POS Kasa %1, UserName: %2").arg(m_brojBlagajne).arg(state().Korisnik));
}

void TillWindow::ProvjeriPravaPOS()
{
    kit::BusyCursor busy;
    discountCheck->setEnabled(state().DozvoljenaPromjenaCijene);
    try {
        if (!pravoNaBlagajnu(database(), state().Korisnik)) {
            const QString korisnik = state().Korisnik;
            kit::inform(this, QStringLiteral("Korisnik %1 nema prava na korištenje POS blagajne.").arg(korisnik));
            // A user without the right closes the tills that are open, not just this one.
            // openTills returns a list of its own, so tills that hide while closing do not disturb
            // the loop.
            for (TillWindow *till : openTills())
                till->close();
            return;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    applyRights();
}

void TillWindow::logOnAgain()
{
    // The log-on and the check of rights can both end with this till closed or deleted. The
    // guarded pointer turns null when the window is deleted, so no member is touched afterwards,
    // and a till that is merely closed is not given a new title.
    QPointer<TillWindow> self(this);
    callHook(mainWindowHooks().logOnAgain);
    if (!self)
        return;
    ProvjeriPravaPOS();
    callHook(mainWindowHooks().setCaption);
    if (self && self->isVisible())
        PostaviNaslov();
}

void TillWindow::EKRAN_1()
{
    setMode(Mode::Ekran1);
}

void TillWindow::EKRAN_2()
{
    setMode(Mode::Ekran2);
}

void TillWindow::EKRAN_3()
{
    setMode(Mode::Ekran3);
}

// Ekran1 shows the bar code field alone, Ekran2 the search list with quantity and discount, Ekran3
// the bar code with the quantity. The bar code field and the search list share one place in the
// layout, so exactly one of them is shown. The layout comes last because positions depend on
// m_mode.
void TillWindow::setMode(Mode mode)
{
    m_mode = mode;
    m_tag = mode == Mode::Ekran1 ? QStringLiteral("EKRAN_1")
        : mode == Mode::Ekran2   ? QStringLiteral("EKRAN_2")
                                 : QStringLiteral("EKRAN_3");
    const bool search = mode == Mode::Ekran2;
    barcodeEdit->setVisible(!search);
    searchList->setVisible(search);
    quantityCaption->setVisible(search);
    quantityEdit->setVisible(mode != Mode::Ekran1);
    discountCheck->setVisible(search);
    discountEdit->setVisible(search);
    RasporediKontrole();
}

void TillWindow::RasporediKontrole()
{
    const double W = width();
    const double H = height();
    // Left, top and width are shares of the window, while the height is in pixels. In a window of
    // 1000 by 800 the bar code field lands at 20, 152 and is 760 wide and 20 high.
    const auto place = [&](QWidget *w, double left, double top, double share, int height) {
        w->setGeometry(int(left * W), int(top * H), int(share * W), height);
    };
    const auto own = [](QWidget *w) { return w->sizeHint().height(); };
    const bool search = m_mode == Mode::Ekran2;
    place(numberCaption, 0.02, 0.01, 0.18, twips(252));
    place(numberEdit, 0.02, 0.05, 0.18, twips(300));
    place(dateCaption, 0.22, 0.01, 0.18, twips(252));
    place(dateEdit, 0.22, 0.05, 0.18, twips(300));
    place(articleNameLabel, 0.42, 0.05, 0.37, twips(375));
    place(customerCombo, 0.02, 0.12, 0.34, own(customerCombo));
    // Takes the height its list was just given, so the list has to be placed first; the same holds
    // for the terms button.
    place(newPartnerButton, 0.36, 0.12, 0.04, customerCombo->height());
    place(termsCombo, 0.42, 0.12, 0.32, own(termsCombo));
    place(newTermsButton, 0.74, 0.12, 0.04, termsCombo->height());
    place(lotCombo, 0.80, 0.10, 0.18, own(lotCombo));
    place(stockWarehouseCombo, 0.80, 0.14, 0.18, own(stockWarehouseCombo));
    place(barcodeEdit, 0.02, 0.19, 0.76, twips(300));
    place(searchList, 0.02, 0.19, 0.76, int(0.25 * H));
    place(priceLabel, 0.80, 0.01, 0.20, twips(252));
    place(stockLabel, 0.80, 0.05, 0.20, twips(252));
    place(quantityCaption, 0.80, 0.19, 0.18, twips(255));
    // With the caption hidden in Ekran3 the field moves up into the caption's place, level with
    // the bar code.
    place(quantityEdit, 0.80, m_mode == Mode::Ekran3 ? 0.19 : 0.23, 0.18, twips(264));
    place(discountCheck, 0.80, 0.34, 0.18, twips(252));
    place(discountEdit, 0.80, 0.38, 0.18, twips(264));
    // Both forms end at 0.81 of the height (0.45 + 0.36 and 0.26 + 0.55), just above the total at
    // 0.82.
    place(lineGrid, 0.02, search ? 0.45 : 0.26, 0.96, int((search ? 0.36 : 0.55) * H));
    place(amountLabel, 0.02, 0.82, 0.73, twips(852));
    place(printCheck, 0.65, 0.82, 0.10, twips(372));
    place(postButton, 0.80, 0.82, 0.18, twips(372));
    place(zButton, 0.95, 0.90, 0.03, twips(372));
    place(xButton, 0.91, 0.90, 0.03, twips(372));
    place(drawerButton, 0.80, 0.90, 0.10, twips(372));
    place(keyHelpLabel, 0.02, 0.965, 0.96, twips(252));
}

void TillWindow::OsvjeziStavke()
{
    try {
        kit::showRows(lineRows, database().select(lineListSql(), lineListValues(m_codes.racun)), lineListSql());
        const int rows = lineRows->rowCount();
        if (rows > 0) {
            // The last article or service line, over at most two packaging
            // lines at the end.
            int row = rows - 1;
            // With the rows ART, AMB, AMB the start at row 2 moves to 1 and then to 0. A last row
            // that is no packaging stays chosen, and row > 0 keeps the choice inside the list.
            for (int i = 0; i < 2 && row > 0; ++i)
                if (lineRows->data(lineRows->index(row, Oznaka)).toString() == u"AMB")
                    --row;
            // The column has to be a visible one, as kind, code and lot are hidden. ObrisiStavku
            // works on the current row, so this also decides what F8 deletes right after an entry.
            lineGrid->setCurrentIndex(lineRows->index(row, Oznaka));
        }
        const int W = lineGrid->width();
        // One width for each visible column, from Oznaka to Ukupno, hence the index c - Oznaka. A
        // grid 1200 wide gives 200, 400, 100, 100, 160 and 160, which leaves 80 free.
        const int widths[] = { W / 6, 2 * W / 6, W / 12, W / 12, int(0.8 * W / 6), int(0.8 * W / 6) };
        for (int c = Oznaka; c <= Ukupno; ++c)
            lineGrid->setColumnWidth(c, widths[c - Oznaka]);
        // The stock warehouse can change only while the receipt is empty.
        stockWarehouseCombo->setEnabled(rows == 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The total comes from the stored lines, not from the rows in the grid, so it does not depend on
// OsvjeziStavke having run. A total that cannot be read is shown as 0.
void TillWindow::ZbrojiUkupno()
{
    try {
        m_iznos = iznosRacuna(database(), m_codes.racun);
    } catch (const Error &) {
        m_iznos = 0;
    }
    amountLabel->setText(core::formatCurrency(m_iznos));
    // Seventeen significant digits are enough to get the same double back, whereas the label's
    // text is in the currency form.
    amountLabel->setProperty("Tag", QString::number(m_iznos, 'g', 17));
}

void TillWindow::ObrisiStavku()
{
    const QModelIndex current = lineGrid->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nema stavke računa za brisanje."));
        return;
    }
    const int row = current.row();
    const auto value = [&](int column) { return lineRows->data(lineRows->index(row, column)); };
    try {
        // The qualifier is needed: inside the class the plain name means this method, which takes
        // no arguments. Kind, code and lot come from the hidden columns and name the line to
        // delete.
        pos::ObrisiStavku(
            database(), receipt(), value(TipStavke).toString(), value(Sifra).toInt(), value(BrojPrimke).toInt());
    } catch (const core::PostingError &error) {
        // Taking the article's packaging back failed, and the line stays.
        kit::showPostingError(this, error);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Read again after a failure too, so the grid and the total show what the database really
    // holds.
    OsvjeziStavke();
    ZbrojiUkupno();
}

void TillWindow::UpisiSlozeniProizvod()
{
    const TillReceipt r = receipt();
    sales::CompositeLineOpener opener;
    opener.objectName = "Form200";
    opener.document = r.lines();
    opener.context.skladiste = r.skladisteZaliha;
    opener.context.godina = r.godina;
    opener.context.godinaCijene = r.godina;
    opener.context.kupac = r.kupac;
    opener.context.datum = r.datum;
    // Code and name of the terms are both taken from the list, so they belong together even while
    // m_uvjetProdaje holds something else.
    opener.context.uvjetProdaje = termsCombo->boundValue().toInt();
    opener.context.nazivUvjeta = termsCombo->currentText();
    opener.skladisteZaliha = r.skladisteZaliha;
    opener.izZalihe = true;
    sales::CompositeLineDialog dialog(std::move(opener), this);
    dialog.exec();
    OsvjeziStavke();
    ZbrojiUkupno();
}

void TillWindow::openCashDrawer()
{
    const ProgramState &s = state();
    try {
        // Inside the try block, so the busy cursor ends before the handler shows its message.
        kit::BusyCursor busy;
        otvoriLadicu(s.PosPrinterCashDrawer, s.PosPrinterCashDrawerHexCode, s.PosPrinterPort);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::returnPackaging()
{
    bool whole = false;
    // An empty text or one such as "12a" leaves whole false and is refused, because the number
    // goes into the key of the lines the dialog works on.
    const int broj = numberEdit->text().trimmed().toInt(&whole);
    if (!whole) {
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj računa."));
        return;
    }
    const ProgramState &s = state();
    stock::PackagingReturnDialog dialog(
        stock::DocumentLines { s.SifraSkladista, tillBook, s.GodinaKnjizenja, broj, m_codes.racun }, this);
    dialog.exec();
    OsvjeziStavke();
    ZbrojiUkupno();
}

// Runs the command of a key and does not report whether there was one; eventFilter goes on to
// treat Enter and the other field keys itself. Page Up can close the till, so a caller cannot
// count on the window still being open afterwards.
void TillWindow::ObradiTipku(int key)
{
    const ProgramState &s = state();
    switch (key) {
    case Qt::Key_PageUp:
        logOnAgain();
        break;
    case Qt::Key_Escape:
        // Back along the tab order, but not out of the entry line: from its
        // first field that would be the last button, where the next scans
        // go nowhere.
        if (QApplication::focusWidget() != scanField())
            focusPreviousChild();
        break;
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
        // The mode is set before the focus, so the field that receives it is already visible. F4
        // leads to Ekran3, F5 to Ekran1 and F6 to Ekran2, with the quantity back at zero in each
        // case.
        setMode(key == Qt::Key_F4 ? Mode::Ekran3 : key == Qt::Key_F5 ? Mode::Ekran1 : Mode::Ekran2);
        resetToZero(quantityEdit);
        if (key == Qt::Key_F6)
            searchList->setFocus(Qt::OtherFocusReason);
        else
            barcodeEdit->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_F8:
        ObrisiStavku();
        break;
    case Qt::Key_F9:
        if (s.DozvoljenZKase)
            xReport();
        break;
    case Qt::Key_F10:
        if (s.DozvoljenZKase)
            zReport();
        break;
    case Qt::Key_F11:
        openCashDrawer();
        break;
    case Qt::Key_F7: {
        // The dialog works on a copy of the receipt and writes to the database itself. Its result
        // is not asked for: lines and total are read again even after Esc.
        TillServiceLineDialog dialog(receipt(), this);
        dialog.exec();
        OsvjeziStavke();
        ZbrojiUkupno();
        break;
    }
    case Qt::Key_F2: {
        ControlTapeDialog dialog(database(), this);
        dialog.exec();
        break;
    }
    case Qt::Key_F3:
        IspisMaloprodajnihRacunaOdDo(this);
        break;
    case Qt::Key_Home:
        UpisiSlozeniProizvod();
        break;
    case Qt::Key_F12:
        proknjiziRacun();
        break;
    case Qt::Key_Insert:
        if (s.KoristenjeAmbalaze)
            returnPackaging();
        break;
    default:
        break;
    }
}

// Focus events are handled first and always go on to the control. A key press runs its command and
// then, if the till is still open, the action of the field it was typed in. Returning true keeps
// the key from the control, which would otherwise act on Enter a second time.
bool TillWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The focus coming back from a message box or a list is no new
        // entry into the field: resetting it then would undo what the
        // message just set, and show the message again.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (watched == lineGrid && lineGrid->currentIndex().isValid())
            // The grid stands on the code of its current line.
            lineGrid->setCurrentIndex(lineRows->index(lineGrid->currentIndex().row(), Oznaka));
        else
            focusEntered(qobject_cast<QWidget *>(watched));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Command keys typed here do nothing in the window either: keyPressEvent acts only when no
    // control has the focus.
    if (watched == numberEdit) {
        // The number field works no command.
        if (enter) {
            dateEdit->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }
    QPointer<QObject> alive(watched);
    // A key the control does not use travels on to the window as the same event; keyPressEvent
    // knows it by this pointer and does not run the command twice.
    m_dispatched = event;
    ObradiTipku(key);
    // alive is tested first on purpose. The watched controls belong to the window, so when one is
    // gone the window may be gone too, and isVisible() must not be called.
    if (!alive || !isVisible())
        return true;
    if (watched == lineGrid && key == Qt::Key_Delete) {
        ObrisiStavku();
        return true;
    }
    if (watched == searchList->textLine()) {
        // Only sets m_upisSkenerom; the key still goes on to the text line.
        if (keyEvent->text() == QString(QChar(2)))
            m_upisSkenerom = true;
        if (key == Qt::Key_Pause)
            reorderArticles();
        if (enter) {
            searchEntered();
            return true;
        }
        return false;
    }
    if (!enter)
        return false;
    // postButton is not in this chain, so Enter on it returns false and reaches the button, which
    // clicks itself because it is an auto-default button. That is how Enter on the date followed
    // by another Enter posts the receipt.
    if (watched == barcodeEdit)
        barcodeEntered();
    else if (watched == quantityEdit)
        quantityEntered();
    else if (watched == discountEdit)
        discountEntered();
    else if (watched == dateEdit)
        postButton->setFocus(Qt::TabFocusReason);
    else if (watched == customerCombo) {
        // Outside the search mode the list is hidden; Enter is still used up and the focus stays
        // on the customer.
        if (searchList->isVisible())
            searchList->setFocus(Qt::TabFocusReason);
    } else
        return false;
    return true;
}

void TillWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys of the controls reach the window too when a control leaves them;
    // the window's own keys are those pressed while no control has the
    // focus.
    QWidget *focused = QApplication::focusWidget();
    if (event != m_dispatched && (!focused || focused == this))
        ObradiTipku(event->key());
    // Events are told apart by address alone, and a later one may lie at the same address, so the
    // pointer is dropped once it has served.
    m_dispatched = nullptr;
    // The function keys are the till's commands: none goes on to the main
    // window, where F10 would open the menu.
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12)
        return;
    QWidget::keyPressEvent(event);
}

void TillWindow::changeEvent(QEvent *event)
{
    // The user's name is shared by the tills, so a log-on made in one shows in another's title
    // when that one becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_opened)
        PostaviNaslov();
    QWidget::changeEvent(event);
}

void TillWindow::resizeEvent(QResizeEvent *event)
{
    // Kept on its screen, a till may end up smaller than it was laid out.
    if (m_opened)
        RasporediKontrole();
    QWidget::resizeEvent(event);
}

void TillWindow::closeEvent(QCloseEvent *event)
{
    // The receipt on the screen goes with the till, unposted and unasked.
    if (m_codes.racun == 0) {
        event->accept();
        return;
    }
    try {
        // Called before the codes are cleared, because receipt() takes its code from m_codes and
        // the rest from the controls.
        zatvoriBlagajnu(database(), m_codes, receipt(), state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // A further close event finds code 0 and does not go to the database again.
    m_codes = {};
    event->accept();
}

} // namespace velto::pos
