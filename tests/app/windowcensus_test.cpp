// Every window and dialog the user reaches from the main window, on a
// company with rows in its lists, on a laptop's 1280×800: the main menu's
// items are chosen one by one, the buttons of the windows they open that
// lead to further windows are pressed, and each window met is looked at as
// a clerk meets it. It lies inside the screen; a control that takes typing
// has the focus; its grids caption every column shown and number their
// rows once (none where the window turns the numbers off), and every list
// to choose from has a caption beside it; every
// number and date of its grids and fields reads in the Croatian format,
// and the amounts and quantities of its grids with their two decimals; Esc
// closes it. The table below holds every window of the windows map: how the walk
// reaches it, or why it cannot, and for each check a window does not pass
// yet, what fails. A reason for a check the window passes fails the test
// too, so that the table tells what is still to mend, no more.
#include "app/companyroad.h"
#include "app/veltomain.h"
#include "core/numberformat.h"
#include "kit/boundgrid.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/linedcompany.h"
#include "support/onscreen.h"
#include "support/otherscreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace velto;

namespace windowcensus {

const QSize laptop(1280, 800);

// The menu items the walk leaves alone: they open no window of their own,
// or they take away what the walk stands on.
const std::set<QString> itemsLeftAlone = {
    QStringLiteral("Zatvori"),         // closes the company the walk works on
    QStringLiteral("Izlaz"),           // ends the program
    QStringLiteral("Pomoc_pomoc"),     // hands the help file to the desktop's viewer
    QStringLiteral("Pomoćne_trake"),   // shows and hides the strips
    QStringLiteral("Poslozi_0"),       // arrange the open windows
    QStringLiteral("Poslozi_1"),
    QStringLiteral("Poslozi_2"),
};

// What a window fails of each check, as the walk finds it; empty where it
// passes.
enum Check { Screen, Focus, Captions, Formats, Escape, checkCount };
const char *const checkNames[checkCount] = {"on the screen", "focus", "captions", "formats", "Esc"};

// One window of the census. `reach` is how the walk comes to it: a menu
// item's name, or "Form1/Command1" (a button of a window the walk opened,
// by objectName); empty when the walk cannot reach it, and `unreached`
// says why. `fails` gives, for each check the window does not pass yet,
// what fails; `serverUnreached` and `failsOnFiles` what holds for one
// engine only.
struct Row
{
    const char *form;
    const char *reach;
    const char *unreached = nullptr;
    std::map<Check, const char *> fails = {};
    const char *serverUnreached = nullptr;
    std::map<Check, const char *> failsOnFiles = {};
};

// Why the walk does not reach the window on this run's engine; null when
// it does.
const char *unreachedHere(const Row &row)
{
    return row.unreached ? row.unreached : test::onTestServer() ? row.serverUnreached : nullptr;
}

// What the window fails on this run's engine, by check.
std::map<Check, const char *> failsHere(const Row &row)
{
    std::map<Check, const char *> fails = row.fails;
    if (!test::onTestServer())
        fails.insert(row.failsOnFiles.cbegin(), row.failsOnFiles.cend());
    return fails;
}

// clang-format off
const Row census[] = {
    // The main window and what stands before it.
    {"VeltoMain", "", "the frame of the walk: the main window itself, not a window it opens"},
    {"Form98", "", "the splash of the program's start, before any company"},
    {"frmLogin", "", "opening a company: the walk works on one already open"},
    {"ServerCompanyDialog", "", "opening or making a company on a server: the walk works on one already open"},
    {"Form11", "", "the warehouse choice of opening a company"},
    {"Form40", "O_programu", nullptr,
     {{Focus, "only buttons: the first, Command1, takes the focus"}}},
    // Administration.
    {"Form46", "Podaci_poduzeca"},
    {"Form69", "Form46/Command2", nullptr,
     {{Focus, "only buttons: the first, Command1, takes the focus"}}},
    {"Form71", "Form69/Command3", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form141", "Form69/Command4", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form72", "Form46/Command3", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form48", "Form69/Command6"},
    {"Form196", "Odrzavanje_baze_podataka", nullptr,
     {{Focus, "only buttons: the first, Command1, takes the focus"}}},
    {"Form180", "Form196/Command5", nullptr,
     {{Focus, "only buttons: the first, Command1, takes the focus"}}},
    {"Form64", "Dopis"},
    {"Form65", "Pregledi_dopisi"},
    {"Form80", "VeltoMain/SSCommand16", nullptr,
     {{Captions, "the list Combo2 has no caption beside it"}}},
    {"Form75", "", "the planner's entry dialog opens by a double-click on a day of the calendar"},
    {"Form67", "", "the single envelope: no menu item opens it"},
    {"Form183", "Word_dokumenti"},
    {"WordTemplateEditor", "", "Word dokumenti (Form183): \"Predložak\" of a document type chosen"},
    {"Form137", "Sifarnici_Korisnici", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    // Code lists.
    {"Form1", "Sifarnici_Partneri"},
    {"Form2", "Form1/Command1"},
    {"Form12", "Sifarnici_grupe_poreza", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form28", "Form12/Command1"},
    {"Form14", "Sifarnici_uvjeti_prodaje", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form15", "Form14/Command1"},
    {"Form49", "Skladista", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form51", "Form49/Command1"},
    {"Form132", "Sifarnici_valute", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form133", "Form132/Command1"},
    {"Form157", "Sifarnici_nacini_isporuke", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form158", "Form157/Command1"},
    {"Form163", "Sifarnici_Tipovi_kartica", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form164", "Form163/Command1"},
    {"Form166", "Sifarnici_Djelatnici", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form167", "Form166/Command1"},
    {"Form199", "", "nothing opens it yet: meant for the \"...\" of the sales header's payment method"},
    {"Form126", "Form1/Command3"},
    {"Form118", "Form1/Command4", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form119", "Form118/Command1", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form84", "Form119/Command3", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form83", "", "asked by the foreign-currency prints of a posted invoice: the walk posts nothing"},
    // Articles and services.
    {"Form3", "Sifarnici_artikli"},
    {"Form70", "Partneri_tablica", nullptr,
     {{Focus, "only the grid DBGrid1: it takes the focus"},
      {Captions, "as the window is meant: DBGrid1 heads its columns by the names the statement gives them: "
                 "\"NAZIV\", \"ADRESA\", \"MJESTO\", \"TELEFON\""}}},
    {"Form4", "Form3/Command1"},
    {"Form9", "Sifarnici_grupe_artikala", nullptr,
     {{Focus, "opens on its first control, the list List1"},
      {Formats, "the margin field Text4 shows \"7,76277\", every stored decimal"}}},
    {"Form10", "Form9/Command1"},
    {"Form5", "Sifarnici_usluge", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form6", "Form5/Command1"},
    {"Form197", "", "Usluge: \"Upis\" beside the service's articles, shown with \"Specifikacije usluga\" on"},
    {"Form165", "", "Artikli: \"Podaci\", shown for an article marked \"Vozilo\""},
    {"Form34", "Kartice_artikala", nullptr,
     {{Captions, "the lists DBCombo2 and DBCombo1 have no caption beside them"}}},
    // Packaging.
    {"Form184", "", "Artikli: \"Ambalaža\", shown while packaging is kept"},
    {"Form185", "", "Ambalaža vezana uz artikle (Form184): \"Upis\""},
    {"Form186", "", "the till's Insert while packaging is kept"},
    {"Form7", "Sifarnici_ambalaza", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form8", "Form7/Command1"},
    // Price changes.
    {"Form125", "Form16/Command7"},
    {"Form16", "Knjizenje_izmjena_cijena"},
    {"Form19", "Form16/Command2"},
    {"Form89", "Form16/Command4", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form31", "Pregledi_izmjene_cijena"},
    // Trade books.
    {"Form22", "Trgovacka_knjiga_veleprodaje"},
    {"Form37", "Trgovacka_knjiga_maloprodaje"},
    {"Form54", "Form22/Command3"},
    {"Form55", "Form37/Command3"},
    // Transfers.
    {"Form13", "Knjizenje_meduskladisnica"},
    {"Form159", "Form13/Command5"},
    {"Form21", "Form13/Command2"},
    {"Form30", "Pregledi_meduskladisnice"},
    // Stock-taking, write-offs, stock removals and supplier returns.
    {"Form144", "Knjizenje_rashod"},
    {"Form145", "Form144/Command2"},
    {"Form146", "Pregledi_rashodi"},
    {"Form154", "Knjizenje_odjava"},
    {"Form155", "Form154/Command2"},
    {"Form156", "Pregledi_odjave"},
    {"Form136", "Knjizenje_povratnica_dobavljacu"},
    {"Form138", "Form136/Command2"},
    {"Form139", "Pregledi_povratnice_dobavljacima"},
    {"Form47", "Knjizenje_inventura"},
    {"Form128", "Form47/Command2"},
    {"Form52", "Pregledi_inventure"},
    // Issue and return notes.
    {"Form190", "Knjizenje_izdatnica"},
    {"Form192", "Knjizenje_povratnica"},
    {"Form191", "Form190/Command2"},
    {"Form194", "Pregledi_izdatnice"},
    {"Form193", "Form192/Command2"},
    {"Form195", "Pregledi_povratnice"},
    // Receiving notes.
    {"Form17", "Knjizenje_primka"},
    {"Form23", "Pregledi_primke"},
    {"Form53", "Knjizenje_primka"},
    {"Form50", "Form17/Command3"},
    {"Form18", "", "Primka: \"Artikli\" once the supplier's document is typed"},
    {"Form20", "", "Prihvati of a typed line in Upis (Form18): the walk types no line"},
    {"Form42", "Knjizenje_narudzbenica"},
    {"Form44", "Form42/Command2"},
    {"Form45", "Pregledi_narudzbenice"},
    // Sales documents.
    {"Form24", "Knjizenje_racun"},
    {"Form41", "Pregledi_ponude", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form179", "Pregledi_predracuni", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form153", "Pregledi_otpremnice"},
    {"Form43", "Form24/Command3"},
    {"Form27", "Form24/Command2"},
    {"Form174", "", "Račun: \"Artikli\" while an outside source of articles is set"},
    {"Form26", "", "Proknjiži of an invoice with lines: the walk posts nothing"},
    {"Form85", "Knjizenje_specifikacija"},
    {"Form86", "", "Specifikacija: \"Upis\" once a posted invoice is chosen to go with"},
    {"Form87", "Pregledi_specifikacije"},
    {"Form29", "Form24/Command4"},
    {"Form95", "Form94/Command2"},
    {"Form188", "Knjizenje_situacija", nullptr,
     {{Captions, "the list Combo1 has no caption beside it"}}},
    {"Form189", "Pregledi_situacije"},
    {"Form147", "Sifarnici_knjige_ira", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form148", "Form147/Command1"},
    {"Form151", "Racuni_iz_otpremnica"},
    {"Form181", "Form151/Command3", nullptr,
     {{Focus, "opens on its first control, the grid DataGrid1"}}},
    {"Form94", "Knjizenje_rezervacija"},
    {"Form96", "Pregledi_rezervacije"},
    {"Form25", "Pregledi_racuni", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form127", "Pregledi_storna"},
    // Payments, closings and partner cards.
    {"Form91", "Evidencija_pregled_IFA", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form92", "", "Upis of Naplata izlaznih računa on a posted invoice: the walk posts nothing"},
    {"Form106", "Form176/Command3", nullptr,
     {{Captions, "the lists DBCombo1 and DBCombo2 have no caption beside them"}}},
    {"Form103", "Form176/Command2", nullptr,
     {{Captions, "the lists DBCombo1, DBCombo2, DBCombo3 and Combo1 have no caption beside them"}}},
    {"Form104", "Form176/Command1", nullptr,
     {{Captions, "the lists DBCombo1, Combo2 and Combo1 have no caption beside them"}}},
    {"Form105", "Form176/Command5", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form109", "Form176/Command8", nullptr,
     {{Focus, "opens on the option Option1"}}},
    {"Form110", "Form176/Command4", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form176", "Izlazni_racuni_kartice", nullptr,
     {{Captions, "the list dbcombo1 has no caption beside it"}}},
    {"Form177", "Ulazni_racuni_kartice", nullptr,
     {{Captions, "the list dbcombo1 has no caption beside it"}}},
    {"Form79", "", "Prihvati of Upis ulaznog računa with \"upis plaćanja\" ticked: the walk books nothing"},
    {"Form78", "Evidencija_pregled_UFA", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"},
      {Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form81", "Evidencija_pregled_UFA_VP", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form82", "", "Upis on an incoming invoice for own consumption: the walk books none"},
    {"Form122", "Form177/Command1", nullptr,
     {{Captions, "the lists dbcombo1, Combo2 and Combo1 have no caption beside them"}}},
    {"Form123", "Form177/Command2", nullptr,
     {{Captions, "the lists dbcombo1, DBCombo2 and Combo1 have no caption beside them"}}},
    {"Form124", "Form177/Command3", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    // Till.
    {"Form115", "Knjizenje_kasa", nullptr,
     {{Captions, "the lists DBCombo2 and DBCombo4 have no caption beside them"},
      {Escape, "Esc is a key of the till: it moves the focus back one field, as Shift+Tab does, and leaves the "
               "till open"}}},
    {"Form32", "", "the till's F2 on a day with receipts"},
    {"Form68", "", "Ekran of the control tape (Form32) on a day with receipts"},
    {"Form120", "Form115/F7", nullptr,
     {{Focus, "opens on its first control, the list DBCombo1"}}},
    {"Form116", "", "F2 of a service line while \"Djelatnici i trajanje usluga\" is on"},
    {"Form161", "", "a double-click on the toolbar's logo while a company is open"},
    {"Form131", "", "Provjera of Administracija (Form161), itself reached from the toolbar's logo"},
    {"Form117", "", "after a posted receipt: the walk posts nothing"},
    // Production.
    {"Form57", "Knjizenje_radni_nalog"},
    {"Form58", "Form57/Command2", nullptr,
     {{Focus, "opens on its first control, the list DBList1"}}},
    {"Form59", "Pregledi_radni_nalozi"},
    {"Form152", "Knjizenje_radni_nalog_dorada"},
    {"Form168", "Form152/Command5"},
    {"Form169", "", "Radni nalog dorada: \"Upis\" of the products once a consumed article is typed; before, it asks "
                    "whether to go on, and the walk answers as Esc does"},
    {"Form170", "Form152/Command6"},
    {"Form171", "Pregledi_radni_nalozi_dorada"},
    {"Form60", "Sifarnici_sastavnice", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form61", "Form60/Command1"},
    {"Form62", "Form60/Command2"},
    {"Form173", "Form60/Command8"},
    {"Form187", "", "Radni nalog: \"Učitaj otvoreni dokument\", shown while unfinished work orders are stored"},
    {"Form134", "Form60/Command6", nullptr,
     {{Focus, "opens on its first control, the grid DataGrid1"}}},
    {"Form135", "Form134/Command1"},
    {"Form102", "Form24/Command10", nullptr,
     {{Escape, "Esc is its \"Brisanje\": it deletes the marked component (with none marked it tells \"Nema "
               "označenog sastavnog dijela za brisanje.\") and never closes the dialog; \"Odustani\" does"}}},
    {"Form200", "Form115/Home", nullptr,
     {{Escape, "Esc is its \"Brisanje\", as in Form102: it deletes the marked component and never closes the "
               "dialog; \"Odustani\" does"}}},
    {"Form121", "Form102/Command7"},
    // Books.
    {"Form63", "URA_Upis", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form77", "Form63/Command1"},
    {"Form149", "Sifarnici_knjige_ura", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form150", "Form149/Command1"},
    {"Form90", "KPI_Upis", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form129", "Form90/Command1", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form108", "Blag_izv_Uplatnice", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form107", "Form108/Command1"},
    {"Form111", "PDI_Upis", nullptr,
     {{Focus, "opens on its first control, the grid DBGrid1"}}},
    {"Form160", "Form111/Command1"},
    {"Form203", "Form76/Command1"},
    {"Form202", "",
     "Prijava for a period that ends from 1 March 2012 to 31 December 2013: the walk takes the period the dialog "
     "proposes"},
    {"Form175", "", "Prijava for a period that ends before 1 March 2012: the walk takes the period the dialog proposes"},
    {"Form178", "PDV_obrasci_Pregled"},
    {"Form201", "Knjizenje_zapisnik_porez"},
    // Reports.
    {"Form33", "PDI_Izvjestaj"},
    {"FormReport", "", "a report its caller feeds: the walk prints nothing"},
    {"Form38", "Maloprodajni_racuni_od_do"},
    {"Form76", "PDV_obrasci_Prijava"},
    {"Form88", "Racuni_od_do"},
    {"Form142", "Form91/Command3", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form143", "URA_Izvještaj", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form172", "Rekapitulacija_artikala_po_racunima", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"InputBox", "Stanje1#3"},
    {"Form162", "Ispis_koverti", nullptr,
     {{Focus, "opens on its first control, the list DBList1"}}},
    {"Form39", "Zaduzenost_ambalaze", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"Form35", "Graf_art_god_kolicina", nullptr,
     {{Captions, "the lists DBCombo1 and Combo1 have no caption beside them"}}},
    {"Form36", "Graf_kup_god_promet", nullptr,
     {{Captions, "the lists DBCombo1 and Combo1 have no caption beside them"}}},
    {"Form73", "Graf_10_naj_art_kolicina", nullptr,
     {{Captions, "the list Combo1 has no caption beside it"}}},
    {"Form74", "Graf_10_naj_kup_promet", nullptr,
     {{Captions, "the list Combo1 has no caption beside it"}}},
    {"Form56", "Rek_prim_dob_art", nullptr,
     {{Focus, "opens on its first control, the list DBList1"}}},
    {"Form66", "", "nothing opens it yet"},
    {"Form93", "Dugovi_uvjet_prodaje", nullptr,
     {{Focus, "opens on its first control, the list List1"}}},
    {"Form130", "", "after debtors are chosen in Izbor dužnika (Form93)"},
    {"Form140", "", "the circular letter, not built yet"},
    {"Form198", "Rekapitulacija_povratne_ambalaze", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    {"RecordsetViewer", "", "Artikli: \"Traži dodatni podatak\" with a value typed"},
    {"Form112", "Form23/Command3", nullptr,
     {{Captions, "the list DBCombo1 has no caption beside it"}}},
    // Price lists, shelf labels and declarations.
    {"Form99", "Cjenik_artikala", nullptr,
     {{Captions, "the lists DBCombo1 and DBCombo2 have no caption beside them"}}},
    {"Form182", "Ispis_deklaracija1", nullptr,
     {{Focus, "only buttons: the first, Command1, takes the focus"}}},
    {"Form100", "Form182/Command1"},
    {"Form101", "Form182/Command5", nullptr,
     {{Focus, "opens on its first control, the list DBList1"}}},
    {"Form113", "Form182/Command2"},
};
// clang-format on

const Row *rowOf(const QString &form)
{
    for (const Row &row : census)
        if (form == QLatin1String(row.form))
            return &row;
    return nullptr;
}

// The buttons of a window that lead to further windows, pressed in turn
// (or the keys that do, by their names).
QStringList buttonsOf(const QString &form)
{
    QStringList buttons;
    for (const Row &row : census) {
        const QString reach = QString::fromUtf8(row.reach);
        if (reach.startsWith(form + u'/'))
            buttons << reach.mid(form.size() + 1);
    }
    return buttons;
}

// A key that opens a window ("Form115/F7"), where a window's table names
// a button.
bool isKeyName(const QString &name)
{
    static const QRegularExpression key(QStringLiteral("^(F\\d+|Home|Insert)$"));
    return key.match(name).hasMatch();
}

// A control the user types into.
bool takesTyping(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    if (qobject_cast<const QComboBox *>(w))
        return true;
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(w))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    return false;
}

QString described(const QWidget *w)
{
    QString name = w->objectName();
    for (const QWidget *p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            name = p->objectName() + u'/';
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + name;
}

// A word as its letters read without the Croatian marks ("Skladište"
// gives "Skladiste").
QString withoutMarks(const QString &word)
{
    QString plain = word;
    plain.replace(u'č', u'c').replace(u'ć', u'c').replace(u'š', u's').replace(u'ž', u'z').replace(u'đ', u'd');
    plain.replace(u'Č', u'C').replace(u'Ć', u'C').replace(u'Š', u'S').replace(u'Ž', u'Z').replace(u'Đ', u'D');
    return plain;
}

// A caption the user cannot read as one: none, a column's name as a
// statement or table gives it, one word with a capital inside, or a word
// of the program's texts written without its Croatian letters.
bool isRawColumnName(const QString &caption, const QSet<QString> &plainWords)
{
    static const QRegularExpression innerCapital(QStringLiteral("^[A-Za-z]+[a-z][A-Z][A-Za-z]*$"));
    const QString shown = caption.trimmed();
    return shown.isEmpty() || test::isColumnName(shown) || innerCapital.match(shown).hasMatch()
        || plainWords.contains(shown.toLower());
}

// A number or date not in the Croatian format: an ISO date, a decimal
// point, or more decimals than the kit shows (a binary tail).
bool isForeignFigure(const QString &text)
{
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    static const QRegularExpression pointed(QStringLiteral("^[-+]?\\d+\\.\\d+$"));
    static const QRegularExpression decimals(QStringLiteral("^[-+]?[\\d.]+,(\\d+)( ?%)?$"));
    const QString t = text.trimmed();
    if (isoDate.match(t).hasMatch())
        return true;
    // "1.250" groups thousands; "12.5" or "1250.5" does not.
    if (pointed.match(t).hasMatch() && !core::readNumber(t))
        return true;
    const QRegularExpressionMatch m = decimals.match(t);
    return m.hasMatch() && m.captured(1).size() > 4;
}

// A column of amounts or quantities, by the words of its caption: its
// figures carry the two decimals the company's number format and the
// currency format give them.
bool holdsAmountsOrQuantities(const QString &caption)
{
    static const QRegularExpression words(QStringLiteral("[^\\p{L}]+"));
    static const char *const stems[] = {"količin", "kol", "cijen", "vrijednost", "iznos", "ukupn", "osnovic",
                                        "porez", "pdv", "rabat", "sald", "duguje", "potražuje", "uplat", "isplat",
                                        "zaduž", "razduž", "ruc", "marž", "carin", "špedicij", "trošak", "troška",
                                        "primi", "izdac", "naplać", "plaćen", "dug"};
    for (const QString &word : caption.toLower().split(words, Qt::SkipEmptyParts))
        for (const char *stem : stems)
            if (word.startsWith(QString::fromUtf8(stem)))
                return true;
    return false;
}

// A figure shown with fewer than the two decimals amounts and quantities
// carry ("200" for 200,00).
bool lacksItsDecimals(const QString &text)
{
    const QString t = text.trimmed();
    if (!core::readNumber(t))
        return false;
    const qsizetype comma = t.indexOf(u',');
    return comma < 0 || t.size() - comma - 1 < 2;
}

// The text a cell shows, as its view's delegate lays it out for painting.
struct ShownCell : QStyledItemDelegate
{
    static QString of(const QStyledItemDelegate &delegate, const QTableView &view, const QModelIndex &index)
    {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        (delegate.*(&ShownCell::initStyleOption))(&option, index);
        return option.text;
    }
};

QString shownText(const QTableView &view, const QModelIndex &index)
{
    if (const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view.itemDelegateForIndex(index)))
        return ShownCell::of(*delegate, view, index);
    return index.data(Qt::DisplayRole).toString();
}

// What one window fails, check by check.
struct Findings
{
    QString via;
    QString faults[checkCount];
    QStringList messages; // what it told as it opened
    QStringList captions; // "grid: caption" of every column shown
    QStringList uncaptioned; // lists that show nothing and say not what for, grids numbering rows twice
    bool escJudged = false;
};

// A label's text stands just left of the control, on its line, or just
// above it.
bool hasCaptionBeside(const QWidget *window, const QWidget *control)
{
    const QRect c(control->mapToGlobal(QPoint(0, 0)), control->size());
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty())
            continue;
        const QRect l(label->mapToGlobal(QPoint(0, 0)), label->size());
        const bool left = l.left() < c.left() && c.left() - l.right() <= 100 && l.top() <= c.center().y()
            && c.center().y() <= l.bottom();
        const bool above = l.bottom() <= c.top() + 2 && c.top() - l.bottom() <= 50 && l.left() < c.right()
            && c.left() < l.right();
        if (left || above)
            return true;
    }
    return false;
}

// A label names the control as its buddy, or the frame it stands first in
// is titled.
bool isNamedBy(const QWidget *window, const QWidget *control)
{
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == control && label->isVisible() && !label->text().trimmed().isEmpty())
            return true;
    for (const QWidget *p = control->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto *frame = qobject_cast<const QGroupBox *>(p))
            return !frame->title().trimmed().isEmpty() && control->mapTo(frame, QPoint(0, 0)).y() <= 40;
    return false;
}

// What the user cannot tell from a window's lists and grids: a list to
// choose from without a caption beside it (once a row is chosen nothing
// else says what it is for); a grid that numbers its rows beside a column
// of the lines' own numbers, or where its window turned the numbers off.
QStringList uncaptionedOf(const QWidget *window)
{
    QStringList found;
    for (const QComboBox *combo : window->findChildren<QComboBox *>())
        if (combo->isVisible() && !hasCaptionBeside(window, combo) && !isNamedBy(window, combo))
            found << described(combo) + QStringLiteral(" has no caption");
    for (const QTableView *view : window->findChildren<QTableView *>()) {
        if (!view->isVisible() || !view->model() || !view->verticalHeader()->isVisible())
            continue;
        if (const auto *grid = qobject_cast<const kit::BoundGrid *>(view); grid && !grid->rowNumbersShown())
            found << view->objectName() + QStringLiteral(" numbers its rows though its window turned them off");
        const QAbstractItemModel *model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (!view->isColumnHidden(c) && model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Rbr")
                && model->rowCount() > 0)
                found << view->objectName() + QStringLiteral(" numbers its rows beside \"Rbr\"");
    }
    return found;
}

class WindowCensus : public test::LinedCompany
{
protected:
    void SetUp() override
    {
        if (test::screenOfTheRun() != laptop)
            GTEST_SKIP() << "runs on the laptop's screen the test below sets up";
        test::LinedCompany::SetUp();
        if (HasFatalFailure())
            return;
        state().Korisnik = QStringLiteral("admin");
        setProgramFolder(test::programDir());
        QFile::remove(settingsDatabasePath());
        // A second warehouse, for the documents that move goods between two.
        addRow(QStringLiteral("SKLADISTA"), {{"SIFRA", skladiste + 1}, {"NAZIV", QStringLiteral("Veleprodaja")}});
        // What the VAT return's form is headed with.
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET MJESTO = ?, DJELATNOST = ?, OIB = ?"),
                  {QStringLiteral("Zagreb"), QStringLiteral("Trgovina na malo"), QStringLiteral("12345678903")});
    }

    void TearDown() override
    {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::LinedCompany::TearDown();
        if (!programFolder().isEmpty())
            QFile::remove(settingsDatabasePath());
        setProgramFolder(QString());
    }

    // The main window with the company open, as after a log-on.
    void openMain()
    {
        main = std::make_unique<app::VeltoMain>();
        new app::CompanyRoad(*main);
        main->setCompanyOpen(true);
        main->toolbar_promjena();
        main->menuAction(QStringLiteral("Sifarnici_Korisnici"))->setEnabled(true);
        main->show();
        test::activate(main.get());
    }

    // The windows open now: the main window's children and every window
    // by itself.
    QList<QPointer<QWidget>> openWindows() const
    {
        QList<QPointer<QWidget>> open;
        for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
            if (sub->widget() && sub->isVisible())
                open << sub->widget();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main.get() && !qobject_cast<QMenu *>(w))
                open << w;
        return open;
    }

    // Every window opened since `before`, looked at in turn; any left open
    // is closed.
    void lookAtNew(const QList<QPointer<QWidget>> &before, const QString &via)
    {
        QTest::qWait(10);
        for (const QPointer<QWidget> &w : openWindows())
            if (!before.contains(w) && w && !looking.contains(w.data())) {
                walkLooks.insert(w.data());
                const auto lookedAt = qScopeGuard([this, seen = w.data()] { walkLooks.remove(seen); });
                look(w, via);
            }
        for (const QPointer<QWidget> &w : openWindows())
            if (!before.contains(w) && w) {
                if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
                    sub->close();
                w->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window looked at, its buttons to further windows pressed, then
    // Esc.
    void look(QPointer<QWidget> window, const QString &via)
    {
        QWidget *const seen = window.data();
        looking.insert(seen);
        const auto lookedAt = qScopeGuard([this, seen] { looking.remove(seen); });
        const QString form = window->objectName().isEmpty()
            ? QString::fromLatin1(window->metaObject()->className())
            : window->objectName();
        const bool firstTime = !found.contains(form);
        Findings &f = found[form];
        if (firstTime) {
            f.via = via;
            f.messages = pendingMessages;
            showLines(*window);
            inspect(window, f);
        }
        // A window may go by itself while it is looked at (one that closes
        // as another takes the activation).
        if (!window)
            return;
        pendingMessages.clear();
        // One button a visit: the button pressed last is pressed again
        // while the windows it leads to have buttons of their own to press.
        // Only on the window's own road: a dialog several items share (a
        // period) leads elsewhere from each.
        const QStringList buttons = buttonsOf(form);
        int &next = nextButton[form];
        const Row *row = rowOf(form);
        const bool ownRoad = !row || QString::fromUtf8(row->reach).isEmpty() || via == QString::fromUtf8(row->reach);
        const bool pressing = ownRoad && next < buttons.size();
        if (pressing) {
            chooseFirstRows(window);
            progress = false;
            auto *b = window->findChild<QAbstractButton *>(buttons[next]);
            const QKeySequence key = isKeyName(buttons[next]) ? QKeySequence(buttons[next]) : QKeySequence();
            if (b || !key.isEmpty()) {
                const QList<QPointer<QWidget>> open = openWindows();
                const QString outer = currentVia;
                currentVia = form + u'/' + buttons[next];
                pendingMessages.clear();
                if (b)
                    b->click();
                else {
                    // The key goes where the user's would: to the field the
                    // window last had the focus on, as its activation gives
                    // the focus back.
                    if (!window->window()->isActiveWindow())
                        test::activate(window->window());
                    QTest::qWait(5);
                    QWidget *last = window->focusWidget();
                    QTest::keyClick(last ? last : keyTarget(window), key[0].key());
                }
                if (!pendingMessages.isEmpty())
                    f.messages << buttons[next] + QStringLiteral(" told: ") + pendingMessages.join(u'/');
                if (window)
                    lookAtNew(open, currentVia);
                currentVia = outer;
            } else {
                f.messages << QStringLiteral("no button ") + buttons[next];
            }
            if (!progress)
                ++next;
            progress = true;
        }
        if (!window)
            return;
        // Esc, as the user presses it on the control that has the focus; a
        // question it asks is answered "Da".
        escaping = true;
        QTest::keyClick(keyTarget(window), Qt::Key_Escape);
        QTest::qWait(5);
        escaping = false;
        const bool closed = !window || !window->isVisible();
        // Judged on a visit that pressed none of its buttons: one of them
        // may close the window itself.
        if (!pressing && !f.escJudged) {
            f.escJudged = true;
            if (!closed)
                f.faults[Escape] = QStringLiteral("stays open");
        }
        if (auto *dialog = qobject_cast<QDialog *>(window.data()))
            dialog->reject();
        if (!window)
            return;
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            sub->close();
        else
            window->close();
    }

    void inspect(QPointer<QWidget> window, Findings &f)
    {
        // A window manager gives the activation back to the main window as
        // the dialog before it closes; offscreen it is given by hand.
        if (!window->window()->isActiveWindow() && !QApplication::activeModalWidget())
            test::activate(window->window());
        QTest::qWait(5);
        if (!window)
            return;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList outside = test::outOfSight(window.data(), screen);
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
            const QRect area = main->mdiArea()->viewport()->rect();
            if (!area.contains(sub->geometry()))
                outside.prepend(QStringLiteral("%1×%2 at %3,%4 in the main window's %5×%6")
                                    .arg(sub->width())
                                    .arg(sub->height())
                                    .arg(sub->x())
                                    .arg(sub->y())
                                    .arg(area.width())
                                    .arg(area.height()));
        }
        f.faults[Screen] = outside.mid(0, 3).join(QStringLiteral(", "));

        QWidget *focus = QApplication::focusWidget();
        if (!focus || (focus != window.data() && !window->isAncestorOf(focus)))
            f.faults[Focus] = QStringLiteral("nothing has the focus");
        else if (!takesTyping(focus))
            f.faults[Focus] = QStringLiteral("on ") + described(focus)
                + (focus == firstControl(window.data()) ? QStringLiteral(", its first control") : QString());

        QStringList captions;
        QStringList figures;
        for (const QTableView *view : window->findChildren<QTableView *>()) {
            if (!view->isVisible() || !view->model())
                continue;
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                if (view->isColumnHidden(c) || view->columnWidth(c) == 0)
                    continue;
                const QString caption = model->headerData(c, Qt::Horizontal).toString();
                captions << view->objectName() + QStringLiteral(": \"") + caption + u'"';
                noteWords(caption);
                for (int r = 0; r < std::min(model->rowCount(), 5); ++r) {
                    const QModelIndex index = model->index(r, c);
                    const QString shown = shownText(*view, index);
                    if (isForeignFigure(shown))
                        figures << view->objectName() + u'/' + caption + QStringLiteral(": ") + shown;
                    else if (holdsAmountsOrQuantities(caption) && lacksItsDecimals(shown))
                        figures << view->objectName() + u'/' + caption + QStringLiteral(": ") + shown
                                + QStringLiteral(" without its decimals");
                }
            }
        }
        for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
            if (edit->isVisible() && isForeignFigure(edit->text()))
                figures << described(edit) + QStringLiteral(": ") + edit->text();
        captions.removeDuplicates();
        figures.removeDuplicates();
        f.captions = captions;
        for (const QLabel *label : window->findChildren<QLabel *>())
            noteWords(label->text());
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            noteWords(button->text());
        noteWords(window->windowTitle());
        f.faults[Formats] = figures.mid(0, 4).join(QStringLiteral(", "));
        f.uncaptioned = uncaptionedOf(window.data());
    }

    // A document's lines being typed, as a clerk left them, shown by its
    // window: written under the codes the windows took as they opened.
    void showLines(QWidget &window)
    {
        const QList<QSqlQueryModel *> models = window.findChildren<QSqlQueryModel *>();
        if (std::none_of(models.cbegin(), models.cend(), [](const QSqlQueryModel *m) { return m->rowCount() == 0; }))
            return;
        addTemporaryLines(&codesWithLines);
        readAgain(window);
    }

    // Where the user's keys go in the window: the control that has the
    // focus, or the window itself.
    static QWidget *keyTarget(QWidget *window)
    {
        QWidget *target = QApplication::focusWidget();
        return target && (target == window || window->isAncestorOf(target)) ? target : window;
    }

    // The first control Tab reaches in the window.
    static QWidget *firstControl(QWidget *window)
    {
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (window->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                return w;
        return nullptr;
    }

    // Every choice the window leaves empty made with the first row of its
    // list, as a clerk chooses the partner before the lines.
    static void chooseFirstRows(QWidget *window)
    {
        for (QComboBox *combo : window->findChildren<QComboBox *>()) {
            if (!combo->isVisible() || !combo->isEnabled() || combo->currentIndex() >= 0)
                continue;
            // A list read a page at a time reads its first page as it opens.
            if (combo->count() == 0) {
                combo->showPopup();
                combo->hidePopup();
            }
            if (combo->count() > 0) {
                combo->setCurrentIndex(0);
                emit combo->activated(0);
            }
        }
    }

    // The words of the program's texts spelt with Croatian letters, as
    // they read without them.
    void noteWords(const QString &text)
    {
        static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
        for (const QString &word : text.split(nonLetters, Qt::SkipEmptyParts))
            if (withoutMarks(word) != word)
                plainWords.insert(withoutMarks(word).toLower());
    }

    // The captions a window's grids show that read as column names.
    QString rawCaptions(const Findings &f) const
    {
        QStringList raw;
        for (const QString &shown : f.captions) {
            const QString caption = shown.section(QStringLiteral(": \""), 1).chopped(1);
            if (isRawColumnName(caption, plainWords))
                raw << shown;
        }
        return raw.mid(0, 4).join(QStringLiteral(", "));
    }

    // Every leaf item of the menu bar the user can choose.
    void leafItems(const QList<QAction *> &actions, QList<QAction *> &items)
    {
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
                continue;
            if (QMenu *menu = action->menu())
                leafItems(menu->actions(), items);
            else if (!itemsLeftAlone.contains(action->objectName()))
                items << action;
            noteWords(QString(action->text()).remove(u'&'));
        }
    }

    void walk()
    {
        // What a window shows modally is looked at in turn; a message box
        // is answered as Esc answers it, or "Da" to a question Esc asks.
        test::ModalWatch modals([this](QWidget *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                pendingMessages << box->text();
                // The lines the walk put into a count in progress are given
                // up, so that a new count starts.
                const bool newCount = box->text().startsWith(QStringLiteral("Inventura u radu ima prebrojane"));
                test::answer(box, escaping || newCount ? QStringLiteral("Da") : QString());
                return;
            }
            // A window made modal as it opens (the till) is the walk's
            // while the walk looks at it.
            if (walkLooks.contains(dialog))
                return;
            if (looking.contains(dialog)) {
                // Handed again: whatever keeps it open, it goes now.
                if (auto *modal = qobject_cast<QDialog *>(dialog))
                    modal->reject();
                else
                    dialog->close();
                return;
            }
            look(dialog, currentVia);
        });
        QList<QAction *> items;
        leafItems(main->menuBar()->actions(), items);
        for (QAction *item : items) {
            currentVia = item->objectName() + (item->data().toInt() > 1 ? u'#' + item->data().toString() : QString());
            test::activate(main.get());
            const QList<QPointer<QWidget>> before = openWindows();
            // Again while a window it opens has a button left to press.
            for (int visit = 0; visit < 12; ++visit) {
                pendingMessages.clear();
                progress = false;
                item->trigger();
                lookAtNew(before, currentVia);
                if (!progress)
                    break;
                test::activate(main.get());
            }
        }
        // The toolbar's buttons that stand for no menu item.
        for (const QString &button : buttonsOf(QStringLiteral("VeltoMain"))) {
            currentVia = QStringLiteral("VeltoMain/") + button;
            test::activate(main.get());
            const QList<QPointer<QWidget>> before = openWindows();
            main->toolbarButton(button)->click();
            lookAtNew(before, currentVia);
        }
    }

    std::unique_ptr<app::VeltoMain> main;
    QSet<QString> plainWords;
    QSet<int> codesWithLines;
    std::map<QString, Findings> found;
    QSet<QWidget *> looking;
    QSet<QWidget *> walkLooks;
    QStringList pendingMessages;
    QString currentVia;
    bool escaping = false;
    bool progress = false; // a button was pressed in this visit
    std::map<QString, int> nextButton;
};

// The objectNames the windows map gives.
QStringList mappedWindows()
{
    QFile map(QStringLiteral(VELTO_WINDOWS_MAP));
    if (!map.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)`(?:, `([^`]+)`)?"));
    for (const QString &line : QString::fromUtf8(map.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = row.match(line);
        for (int i = 1; i <= 2; ++i)
            if (m.hasMatch() && !m.captured(i).isEmpty())
                names << m.captured(i);
    }
    return names;
}

TEST(WindowCensusTable, HoldsEveryWindowOfTheWindowsMap)
{
    const QStringList mapped = mappedWindows();
    ASSERT_GT(mapped.size(), 100) << "the windows map was not read";
    for (const QString &form : mapped)
        EXPECT_TRUE(rowOf(form)) << form.toStdString() << " of docs/windows.md is not in the census";
    for (const Row &row : census) {
        EXPECT_TRUE(mapped.contains(QLatin1String(row.form))) << row.form << " is not in docs/windows.md";
        EXPECT_NE(QString::fromUtf8(row.reach).isEmpty(), row.unreached == nullptr)
            << row.form << ": a window the walk reaches, or why not";
    }
}

TEST_F(WindowCensus, EveryWindowTheMenusReachPassesOnALaptop)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), laptop) << "the screen was not set up";
    openMain();
    walk();

    for (auto &[form, f] : found) {
        QStringList uncaptioned = f.uncaptioned;
        if (const QString raw = rawCaptions(f); !raw.isEmpty())
            uncaptioned.prepend(raw);
        f.faults[Captions] = uncaptioned.join(QStringLiteral(", "));
    }
    for (const auto &[form, f] : found) {
        SCOPED_TRACE(form.toStdString() + " by " + f.via.toStdString());
        const Row *row = rowOf(form);
        if (!row) {
            QStringList faults;
            for (int c = 0; c < checkCount; ++c)
                if (!f.faults[c].isEmpty())
                    faults << QString::fromLatin1(checkNames[c]) + QStringLiteral(": ") + f.faults[c];
            ADD_FAILURE() << form.toStdString() << " is reached by " << f.via.toStdString()
                          << " but not in the census; it fails " << faults.join(QStringLiteral("; ")).toStdString()
                          << "; it told: " << f.messages.join(QStringLiteral(" | ")).toStdString();
            continue;
        }
        if (const char *why = unreachedHere(*row))
            ADD_FAILURE() << form.toStdString() << " is reached by " << f.via.toStdString()
                          << ", not unreachable: " << why;
        const std::map<Check, const char *> fails = failsHere(*row);
        for (int c = 0; c < checkCount; ++c) {
            const auto reason = fails.find(Check(c));
            if (reason == fails.end())
                EXPECT_EQ(f.faults[c].toStdString(), "") << checkNames[c];
            else
                EXPECT_NE(f.faults[c].toStdString(), "")
                    << checkNames[c] << " passes now: the reason \"" << reason->second << "\" can go";
        }
    }
    for (const Row &row : census) {
        if (unreachedHere(row) || found.contains(QLatin1String(row.form)))
            continue;
        const QString opener = QString::fromUtf8(row.reach).section(u'/', 0, 0);
        ADD_FAILURE() << row.form << " is not reached by " << row.reach << "; "
                      << (found.contains(opener) ? found.at(opener).messages.join(QStringLiteral(" | ")).toStdString()
                                                 : std::string("its opener was not reached"));
    }
}

TEST(WindowCensusOnALaptop, RunsOnTheLaptopsScreen)
{
    if (test::screenOfTheRun().isValid())
        GTEST_SKIP() << "this is the run on the laptop's screen";
    const test::ScreenRun run =
        test::runOnScreen(laptop, QStringLiteral("WindowCensus.EveryWindowTheMenusReachPassesOnALaptop"));
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

} // namespace windowcensus
