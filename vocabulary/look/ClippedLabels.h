// Finds the labels of a window whose caption does not show whole: drawn larger than the label's
// contents, or partly covered by another widget placed beside it. For a check run of the window
// on a machine's fonts.
#pragma once

#include <QStringList>
#include <QWidget>

// One line per clipped label under root: its name, caption and the pixels it needs and has.
QStringList clippedLabels(const QWidget& root);
