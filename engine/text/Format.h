#pragma once
// .NET-style composite formatting for texts that come from content or servers: "{0}", "{1,-8}",
// "{0:D3}", "{0:N0}", "{0:F1}", "{0:#,###0}", "{0:0.0}", "{{" and "}}". It never throws: a placeholder
// that is malformed, out of range or has a format it cannot apply stays in the result as written.
// Widths and precisions are clamped, so a hostile format cannot blow up the output.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::text {

// One argument: an integer, a floating-point number or a text (booleans read "True" / "False").
// Texts are borrowed for the duration of the `Format` call.
class FormatArg {
public:
    enum class Kind : int { Integer = 0, Double = 1, String = 2 };

    template <class T> FormatArg(const T& v) {   // NOLINT: implicit on purpose, one per argument
        if constexpr (std::is_same_v<T, bool>) {
            m_kind = Kind::String;
            m_text = v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            m_kind = Kind::String;
            m_text = std::string_view(&v, 1);
        } else if constexpr (std::is_enum_v<T>) {
            SetInteger(static_cast<std::underlying_type_t<T>>(v));
        } else if constexpr (std::is_integral_v<T>) {
            SetInteger(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            // Formatting starts from 15 significant digits for a double and 7 for a float, as .NET
            // Framework does, so 0.1 + 0.2 reads "0.3" and 0.7f reads "0.7".
            m_kind = Kind::Double;
            m_double = static_cast<double>(v);
            m_significantDigits = std::is_same_v<T, float> ? 7 : 15;
        } else {
            static_assert(std::is_convertible_v<const T&, std::string_view>, "format arguments are numbers or texts");
            m_kind = Kind::String;
            m_text = std::string_view(v);
        }
    }

    Kind GetKind() const { return m_kind; }
    bool IsNegative() const { return m_negative; }
    std::uint64_t Magnitude() const { return m_magnitude; }   // integers: the absolute value
    double Double() const { return m_double; }
    int SignificantDigits() const { return m_significantDigits; }
    std::string_view Text() const { return m_text; }

private:
    template <class I> void SetInteger(I v) {
        m_kind = Kind::Integer;
        if constexpr (std::is_signed_v<I>) {
            m_negative = v < 0;
            m_magnitude = m_negative ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        } else {
            m_magnitude = static_cast<std::uint64_t>(v);
        }
    }

    Kind m_kind = Kind::String;
    bool m_negative = false;
    std::uint64_t m_magnitude = 0;
    double m_double = 0.0;
    int m_significantDigits = 15;
    std::string_view m_text;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A> std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

// One value with a .NET numeric format ("D3", "N0", "#,##0", ...); false when the format does not apply.
bool FormatValue(const FormatArg& arg, std::string_view pattern, std::string& out);

} // namespace engine::text
