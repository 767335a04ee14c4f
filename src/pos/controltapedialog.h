#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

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
    // The day's tape for the POS printer or the screen; none when it could
    // not be built or the day has no receipts (either told).
    std::optional<QStringList> tapeOf(const ControlTapeDay &day, bool toPrinter);

    db::Database &m_db;
};

} // namespace velto::pos
