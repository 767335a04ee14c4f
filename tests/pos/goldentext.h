#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// The expected POS texts of tests/pos/golden, one line per line.
namespace velto::test {

inline QStringList goldenText(const char *name)
{
    QFile f(QDir(QStringLiteral(VELTO_POS_GOLDEN_DIR)).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    lines.removeLast(); // after the last line's end
    return lines;
}

} // namespace velto::test
