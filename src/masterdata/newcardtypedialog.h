#pragma once

#include "masterdata/entrydialog.h"

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// Adds a card type of this name, exactly as typed; returns its code. A
// name that exists already makes a further type of its own code.
int upisiTipKartice(db::Database &db, const QString &naziv);

// "Upis novog tipa kreditne kartice", opened by "Dodaj" of the card-type
// list, which reads its rows again after it.
class NewCardTypeDialog : public EntryDialog
{
    Q_OBJECT
public:
    explicit NewCardTypeDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;

protected:
    bool store() override;
};

} // namespace velto::masterdata
