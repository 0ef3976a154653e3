// The installed tree: the three programs, the help document where the help layer finds it,
// the desktop entry and its icon in three sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "platform/help_document.h"

namespace {

TEST(Install, APrefixGetsTheProgramsHelpDesktopEntryAndIcons) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const std::string command = std::string("cmake --install \"") + MAROVELIN_BUILD_DIR + "\" --prefix \"" +
                                prefix.path().toStdString() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const QDir root(prefix.path());

    for (const char* program : {"bin/marovelin", "bin/marovelin-render", "bin/marovelin-states"}) {
        EXPECT_TRUE(QFileInfo(root.filePath(program)).isExecutable()) << program;
    }

    // The installed program looks in ../share/doc/marovelin beside its own folder.
    const QString help = mv::findHelpDocument(root.filePath("bin"), "Marovelin.hlp");
    EXPECT_EQ(help, root.filePath("share/doc/marovelin/Marovelin.html"));

    QFile desktop(root.filePath("share/applications/marovelin.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]"));
    EXPECT_TRUE(entry.contains("\nExec=marovelin\n"));
    EXPECT_TRUE(entry.contains("\nIcon=marovelin\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));

    for (int size : {16, 32, 48}) {
        const QImage icon(root.filePath(QString("share/icons/hicolor/%1x%1/apps/marovelin.png").arg(size)));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
        // Drawn, not blank: the well's green and the packet's violet are both there.
        bool green = false, violet = false;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor c = icon.pixelColor(x, y);
                green = green || (c.green() > 180 && c.red() < 90 && c.blue() < 90);
                violet = violet || (c.blue() > 160 && c.red() > 90 && c.green() < 90);
            }
        }
        EXPECT_TRUE(green && violet) << size;
    }
}

TEST(Install, TheHelpDocumentStandsBesideTheBuiltProgram) {
    EXPECT_EQ(mv::findHelpDocument(QString(MAROVELIN_BUILD_DIR) + "/bin", "Marovelin.hlp"),
              QString(MAROVELIN_BUILD_DIR) + "/bin/Marovelin.html");
}

}  // namespace
