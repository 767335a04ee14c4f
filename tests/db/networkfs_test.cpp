/*
 * Checks how a file system's type number decides whether a path counts as networked, and which
 * SQLite journal mode follows. The first test feeds numbers straight to the classifier; the second
 * goes through a path, so type lookup, classification and journal choice must agree: networked
 * gives DELETE, local gives WAL.
 */
#include "db/networkfs.h"
#include "support/fstype.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace velto;

namespace {

TEST(NetworkFileSystem, TypeNumbersOfNetworkFileSystemsAreKnown)
{
    struct Case
    {
        const char *name;
        qint64 type;
        bool network;
    };
    // Matching must be exact: 9P (0x01021997) and tmpfs (0x01021994) differ only in the last
    // digit. The type must also arrive without sign extension, since 0xFF534D42 read as a signed
    // 32-bit number becomes -11317950, not 4283649346.
    const Case cases[] = {
        {"NFS", 0x6969, true},
        {"SMB", 0x517B, true},
        {"CIFS", 0xFF534D42, true},
        {"SMB2", 0xFE534D42, true},
        {"FUSE (sshfs)", 0x65735546, true},
        {"CODA", 0x73757245, true},
        {"AFS", 0x5346414F, true},
        {"kAFS", 0x6B414653, true},
        {"9P", 0x01021997, true},
        {"CEPH", 0x00C36400, true},
        {"ext4", 0xEF53, false},
        {"btrfs", 0x9123683E, false},
        {"xfs", 0x58465342, false},
        {"tmpfs", 0x01021994, false},
        {"overlayfs", 0x794C7630, false},
        {"CIFS sign-extended, not the 32-bit number", qint64(qint32(0xFF534D42)), false},
        {"nothing", 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::isNetworkFileSystemType(c.type), c.network) << c.name;
}

// The stand-in type decides, and without it the real disk (the temporary
// folder is local) does; a file not yet made is judged by its folder.
TEST(NetworkFileSystem, JournalFollowsTheTypeOfTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notYetMade = dir.filePath(QStringLiteral("nova.mdb"));
    struct Case
    {
        QByteArray standIn;
        bool network;
        const char *journal;
    };
    const Case cases[] = {
        {QByteArray(), false, "WAL"},
        {"0x6969", true, "DELETE"},
        {"4283649346", true, "DELETE"}, // CIFS in decimal
        {"0xEF53", false, "WAL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.standIn.isNull() ? "the real type" : c.standIn.constData());
        // Declared inside the loop, so each case builds its own before the path is queried.
        const test::FileSystemType standIn(c.standIn);
        // Fatal, because the results below mean nothing when no type was found.
        ASSERT_TRUE(db::fileSystemTypeOf(notYetMade).has_value());
        EXPECT_EQ(db::isOnNetworkFileSystem(notYetMade), c.network);
        EXPECT_EQ(db::journalModeFor(notYetMade), QLatin1String(c.journal));
    }
}

} // namespace
