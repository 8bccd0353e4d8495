#pragma once
// Ordered list of HTTP header fields. Keeps duplicates (every `Set-Cookie`) and the order they came in;
// names compare without regard to case, values are kept as sent.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : m_fields(fields) {}

    // Appends a field, even when one of that name is present already.
    void Add(std::string name, std::string value) { m_fields.emplace_back(std::move(name), std::move(value)); }
    // Replaces the first field of that name in place (dropping later ones), or appends it.
    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The first value of that name, or nullptr.
    const std::string* Find(std::string_view name) const;
    // The first value of that name, or `fallback`.
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    // Every value of that name in order, e.g. `GetAll("Set-Cookie")`.
    std::vector<std::string> GetAll(std::string_view name) const;

    const std::vector<Field>& Fields() const { return m_fields; }
    auto begin() const { return m_fields.begin(); }
    auto end() const { return m_fields.end(); }
    size_t Size() const { return m_fields.size(); }
    bool Empty() const { return m_fields.empty(); }
    void Clear() { m_fields.clear(); }

    static bool NameEquals(std::string_view a, std::string_view b);

private:
    std::vector<Field> m_fields;
};

} // namespace engine::net
