#pragma once

class QTranslator;

namespace velto::kit {

// Qt's own texts (file dialogs, standard buttons, the context menus of
// fields) in Croatian: Qt's Croatian translation from Qt's translations
// folder, installed into the application, which owns it. Null when it is
// not found; Qt then speaks English.
QTranslator *installQtTranslation();

} // namespace velto::kit
