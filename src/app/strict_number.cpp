/*
 * Reads numbers from text strictly, giving a reason for each refusal. checkForm judges the
 * spelling first, and only a text it passes is converted, by convert for float and double or digit
 * by digit in readWholeNumber. An empty string means success, and *value is written only then, so
 * a refused text leaves the caller's variable as it was.
 */
#include "app/strict_number.h"

#include <cerrno>
#include <cstdlib>
#include <version>
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#include <charconv>
#define MV_LOCALE_FREE_FROM_CHARS 1
#endif

namespace mv::app {

namespace {

// Compared directly rather than through <cctype>, whose functions must not be given a negative
// char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The text's form, checked before any conversion reads it. whole: digits only.
std::string checkForm(const std::string& t, bool mayBeNegative, bool whole) {
    if (t.empty()) return "it is empty";
    if (isBlank(t.front())) return "it begins with a blank";
    if (isBlank(t.back())) return "it ends with a blank";
    std::size_t k = 0;
    if (t[0] == '+') return "a '+' sign is not written";
    if (t[0] == '-') {
        if (!mayBeNegative) return "it cannot be negative, so it takes no '-' sign";
        k = 1;
    }
    // This only gives a clearer reason: without it "0x1F" would still be refused, at the 'x'.
    if (t.size() >= k + 2 && t[k] == '0' && (t[k + 1] == 'x' || t[k + 1] == 'X')) {
        return "it is hexadecimal";
    }
    if (k < t.size() && t[k] == '.') return "a digit is wanted before the point (0.5, not .5)";
    const std::size_t first = k;
    while (k < t.size() && isDigit(t[k])) ++k;
    // Also turns away "inf" and "nan", which the library conversions would read as numbers.
    if (k == first) return "it is not a decimal number";
    if (k < t.size() && t[k] == '.') {
        if (whole) return "a whole number is wanted";
        ++k;
        const std::size_t fraction = k;
        while (k < t.size() && isDigit(t[k])) ++k;
        if (k == fraction) return "a digit is wanted after the point (2.0, not 2.)";
    }
    if (k < t.size() && (t[k] == 'e' || t[k] == 'E')) {
        if (whole) return "a whole number is wanted, in digits only";
        ++k;
        if (k < t.size() && t[k] == '+') return "a '+' sign is not written";
        // Allowed even when the number cannot be negative, since "1e-3" is still above zero.
        if (k < t.size() && t[k] == '-') ++k;
        const std::size_t exponent = k;
        while (k < t.size() && isDigit(t[k])) ++k;
        if (k == exponent) return "its exponent has no digits";
    }
    if (k < t.size()) {
        std::string fault = "'";
        fault += t[k];
        fault += "' is not part of a decimal number";
        return fault;
    }
    return {};
}

template <typename Real>
std::string convert(const std::string& text, Real* value) {
#ifdef MV_LOCALE_FREE_FROM_CHARS
    // Read in the C locale whatever locale the toolkit has set: a decimal point is always '.'.
    Real v{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The range is that of Real: "1e50" is refused for a float and read for a double.
    if (error == std::errc::result_out_of_range) return "it is too large or too small to be read";
    if (error != std::errc() || end != text.data() + text.size()) return "it is not a decimal number";
#else
    // The page's C library has no locales: its decimal point is always '.'.
    errno = 0;
    char* end = nullptr;
    // A float is read by strtof rather than narrowed from a double, which would round twice and
    // hide a float's overflow from errno.
    const Real v = sizeof(Real) == sizeof(float) ? static_cast<Real>(std::strtof(text.c_str(), &end))
                                                 : static_cast<Real>(std::strtod(text.c_str(), &end));
    // strtof and strtod set errno on a range error but do not clear it, hence the reset before the
    // call.
    if (errno == ERANGE) return "it is too large or too small to be read";
    if (end != text.c_str() + text.size()) return "it is not a decimal number";
#endif
    *value = v;
    return {};
}

}  // namespace

std::string readWholeNumber(const std::string& text, long long minimum, long long maximum, long long* value) {
    std::string fault = checkForm(text, false, true);
    if (!fault.empty()) return fault;
    long long v = 0;
    for (char c : text) {
        const int digit = c - '0';
        // Tested before multiplying, so v cannot overflow. With maximum 1000000, v = 100000 and
        // digit 1 give (1000000 - 1) / 10 = 99999, which v exceeds; with digit 0 the limit is
        // 100000 and the number passes.
        if (v > (maximum - digit) / 10) return "it is more than " + std::to_string(maximum);
        v = v * 10 + digit;
    }
    // Needed for a maximum below 9: with maximum 5 and digit 9 the division above gives 0, which v
    // = 0 does not exceed, so 9 gets this far.
    if (v > maximum) return "it is more than " + std::to_string(maximum);
    if (v < minimum) return "it is less than " + std::to_string(minimum);
    *value = v;
    return {};
}

std::string readDecimal(const std::string& text, bool mayBeNegative, double* value) {
    std::string fault = checkForm(text, mayBeNegative, false);
    return fault.empty() ? convert(text, value) : fault;
}

std::string readDecimal(const std::string& text, bool mayBeNegative, float* value) {
    std::string fault = checkForm(text, mayBeNegative, false);
    return fault.empty() ? convert(text, value) : fault;
}

}  // namespace mv::app
