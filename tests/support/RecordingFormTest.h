// The form fixture on the recording double: every test starts with no calls and the default script.
#pragma once

#include "FormTest.h"
#include "RecordingLibrary.h"

class RecordingFormTest : public FormTest {
  protected:
    void SetUp() override {
        recording::reset();
        FormTest::SetUp();
    }
};
