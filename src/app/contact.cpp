#include "app/contact.h"

#include "db/error.h"
#include "kit/messages.h"

#include <QDir>
#include <QFile>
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
    QFile file(QDir(folder).filePath(contactFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("Datoteka %1 se ne može otvoriti: %2").arg(file.fileName(), file.errorString()));
    QTextStream in(&file);
    QString text = QStringLiteral("Kontakt:");
    for (;;) {
        text += u'\n';
        if (in.atEnd())
            break;
        text += in.readLine();
    }
    if (in.status() != QTextStream::Ok || file.error() != QFile::NoError)
        throw Error(QStringLiteral("Datoteka %1 se ne može pročitati: %2").arg(file.fileName(), file.errorString()));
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
