#pragma once
// Small helpers the store tests share beside the table fixture: the ids of a record list and a fixture
// that starts and ends every test with fresh singletons.
#include "core/SingletonRegistry.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace storetest {

using Norvik::Testing::TableDoc;
inline engine::json::Value Json(std::string_view text) { return Norvik::Testing::ParseJson(text); }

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
