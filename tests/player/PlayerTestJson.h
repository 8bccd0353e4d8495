#pragma once
// JSON fixtures for the player-state tests: parsed values and table documents from inline text.
#include "data/ResourceText.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace Norvik::Player::testing {

inline engine::json::Value Json(std::string_view text) {
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.has_value() ? std::move(parsed.value()) : engine::json::Value();
}

inline JsonDocumentResult Doc(std::string_view text) {
    JsonDocumentResult doc;
    doc.address = "fixture";
    doc.value = Json(text);
    return doc;
}

} // namespace Norvik::Player::testing
