#include "pos/tillwindow.h"

#include "app/state/mainwindowhooks.h"
#include "app/state/programstate.h"
#include "core/numberformat.h"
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
#include "pos/articlesearchlist.h"
#include "pos/cashdrawer.h"
#include "pos/customerdisplay.h"
#include "pos/tillarticlelist.h"
#include "pos/tillheader.h"
#include "pos/tillopening.h"
#include "stock/packagingreturndialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>

namespace velto::pos {

namespace {

// Heights the layout keeps are given in twips, 15 to a pixel on a screen of
// 96 dots per inch.
int twips(int value)
{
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
enum LineColumn { TipStavke, Sifra, BrojPrimke, Oznaka, Naziv, Kol, Jmj, Cijena, Ukupno };

// Prices and amounts of the line grid in the currency form.
class CurrencyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok && value.typeId() != QMetaType::QString ? core::formatCurrency(number)
                                                          : QStyledItemDelegate::displayText(value, locale);
    }
};

const QString keyHelp = QStringLiteral("Barkod i kol.-F4  Barkod-F5  Traži-F6  Usluge-F7  Sl.proiz.-Home  Briši-F8  ");
const QString keyHelpXZ = QStringLiteral("X-F9  Z-F10  ");
const QString keyHelpEnd = QStringLiteral("Kont. traka-F2  Ispis-F3  Log off-Page Up");

QString keyHelpFor(bool xz)
{
    return keyHelp + (xz ? keyHelpXZ : QString()) + keyHelpEnd;
}

QList<TillWindow *> openTills()
{
    QList<TillWindow *> tills;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *till = qobject_cast<TillWindow *>(w); till && !till->isHidden())
            tills << till;
    return tills;
}

} // namespace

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
    // The rows go before the connection they were read on.
    for (QSqlQueryModel *model : {Data1, Data2, Data5, Data6, Data7})
        model->clear();
}

db::Database &TillWindow::database()
{
    if (!m_db)
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    return *m_db;
}

