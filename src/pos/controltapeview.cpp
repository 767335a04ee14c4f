/*
 * Shows the lines it is given as read-only text in a modal dialog. showControlTape fills the text
 * box before exec() starts and keeps the view on the stack, so it is gone when the call returns.
 */
#include "pos/controltapeview.h"

#include "kit/busycursor.h"
#include "kit/windowplacing.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace velto::pos {

ControlTapeView::ControlTapeView(QWidget *parent)
    : QDialog(parent)
    , textBox(new QTextEdit(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form68"));
    setWindowTitle(QStringLiteral("Kontrolna traka"));
    textBox->setObjectName(QStringLiteral("RichTextBox1"));
    QFont courier(QStringLiteral("Courier New"), 12);
    // Where Courier New is not installed, the hint steers Qt to another typewriter face.
    courier.setStyleHint(QFont::TypeWriter);
    textBox->setFont(courier);
    textBox->setReadOnly(true);
    textBox->setLineWrapMode(QTextEdit::NoWrap);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textBox);
    kit::placeOnScreen(this, 0.05, 0.05, 0.9, 0.9);
}

void showControlTape(QWidget *parent, const QStringList &lines)
{
    ControlTapeView view(parent);
    view.textBox->setPlainText(lines.join(u'\n'));
    view.exec();
}

} // namespace velto::pos
