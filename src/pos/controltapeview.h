#pragma once

#include <QDialog>
#include <QStringList>

class QTextEdit;

namespace velto::pos {

// "Kontrolna traka" (Form68): the control tape on screen, in a fixed face
// so that its 40 columns stay aligned.
class ControlTapeView : public QDialog
{
    Q_OBJECT
public:
    explicit ControlTapeView(QWidget *parent);

    QTextEdit *textBox;
};

// Shows the tape's lines in the view until the user closes it.
void showControlTape(QWidget *parent, const QStringList &lines);

} // namespace velto::pos
