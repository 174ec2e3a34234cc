#include "PanelLayoutCheck.h"

#include <QLabel>
#include <QTabBar>

#include "LayoutReport.h"
#include "PanelWindow.h"

int reportPanelLayout(const PanelWindow& panel, std::ostream& out, std::ostream& errors) {
    LayoutReport report(out, errors);
    report.font(QStringLiteral("do painel"), panel.font());
    // A light and its text: a fixed-pitch face draws the light as a dot.
    if (const auto* light = panel.findChild<QLabel*>(QStringLiteral("lightOnlineDot")); light != nullptr) {
        report.font(QStringLiteral("das luzes"), light->font());
    }
    if (const auto* tabs = panel.findChild<QTabBar*>(); tabs != nullptr) {
        report.font(QStringLiteral("das abas"), tabs->font());
    }
    report.labels(panel);
    return report.finish();
}
