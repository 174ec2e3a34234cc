// The one parameterised suite the menu-item tables run through; a table instantiates it:
//   INSTANTIATE_TEST_SUITE_P(Documents, MenuItemTest, ::testing::ValuesIn(documentItems()), componentName);
#pragma once

#include "ExpectedMenuItem.h"
#include "RecordingFormTest.h"

class MenuItemTest : public RecordingFormTest, public ::testing::WithParamInterface<ExpectedMenuItem> {};
