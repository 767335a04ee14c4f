#include "stock/articles/newservicearticledialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/entryaccept.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlepick.h"
#include "stock/articles/servicearticles.h"
#include "stock/articles/servicelistwindow.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

NewServiceArticleDialog::NewServiceArticleDialog(ServiceListWindow &usluge)
    : QDialog(&usluge)
    , articleCombo(kit::boundCombo(this, "DBCombo1", "Izaberite artikal"))
    , newArticleButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog artikla"))
    , quantityEdit(kit::numberEdit(this, "Text1", "Upišite količinu"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_usluge(usluge)
{
    QLabel *const articleCaption = kit::label(this, "Label1", "Artikal :");
    QLabel *const quantityCaption = kit::label(this, "Label2", "Količina :");
    setObjectName(QStringLiteral("Form197"));
    setWindowTitle(QStringLiteral("Upis"));
    kit::placeOnScreen(this, 0.05, 0.30, 0.90, 0.40);
    (new kit::Proportions(this))
        ->place(articleCaption, 0.04, 0.10, 0.20)
        .place(articleCombo, 0.28, 0.10, 0.60)
        .place(newArticleButton, 0.88, 0.10, 0.04)
        .place(quantityCaption, 0.04, 0.25, 0.20)
        .place(quantityEdit, 0.28, 0.25, 0.20)
        .place(cancelButton, 0.60, 0.75, 0.15)
        .place(acceptButton, 0.80, 0.75, 0.15);
    kit::tabAfter(articleCombo, newArticleButton);
    kit::setTabOrder({ articleCombo, newArticleButton, quantityEdit, acceptButton, cancelButton });
    for (QPushButton *button : { acceptButton, cancelButton, newArticleButton })
        button->setAutoDefault(false);

    // Enter goes from the article to the quantity and on to "Prihvati",
    // which it does not press.
    kit::enterMovesFocus(this);
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(quantityEdit);
    const QString nula = core::formatNumber(0, state().FormatBrojeva);
    quantityEdit->setText(nula);
    kit::checkNumberEntry(quantityEdit, nula);

    connect(acceptButton, &QPushButton::clicked, this, &NewServiceArticleDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    new ArticlePick(this, articleCombo, newArticleButton);
    articleCombo->setFocus();
}

void NewServiceArticleDialog::prihvati()
{
    kit::acceptEntry<NeizabranArtikal>(
        this, articleCombo,
        [this] {
            db::Database db(state().PutanjaBaze);
            upisiArtikalUsluge(db, m_usluge.currentService(), articleCombo->boundValue(), quantityEdit->text());
        },
        [this] { m_usluge.readServiceArticles(); });
}

} // namespace velto::stock