void TillWindow::buildControls()
{
    Label2 = kit::label(this, "Label2", "Broj računa :");
    Text1 = kit::lineEdit(this, "Text1");
    Label3 = kit::label(this, "Label3", "Datum :");
    Text2 = kit::lineEdit(this, "Text2");
    Label8 = kit::label(this, "Label8", "Naziv");
    Label8->setFont(arial(12));
    Label8->setStyleSheet(QStringLiteral("color: red"));
    Label6 = kit::label(this, "Label6", "Cijena");
    Label7 = kit::label(this, "Label7", "Količina");
    for (QLabel *blue : { Label6, Label7 })
        blue->setStyleSheet(QStringLiteral("color: blue"));
    DBCombo2 = kit::boundCombo(this, "DBCombo2", "Izaberite kupca");
    Command5 = kit::button(this, "Command5", "...", "Kliknite ovdje za upis novog partnera");
    DBCombo3 = kit::boundCombo(this, "DBCombo3", "Izaberite uvjet prodaje");
    Command6 = kit::button(this, "Command6", "...", "Kliknite ovdje za upis novog uvjeta prodaje");
    DBCombo5 = new QComboBox(this);
    DBCombo5->setObjectName(QStringLiteral("DBCombo5"));
    DBCombo5->setToolTip(QStringLiteral("Izaberite primku po kojoj je artikal zaprimljen"));
    DBCombo5->setVisible(false);
    DBCombo4 = kit::boundCombo(this, "DBCombo4", "Izaberite skladište sa kojeg idu automatske međuskladišnice");
    const QString cyan = QStringLiteral("background-color: rgb(192, 255, 255)");
    Text4 = kit::lineEdit(this, "Text4", "Ovdje postavite kursor za upotrebu bar kod čitača");
    Text4->setStyleSheet(cyan);
    DBCombo1 = new ArticleSearchList(this);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Izaberite artikal (za promjenu sortiranja pritisnite Pause/Break tipku)"));
    DBCombo1->textLine()->setStyleSheet(cyan);
    kit::selectAllOnFocus(DBCombo1->textLine());
    DBCombo1->list()->setStyleSheet(cyan);
    Label4 = kit::label(this, "Label4", "Količina :");
    Text3 = kit::numberEdit(this, "Text3", "Upišite količinu artikla koju prodajete");
    Check3 = kit::checkBox(this, "Check3", " Popust", "Kliknite ovdje ako želite dati popust");
    Text5 = kit::numberEdit(this, "Text5", "Upišite postotak popusta");
    Text5->setEnabled(false);
    DBGrid1 = new kit::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label5 = kit::label(this, "Label5", "");
    Label5->setToolTip(QStringLiteral("Iznos računa"));
    Label5->setFont(arial(34.5));
    Label5->setStyleSheet(QStringLiteral("color: blue"));
    Check2 = kit::checkBox(this, "Check2", " Ispis", "Kliknite ovdje za ispis računa odmah nakon knjiženja");
    Check2->setChecked(true);
    Command1 = kit::button(this, "Command1", "Proknjiži  F12", "Kliknite ovdje za knjiženje računa");
    Command4 = kit::button(this, "Command4", "Ladica F11");
    Command2 = kit::button(this, "Command2", "X");
    Command3 = kit::button(this, "Command3", "Z");
    for (QPushButton *small : { Command4, Command2, Command3 })
        small->setFont(arial(6.75, false));
    Label1 = kit::label(this, "Label1", "");
    Label1->setFont(arial(8.25, false));

    const auto model = [this](const char *name) {
        auto *m = new QSqlQueryModel(this);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    Data1 = model("Data1");
    Data2 = model("Data2");
    Data5 = model("Data5");
    Data6 = model("Data6");
    Data7 = model("Data7");
    DBCombo1->setModel(Data1);
    DBGrid1->setModel(Data2);
    auto *currency = new CurrencyDelegate(DBGrid1);
    DBGrid1->setItemDelegateForColumn(Cijena, currency);
    DBGrid1->setItemDelegateForColumn(Ukupno, currency);

    kit::setTabOrder({ Text4, DBCombo1->textLine(), Text3, Check3, Text5, DBGrid1, Text1, Text2, DBCombo2, Command5,
        DBCombo3, Command6, DBCombo5, DBCombo4, Check2, Command1, Command4, Command2, Command3 });
}

void TillWindow::connectControls()
{
    // The key dispatcher works from these controls, and from no other.
    for (QWidget *w : std::initializer_list<QWidget *> { Command1, Command3, Command4, Text2, Text3, Text4, Text5,
             DBCombo1->textLine(), DBCombo2, DBCombo3, DBGrid1, Check2, Check3 })
        w->installEventFilter(this);
    Text1->installEventFilter(this);

    connect(Check3, &QCheckBox::toggled, Text5, &QWidget::setEnabled);
    connect(Command1, &QPushButton::clicked, this, &TillWindow::notBuiltYet);
    connect(Command2, &QPushButton::clicked, this, &TillWindow::notBuiltYet);
    connect(Command3, &QPushButton::clicked, this, &TillWindow::notBuiltYet);
    connect(Command4, &QPushButton::clicked, this, &TillWindow::openCashDrawer);
    connect(Command5, &QPushButton::clicked, this, &TillWindow::newPartner);
    connect(Command6, &QPushButton::clicked, this, &TillWindow::newTerms);
    connect(DBCombo1, &ArticleSearchList::changed, this, &TillWindow::searchChanged);
    connect(DBCombo5, &QComboBox::currentIndexChanged, this, [this] {
        if (m_article)
            showArticle(m_article);
        stockCap();
    });
    connect(DBCombo2, &QComboBox::activated, this, [this] {
        if (m_article)
            showArticle(m_article);
    });
    connect(DBCombo4, &QComboBox::currentIndexChanged, this, &TillWindow::warehouseChanged);

    const QString zero = core::formatNumber(0, state().FormatBrojeva);
    kit::checkNumberEntry(Text3, zero);
    kit::checkNumberEntry(Text5, zero);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (core::readNumber(text) && !settings().sellsBeyondStock())
            stockCap();
    });
    kit::whenLeft(Text1, [this] { numberLeft(); });
    kit::whenLeft(Text2, [this] { dateLeft(); });
    kit::whenLeft(DBCombo2, [this] { customerLeft(); });
    kit::whenLeft(DBCombo3, [this] { termsLeft(); });
}

TillSettings TillWindow::settings()
{
    const ProgramState &s = state();
    TillSettings t;
    t.skladisnaMetoda = s.SkladisnaMetoda;
    t.izborPrimke = s.IzborPrimkeUPosKasi;
    t.automatskiRadniNalozi = s.AutomatskiRadniNalozi;
    t.naknadnoSkidanje = s.NaknadnoSkidanjeArtikalaPos;
    t.cijeneIzArtikala = s.CijeneIzArtikala;
    t.skladisteRadnihNaloga = s.SifraSkladistaRadnihNaloga;
    return t;
}

