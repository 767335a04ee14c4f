#include "support/gui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace velto::test {

namespace {

void poll(std::function<void(QWidget *)> action, QDeadlineTimer deadline)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        action(modal);
        return;
    }
    if (deadline.hasExpired())
        qFatal("no modal dialog was shown");
    QTimer::singleShot(10, [action = std::move(action), deadline]() mutable { poll(std::move(action), deadline); });
}

} // namespace

void whenModalShown(std::function<void(QWidget *dialog)> action)
{
    QTimer::singleShot(0, [action = std::move(action)]() mutable { poll(std::move(action), QDeadlineTimer(5000)); });
}

void pressOnModal(Qt::Key key)
{
    whenModalShown([key](QWidget *dialog) {
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, key);
    });
}

void clickOnModal(const QString &buttonText)
{
    whenModalShown([buttonText](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text() == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        qFatal("no button %s", qPrintable(buttonText));
    });
}

void answerMessage(const QString &button, QString *text)
{
    whenModalShown([button, text](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            qFatal("expected a message box");
        if (text)
            *text = box->windowTitle() + QLatin1Char('|') + box->text();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == button)
                b->click();
    });
}

QStringList messagesDuring(const std::function<void()> &action)
{
    QStringList texts;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start();
    action();
    return texts;
}

QString typedWithKeypadDecimal(const QWidget *window, const QString &field)
{
    auto *edit = child<QLineEdit>(window, field);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier);
    return edit->text();
}

} // namespace velto::test
