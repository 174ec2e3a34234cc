// A fresh window for each test, with recorded message boxes. It stands on whatever library the
// test program links: the recording double (RecordingFormTest) or the real emulator.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordedDialogs.h"
#include "commands/TForm1.h"

class FormTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Triggers the menu item with this component name, as a click would.
    void click(const char* componentName);
    // The text of row T1..T7.
    QString row(int number) const;

    std::unique_ptr<TForm1> form;
    std::unique_ptr<RecordedDialogs> dialogs;
};

// A UTF-16 literal as QString, for comparing with recorded texts.
QString q(const std::u16string& text);
