// Runs a suite inside a QApplication that sees only the fonts ZAVRO_FONTS_CONF admits: fontconfig
// is pointed at it before Qt loads any font. ZAVRO_FONTS_SAMPLE is one of those fonts' files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <iostream>

int main(int argc, char** argv) {
    if (!QFile::exists(QStringLiteral(ZAVRO_FONTS_SAMPLE))) {
        std::cerr << ZAVRO_FONTS_SAMPLE << " is not installed (scripts/setup.sh installs it)\n";
        return 1;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(QStringLiteral(ZAVRO_FONTS_CONF)));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
