// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex::web {

// Builds JSON text by hand: the page needs only objects, arrays, strings and
// integers, and a JSON library would double the size of the WebAssembly.
class JsonText {
  public:
    JsonText& Open(char bracket) {
        Separate();
        Text += bracket;
        First = true;
        return *this;
    }
    // Leaves First false even when nothing was put inside, so whatever follows the closed bracket
    // in the outer array or object gets its comma.
    JsonText& Close(char bracket) {
        Text += bracket;
        First = false;
        return *this;
    }
    JsonText& Key(std::string_view key) {
        Separate();
        String(key);
        Text += ':';
        // The colon already parts key from value, so the next Value or Open must add no comma:
        // Field("a", 1) then Field("b", 2) in an object give "a":1,"b":2.
        First = true;
        return *this;
    }
    JsonText& Value(std::string_view text) {
        Separate();
        String(text);
        return *this;
    }
    // Without this overload a string literal would convert to bool, which wins over the conversion
    // to string_view, and be written as true.
    JsonText& Value(const char* text) { return Value(std::string_view(text)); }
    JsonText& Value(std::int64_t number) {
        Separate();
        Text += std::to_string(number);
        return *this;
    }
    // Keeps a 32-bit argument from being ambiguous between the 64-bit and bool overloads.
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
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                Text += "\\u00";
                Text += Hex[(c >> 4) & 0xF];
                Text += Hex[c & 0xF];
            } else {
                // Bytes from 0x80 up land here because the comparison above is unsigned, so UTF-8
                // text passes through unchanged.
                Text += c;
            }
        }
        Text += '"';
    }

    std::string Text;
    bool First = true;
};

} // namespace tarvex::web
