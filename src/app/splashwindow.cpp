#include "app/splashwindow.h"

#include "app/contact.h"
#include "app/logo.h"
#include "app/version.h"
#include "kit/windowplacing.h"

#include <QApplication>
#include <QLabel>

namespace velto::app {

Form98::Form98(const QString &folder)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , Picture1(new QLabel(this))
    , Label1(new QLabel(versionLine(), this))
    , Label2(new QLabel(nazivProizvodaca(), this))
    , Label3(new QLabel(this))
{
    setObjectName(QStringLiteral("Form98"));
    setAttribute(Qt::WA_DeleteOnClose);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Picture1->setPixmap(logoPicture(folder));
    Label3->setText(kontaktTekst(this, folder));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    kit::placeOnScreen(this, 0.3, 0.35, 0.4, 0.3);
}

void Form98::prikazi()
{
    show();
    QApplication::processEvents();
}

void Form98::resizeEvent(QResizeEvent *)
{
    layOut();
}

void Form98::layOut()
{
    kit::stackCentred({{Picture1}, {Label1}, {Label2}, {Label3, qRound(0.9 * width())}}, qRound(0.18 * height()),
                 qRound(0.05 * height()));
}

void zatvoriForm98()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form98")
            window->close();
    }
}

} // namespace velto::app
