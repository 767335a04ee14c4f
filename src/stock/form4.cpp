/*
 * Runs the dialog that enters a new article. The constructor fills the entries with defaults, lays
 * them out by proportions, then opens the database and reads the three code lists behind the
 * combos. The "..." buttons open further entry dialogs through addThrough(), which rereads the
 * list concerned with readList(). store() gathers the entries into one NoviArtikal, writes it over
 * a second connection and leaves the new name and key in the program state. A refusal comes back
 * as an exception that may name the entry at fault.
 */
#include "stock/form4.h"

#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/hoverstatus.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "masterdata/dodanired.h"
#include "masterdata/grupeporeza.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/newtaxgroupdialog.h"
#include "stock/artikli.h"
#include "stock/form10.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::stock {

// The dots() buttons take their height from DBCombo1, so the class has to declare that combo
// before them: members are initialised in order of declaration, not in the order written here.
Form4::Form4(QWidget *parent)
    : EntryDialog("Form4", "Upis novog artikla", " Upis novog artikla", parent)
    , Text2(field("Text2", "Upišite naziv novog artikla"))
    , Text3(field("Text3", "Upišite šifru novog artikla"))
    , Text9(field("Text9", "Upišite ili skenirajte barkod novog artikla"))
    , Text4(field("Text4", "Upišite jedinicu mjere novog artikla"))
    , Text5(
          numberField("Text5", "Upišite minimalnu zalihu (program Vam javlja kad zaliha padne ispod ove vrijednosti)"))
    , Text6(numberField("Text6", "Upišite količinu u jednom pakovanju"))
    , Text1(field("Text1", "Upišite napomenu novog artikla"))
    , Text8(numberField("Text8", "Upišite carinu % novog artikla"))
    , DBCombo1(kit::boundCombo(this, "DBCombo1", "Grupu artikla možete izmijeniti"))
    , DBCombo2(kit::boundCombo(this, "DBCombo2", "Izaberite grupu poreza"))
    , Text7(numberField("Text7", "Upišite cijenu u valuti (možete upisati i nula)"))
    , DBCombo3(kit::boundCombo(this, "DBCombo3", "Izaberite valutu"))
    , Command4(dots("Command4", "Kliknite ovdje za upis nove grupe artikala"))
    , Command3(dots("Command3", "Kliknite ovdje za upis nove grupe poreza"))
    , Command5(dots("Command5", "Kliknite ovdje za upis nove valute"))
    , Data1(new QSqlQueryModel(this))
    , Data2(new QSqlQueryModel(this))
    , Data3(new QSqlQueryModel(this))
{
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa novog artikla"));
    // The defaults come from a default-constructed NoviArtikal, the same struct store() fills, so
    // they are kept in one place.
    const NoviArtikal zadano;
    Text4->setText(zadano.jedinicaMjere);
    Text5->setText(zadano.minimalnaZaliha);
    Text6->setText(zadano.pakovanje);
    Text8->setText(zadano.carina);
    Text7->setText(zadano.cijenaUValuti);

    // Each caption stands 4 % of the height above its entry, as wide as it.
    const struct
    {
        const char *name;
        const char *caption;
        QWidget *entry;
        // Fractions of the dialog's size. Two columns run from 0.05 to 0.45 and from 0.55 to 0.95;
        // the second is split for Text5 (0.55 to 0.73) and Text6 (0.77 to 0.95).
        double left, top, width;
    } entries[] = {
        { "Label2", "Naziv :", Text2, 0.05, 0.10, 0.90 },
        { "Label3", "Šifra :", Text3, 0.05, 0.21, 0.40 },
        { "Label9", "Barkod :", Text9, 0.55, 0.21, 0.40 },
        { "Label4", "Jedinica mjere :", Text4, 0.05, 0.32, 0.40 },
        { "Label5", "Minimalna zaliha :", Text5, 0.55, 0.32, 0.18 },
        { "Label6", "Pakovanje :", Text6, 0.77, 0.32, 0.18 },
        { "Label1", "Napomena :", Text1, 0.05, 0.43, 0.40 },
        { "Label8", "Carina % :", Text8, 0.55, 0.43, 0.40 },
        { "Label10", "Grupa artikla :", DBCombo1, 0.05, 0.54, 0.40 },
        { "Label11", "Grupa poreza :", DBCombo2, 0.55, 0.54, 0.40 },
        { "Label7", "Cijena u valuti :", Text7, 0.05, 0.65, 0.40 },
        { "Label12", "Valuta :", DBCombo3, 0.55, 0.65, 0.40 },
    };
    for (const auto &e : entries) {
        // For "Šifra :" the entry is at 0.21 and its caption at 0.17, both from 0.05 and 0.40
        // wide.
        QLabel *caption = label(e.name, e.caption);
        proportions().place(caption, e.left, e.top - 0.04, e.width).place(e.entry, e.left, e.top, e.width);
        // Without foreign-currency prices their entries are hidden, yet
        // still written with their defaults.
        if (!state().PrikazCijenaUValuti && (e.entry == Text7 || e.entry == DBCombo3)) {
            caption->hide();
            e.entry->hide();
        }
    }
    // Each "..." button starts where its combo ends: 0.05 + 0.40 = 0.45 for DBCombo1, 0.55 + 0.40
    // = 0.95 for the other two. Moving a combo in the table above means moving its button here.
    proportions()
        .place(Command4, 0.45, 0.54, 0.04)
        .place(Command3, 0.95, 0.54, 0.04)
        .place(Command5, 0.95, 0.65, 0.04)
        .place(cancelButton, 0.60, 0.80, 0.15)
        .place(acceptButton, 0.80, 0.80, 0.15);
    Command5->setVisible(state().PrikazCijenaUValuti);

    // The "..." buttons come last, so tabbing goes from entry to entry and on to the accept button
    // without stopping at them.
    QWidget *order[] = { Text2, Text3, Text9, Text4, Text5, Text6, Text1, Text8, DBCombo1, DBCombo2, Text7, DBCombo3,
        acceptButton, cancelButton, Command4, Command3, Command5 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    Text2->setFocus();

    kit::statusOnHover(Command4, QStringLiteral(" Upis nove grupe artikala"));
    kit::statusOnHover(Command3, QStringLiteral(" Upis nove grupe poreza"));
    connect(Command4, &QPushButton::clicked, this, [this] {
        Form10 dialog(this);
        addThrough(dialog, Data1, DBCombo1, "GRUPE_A");
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        masterdata::NewTaxGroupDialog dialog(this);
        addThrough(dialog, Data2, DBCombo2, "GRUPE_POREZA");
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        masterdata::NewCurrencyDialog dialog(this);
        addThrough(dialog, Data3, DBCombo3, "VALUTE");
    });
    // Done last, when all controls exist: a failure is reported and the dialog still opens. If the
    // database cannot be opened, m_db stays null, which addThrough() checks; if a later read
    // fails, the remaining lists and choices are left unset.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readList(Data1, DBCombo1, "GRUPE_A");
        readList(Data2, DBCombo2, "GRUPE_POREZA");
        readList(Data3, DBCombo3, "VALUTE");
        // No article group is preselected, while the tax group and currency start at their
        // defaults, or at none if there is no default.
        DBCombo1->setCurrentIndex(-1);
        const auto grupaPoreza = masterdata::zadanaGrupaPoreza(*m_db);
        DBCombo2->setBoundValue(grupaPoreza ? QVariant(*grupaPoreza) : QVariant());
        const auto valuta = zadanaValuta(*m_db);
        DBCombo3->setBoundValue(valuta ? QVariant(*valuta) : QVariant());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Defined here, where db::Database is a complete type, as the unique_ptr needs in order to delete
// it.
Form4::~Form4() = default;

QPushButton *Form4::dots(const char *name, const char *tip)
{
    auto *button = new QPushButton(QStringLiteral("..."), this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setFixedHeight(DBCombo1->sizeHint().height());
    return button;
}

// Reads the rows of a combo's table again; the choice stays.
void Form4::readList(QSqlQueryModel *data, kit::BoundCombo *combo, const char *table)
{
    // Taken before the rows are replaced, because a model reset makes a combo lose its current
    // index.
    const QVariant chosen = combo->boundValue();
    kit::showRows(data,
        m_db->select(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                         .arg(QLatin1String(table), db::croatianOrder(QStringLiteral("NAZIV")))));
    // Only the first read binds the combo; later ones refill the same model.
    if (combo->model() != data)
        combo->bind(data, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    combo->setBoundValue(chosen);
}

void Form4::addThrough(masterdata::EntryDialog &dialog, QSqlQueryModel *data, kit::BoundCombo *combo, const char *table)
{
    // Without a connection the entry dialog still runs, but the combo is neither reread nor moved
    // to the new row.
    if (!m_db) {
        dialog.exec();
        return;
    }
    // The added row is the one chosen.
    masterdata::dodajIIzaberi(dialog, combo, [=, this] { readList(data, combo, table); });
}

bool Form4::store()
{
    // Filled by position, so the order must match the members of NoviArtikal; two swapped texts
    // would still compile. Numbers go in as typed, without conversion here.
    const NoviArtikal artikal {
        Text2->text(),
        Text3->text(),
        Text9->text(),
        Text4->text(),
        Text5->text(),
        Text6->text(),
        Text1->text(),
        Text8->text(),
        Text7->text(),
        DBCombo1->boundValue(),
        DBCombo2->boundValue(),
        DBCombo3->boundValue(),
    };
    // In the order of PoljeArtikla.
    QWidget *const fields[] = { Text2, Text3, Text1, Text8, Text9, Text4, Text7, Text5, Text6, DBCombo3, DBCombo1,
        DBCombo2 };
    try {
        // A connection of its own, so storing does not depend on m_db, which may be null.
        db::Database db(state().PutanjaBaze);
        const int sifra = upisiNoviArtikal(db, artikal);
        // Reached only when the write succeeded, so a refused article leaves the program state as
        // it was. Exceptions other than OdbijeniArtikal pass on to the caller.
        state().NoviArtikalNaziv = artikal.naziv;
        state().NoviArtikalSifra = sifra;
        added(sifra);
        return true;
    } catch (const OdbijeniArtikal &refused) {
        // A refusal tied to no entry is only shown as a message.
        if (!refused.polje()) {
            kit::inform(this, refused.message());
            return false;
        }
        // The enumerator's value is the index: 0 gives Text2, 4 gives Text9. A new enumerator
        // needs its widget at the same position in the array, or the index picks the wrong entry
        // or runs past the end.
        return refuse(fields[int(*refused.polje())], refused.message());
    }
}

} // namespace velto::stock
