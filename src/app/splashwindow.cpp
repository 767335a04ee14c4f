/*
 * Builds a frameless top-level window of four labels, lets it paint during start-up and later
 * closes it by looking for its object name. The name set in the constructor is what ties the
 * window to closeSplash(), so the two must be changed together.
 */
#include "app/splashwindow.h"

#include "app/contact.h"
#include "app/logo.h"
#include "app/version.h"
#include "kit/windowplacing.h"

#include <QApplication>
#include <QLabel>

namespace velto::app {

SplashWindow::SplashWindow(const QString &folder)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_logo(new QLabel(this))
    , m_versionLabel(new QLabel(versionLine(), this))
    , m_makerLabel(new QLabel(nazivProizvodaca(), this))
    , m_contactLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("Form98"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_logo->setObjectName(QStringLiteral("Picture1"));
    m_versionLabel->setObjectName(QStringLiteral("Label1"));
    m_makerLabel->setObjectName(QStringLiteral("Label2"));
    m_contactLabel->setObjectName(QStringLiteral("Label3"));
    m_logo->setPixmap(logoPicture(folder));
    m_contactLabel->setText(kontaktTekst(this, folder));
    m_contactLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_contactLabel->setWordWrap(true);
    kit::placeOnScreen(this, 0.3, 0.35, 0.4, 0.3);
}

void SplashWindow::showAndPaint()
{
    show();
    QApplication::processEvents();
}

void SplashWindow::resizeEvent(QResizeEvent *)
{
    layOut();
}

void SplashWindow::layOut()
{
    // Worked out anew at every resize: at a height of 300 the two measures are 54 and 15 pixels.
    // The contact text alone gets a width, nine tenths of the window's, because it wraps.
    kit::stackCentred({ { m_logo }, { m_versionLabel }, { m_makerLabel }, { m_contactLabel, qRound(0.9 * width()) } },
        qRound(0.18 * height()), qRound(0.05 * height()));
}

void closeSplash()
{
    // With no splash open nothing matches and the call does nothing.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form98")
            window->close();
    }
}

} // namespace velto::app
