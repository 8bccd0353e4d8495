#pragma once
// JSON documents loaded by address. Kept out of AssetSystem.h so only JSON users pull in Boost.JSON.
// Read values with the helpers of engine/json (`json::GetDouble(data.value(), "duration", 0.3)`).
#include "engine/assets/AssetTypes.h"

#include <boost/json/value.hpp>

#include <string>

namespace engine {

class JsonAsset {
public:
    JsonAsset(std::string name, std::string text, boost::json::value value)
        : m_name(std::move(name)), m_text(std::move(text)), m_value(std::move(value)) {}

    const std::string& name() const { return m_name; }
    // The document as it was read.
    const std::string& text() const { return m_text; }
    const boost::json::value& value() const { return m_value; }

private:
    std::string m_name;
    std::string m_text;
    boost::json::value m_value;
};

// Authored configuration (durations, clip lists, grids) read from a data entry of the content pack.
class DataAsset : public JsonAsset {
public:
    using JsonAsset::JsonAsset;
};

} // namespace engine
