#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

class TipOporezivanjaOkvir;

// "Upis novog uvjeta prodaje". Its openers (the sales-condition list, the
// sales document window and its line dialogs, reservations and the till)
// read their conditions again after it.
class Form15 : public EntryDialog
{
    Q_OBJECT
public:
    explicit Form15(QWidget *parent = nullptr);

    QLineEdit *const Text1; // name
    TipOporezivanjaOkvir *const Frame1;
    QLineEdit *const Text2; // starting number of the invoices
    QCheckBox *const Check1; // own numbering

protected:
    bool store() override;

private:
};

} // namespace velto::masterdata
