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

Form40::Form40(QWidget *parent, const QString &folder)
    : QDialog(parent)
    , Picture1(new QLabel(this))
    , Label1(new QLabel(versionLine(), this))
    , Label2(new QLabel(nazivProizvodaca(), this))
    , Label3(new QLabel(this))
    , Command1(new QPushButton(QStringLiteral("Zatvori"), this))
    , Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Form40"));
    setWindowTitle(QStringLiteral("O programu"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    Picture1->setPixmap(logoPicture(folder));
    // Each load rests before the first sweep.
    m_animation.Pauza = true;
    m_animation.BrojacPauze = 1;
    Label3->setText(kontaktTekst(this, folder));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Timer1, &QTimer::timeout, this, &Form40::Timer1_Timer);
    Timer1->start(150);
    kit::placeOnScreen(this, 0.3, 0.35, 0.4, 0.32);
}

void Form40::resizeEvent(QResizeEvent *)
{
    layOut();
}

bool Form40::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease)
        RunBrowser(webAdresaProizvodaca());
    return QDialog::eventFilter(watched, event);
}

void Form40::layOut()
{
    const int gap = qRound(0.05 * height());
    kit::stackCentred({{Picture1}, {Label1}, {Label2}, {Label3, qRound(0.9 * width())}, {Command1}}, gap, gap);
}

void Form40::Timer1_Timer()
{
    m_animation.tick();
    Picture1->setPixmap(logoFrameImage(m_animation.Slika));
}

} // namespace velto::app
