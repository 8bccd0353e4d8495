#pragma once
// Loads design tables from inline documents shaped like the content pack's, for the store tests.
#include "data/TableLoad.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Norvik::Testing {

inline JsonDocumentResult TableDoc(std::string_view text) {
    JsonDocumentResult doc;
    doc.address = "fixture";
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    if (parsed.has_value()) doc.value = std::move(parsed.value());
    return doc;
}

// Fills table `T` with the rows of `rows` (a JSON array text) under the table's own root and list keys.
template <class T> void LoadRows(std::string_view rows) {
    std::string text = std::string(R"({")") + T::kRoot + R"(":{")" + T::kList + R"(":)" + std::string(rows) + "}}";
    ASSERT_TRUE(T::Instance().ApplyDocument(TableDoc(text))) << T::kLabel;
}

inline engine::json::Value ParseJson(std::string_view text) {
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.has_value() ? std::move(parsed.value()) : engine::json::Value();
}

} // namespace Norvik::Testing
