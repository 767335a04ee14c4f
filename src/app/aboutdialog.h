#pragma once

#include "app/logoanimation.h"
#include "app/state/programfolder.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace velto::app {

// The about window "O programu": the animated logo, the version line, the
// maker's name and the contact text; a click on the contact text opens the
// maker's web address. Shown modal from the help menu.
class Form40 : public QDialog
{
    Q_OBJECT
public:
    explicit Form40(QWidget *parent = nullptr, const QString &folder = programFolder());

    const LogoAnimation &animation() const { return m_animation; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void Timer1_Timer();

    QLabel *Picture1;
    QLabel *Label1; // the version line
    QLabel *Label2; // the maker's name
    QLabel *Label3; // the contact text
    QPushButton *Command1;
    QTimer *Timer1;
    LogoAnimation m_animation;
};

} // namespace velto::app
