/*
 * Asks for one new warehouse and writes it to the database. Accepting gathers the fields into a
 * NovoSkladiste, has provjeriNovoSkladiste check it, and opens a connection just for values that
 * pass. After a successful write the main window's hook is called and the dialog closes as
 * accepted; a refusal or an Error leaves it open with what was typed.
 */
#include "masterdata/form51.h"

#include "app/state/mainwindowhooks.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "masterdata/skladista.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

namespace {

// The parent owns the edit, so nothing here deletes it. The name is read as Latin-1 and should
// stay plain ASCII, while the tip is read as UTF-8 for its Croatian letters.
QLineEdit *field(QWidget *parent, const char *name, const char *tip)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(QString::fromUtf8(tip));
    return edit;
}

QCheckBox *check(QWidget *parent, const char *name, const char *caption, const char *tip)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QString::fromUtf8(tip));
    return box;
}

} // namespace

// The members are built in the order the header declares them, and Qt's tab chain starts out in
// that order: the three texts, the four check boxes, then the buttons. Moving a declaration moves
// its tab stop.
Form51::Form51(QWidget *parent)
    : QDialog(parent)
    , Text2(field(this, "Text2", "Upišite naziv novog skladišta"))
    , Text3(field(this, "Text3", "Upišite adresu novog skladišta"))
    , Text4(field(this, "Text4", "Upišite telefon novog skladišta"))
    , Check1(check(this, "Check1", " Maloprodajno skladište", "Kliknite ovdje ako je ovo maloprodajno skladište"))
    , Check2(check(this, "Check2", " Dozvoljeni i veleprodajni i maloprodajni računi",
                   "Kliknite ovdje ako želite da u ovom skladištu bude dozvoljeno izdavanje i veleprodajnih i "
                   "maloprodajnih računa"))
    , Check3(check(this, "Check3", " Komisijsko skladište", "Kliknite ovdje ako je ovo evidencijsko skladište tuđe robe"))
    , Check4(check(this, "Check4", " Cijene iz artikala",
                   "Kliknite ovdje ukoliko za ovo skladište želite vući cijene iz osnovnih podataka o artiklima"))
    , Command1(new QPushButton(QStringLiteral("Prihvati"), this))
    , Command2(new QPushButton(QStringLiteral("Odustani"), this))
{
    setObjectName(QStringLiteral("Form51"));
    setWindowTitle(QStringLiteral("Upis novog skladišta"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Ovdje kliknite za odustajanje od upisa novog skladišta"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Naziv :"), Text2);
    form->addRow(QStringLiteral("Adresa :"), Text3);
    form->addRow(QStringLiteral("Telefon :"), Text4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (QCheckBox *box : {Check1, Check2, Check3, Check4})
        layout->addWidget(box);
    layout->addLayout(buttons);
    kit::enterMovesFocus(this);

    connect(Command1, &QPushButton::clicked, this, &Form51::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void Form51::prihvati()
{
    // The values fill NovoSkladiste by position. The four check box states have the same type, so
    // swapping two of them would still compile and store the wrong flags.
    const NovoSkladiste novo{Text2->text(),       Text3->text(),       Text4->text(),      Check1->isChecked(),
                             Check2->isChecked(), Check3->isChecked(), Check4->isChecked()};
    if (const auto refused = provjeriNovoSkladiste(novo)) {
        kit::inform(this, refused->message);
        // refused->field is an index into this array: 0 puts the focus in Text2, 1 in Text3, 2 in
        // Text4. The order must match the numbering used by provjeriNovoSkladiste.
        QLineEdit *const fields[] = {Text2, Text3, Text4};
        fields[refused->field]->setFocus();
        return;
    }
    try {
        db::Database db(state().PutanjaBaze);
        upisiSkladiste(db, novo);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only after the row is written, when the Database of the try block is already gone.
    callHook(mainWindowHooks().refillWarehouses);
    accept();
}

} // namespace velto::masterdata
