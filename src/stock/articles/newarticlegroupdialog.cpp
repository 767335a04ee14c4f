#include "stock/articles/newarticlegroupdialog.h"

#include "db/database.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "state/programstate.h"
#include "stock/articles/articlegroups.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

NewArticleGroupDialog::NewArticleGroupDialog(QWidget *parent)
    : EntryDialog("Form10", "Upis nove grupe artikla", " Upis nove grupe artikala", parent)
    , nameEdit(field("Text2", "Upišite naziv nove grupe artikala"))
    , wholesaleMarginEdit(numberField("Text3", "Upišite maržu koju će Vam program predlagati za ovu grupu artikala"))
    , retailMarginEdit(numberField("Text4", "Upišite maloprodajnu maržu koju će Vam program predlagati za ovu grupu artikala"))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat nove grupe artikala"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove grupe artikala"));
    retailMarginEdit->setText(QStringLiteral("0"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(label("Label2", "Marža % :"), 0.05, 0.35, 0.90)
        .place(wholesaleMarginEdit, 0.05, 0.40, 0.90)
        .place(label("Label3", "Maloprodajna marža :"), 0.05, 0.50, 0.90)
        .place(retailMarginEdit, 0.05, 0.55, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, wholesaleMarginEdit, retailMarginEdit, acceptButton, cancelButton });
}

bool NewArticleGroupDialog::store()
{
    const NovaGrupaArtikala grupa{nameEdit->text(), wholesaleMarginEdit->text(), retailMarginEdit->text()};
    if (const auto odbijena = provjeriGrupuArtikala(grupa)) {
        QLineEdit *const polja[] = {nameEdit, wholesaleMarginEdit, retailMarginEdit};
        return refuse(polja[static_cast<int>(odbijena->polje)], odbijena->poruka);
    }
    db::Database db(state().PutanjaBaze);
    added(upisiGrupuArtikala(db, grupa));
    return true;
}

} // namespace velto::stock
