#pragma once
// Small helpers the store tests share: a table document from JSON text, the ids of a record list, and
// a fixture that starts and ends every test with fresh singletons.
#include "core/SingletonRegistry.h"
#include "data/TableLoad.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace storetest {

inline Norvik::JsonDocumentResult TableDoc(std::string_view text) {
    Norvik::JsonDocumentResult doc;
    doc.address = "fixture";
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    if (parsed.has_value()) doc.value = std::move(parsed.value());
    return doc;
}

inline engine::json::Value Json(std::string_view text) {
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.has_value() ? std::move(parsed.value()) : engine::json::Value();
}

template <class T>
std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::int64_t> out;
    for (const auto& info : list) out.push_back(info->GetId());
    return out;
}

struct FreshStores : ::testing::Test {
    void SetUp() override { Norvik::SingletonRegistry::ResetAllForTests(); }
    void TearDown() override { Norvik::SingletonRegistry::ResetAllForTests(); }
};

} // namespace storetest
