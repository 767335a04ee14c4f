/*
 * NameListWindow does the work of the list from what tipoviKartica gives; open only asks for the
 * single window, by the name "Form163" and a function that builds it.
 */
#include "masterdata/cardtypelistwindow.h"

#include "kit/busycursor.h"
#include "kit/statustext.h"
#include "masterdata/newcardtypedialog.h"
#include "state/childwindows.h"

namespace velto::masterdata {

CardTypeListWindow::CardTypeListWindow(QWidget *parent)
    : NameListWindow(tipoviKartica(), parent)
{
}

void CardTypeListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o tipovima kreditnih kartica"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form163"), [] { return new CardTypeListWindow; });
}

} // namespace velto::masterdata
