/*
 * Keeps header fields in a plain vector and searches it from the front, so lookups take linear
 * time and field order survives. Name matching goes through NameEquals, which folds ASCII letters
 * only.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace engine::net {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

// The length test has to come first, because std::equal reads as many characters of b as a holds.
// Lower leaves bytes outside A-Z alone, so the result doesn't depend on the locale.
bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

void HttpHeaders::Set(std::string_view name, std::string value) {
    auto it = std::find_if(m_fields.begin(), m_fields.end(), [&](const Field& f) { return NameEquals(f.first, name); });
    if (it == m_fields.end()) {
        m_fields.emplace_back(std::string(name), std::move(value));
        return;
    }
    it->second = std::move(value);
    auto first = it - m_fields.begin();
    std::erase_if(m_fields, [&, i = std::ptrdiff_t{0}](const Field& f) mutable {
        return i++ > first && NameEquals(f.first, name);
    });
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(m_fields, [&](const Field& f) { return NameEquals(f.first, name); });
}

// The pointer aims into the vector, so a later Add, Set, Remove or Clear may leave it dangling.
const std::string* HttpHeaders::Find(std::string_view name) const {
    for (auto& f : m_fields) {
        if (NameEquals(f.first, name)) return &f.second;
    }
    return nullptr;
}

std::string HttpHeaders::Get(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> out;
    for (auto& f : m_fields) {
        if (NameEquals(f.first, name)) out.push_back(f.second);
    }
    return out;
}

} // namespace engine::net
