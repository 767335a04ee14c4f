#pragma once

#include "app/logoanimation.h"
#include "state/programfolder.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace velto::app {

// The about window "O programu": the animated logo, the version line, the
// maker's name and the contact text; a click on the contact text opens the
// maker's web address. Shown modal from the help menu.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr, const QString &folder = programFolder());

    const LogoAnimation &animation() const { return m_animation; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void animateLogo();

    QLabel *m_logo;
    QLabel *m_versionLabel; // the version line
    QLabel *m_makerLabel; // the maker's name
    QLabel *m_contactLabel; // the contact text
    QPushButton *m_closeButton;
    QTimer *m_animationTimer;
    LogoAnimation m_animation;
};

} // namespace velto::app
