#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::stock {

// "Upis nove ambalaže": a new kind of returnable packaging with its name,
// unit and price. "Prihvati" refuses what the code list refuses (the field
// at fault takes the focus) and closes once the kind is stored;
// "Odustani" and Esc store nothing.
class NewPackagingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewPackagingDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit; // Text2
    QLineEdit *const unitEdit; // Text3
    QLineEdit *const priceEdit; // Text4
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

    void prihvati();
};

} // namespace velto::stock
