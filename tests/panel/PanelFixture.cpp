/*
 * Points the library, through an environment variable, and the window, through its constructor, at
 * the same folder_, so each sees what the other does there.
 */
#include "PanelFixture.h"

#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>

#include "DeviceInstance.h"
#include "runtime/device/StateDirectory.h"

namespace {

// Generous: the panel follows within a second, but a loaded test machine may be slower.
constexpr int kWaitMs = 5000;

}  // namespace

void PanelTest::SetUp() {
    ::setenv(zavro::emu::kStateDirVariable, folder_.path().c_str(), 1);
    zavro::emu::exports::resetDevice();
}

void PanelTest::TearDown() {
    // The window goes before the device is reset, so it never follows the reset.
    window_.reset();
    zavro::emu::exports::resetDevice();
}

PanelWindow& PanelTest::openWindow() {
    window_ = std::make_unique<PanelWindow>(folder_.path());
    window_->show();
    return *window_;
}

// Keeps the event loop running between checks, so the panel can update meanwhile.
bool PanelTest::waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kWaitMs);
}

QString PanelTest::rollText() {
    auto* roll = find<QPlainTextEdit>("rollText");
    return roll != nullptr ? roll->toPlainText() : QString();
}
