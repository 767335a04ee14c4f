#pragma once

#include <QDialog>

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

// Shows pos.txt of the folder in the view until the user closes it, then
// deletes the file, whatever went wrong.
void showPosFileOnScreen(QWidget *parent, const QString &folder);

} // namespace velto::pos
