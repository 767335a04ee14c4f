#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::pos {

struct ControlTapeDay;

// "Kontrolna traka" (Form32): the till's F2. The cashier picks a day and
// whether its receipts were summed; the dialog closes and the day's
// receipts go again to the POS printer or on screen.
class ControlTapeDialog : public QDialog
{
    Q_OBJECT
public:
    ControlTapeDialog(db::Database &db, QWidget *parent);

    QLabel *dateCaption;
    QLineEdit *dateEdit;
    QPushButton *printerButton;
    QPushButton *screenButton;
    QCheckBox *summedCheck;

private:
    bool chosenDay(ControlTapeDay &day);
    void toPrinter();
    void toScreen();
    // Writes the tape to pos.txt, for the POS printer or the screen; false
    // when it could not be built (told).
    bool buildTape(const ControlTapeDay &day, bool toPrinter);

    db::Database &m_db;
};

} // namespace velto::pos
