#pragma once

#include "masterdata/namelist.h"

namespace velto::masterdata {

// The card types as a list of names.
const NameList &tipoviKartica();

// Adds a card type of this name, exactly as typed; returns its code. A
// name that exists already makes a further type of its own code.
int upisiTipKartice(db::Database &db, const QString &naziv);

// "Upis novog tipa kreditne kartice", opened by "Dodaj" of the card-type
// list, which reads its rows again after it.
class NewCardTypeDialog : public NewNameDialog
{
    Q_OBJECT
public:
    explicit NewCardTypeDialog(QWidget *parent = nullptr);
};

} // namespace velto::masterdata
