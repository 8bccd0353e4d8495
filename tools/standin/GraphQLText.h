#pragma once
// Reads the GraphQL documents the client writes: `query{A(x : "1")B }` — a method type, then methods
// with optional string arguments — and the developer probe's `query{A(x : "1"){f g}}`, a method with a
// selection of plain fields. Only those shapes are understood; anything else is a parse failure.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

struct GraphQLMethod {
    std::string name;
    std::vector<std::pair<std::string, std::string>> args;   // in document order
    std::vector<std::string> fields;                          // the field selection; empty without one

    // The value of an argument, or none.
    const std::string* Find(std::string_view key) const;
};

struct GraphQLDocument {
    std::string type;   // "query" or "mutation"
    std::vector<GraphQLMethod> methods;
};

// The document, or none with `error` set.
std::optional<GraphQLDocument> ParseGraphQL(std::string_view text, std::string& error);

} // namespace standin
