// Runs the suite inside a QApplication that sees DejaVu fonts alone: fontconfig is pointed at
// dejavu-only.conf before Qt loads any font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <iostream>

int main(int argc, char** argv) {
    const QString config = QStringLiteral(ZAVRO_DEJAVU_ONLY_CONF);
    if (!QFile::exists(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))) {
        std::cerr << "DejaVu Sans is not installed (fonts-dejavu-core, from scripts/setup.sh)\n";
        return 1;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
