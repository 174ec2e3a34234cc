#include "runtime/device/SerialPort.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zavro::emu {

namespace {

constexpr std::array kSpeeds{9600, 19200, 38400, 57600, 115200};
constexpr int kLastPort = 255;

CommunicationStatus fromLock(PortLock::Outcome outcome) {
    switch (outcome) {
        case PortLock::Outcome::Acquired:
            return CommunicationStatus::Open;
        case PortLock::Outcome::HeldElsewhere:
            return CommunicationStatus::InUse;
        case PortLock::Outcome::Failed:
            break;
    }
    return CommunicationStatus::LibraryError;
}

}  // namespace

SerialPort::SerialPort(std::filesystem::path lockFile) : lock_(std::move(lockFile)) {}

bool SerialPort::supportedSpeed(int speed) {
    return std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end();
}

bool SerialPort::validPort(int port) {
    return port >= 1 && port <= kLastPort;
}

CommunicationStatus SerialPort::open(int speed, int port, Mode mode) {
    if (isOpen()) {
        return CommunicationStatus::AlreadyOpen;
    }
    if (!validPort(port)) {
        return CommunicationStatus::InvalidPort;
    }
    if (!supportedSpeed(speed)) {
        return CommunicationStatus::InvalidSpeed;
    }
    const CommunicationStatus taken = fromLock(lock_.acquire());
    if (taken != CommunicationStatus::Open) {
        return taken;
    }
    if (mode == Mode::PerCommand) {
        lock_.release();  // only checked that nobody else holds it
    }
    mode_ = mode;
    speed_ = speed;
    port_ = port;
    return CommunicationStatus::Open;
}

CommunicationStatus SerialPort::close() {
    if (!isOpen()) {
        return CommunicationStatus::Closed;
    }
    lock_.release();
    mode_ = Mode::Closed;
    return CommunicationStatus::Closed;
}

CommunicationStatus SerialPort::beginCommand() {
    if (mode_ != Mode::PerCommand) {
        return isOpen() ? CommunicationStatus::Open : CommunicationStatus::Closed;
    }
    return fromLock(lock_.acquire());
}

void SerialPort::endCommand() {
    if (mode_ == Mode::PerCommand) {
        lock_.release();
    }
}

}  // namespace zavro::emu
