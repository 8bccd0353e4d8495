#pragma once
// Fixture documents for the design tables the player stores are built from.
#include "data/TableLoad.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Norvik::fixture {

inline JsonDocumentResult TableDoc(std::string_view text) {
    JsonDocumentResult doc;
    doc.address = "fixture";
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    if (parsed.has_value()) doc.value = std::move(parsed.value());
    return doc;
}

} // namespace Norvik::fixture
