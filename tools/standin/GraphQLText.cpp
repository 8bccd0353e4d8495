/*
 * Turns the text of a GraphQL-like request into a document of methods, each with string arguments
 * and a flat list of selected fields. A cursor-based reader hands out punctuation, names and
 * quoted strings, and the parser calls it in grammar order, moving strictly forward. The first
 * mismatch ends the parse with a message and no document, so a caller gets a complete result or
 * none. For example, query { login(id: "7") { uid, name } } yields type query and one method login
 * with argument id = 7 and fields uid and name.
 */
#include "GraphQLText.h"

#include <cctype>

namespace standin {

namespace {

// Holds a view, not a copy, so the text must outlive the reader; names and strings are handed out
// as copies.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // Commas count as blanks, so separators between arguments or fields are optional and may
    // repeat. The cast keeps bytes above 0x7F from reaching isspace as negative values, which is
    // undefined.
    void SkipBlanks() {
        while (m_pos < m_text.size() && (std::isspace(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == ',')) ++m_pos;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Consumes the character only on a match; on a mismatch just the blanks before it are gone, so
    // the caller can try another token.
    bool Take(char c) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool Peek(char c) {
        SkipBlanks();
        return m_pos < m_text.size() && m_text[m_pos] == c;
    }
    std::optional<std::string> Name() {
        SkipBlanks();
        size_t start = m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) break;
            ++m_pos;
        }
        // An empty run or a leading digit is refused, so "2nd" is no name. The cursor is not put
        // back, which suits callers that give up on failure.
        if (m_pos == start || std::isdigit(static_cast<unsigned char>(m_text[start]))) return std::nullopt;
        return std::string(m_text.substr(start, m_pos - start));
    }
    // A double-quoted literal with the escapes the client writes.
    std::optional<std::string> String() {
        // Blanks are skipped only before the opening quote; from here on spaces and commas belong
        // to the value.
        if (!Take('"')) return std::nullopt;
        std::string out;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') return out;
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (m_pos >= m_text.size()) return std::nullopt;
            const char e = m_text[m_pos++];
            switch (e) {
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case '"': case '\\': case '/': out.push_back(e); break;
            case 'u': {
                // Checked once up front so that the four reads below stay inside the text.
                if (m_pos + 4 > m_text.size()) return std::nullopt;
                unsigned code = 0;
                for (int i = 0; i < 4; ++i) {
                    const char h = m_text[m_pos++];
                    code <<= 4;
                    if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
                    else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
                    else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
                    else return std::nullopt;
                }
                // The client escapes only control characters this way; wider code points arrive as UTF-8.
                if (code < 0x80) out.push_back(static_cast<char>(code));
                else if (code < 0x800) {
                    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
                    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
                } else {
                    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
                    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
                }
                break;
            }
            default: return std::nullopt;
            }
        }
        // The text ran out before the closing quote.
        return std::nullopt;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

} // namespace

// With duplicate keys the first one wins. Null means absent, while an argument given as "" returns
// a pointer to an empty string. The pointer refers into args and lasts only while args is
// unchanged.
const std::string* GraphQLMethod::Find(std::string_view key) const {
    for (const auto& [k, v] : args)
        if (k == key) return &v;
    return nullptr;
}

// Writes error only on failure; on success it keeps whatever the caller had in it.
std::optional<GraphQLDocument> ParseGraphQL(std::string_view text, std::string& error) {
    Reader in(text);
    GraphQLDocument doc;
    auto type = in.Name();
    if (!type || (*type != "query" && *type != "mutation")) {
        error = "the document does not start with query or mutation";
        return std::nullopt;
    }
    doc.type = *type;
    if (!in.Take('{')) {
        error = "\"{\" expected after the method type";
        return std::nullopt;
    }
    while (!in.Peek('}')) {
        // Peek is also false at the end of the text, so this check separates a missing brace from
        // another method.
        if (in.AtEnd()) {
            error = "the document ends before \"}\"";
            return std::nullopt;
        }
        GraphQLMethod method;
        auto name = in.Name();
        if (!name) {
            error = "a method name expected";
            return std::nullopt;
        }
        method.name = *name;
        if (in.Take('(')) {
            // Empty parentheses are accepted. At the end of the text Name fails, so the loop
            // cannot spin.
            while (!in.Take(')')) {
                auto key = in.Name();
                if (!key || !in.Take(':')) {
                    error = "argument of " + method.name + " is not \"key : value\"";
                    return std::nullopt;
                }
                auto value = in.String();
                if (!value) {
                    error = "argument " + *key + " of " + method.name + " is not a string";
                    return std::nullopt;
                }
                method.args.emplace_back(std::move(*key), std::move(*value));
            }
        }
        if (in.Take('{')) {
            while (!in.Take('}')) {
                // Only plain names fit here, so a nested selection is refused at its opening
                // brace.
                auto field = in.Name();
                if (!field) {
                    error = "a field name expected in the selection of " + method.name;
                    return std::nullopt;
                }
                method.fields.push_back(std::move(*field));
            }
            // Since empty braces are refused, an empty field list in the result means that no
            // selection was written.
            if (method.fields.empty()) {
                error = "the selection of " + method.name + " is empty";
                return std::nullopt;
            }
        }
        doc.methods.push_back(std::move(method));
    }
    // The loop ends only once Peek has seen this brace, so Take succeeds.
    in.Take('}');
    in.SkipBlanks();
    if (!in.AtEnd()) {
        error = "text after the closing \"}\"";
        return std::nullopt;
    }
    return doc;
}

} // namespace standin
