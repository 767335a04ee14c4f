/*
 * Takes an article and a quantity from the user and hands them as one component to the dialog that
 * opened it. write builds the component and readWindow passes it on, so write has to run first.
 */
#include "sales/lines/componentdialog.h"

#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "sales/lines/compositelinedialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::sales {

ComponentDialog::ComponentDialog(CompositeLineDialog &opener)
    : BillArticleDialog(&opener, "Izaberite dio potreban za izradu proizvoda", "Kliknite ovdje za upis dijela",
        "Kliknite ovdje za odustajanje od upisa dijela")
    , quantityEdit(production::zeroNumberEdit(this, "Text1", "Upišite količinu dijela potrebnog za izradu proizvoda"))
    , m_opener(opener)
{
    setObjectName(QStringLiteral("Form121"));
    setWindowTitle(QStringLiteral("Upis artikla"));
    kit::label(this, "Label2", "Količina :");
    placeControls({ { quantityEdit, 0.25 } });
    kit::setTabOrder({ articleCombo, newArticleButton, quantityEdit, acceptButton, cancelButton });
    // Enter skips the new-article button, which Tab still reaches.
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
}

void ComponentDialog::write()
{
    // The quantity goes over as typed text. If building the component throws, m_dio keeps its
    // former value.
    m_dio = dodaniSastavniDio(database(), articleCombo->boundValue(), quantityEdit->text());
}

void ComponentDialog::readWindow()
{
    m_opener.dodajSastavniDio(m_dio);
}

} // namespace velto::sales
