// Preloaded into a Qt program (LD_PRELOAD) to time its start-up: when the first top-level
// window has been painted it writes the wall-clock time in nanoseconds to the file named by
// ZAVRO_PAINT_PROBE_OUT and ends the program. The program itself is not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <ctime>

namespace {

qint64 wallClockNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void writeAndQuit() {
    QFile out(qEnvironmentVariable("ZAVRO_PAINT_PROBE_OUT"));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QByteArray::number(wallClockNanoseconds()) + '\n');
    }
    QCoreApplication::exit(0);
}

class FirstPaintWatcher : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!seen_ && event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
            seen_ = true;
            // Queued, so the time is taken once this paint has finished and reached the screen.
            QTimer::singleShot(0, &writeAndQuit);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void installWatcher() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatcher(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatcher)
