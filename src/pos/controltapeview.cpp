#include "pos/controltapeview.h"

#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/windowplacing.h"
#include "pos/posletters.h"
#include "pos/posprinter.h"

#include <QFile>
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
    courier.setStyleHint(QFont::TypeWriter);
    textBox->setFont(courier);
    textBox->setReadOnly(true);
    textBox->setLineWrapMode(QTextEdit::NoWrap);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textBox);
    kit::placeOnScreen(this, 0.05, 0.05, 0.9, 0.9);
}

void showPosFileOnScreen(QWidget *parent, const QString &folder)
{
    const QString path = posFilePath(folder);
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(
                QStringLiteral("Datoteka kontrolne trake (%1) se ne može pročitati.").arg(path), file.errorString());
        ControlTapeView view(parent);
        view.textBox->setPlainText(fromWindows1250(file.readAll()));
        file.close();
        view.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
        kit::inform(parent, QStringLiteral("Greška kod ispisa na kontrolne trake na ekran."));
    }
    QFile::remove(path);
}

} // namespace velto::pos
