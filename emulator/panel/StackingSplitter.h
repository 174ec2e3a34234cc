// A splitter that lays its parts side by side while they fit and stacks them when they do not, so
// the panel can stand narrow beside the program and still show each part at its minimum width.
#pragma once

#include <QSplitter>

class StackingSplitter : public QSplitter {
  public:
    explicit StackingSplitter(QWidget* parent = nullptr);

    // What the stacked parts need: the widest one's width, all their heights. The window may then
    // be narrower than the parts side by side; they stack as it gets there.
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    int sideBySideWidth() const;
    void arrange(Qt::Orientation orientation);
};