TillReceipt TillWindow::receipt() const
{
    TillReceipt r;
    r.skladiste = state().SifraSkladista;
    r.godina = state().GodinaKnjizenja;
    r.skladisteZaliha = m_skladisteZaliha;
    r.multiuser = m_codes.racun;
    r.brojRacuna = Text1->text().toInt();
    r.datum = core::parseDate(Text2->text().trimmed());
    r.kupac = DBCombo2->boundValue().toInt();
    r.uvjetProdajeIzbor = DBCombo3->boundValue().toInt();
    r.uvjetProdaje = m_uvjetProdaje;
    return r;
}

// The opening runs every step whatever became of the one before.
void TillWindow::otvori()
{
    kit::BusyCursor busy;
    const ProgramState &s = state();
    const auto step = [](const auto &action) {
        try {
            action();
        } catch (const Error &) {
            // The cashier sees what is missing: an empty list or field.
        }
    };
    DBCombo5->setVisible(settings().lotChoice());
    Check3->setEnabled(s.DozvoljenaPromjenaCijene);
    applyRights();
    // The lowest number no other open till has.
    QList<int> taken;
    for (TillWindow *till : openTills())
        if (till != this)
            taken << till->brojBlagajne();
    for (m_brojBlagajne = 1; taken.contains(m_brojBlagajne); ++m_brojBlagajne) { }
    PostaviNaslov();
    step([&] { ObrisiPrivremeneRacune(database(), s.MultiuserSifra); });
    step([&] { fillLists(); });
    step([&] {
        m_sifraPartnera = kupacUMaloprodaji(database());
        DBCombo2->setBoundValue(m_sifraPartnera);
    });
    m_uvjetProdaje = 1;
    DBCombo3->setBoundValue(1);
    m_skladisteZaliha = s.SifraSkladistaZaliha;
    {
        const QSignalBlocker quiet(DBCombo4);
        DBCombo4->setBoundValue(m_skladisteZaliha);
    }
    step([&] {
        reloadArticles(articleNaming(database()), int(openingListForm(s.AutomatskiRadniNalozi, s.CijeneIzArtikala)));
    });
    step([&] { Text1->setText(QString::number(nextRetailNumber())); });
    Text2->setText(core::formatDate(QDate::currentDate()));
    m_stockLimit = 0;
    Label7->setProperty("Tag", QStringLiteral("0"));
    resetToZero(Text3);
    ZbrojiUkupno();
    resetToZero(Text5);
    // Window size: the screen, less a strip for the task bar when several
    // tills share it.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(area.width(), s.PosMultiWindow ? int(area.height() * 0.95) : area.height());
        move(area.topLeft());
    }
    EKRAN_2();
    // The grid's columns take their widths from the laid-out grid.
    step([&] { OsvjeziStavke(); });
    IspisNaDisplejKupca(this, QStringLiteral("Velto POS"), QStringLiteral("Dobrodošli"));
    if (s.KoristenjeAmbalaze)
        Label1->setText(Label1->text() + QStringLiteral("  Povrat ambalaža-Insert"));
    m_opened = true;
}

