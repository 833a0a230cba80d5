// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvex::app {

// Watches the application object connect to the display. Where none can be
// reached, Qt ends the program with a fatal error (an abort and a core dump)
// after advising a reinstall; while the watch is on, that becomes one line
// on standard error naming the cause and what to do, and the exit status 1.
// What Qt and the X libraries write to standard error on the way is held
// back, and passed on when the connection succeeds.
class DisplayWatch {
  public:
    DisplayWatch();
    ~DisplayWatch() { Stop(); }
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    // The application object is up: standard error and Qt's messages go where
    // they went before.
    void Stop();

  private:
    bool Watching = true;
};

} // namespace tarvex::app
