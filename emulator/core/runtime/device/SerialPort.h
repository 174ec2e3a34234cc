// The virtual serial link: which port and speed, and whether this process owns it.
#pragma once

#include <filesystem>

#include "model/CommunicationStatus.h"
#include "runtime/device/PortLock.h"

namespace zavro::emu {

class SerialPort {
  public:
    // PerCommand: the library takes the port for each command and gives it back afterwards.
    enum class Mode { Closed, Held, PerCommand };

    explicit SerialPort(std::filesystem::path lockFile);

    CommunicationStatus open(int speed, int port, Mode mode = Mode::Held);
    CommunicationStatus close();

    // Around each command in PerCommand mode; a no-op in Held mode.
    CommunicationStatus beginCommand();
    void endCommand();

    bool isOpen() const { return mode_ != Mode::Closed; }
    // This process's hold on the port: the whole time it is open in Held mode, one command in
    // PerCommand mode; 0 while it does not hold it.
    std::uint64_t hold() const { return lock_.hold(); }
    Mode mode() const { return mode_; }
    int speed() const { return speed_; }
    int port() const { return port_; }

    static bool supportedSpeed(int speed);
    static bool validPort(int port);

  private:
    PortLock lock_;
    Mode mode_ = Mode::Closed;
    int speed_ = 0;
    int port_ = 0;
};

}  // namespace zavro::emu