void TillWindow::fillLists()
{
    kit::showRows(Data5,
        database().select(QStringLiteral("SELECT * FROM PARTNERI WHERE Kupac <> 0 ORDER BY ")
            + db::croatianKey(QStringLiteral("NAZIV"))));
    DBCombo2->bind(Data5, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    kit::showRows(Data6,
        database().select(
            QStringLiteral("SELECT * FROM UVJETI_PRODAJE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"))));
    DBCombo3->bind(Data6, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    const QSignalBlocker quiet(DBCombo4);
    kit::showRows(Data7,
        database().select(
            QStringLiteral("SELECT * FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"))));
    DBCombo4->bind(Data7, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void TillWindow::applyRights()
{
    const bool xz = state().DozvoljenZKase;
    Command2->setEnabled(xz);
    Command3->setEnabled(xz);
    Label1->setText(keyHelpFor(xz));
}

void TillWindow::PostaviNaslov()
{
    setWindowTitle(QStringLiteral("POS Kasa %1, UserName: %2").arg(m_brojBlagajne).arg(state().Korisnik));
}

void TillWindow::ProvjeriPravaPOS()
{
    kit::BusyCursor busy;
    Check3->setEnabled(state().DozvoljenaPromjenaCijene);
    try {
        if (!pravoNaBlagajnu(database(), state().Korisnik)) {
            const QString korisnik = state().Korisnik;
            kit::inform(this, QStringLiteral("Korisnik %1 nema prava na korištenje POS blagajne.").arg(korisnik));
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

void TillWindow::setMode(Mode mode)
{
    m_mode = mode;
    m_tag = mode == Mode::Ekran1 ? QStringLiteral("EKRAN_1")
        : mode == Mode::Ekran2   ? QStringLiteral("EKRAN_2")
                                 : QStringLiteral("EKRAN_3");
    const bool search = mode == Mode::Ekran2;
    Text4->setVisible(!search);
    DBCombo1->setVisible(search);
    Label4->setVisible(search);
    Text3->setVisible(mode != Mode::Ekran1);
    Check3->setVisible(search);
    Text5->setVisible(search);
    RasporediKontrole();
}

void TillWindow::RasporediKontrole()
{
    const double W = width();
    const double H = height();
    const auto place = [&](QWidget *w, double left, double top, double share, int height) {
        w->setGeometry(int(left * W), int(top * H), int(share * W), height);
    };
    const auto own = [](QWidget *w) { return w->sizeHint().height(); };
    const bool search = m_mode == Mode::Ekran2;
    place(Label2, 0.02, 0.01, 0.18, twips(252));
    place(Text1, 0.02, 0.05, 0.18, twips(300));
    place(Label3, 0.22, 0.01, 0.18, twips(252));
    place(Text2, 0.22, 0.05, 0.18, twips(300));
    place(Label8, 0.42, 0.05, 0.37, twips(375));
    place(DBCombo2, 0.02, 0.12, 0.34, own(DBCombo2));
    place(Command5, 0.36, 0.12, 0.04, DBCombo2->height());
    place(DBCombo3, 0.42, 0.12, 0.32, own(DBCombo3));
    place(Command6, 0.74, 0.12, 0.04, DBCombo3->height());
    place(DBCombo5, 0.80, 0.10, 0.18, own(DBCombo5));
    place(DBCombo4, 0.80, 0.14, 0.18, own(DBCombo4));
    place(Text4, 0.02, 0.19, 0.76, twips(300));
    place(DBCombo1, 0.02, 0.19, 0.76, int(0.25 * H));
    place(Label6, 0.80, 0.01, 0.20, twips(252));
    place(Label7, 0.80, 0.05, 0.20, twips(252));
    place(Label4, 0.80, 0.19, 0.18, twips(255));
    place(Text3, 0.80, m_mode == Mode::Ekran3 ? 0.19 : 0.23, 0.18, twips(264));
    place(Check3, 0.80, 0.34, 0.18, twips(252));
    place(Text5, 0.80, 0.38, 0.18, twips(264));
    place(DBGrid1, 0.02, search ? 0.45 : 0.26, 0.96, int((search ? 0.36 : 0.55) * H));
    place(Label5, 0.02, 0.82, 0.73, twips(852));
    place(Check2, 0.65, 0.82, 0.10, twips(372));
    place(Command1, 0.80, 0.82, 0.18, twips(372));
    place(Command3, 0.95, 0.90, 0.03, twips(372));
    place(Command2, 0.91, 0.90, 0.03, twips(372));
    place(Command4, 0.80, 0.90, 0.10, twips(372));
    place(Label1, 0.02, 0.965, 0.96, twips(252));
}

void TillWindow::OsvjeziStavke()
{
    try {
        kit::showRows(Data2, database().select(lineListSql(), lineListValues(m_codes.racun)), lineListSql());
        const int rows = Data2->rowCount();
        if (rows > 0) {
            // The last article or service line, over at most two packaging
            // lines at the end.
            int row = rows - 1;
            for (int i = 0; i < 2 && row > 0; ++i)
                if (Data2->data(Data2->index(row, Oznaka)).toString() == u"AMB")
                    --row;
            DBGrid1->setCurrentIndex(Data2->index(row, Oznaka));
        }
        const int W = DBGrid1->width();
        const int widths[] = { W / 6, 2 * W / 6, W / 12, W / 12, int(0.8 * W / 6), int(0.8 * W / 6) };
        for (int c = Oznaka; c <= Ukupno; ++c)
            DBGrid1->setColumnWidth(c, widths[c - Oznaka]);
        for (int c : { TipStavke, Sifra, BrojPrimke })
            DBGrid1->setColumnVisible(c, false);
        // The stock warehouse can change only while the receipt is empty.
        DBCombo4->setEnabled(rows == 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::ZbrojiUkupno()
{
    try {
        m_iznos = iznosRacuna(database(), m_codes.racun);
    } catch (const Error &) {
        m_iznos = 0;
    }
    Label5->setText(core::formatCurrency(m_iznos));
    Label5->setProperty("Tag", QString::number(m_iznos, 'g', 17));
}

void TillWindow::ObrisiStavku()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nema stavke računa za brisanje."));
        return;
    }
    const int row = current.row();
    const auto value = [&](int column) { return Data2->data(Data2->index(row, column)); };
    try {
        pos::ObrisiStavku(
            database(), receipt(), value(TipStavke).toString(), value(Sifra).toInt(), value(BrojPrimke).toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    OsvjeziStavke();
    ZbrojiUkupno();
}

void TillWindow::notBuiltYet()
{
    kit::inform(this, QStringLiteral("Ova naredba blagajne još nije ugrađena."));
}

void TillWindow::openCashDrawer()
{
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        otvoriLadicu(s.PosPrinterCashDrawer, s.PosPrinterCashDrawerHexCode, s.PosPrinterPort);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::returnPackaging()
{
    bool whole = false;
    const int broj = Text1->text().trimmed().toInt(&whole);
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

void TillWindow::ObradiTipku(int key)
{
    const ProgramState &s = state();
    switch (key) {
    case Qt::Key_PageUp:
        logOnAgain();
        break;
    case Qt::Key_Escape:
        focusPreviousChild();
        break;
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
        setMode(key == Qt::Key_F4 ? Mode::Ekran3 : key == Qt::Key_F5 ? Mode::Ekran1 : Mode::Ekran2);
        resetToZero(Text3);
        if (key == Qt::Key_F6)
            DBCombo1->setFocus(Qt::OtherFocusReason);
        else
            Text4->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_F8:
        ObrisiStavku();
        break;
    case Qt::Key_F9:
    case Qt::Key_F10:
        if (s.DozvoljenZKase)
            notBuiltYet();
        break;
    case Qt::Key_F11:
        openCashDrawer();
        break;
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F7:
    case Qt::Key_F12:
    case Qt::Key_Home:
        notBuiltYet();
        break;
    case Qt::Key_Insert:
        if (s.KoristenjeAmbalaze)
            returnPackaging();
        break;
    default:
        break;
    }
}

bool TillWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == DBGrid1 && DBGrid1->currentIndex().isValid())
            // The grid stands on the code of its current line.
            DBGrid1->setCurrentIndex(Data2->index(DBGrid1->currentIndex().row(), Oznaka));
        else
            focusEntered(qobject_cast<QWidget *>(watched));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == Text1) {
        // The number field works no command.
        if (enter) {
            Text2->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }
    QPointer<QObject> alive(watched);
    m_dispatched = event;
    ObradiTipku(key);
    if (!alive || !isVisible())
        return true;
    if (watched == DBGrid1 && key == Qt::Key_Delete) {
        ObrisiStavku();
        return true;
    }
    if (watched == DBCombo1->textLine()) {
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
    if (watched == Text4)
        barcodeEntered();
    else if (watched == Text3)
        quantityEntered();
    else if (watched == Text5)
        discountEntered();
    else if (watched == Text2)
        Command1->setFocus(Qt::TabFocusReason);
    else if (watched == DBCombo2) {
        if (DBCombo1->isVisible())
            DBCombo1->setFocus(Qt::TabFocusReason);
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
    m_dispatched = nullptr;
    QWidget::keyPressEvent(event);
}

void TillWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_opened)
        PostaviNaslov();
    QWidget::changeEvent(event);
}

void TillWindow::closeEvent(QCloseEvent *event)
{
    // The receipt on the screen goes with the till, unposted and unasked.
    if (m_codes.racun == 0) {
        event->accept();
        return;
    }
    try {
        zatvoriBlagajnu(database(), m_codes, receipt(), state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    m_codes = {};
    event->accept();
}

} // namespace velto::pos
