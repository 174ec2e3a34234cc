#include "ProportionalFont.h"

#include <QApplication>
#include <array>

namespace {

// The classes a platform theme may give a font of their own (QPlatformTheme's font roles).
constexpr std::array kThemedClasses{
    "QMenu",          "QMenuBar",    "QMessageBox",       "QLabel",
    "QTipLabel",      "QStatusBar",  "QPushButton",       "QCheckBox",
    "QRadioButton",   "QToolButton", "QAbstractItemView", "QListView",
    "QHeaderView",    "QGroupBox",   "QTabBar",           "QComboBox",
    "QComboMenuItem", "QLineEdit",   "QDockWidgetTitle",  "QMdiSubWindowTitleBar",
    "QSmallFont",     "QMiniFont",
};

}  // namespace

QStringList proportionalFamilies() {
    // DejaVu Sans is what the build machine's sans-serif is and what the layouts were drawn on;
    // Liberation Sans comes with the window's own font.
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")};
}

QFont proportionalFont(const QFont& base) {
    QFont font = base;
    font.setFamilies(proportionalFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setFixedPitch(false);
    return font;
}

void useProportionalFont() {
    const QFont plain = QApplication::font();
    std::vector<std::pair<const char*, QFont>> themed;
    for (const char* name : kThemedClasses) {
        if (const QFont own = QApplication::font(name); own != plain) {
            themed.emplace_back(name, own);
        }
    }
    QApplication::setFont(proportionalFont(plain));
    for (const auto& [name, own] : themed) {
        QApplication::setFont(proportionalFont(own), name);
    }
}
