// A panel window on a printer in a fresh folder, with the library's printer of this process there too.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "PanelWindow.h"
#include "TempFolder.h"

class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window (after the printer's folder holds what the test put there).
    PanelWindow& openWindow();
    // Waits until the panel saw what the other side wrote: notifications or, at worst, its timer.
    bool waitFor(const std::function<bool()>& condition);
    QString rollText();

    template <class T>
    T* find(const char* objectName) {
        T* widget = window_->findChild<T*>(QString::fromLatin1(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }

    TempFolder folder_;
    std::unique_ptr<PanelWindow> window_;
};
