/*
 * Sets up translation, shared keys and icon for the whole application; the QApplication must
 * already exist.
 */
#include "app/applicationsetup.h"

#include "app/logo.h"
#include "kit/enternavigation.h"
#include "kit/qttranslation.h"

#include <QApplication>

namespace velto::app {

void prepareApplication()
{
    kit::installQtTranslation();
    kit::installSharedKeys();
    QApplication::setWindowIcon(programIcon());
}

} // namespace velto::app
