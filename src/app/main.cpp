/*
 * Starts the application and runs its event loop; the names are set early because QSettings
 * depends on them.
 */
#include "app/applicationsetup.h"
#include "app/companyroad.h"
#include "app/logo.h"
#include "app/logoanimation.h"
#include "app/splashwindow.h"
#include "app/startup.h"
#include "app/veltomain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velto"));
    QApplication::setApplicationName(QStringLiteral("Velto"));
    velto::app::prepareApplication();

    auto *splash = new velto::app::SplashWindow;
    splash->showAndPaint();

    // Set before the main window exists, so its first logo already uses these frames.
    velto::app::setLogoFrameSource(&velto::app::logoFrameImage);
    velto::app::VeltoMain window;
    // Declared after the window it refers to, so it is destroyed first.
    velto::app::CompanyRoad road(window);
    velto::app::UcitajGlavniProzor(window);
    return QApplication::exec();
}
