#include "app/veltomain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velto"));
    QApplication::setApplicationName(QStringLiteral("Velto"));

    velto::app::VeltoMain window;
    window.show();
    return QApplication::exec();
}
