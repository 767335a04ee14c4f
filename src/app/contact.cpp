#include "app/contact.h"

#include "db/error.h"
#include "kit/messages.h"
#include "reports/engine/boundedfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

namespace velto::app {

namespace {

const QString contactFile = QStringLiteral("kontakt.txt");

QString installationSetting(const QString &key, const QString &builtIn)
{
    return QSettings().value(QStringLiteral("Instalacija/") + key, builtIn).toString();
}

} // namespace

QString nazivProizvodaca()
{
    return installationSetting(QStringLiteral("NazivProizvodaca"), QStringLiteral("Velto d.o.o."));
}

QString kontaktProizvodaca()
{
    return installationSetting(QStringLiteral("KontaktProizvodaca"),
                               QStringLiteral("Tel: 01 555 0100, Fax: 01 555 0101, Mob: 091 555 0102\n"
                                              "E-mail: info@velto.example, Web: www.velto.example"));
}

QString webAdresaProizvodaca()
{
    return installationSetting(QStringLiteral("WebAdresaProizvodaca"), QStringLiteral("http://www.velto.example"));
}

QString ProcitajKontakt(const QString &folder)
{
    const QByteArray bytes = reports::readBoundedFile(QDir(folder).filePath(contactFile), reports::maxTextBytes);
    QTextStream in(bytes);
    QString text = QStringLiteral("Kontakt:");
    for (;;) {
        text += u'\n';
        if (in.atEnd())
            break;
        text += in.readLine();
    }
    return text;
}

QString kontaktTekst(QWidget *parent, const QString &folder)
{
    if (!QFileInfo::exists(QDir(folder).filePath(contactFile)))
        return kontaktProizvodaca();
    try {
        return ProcitajKontakt(folder);
    } catch (const Error &e) {
        kit::showError(parent, e);
        kit::inform(parent, QStringLiteral("Greška kod čitanja podataka za kontakt."), QMessageBox::Critical);
        return {};
    }
}

} // namespace velto::app
