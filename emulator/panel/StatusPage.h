// The printer at a glance: lights for the status words, the fiscal state, the counters and the day's
// totals, who holds the port; and the hardware toggles, played through the core.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "model/PrinterCondition.h"
#include "runtime/device/ResetOutcome.h"

class PrinterSource;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QRadioButton;

class StatusPage : public QWidget {
  public:
    explicit StatusPage(PrinterSource& source, QWidget* parent = nullptr);

    // Asks before the factory reset; tests replace it so no dialog waits for a click.
    std::function<bool(QWidget*)> confirmReset;

  private:
    QWidget* buildLights();
    QWidget* buildFiscal();
    QWidget* buildCounters();
    QWidget* buildHardware();
    void showState();
    void toggle(QAbstractButton* button,
                const std::function<void(zavro::emu::PrinterCondition&, bool)>& apply);
    void resetToFactory();
    void forgetPassedRefusal();

    PrinterSource& source_;
    std::map<QString, QLabel*> lights_;
    std::map<QString, QLabel*> values_;
    QRadioButton* paperOk_ = nullptr;
    QRadioButton* paperLow_ = nullptr;
    QRadioButton* paperOut_ = nullptr;
    QCheckBox* cover_ = nullptr;
    QCheckBox* drawer_ = nullptr;
    QCheckBox* offline_ = nullptr;
    QCheckBox* linkBroken_ = nullptr;
    QCheckBox* printError_ = nullptr;
    QLabel* actionResult_ = nullptr;
    std::optional<zavro::emu::ResetOutcome> refusal_;  // the factory reset's, while it is shown
};
