// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tarvex {

// What the program does with an error it did not expect, on every platform.
// An exception that escapes an event handler is caught before it reaches the
// window system's own code: the first failure's text is kept and the event
// loop is asked to end. Once the loop has ended (or start-up failed), the text
// is shown in an error box and the program exits with 1, or with the loop's
// own result when that is not 0.
class FailurePolicy {
  public:
    static constexpr std::string_view UnknownFailure = "Unknown exception";

    // Keeps the first failure; a later one does not replace it.
    void Record(std::string_view text) {
        if (Text.empty())
            Text = text.empty() ? std::string(UnknownFailure) : std::string(text);
    }
    // Keeps the exception being handled; call it inside a catch block.
    void RecordCurrentException() { Record(CurrentExceptionText()); }
    const std::string& Failure() const { return Text; }
    void Clear() { Text.clear(); }

    // Runs start-up and the event loop in `body`; `show` puts up the error box.
    template <class Body, class Show> int Run(Body&& body, Show&& show) {
        int result = 0;
        std::string failure;
        try {
            result = body();
            failure = Text;
        } catch (...) {
            failure = CurrentExceptionText();
        }
        if (failure.empty())
            return result;
        show(failure);
        return result != 0 ? result : 1;
    }

  private:
    static std::string CurrentExceptionText() {
        try {
            throw;
        } catch (const std::exception& e) {
            return *e.what() != '\0' ? std::string(e.what()) : std::string(UnknownFailure);
        } catch (...) {
            return std::string(UnknownFailure);
        }
    }

    std::string Text;
};

} // namespace tarvex
