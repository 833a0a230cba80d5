// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tarvex {
namespace {

// The driver's lines were once written by nlohmann/json, and the committed
// transcripts and the page's tests hold that text: a string comes out byte
// for byte as the library writes it, whatever character it holds.
TEST(JsonText, WritesEveryAsciiCharacterAsTheJsonLibraryDoes) {
    for (int c = 0; c < 0x80; ++c) {
        const std::string text{'a', static_cast<char>(c), 'z'};
        JsonText json;
        json.Value(text);
        EXPECT_EQ(json.Str(), nlohmann::json(text).dump()) << "character " << c;
    }
    const std::string utf8 = "caf\xc3\xa9 \xe2\x9c\x95";
    EXPECT_EQ(JsonText().Value(utf8).Str(), nlohmann::json(utf8).dump());
}

TEST(JsonText, WritesObjectsAndArraysOnOneLineAsTheJsonLibraryDoes) {
    JsonText json;
    json.Open('{')
        .Field("Empty", std::string_view())
        .Key("List")
        .Open('[')
        .Value(-3)
        .Open('[')
        .Close(']')
        .Open('{')
        .Close('}')
        .Value(true)
        .Close(']')
        .Key("Inner")
        .Open('{')
        .Field("Big", std::int64_t{1} << 40)
        .Close('}')
        .Close('}');
    nlohmann::ordered_json expected;
    expected["Empty"] = "";
    expected["List"] = {-3, nlohmann::json::array(), nlohmann::json::object(), true};
    expected["Inner"]["Big"] = std::int64_t{1} << 40;
    EXPECT_EQ(json.Str(), expected.dump());
}

} // namespace
} // namespace tarvex
