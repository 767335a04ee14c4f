#pragma once

#include "reports/shelf/labelkind.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace velto::reports {

// "Izbor izmjene cijena za ispis deklaracija" (Form101): a posted price
// change of the working warehouse and year, whose labels or declarations
// "Prihvati" (or a double click) prints before the picker closes. It
// closes when another window of the program takes the activation.
class PriceChangeLabelPicker : public QDialog
{
    Q_OBJECT
public:
    PriceChangeLabelPicker(LabelKind kind, QWidget *parent = nullptr);

    QListWidget *numberList;
    QLabel *dateLabel;
    QPushButton *acceptButton;

    void acceptChoice();

private:
    void showDate();

    LabelKind m_kind;
    QStringList m_dates;
};

} // namespace velto::reports
