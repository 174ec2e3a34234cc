#include "FramePlacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

class FramePlacer final : public QObject {
  public:
    FramePlacer(QWidget& window, FramePlace place)
        : QObject(&window), window_(window), place_(std::move(place)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            apply(QMargins());
        } else if (shown_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            if (const QMargins frame = margins(); !frame.isNull()) {
                window_.removeEventFilter(this);  // placed for good: from here on the user moves it
                apply(frame);
            }
        }
        return false;
    }

  private:
    QMargins margins() const {
        const QRect outer = window_.frameGeometry();
        const QRect inner = window_.geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }

    void apply(const QMargins& frame) {
        const QRect outer = place_(frame);
        if (outer.size().isValid()) {
            window_.resize(outer.size().shrunkBy(frame));
        }
        QWindow* handle = window_.windowHandle();
        if (handle == nullptr) {
            window_.move(outer.topLeft());
            return;
        }
        if (frame.isNull()) {
            // Widget and native window agree before it is mapped, so that showing it moves nothing.
            window_.move(outer.topLeft());
            handle->setGeometry(QRect(outer.topLeft(), window_.size()));
        }
        // The position as the frame's tells a window manager to place the frame there.
        handle->setFramePosition(outer.topLeft());
    }

    QWidget& window_;
    FramePlace place_;
    bool shown_ = false;
};

}  // namespace

void placeFrame(QWidget& window, FramePlace place) {
    new FramePlacer(window, std::move(place));
}
