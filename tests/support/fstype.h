#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace velto::test {

// Makes every company look as if it lay on a file system of the given type
// number (VELTO_FS_TYPE, which helper processes started meanwhile inherit)
// for the life of the object; a null type takes the stand-in away. What
// was set before is put back.
class FileSystemType
{
public:
    explicit FileSystemType(const QByteArray &type)
        : m_had(qEnvironmentVariableIsSet("VELTO_FS_TYPE"))
        , m_old(qgetenv("VELTO_FS_TYPE"))
    {
        if (type.isNull())
            qunsetenv("VELTO_FS_TYPE");
        else
            qputenv("VELTO_FS_TYPE", type);
    }
    ~FileSystemType()
    {
        if (m_had)
            qputenv("VELTO_FS_TYPE", m_old);
        else
            qunsetenv("VELTO_FS_TYPE");
    }

    FileSystemType(const FileSystemType &) = delete;
    FileSystemType &operator=(const FileSystemType &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace velto::test
