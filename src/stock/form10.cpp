/*
 * Entry dialog for a new article group: a name and two suggested margins. The constructor lays out
 * the fields, and store checks the typed texts, writes the group and passes the result to added.
 */
#include "stock/form10.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/proportions.h"
#include "stock/grupeartikala.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

Form10::Form10(QWidget *parent)
    : EntryDialog("Form10", "Upis nove grupe artikla", " Upis nove grupe artikala", parent)
    , Text2(field("Text2", "Upišite naziv nove grupe artikala"))
    , Text3(numberField("Text3", "Upišite maržu koju će Vam program predlagati za ovu grupu artikala"))
    , Text4(numberField("Text4", "Upišite maloprodajnu maržu koju će Vam program predlagati za ovu grupu artikala"))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat nove grupe artikala"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove grupe artikala"));
    // The retail margin starts at 0, so it can be left as it is; the other two fields start
    // without a preset.
    Text4->setText(QStringLiteral("0"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(Text2, 0.05, 0.25, 0.90)
        .place(label("Label2", "Marža % :"), 0.05, 0.35, 0.90)
        .place(Text3, 0.05, 0.40, 0.90)
        .place(label("Label3", "Maloprodajna marža :"), 0.05, 0.50, 0.90)
        .place(Text4, 0.05, 0.55, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, acceptButton);
    setTabOrder(acceptButton, cancelButton);
}

bool Form10::store()
{
    // The fields go on as typed text; provjeriGrupuArtikala judges them before anything is
    // written.
    const NovaGrupaArtikala grupa{Text2->text(), Text3->text(), Text4->text()};
    if (const auto odbijena = provjeriGrupuArtikala(grupa)) {
        // The refused field's enum value is the index into this array, so the array must keep the
        // enum's order: name, margin, retail margin.
        QLineEdit *const polja[] = {Text2, Text3, Text4};
        return refuse(polja[static_cast<int>(odbijena->polje)], odbijena->poruka);
    }
    // Opened only once the check has passed, so a refused entry does not touch the database.
    db::Database db(state().PutanjaBaze);
    added(upisiGrupuArtikala(db, grupa));
    return true;
}

} // namespace velto::stock
