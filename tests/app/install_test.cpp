// The installed tree: the three programs and their manual pages, the AppStream metadata, the help
// document where the help layer finds it, the desktop entry and its icon in the icon theme, in
// every pixel size and as SVG.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "desktop/help_document.h"

namespace {

TEST(Install, APrefixGetsTheProgramsHelpDesktopEntryAndIcons) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const std::string command = std::string("cmake --install \"") + MAROVELIN_BUILD_DIR + "\" --prefix \"" +
                                prefix.path().toStdString() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const QDir root(prefix.path());

    for (const char* program : {"marovelin", "marovelin-render", "marovelin-states"}) {
        EXPECT_TRUE(QFileInfo(root.filePath(QString("bin/") + program)).isExecutable()) << program;
        // man finds share/man beside a bin folder on the PATH.
        EXPECT_TRUE(QFileInfo(root.filePath(QString("share/man/man1/%1.1").arg(program))).isFile()) << program;
    }
    EXPECT_TRUE(QFileInfo(root.filePath("share/metainfo/org.marovelin.marovelin.metainfo.xml")).isFile());

    // The installed program looks in ../share/doc/marovelin beside its own folder.
    const QString help = mv::desktop::findHelpDocument(root.filePath("bin"), "Marovelin.hlp");
    EXPECT_EQ(help, root.filePath("share/doc/marovelin/Marovelin.html"));

    QFile desktop(root.filePath("share/applications/marovelin.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]"));
    EXPECT_TRUE(entry.contains("\nExec=marovelin\n"));
    EXPECT_TRUE(entry.contains("\nIcon=marovelin\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));

    for (int size : {16, 32, 48, 64, 128, 256}) {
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

// The scalable icon is a well-formed SVG image of the same tile: square, with the well's green
// and the packet's violet as strokes over the black tile.
TEST(Install, TheScalableIconIsAnSvgOfTheSameDrawing) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const std::string command = std::string("cmake --install \"") + MAROVELIN_BUILD_DIR + "\" --prefix \"" +
                                prefix.path().toStdString() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    QFile file(QDir(prefix.path()).filePath("share/icons/hicolor/scalable/apps/marovelin.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    bool root = false, tile = false;
    QStringList strokes;
    int polylinePoints = 0;
    // The same drawing as the pixel icons: the 256-pixel image is green where the SVG's well runs.
    const QImage pixels(QDir(prefix.path()).filePath("share/icons/hicolor/256x256/apps/marovelin.png"));
    ASSERT_FALSE(pixels.isNull());
    int wellPoints = 0, wellPointsGreen = 0;
    // A parse error also ends this loop, so a malformed file shows up only in the hasError check
    // after it.
    while (!xml.atEnd()) {
        if (!xml.readNext() || xml.tokenType() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            root = true;
            EXPECT_EQ(a.value("viewBox").toString(), QStringLiteral("0 0 256 256"));
            EXPECT_EQ(a.value("width"), a.value("height"));
        } else if (xml.name() == QLatin1String("rect")) {
            tile = a.value("fill") == QLatin1String("#000000") && a.value("width") == QLatin1String("256");
        } else if (xml.name() == QLatin1String("polyline")) {
            strokes << a.value("stroke").toString();
            const QStringList points = a.value("points").toString().split(QLatin1Char(' '));
            polylinePoints += static_cast<int>(points.size());
            for (const QString& p : points) {
                const QStringList xy = p.split(QLatin1Char(','));
                // Must stop the test here, because both halves are indexed below.
                ASSERT_EQ(xy.size(), 2) << p.toStdString();
                for (const QString& v : xy) {
                    bool ok = false;
                    const double d = v.toDouble(&ok);
                    EXPECT_TRUE(ok && d >= 0 && d <= 256) << p.toStdString();
                }
                if (a.value("stroke") == QLatin1String("#0fff0f")) {
                    // The view box is 256 units wide, so one unit is one pixel of this image.
                    // Coordinates are cut to whole pixels, 127.6 to 127, and the permitted edge
                    // value 256 is held to 255, the last pixel.
                    const QColor c = pixels.pixelColor(std::min(255, static_cast<int>(xy[0].toDouble())),
                                                       std::min(255, static_cast<int>(xy[1].toDouble())));
                    ++wellPoints;
                    wellPointsGreen += c.green() > 180 && c.red() < 90 && c.blue() < 90;
                }
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(root);
    EXPECT_TRUE(tile);
    // Order matters as well as colour: SVG paints later elements over earlier ones, so the packet
    // lies on top of the well.
    EXPECT_EQ(strokes, (QStringList{"#0fff0f", "#aa0fff"}));
    EXPECT_GT(polylinePoints, 50);
    // Without this, a drawing with no well points would pass the share test below as 0 >= 0.
    EXPECT_GT(wellPoints, 10);
    // Nine tenths in whole numbers: of 50 points at least 45 must be green, which tolerates a few
    // that fall on blended or covered pixels.
    EXPECT_GE(wellPointsGreen * 10, wellPoints * 9) << wellPointsGreen << " of " << wellPoints;
}

TEST(Install, TheHelpDocumentStandsBesideTheBuiltProgram) {
    EXPECT_EQ(mv::desktop::findHelpDocument(QString(MAROVELIN_BUILD_DIR) + "/bin", "Marovelin.hlp"),
              QString(MAROVELIN_BUILD_DIR) + "/bin/Marovelin.html");
}

}  // namespace
