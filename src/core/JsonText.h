// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex {

// Builds JSON text by hand, on one line without blanks: the driver's output
// and the page's calls need only objects, arrays, strings and integers, and a
// JSON library would double the size of the WebAssembly. Strings are escaped
// as JSON libraries commonly write them: a quote and a backslash, the short
// forms of backspace, tab, newline, form feed and carriage return, the other
// control characters as \u00XX; everything else, UTF-8 included, as it is.
class JsonText {
  public:
    JsonText& Open(char bracket) {
        Separate();
        Text += bracket;
        First = true;
        return *this;
    }
    JsonText& Close(char bracket) {
        Text += bracket;
        First = false;
        return *this;
    }
    JsonText& Key(std::string_view key) {
        Separate();
        String(key);
        Text += ':';
        First = true;
        return *this;
    }
    JsonText& Value(std::string_view text) {
        Separate();
        String(text);
        return *this;
    }
    JsonText& Value(const char* text) { return Value(std::string_view(text)); }
    JsonText& Value(std::int64_t number) {
        Separate();
        Text += std::to_string(number);
        return *this;
    }
    JsonText& Value(std::int32_t number) { return Value(static_cast<std::int64_t>(number)); }
    JsonText& Value(bool flag) {
        Separate();
        Text += flag ? "true" : "false";
        return *this;
    }
    template <class T> JsonText& Field(std::string_view key, T value) {
        Key(key);
        return Value(value);
    }
    const std::string& Str() const { return Text; }

  private:
    void Separate() {
        if (!First && !Text.empty())
            Text += ',';
        First = false;
    }
    void String(std::string_view text) {
        Text += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                Text += '\\';
                Text += c;
            } else if (const char letter = ShortEscape(c); letter != 0) {
                Text += '\\';
                Text += letter;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                Text += "\\u00";
                Text += Hex[(c >> 4) & 0xF];
                Text += Hex[c & 0xF];
            } else {
                Text += c;
            }
        }
        Text += '"';
    }

    static constexpr char ShortEscape(char c) {
        switch (c) {
        case '\b':
            return 'b';
        case '\t':
            return 't';
        case '\n':
            return 'n';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        default:
            return 0;
        }
    }

    std::string Text;
    bool First = true;
};

} // namespace tarvex
