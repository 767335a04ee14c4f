/*
 * Builds the about window in the constructor, then leaves the rest to events. A timer swaps the
 * logo picture, each resize stacks the five widgets anew, and a mouse release on the contact text
 * opens the maker's web address. The widgets and the timer are children of the dialog and are
 * deleted with it.
 */
#include "app/aboutdialog.h"

#include "app/contact.h"
#include "app/logo.h"
#include "app/runbrowser.h"
#include "app/version.h"
#include "kit/windowplacing.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace velto::app {

AboutDialog::AboutDialog(QWidget *parent, const QString &folder)
    : QDialog(parent)
    , m_logo(new QLabel(this))
    , m_versionLabel(new QLabel(versionLine(), this))
    , m_makerLabel(new QLabel(nazivProizvodaca(), this))
    , m_contactLabel(new QLabel(this))
    , m_closeButton(new QPushButton(QStringLiteral("Zatvori"), this))
    , m_animationTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Form40"));
    setWindowTitle(QStringLiteral("O programu"));
    m_logo->setObjectName(QStringLiteral("Picture1"));
    m_versionLabel->setObjectName(QStringLiteral("Label1"));
    m_makerLabel->setObjectName(QStringLiteral("Label2"));
    m_contactLabel->setObjectName(QStringLiteral("Label3"));
    m_closeButton->setObjectName(QStringLiteral("Command1"));
    m_animationTimer->setObjectName(QStringLiteral("Timer1"));

    m_logo->setPixmap(logoPicture(folder));
    // Each load rests before the first sweep.
    m_animation.Pauza = true;
    m_animation.BrojacPauze = 1;
    m_contactLabel->setText(kontaktTekst(this, folder));
    m_contactLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_contactLabel->setWordWrap(true);
    m_contactLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the dialog watches the label's events itself, in
    // eventFilter().
    m_contactLabel->installEventFilter(this);

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_animationTimer, &QTimer::timeout, this, &AboutDialog::animateLogo);
    // In milliseconds: between six and seven logo steps a second.
    m_animationTimer->start(150);
    kit::placeOnScreen(this, 0.3, 0.35, 0.4, 0.32);
}

void AboutDialog::resizeEvent(QResizeEvent *)
{
    layOut();
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The release of any mouse button counts, and the event still goes on to the label.
    if (watched == m_contactLabel && event->type() == QEvent::MouseButtonRelease)
        RunBrowser(webAdresaProizvodaca());
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::layOut()
{
    // No QLayout manages the widgets, so positions follow the current size: a height of 400 gives
    // a gap of 20.
    const int gap = qRound(0.05 * height());
    kit::stackCentred({{m_logo}, {m_versionLabel}, {m_makerLabel}, {m_contactLabel, qRound(0.9 * width())},
                       {m_closeButton}},
        gap, gap);
}

void AboutDialog::animateLogo()
{
    m_animation.tick();
    m_logo->setPixmap(logoFrameImage(m_animation.Slika));
}

} // namespace velto::app
